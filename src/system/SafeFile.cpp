#include "system/SafeFile.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <signal.h>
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

// A write killed between creating its temporary file and the rename leaves
// "<file>.tmp<pid>-<n>" behind. Those of processes that are gone are removed;
// a live one may be another Pairlet saving right now.
void removeStaleTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path file(target);
    const std::string prefix = file.filename().string() + ".tmp";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        long long pid = 0;
        auto [afterPid, pidError] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (pidError != std::errc() || afterPid == rest.data() || pid <= 0 ||
            afterPid == rest.data() + rest.size() || *afterPid != '-')
            continue;
        std::string_view attempt(afterPid + 1, static_cast<size_t>(rest.data() + rest.size() - afterPid - 1));
        if (attempt.empty() || attempt.find_first_not_of("0123456789") != std::string_view::npos) continue;
        if (pid != ::getpid() && pid <= INT32_MAX && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        ::unlink(it->path().c_str());
    }
}

}  // namespace

WriteResult ReplaceFile(const std::string& path, std::string_view bytes) {
    // Replace what a link points at, not the link itself.
    std::string target = path;
    std::error_code fsError;
    if (std::filesystem::is_symlink(path, fsError)) {
        auto resolved = std::filesystem::canonical(path, fsError);
        if (!fsError) target = resolved.string();
    }

    removeStaleTemporaries(target);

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
