#include "system/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>

namespace pairlet {
namespace {

// Links are followed this many times at most, as a path walk would.
constexpr int kMaxLinks = 8;
// Saves that keep replacing the file under a save that has no lock.
constexpr int kMaxRounds = 50;
// "<file>.tmp-" and this many letters and digits, never the same twice.
constexpr size_t kRandomLetters = 12;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string errnoText(int err) { return std::strerror(err); }

// The temporary files being written, for RemoveUnfinishedTemporaries to
// read from a signal handler: a slot is named only once its folder and name
// are whole. More saves at once than slots go unnamed, and the next save's
// sweep of stale ones removes what they leave.
constexpr int kFree = 0, kFilling = 1, kNamed = 2;
struct UnfinishedSlot {
    std::atomic<int> state{kFree};
    int folder = -1;
    char name[NAME_MAX + 1] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);
UnfinishedSlot g_unfinished[8];

// Holds a slot for one save and names its temporary file in it.
class Unfinished {
public:
    explicit Unfinished(int folder) : folder_(folder) {
        for (UnfinishedSlot& slot : g_unfinished) {
            int free = kFree;
            if (slot.state.compare_exchange_strong(free, kFilling)) {
                slot_ = &slot;
                break;
            }
        }
    }
    ~Unfinished() {
        if (slot_) slot_->state.store(kFree);
    }
    Unfinished(const Unfinished&) = delete;
    Unfinished& operator=(const Unfinished&) = delete;

    // Before the file is created: a handler between its creation and the
    // rename must know it.
    void name(const std::string& temp) {
        if (!slot_ || temp.size() > NAME_MAX) return;
        slot_->state.store(kFilling);
        slot_->folder = folder_;
        std::memcpy(slot_->name, temp.c_str(), temp.size() + 1);
        slot_->state.store(kNamed);
    }
    // Once it is renamed or removed.
    void clear() {
        if (slot_) slot_->state.store(kFilling);
    }

private:
    int folder_;
    UnfinishedSlot* slot_ = nullptr;
};

std::function<void()>& beforeFlush() {
    static std::function<void()> hook;
    return hook;
}

bool ownedByUsOrRoot(uid_t owner) { return owner == ::geteuid() || owner == 0; }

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

// The names our temporary files have: "<file>.tmp-" and random letters, or,
// from earlier versions, "<file>.tmp<pid>-<n>".
bool isOurTemporaryName(std::string_view rest) {
    if (rest.size() == 1 + kRandomLetters && rest[0] == '-')
        return rest.substr(1).find_first_not_of(kLetters) == std::string_view::npos;
    const size_t dash = rest.find('-');
    return dash != std::string_view::npos && isDigits(rest.substr(0, dash)) && isDigits(rest.substr(dash + 1));
}

// A write killed between creating its temporary file and the rename leaves
// it behind. Under the lock no other save of ours is under way, so every one
// there is stale, whatever its name says. Only our own regular files go: what
// another user put there is left alone.
void removeStaleTemporaries(const FilePlace& place) {
    const int dirFd = ::openat(place.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    const std::string prefix = place.name() + ".tmp";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !isOurTemporaryName(name.substr(prefix.size()))) continue;
        struct stat st {};
        if (::fstatat(place.folder(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlinkat(place.folder(), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string randomLetters() {
    unsigned char raw[kRandomLetters];
    size_t got = 0;
    while (got < sizeof raw) {
        const ssize_t n = ::getrandom(raw + got, sizeof raw - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    if (got < sizeof raw) {
        std::random_device device;
        for (unsigned char& c : raw) c = static_cast<unsigned char>(device());
    }
    std::string letters;
    for (unsigned char c : raw) letters += kLetters[c % kLetters.size()];
    return letters;
}

// A new file of an unpredictable name beside the target, made by us alone
// (O_EXCL, no link followed); another name is tried on a clash. Each name is
// told to the slot before the file is made.
int createTemporary(const FilePlace& place, std::string& name, Unfinished& unfinished) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = place.name() + ".tmp-" + randomLetters();
        unfinished.name(name);
        const int fd = ::openat(place.folder(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
        unfinished.clear();  // not ours
    }
    errno = EEXIST;
    return -1;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FilePlace::FilePlace(const std::string& path) : name_(nameOf(path)), path_(path) {
    std::string folderPath = folderOf(path);
    folder_ = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        error_ = errno;
        return;
    }
    bool followed = false;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat link {}, folder {};
        if (::fstatat(folder_, name_.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)) break;
        // Only a link no other user could have made or swapped in.
        if (!ownedByUsOrRoot(link.st_uid) || ::fstat(folder_, &folder) != 0 || !ownedByUsOrRoot(folder.st_uid)) break;
        char buf[PATH_MAX];
        const ssize_t n = ::readlinkat(folder_, name_.c_str(), buf, sizeof buf);
        if (n <= 0 || size_t(n) >= sizeof buf) break;
        const std::string to(buf, size_t(n));
        const std::string toName = nameOf(to);
        if (toName.empty() || toName == "." || toName == "..") break;
        const std::string toFolder = to.find('/') == std::string::npos ? "." : folderOf(to);
        const int next = ::openat(folder_, toFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0) break;
        // A link to nothing is replaced itself, as a link that is not followed.
        struct stat there {};
        if (::fstatat(next, toName.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
            ::close(next);
            break;
        }
        ::close(folder_);
        folder_ = next;
        folderPath = to.starts_with('/') ? toFolder : folderPath + "/" + toFolder;
        name_ = toName;
        followed = true;
    }
    if (followed) {
        std::error_code error;
        const std::filesystem::path real = std::filesystem::canonical(folderPath, error);
        path_ = (error ? std::filesystem::path(folderPath).lexically_normal().string() : real.string());
        if (!path_.ends_with('/')) path_ += '/';
        path_ += name_;
    }
}

FilePlace::~FilePlace() {
    if (folder_ >= 0) ::close(folder_);
}

std::string WriteTarget(const std::string& path) { return FilePlace(path).path(); }

FileStamp StampOf(const FilePlace& place) {
    struct stat st {};
    if (place.folder() < 0 || ::fstatat(place.folder(), place.name().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

std::optional<std::string> ReadWhole(const FilePlace& place, size_t maxBytes, FileStamp* stamp) {
    if (stamp) *stamp = StampOf(place);
    struct stat info {};
    // Anything but a regular file (a folder, pipe, device or socket, a link
    // not followed) is refused before it is opened.
    if (place.folder() < 0 || ::fstatat(place.folder(), place.name().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode))
        return std::nullopt;
    const int fd = ::openat(place.folder(), place.name().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);  // it may have been swapped since
    if (ok && stamp)
        *stamp = {true, info.st_dev, info.st_ino, info.st_size,
                  (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        content.append(buf, static_cast<size_t>(n));
        ok = content.size() <= maxBytes;
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return content;
}

SaveLock::SaveLock(const std::string& path, std::chrono::milliseconds wait, Notice notice)
    : place_(path), lockName_(place_.name() + ".lock") {
    if (place_.folder() < 0) return;  // nowhere to lock: the write says why
    const auto start = std::chrono::steady_clock::now();
    bool told = false;
    for (;;) {
        const int fd = ::openat(place_.folder(), lockName_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) break;  // nowhere to lock
        struct stat locked {}, named {};
        // Another user's lock file may be held for ever: not a copy of ours to wait for.
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode) || !ownedByUsOrRoot(locked.st_uid)) {
            ::close(fd);
            break;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The last holder removes the lock file as it lets go: one opened
            // before that locks nothing any more.
            if (::fstatat(place_.folder(), lockName_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
                fd_ = fd;
                break;
            }
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);  // no locks on this file system
            break;
        }
        ::close(fd);
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= wait) break;
        if (!told && notice && waited >= kNoticeAfter) {
            told = true;
            notice(true);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(waited < std::chrono::seconds(1) ? 2 : 10));
    }
    if (told) notice(false);
}

SaveLock::~SaveLock() {
    if (fd_ < 0) return;
    ::unlinkat(place_.folder(), lockName_.c_str(), 0);
    ::close(fd_);
}

WriteResult ReplaceFile(const std::string& path, std::string_view bytes) {
    SaveLock lock(path);
    return ReplaceFile(lock, bytes);
}

WriteResult ReplaceFile(const SaveLock& lock, std::string_view bytes) {
    return ReplaceFile(lock, 0, [&](const std::optional<std::string>&, std::string& out) {
        out = bytes;
        return WriteResult{};
    });
}

WriteResult ReplaceFile(const SaveLock& lock, size_t maxBytes, const ComposeBytes& compose) {
    const FilePlace& place = lock.place();
    if (place.folder() < 0) return {false, errnoText(place.error())};
    if (lock.held()) removeStaleTemporaries(place);
    Unfinished unfinished(place.folder());

    for (int round = 0; round < kMaxRounds; ++round) {
        FileStamp read;
        std::optional<std::string> now;
        if (maxBytes > 0) now = ReadWhole(place, maxBytes, &read);
        else read = StampOf(place);
        std::string bytes;
        if (WriteResult made = compose(now, bytes); !made.ok) return made;

        // Write a temporary file beside the target and rename it over the
        // target, so a crash or a full disk never leaves a truncated file.
        std::string temp;
        const int fd = createTemporary(place, temp, unfinished);
        if (fd < 0) {
            const int err = errno;
            unfinished.clear();
            return {false, errnoText(err)};
        }
        struct stat old {};
        if (::fstatat(place.folder(), place.name().c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
            ::fchmod(fd, old.st_mode & 07777);

        int err = 0;
        if (!writeAll(fd, bytes)) err = errno;
        if (err == 0 && beforeFlush()) beforeFlush()();
        if (err == 0 && ::fsync(fd) != 0) err = errno;
        if (::close(fd) != 0 && err == 0) err = errno;
        if (err != 0) {
            ::unlinkat(place.folder(), temp.c_str(), 0);
            unfinished.clear();
            return {false, errnoText(err)};
        }
        // Another save replaced the file while this one wrote (one without
        // the lock, or this one without it): made again from that one.
        if (StampOf(place) != read) {
            ::unlinkat(place.folder(), temp.c_str(), 0);
            unfinished.clear();
            continue;
        }
        if (::renameat(place.folder(), temp.c_str(), place.folder(), place.name().c_str()) != 0) {
            err = errno;
            ::unlinkat(place.folder(), temp.c_str(), 0);
            unfinished.clear();
            if (err == ENOENT) continue;  // removed by the lock's holder as stale: once more
            return {false, errnoText(err)};
        }
        unfinished.clear();
        // Make the rename itself durable; a failure here leaves a whole file either way.
        ::fsync(place.folder());
        return {};
    }
    //: The reason a save failed, after "could not be saved to <file>:" on its own line.
    return {false, QT_TRANSLATE_NOOP("Messages", "other copies of Pairlet kept replacing it")};
}

void RemoveUnfinishedTemporaries() {
    for (UnfinishedSlot& slot : g_unfinished)
        if (slot.state.load() == kNamed) ::unlinkat(slot.folder, slot.name, 0);
}

void SetBeforeFlushHook(std::function<void()> hook) { beforeFlush() = std::move(hook); }

}  // namespace pairlet
