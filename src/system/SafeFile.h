#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace pairlet {

struct WriteResult {
    bool ok = true;
    std::string error;  // why the write failed, for the player
};

// Where a file is read and written: its folder, opened once, and its name
// in it; every open, rename and removal is made relative to that folder, so
// no link swapped in along the way is followed. A link at the name is
// followed only where the link and the folder it stands in belong to the
// player or root (as the kernel's protected-symlinks rule has it): then the
// file it names is the one read and replaced. A link another user could have
// placed is not followed: a save replaces the link itself.
class FilePlace {
public:
    explicit FilePlace(const std::string& path);
    ~FilePlace();
    FilePlace(const FilePlace&) = delete;
    FilePlace& operator=(const FilePlace&) = delete;

    int folder() const { return folder_; }  // -1 when it could not be opened (see error)
    int error() const { return error_; }
    const std::string& name() const { return name_; }
    // The file's path, links followed.
    const std::string& path() const { return path_; }

private:
    int folder_ = -1;
    int error_ = 0;
    std::string name_;
    std::string path_;
};

// The file a write to path replaces (FilePlace::path).
std::string WriteTarget(const std::string& path);

// What stands at a place, to tell whether another save replaced it since.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const FilePlace& place);

// The whole regular file at the place, at most maxBytes; nullopt when it is
// missing, not a regular file, larger, or cannot be read. A pipe never blocks.
std::optional<std::string> ReadWhole(const FilePlace& place, size_t maxBytes, FileStamp* stamp = nullptr);

// Every save of a file holds this advisory lock (flock on "<file>.lock"
// beside it) from reading the file to renaming the new one in, so two copies
// of the program take turns. The lock file goes with the lock. A live copy's
// lock is waited for; past the long wait (a copy stopped, a disk that does
// not answer) or when another user holds the lock file, the save goes on
// without it rather than be lost, and ReplaceFile makes sure it replaces
// only the file it read.
class SaveLock {
public:
    static constexpr std::chrono::milliseconds kWait{10000};
    // A wait this long is told through the notice (true as it starts to
    // show, false once it is over).
    static constexpr std::chrono::milliseconds kNoticeAfter{2000};
    using Notice = std::function<void(bool waiting)>;

    explicit SaveLock(const std::string& path, std::chrono::milliseconds wait = kWait, Notice notice = {});
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // The file the lock is for, links followed.
    const std::string& target() const { return place_.path(); }
    const FilePlace& place() const { return place_; }

private:
    FilePlace place_;
    std::string lockName_;
    int fd_ = -1;
};

// The bytes to write, made from what the file holds now (nullopt: nothing
// could be read). A result that is not ok ends the write with it.
using ComposeBytes = std::function<WriteResult(const std::optional<std::string>& now, std::string& bytes)>;

// Replaces the lock's file in one step: a temporary file of an unpredictable
// name beside it, flushed to the disk, then renamed over it. The file is read
// (at most maxBytes) and the bytes composed from it; just before the rename,
// when another save has replaced the file since it was read, it is read and
// composed again, so no other save's work is lost, locked or not. On failure
// the previous file stays whole and no temporary file is left. When the lock
// is held, temporary files of ours that killed writes left beside it go first.
WriteResult ReplaceFile(const SaveLock& lock, size_t maxBytes, const ComposeBytes& compose);

// The same with bytes fixed in advance.
WriteResult ReplaceFile(const SaveLock& lock, std::string_view bytes);
// The same under a lock of its own.
WriteResult ReplaceFile(const std::string& path, std::string_view bytes);

// Removes the temporary files the saves under way are writing, for an
// ending that cannot wait for them (a second Ctrl+C). Async-signal-safe:
// each save names its temporary file, relative to its folder's descriptor,
// in a fixed slot before it creates it and until it is renamed or removed.
void RemoveUnfinishedTemporaries();

// Tests slow a save down or stop it here: called after the temporary file
// is written, before it is flushed.
void SetBeforeFlushHook(std::function<void()> hook);

}  // namespace pairlet
