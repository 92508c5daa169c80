#include "system/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlet {
namespace {

std::string errnoText(int err) { return std::strerror(err); }

bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A write killed between creating its temporary file and the rename leaves
// "<file>.tmp<pid>-<n>" behind. Under the lock no other save is under way,
// so every one there is stale, whatever its process id says (in a container
// another process may have the same one).
void removeStaleTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path file(target);
    const std::string prefix = file.filename().string() + ".tmp";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const size_t dash = rest.find('-');
        if (dash == std::string_view::npos || !isDigits(rest.substr(0, dash)) || !isDigits(rest.substr(dash + 1)))
            continue;
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        ::unlink(it->path().c_str());
    }
}

}  // namespace

std::string WriteTarget(const std::string& path) {
    std::error_code fsError;
    if (std::filesystem::is_symlink(path, fsError)) {
        auto resolved = std::filesystem::canonical(path, fsError);
        if (!fsError) return resolved.string();
    }
    return path;
}

SaveLock::SaveLock(const std::string& path, std::chrono::milliseconds wait)
    : target_(WriteTarget(path)), lockPath_(target_ + ".lock") {
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return;  // nowhere to lock: the write says why if it fails too
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The last holder removes the lock file as it lets go: one opened
            // before that locks nothing any more.
            struct stat locked {}, named {};
            if (::fstat(fd, &locked) == 0 && ::stat(lockPath_.c_str(), &named) == 0 &&
                locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
                fd_ = fd;
                return;
            }
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);  // no locks on this file system
            return;
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= end) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

SaveLock::~SaveLock() {
    if (fd_ < 0) return;
    ::unlink(lockPath_.c_str());
    ::close(fd_);
}

WriteResult ReplaceFile(const std::string& path, std::string_view bytes) {
    SaveLock lock(path);
    return ReplaceFile(lock, bytes);
}

WriteResult ReplaceFile(const SaveLock& lock, std::string_view bytes) {
    const std::string& target = lock.target();
    if (lock.held()) removeStaleTemporaries(target);


    // Write a temporary file beside the target and rename it over the target,
    // so a crash or a full disk never leaves a truncated file.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {false, errnoText(errno)};

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    int err = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return {false, errnoText(err)};
    }

    // Make the rename itself durable; a failure here leaves a whole file either way.
    std::string folder = std::filesystem::path(target).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace pairlet
