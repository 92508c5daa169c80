#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace pairlet {

struct WriteResult {
    bool ok = true;
    std::string error;  // why the write failed, for the player
};

// The file a write to path replaces: a link is followed, so the file it
// points at is replaced, not the link.
std::string WriteTarget(const std::string& path);

// Every save of a file holds this advisory lock (flock on "<file>.lock"
// beside it) from reading the file to renaming the new one in, so two copies
// of the program take turns. The lock file goes with the lock. Past the wait
// the save goes on without it rather than be lost.
class SaveLock {
public:
    static constexpr std::chrono::milliseconds kWait{1000};
    explicit SaveLock(const std::string& path, std::chrono::milliseconds wait = kWait);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // The file the lock is for, links followed.
    const std::string& target() const { return target_; }

private:
    std::string target_;
    std::string lockPath_;
    int fd_ = -1;
};

// Replaces the lock's file with bytes in one step: a temporary file beside
// it, flushed to the disk, then renamed over it. On failure the previous file
// stays whole and no temporary file is left. When the lock is held, any
// temporary file beside it is one a killed write left, and goes first.
WriteResult ReplaceFile(const SaveLock& lock, std::string_view bytes);

// The same under a lock of its own.
WriteResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace pairlet
