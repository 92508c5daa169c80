#include "support/Files.h"
#include "support/TempFolder.h"
#include "system/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pairlet;
using test::readFile;
using test::writeFile;
namespace fs = std::filesystem;

namespace {

// A settings file as the program writes it.
std::string previousFile() {
    std::string bytes = "lib16\r\nbeginner\r\n";
    for (int k = 1; k <= 20; ++k) bytes += "Quib," + std::to_string(25 * k) + "\r\n";
    return bytes;
}

using SafeFile = test::TempFolder;

}  // namespace

// A write that cannot finish reports why and leaves the previous file whole,
// with no temporary file left behind.
TEST_F(SafeFile, FailedWriteKeepsThePreviousFile) {
    std::string big = "lib16\r\nbeginner\r\n";
    for (int k = 0; k < 20; ++k) big += std::string(200, 'x') + ",1\r\n";

    struct Case {
        const char* what;
        std::function<std::string()> setUp;  // returns the path to write
        bool diskFull;                       // the file may grow to 1000 bytes only
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"target is a folder",
         [&] {
             fs::create_directory(path());
             writeFile(path() + "/inside", "kept");
             return path();
         },
         false, "Is a directory"},
        {"folder missing", [&] { return path("nowhere/pairlet.ini"); }, false,
         "No such file or directory"},
        {"disk full part way",
         [&] {
             writeFile(path(), previousFile());
             return path();
         },
         true, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path());
        const std::string target = c.setUp();
        const auto entriesBefore = folderEntries();
        const std::string before = fs::is_regular_file(target) ? readFile(target) : "";

        rlimit oldLimit{};
        if (c.diskFull) {
            getrlimit(RLIMIT_FSIZE, &oldLimit);
            rlimit small = oldLimit;
            small.rlim_cur = 1000;
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
        }
        WriteResult r = ReplaceFile(target, big);
        if (c.diskFull) {
            setrlimit(RLIMIT_FSIZE, &oldLimit);
            signal(SIGXFSZ, SIG_DFL);
        }

        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.reason);
        EXPECT_EQ(folderEntries(), entriesBefore);
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(readFile(target), before);
        }
    }
}

// Temporary files of saves killed before their rename go at the next save
// that holds the lock: no other save is under way then, whatever process ids
// the names hold (in a container another process may have the same one).
// Other names stay, and a save that could not take the lock removes nothing.
TEST_F(SafeFile, StaleTemporaryFilesGoAtTheNextSaveUnderTheLock) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(getppid());
    const std::vector<std::pair<std::string, bool>> names = {
        {"pairlet.ini.tmp" + dead + "-0", false},
        {"pairlet.ini.tmp" + dead + "-17", false},
        {"pairlet.ini.tmp" + std::to_string(getpid()) + "-3", false},
        {"pairlet.ini.tmp" + alive + "-0", false},
        {"pairlet.ini.tmpl", true},
        {"pairlet.ini.tmp" + dead, true},
        {"pairlet.ini.tmp-1", true},
        {"other.ini.tmp" + dead + "-0", true},
    };
    const std::string folder = path("");
    for (const auto& [name, kept] : names) writeFile(folder + name, "half a save");
    fs::create_directory(folder + "pairlet.ini.tmp1-1");
    const std::string bytes = previousFile();
    {
        SaveLock other(path());
        ASSERT_TRUE(other.held());
        SaveLock mine(path(), std::chrono::milliseconds(20));
        EXPECT_FALSE(mine.held());
        ASSERT_TRUE(ReplaceFile(mine, bytes).ok) << "written without the lock rather than lost";
        for (const auto& [name, kept] : names) EXPECT_TRUE(fs::exists(folder + name)) << name;
    }
    ASSERT_TRUE(ReplaceFile(path(), bytes).ok);
    for (const auto& [name, kept] : names) EXPECT_EQ(fs::exists(folder + name), kept) << name;
    EXPECT_TRUE(fs::is_directory(folder + "pairlet.ini.tmp1-1"));
    EXPECT_FALSE(fs::exists(path() + ".lock")) << "the lock file goes with the lock";
    EXPECT_EQ(readFile(path()), bytes);
}

// Saves of two processes take turns: one waits while the other holds the
// lock, and takes it as soon as it is let go, through a link too.
TEST_F(SafeFile, TheLockIsHeldByOneProcessAtATime) {
    writeFile(path(), previousFile());
    const std::string link = path("link.ini");
    fs::create_symlink(path(), link);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        SaveLock lock(path());
        [[maybe_unused]] ssize_t n = write(ready[1], lock.held() ? "y" : "n", 1);
        usleep(300000);
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    const auto start = std::chrono::steady_clock::now();
    {
        SaveLock lock(link, std::chrono::seconds(5));
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(lock.target(), fs::canonical(path()).string());
        EXPECT_GT(waited, 0.2);
        EXPECT_LT(waited, 2.0);
    }
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"link.ini", "pairlet.ini"}));
}

// A link is followed only where no other user could have made or swapped it:
// the link and its folder are the player's or root's. Another user's link is
// replaced itself, and what it points at stays as it was.
TEST_F(SafeFile, OnlyTheLinksOfThePlayerOrRootAreFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to make links and folders of another user";
    const std::string elsewhere = path("elsewhere.txt");
    struct Case {
        const char* what;
        bool linkTheirs, folderTheirs;
        bool followed;
    };
    const std::vector<Case> cases = {
        {"the player's link in the player's folder", false, false, true},
        {"another user's link", true, false, false},
        {"the player's link in another user's folder", false, true, false},
    };
    const std::string bytes = previousFile();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = path("in" + std::to_string(n++)), link = folder + "/pairlet.ini";
        fs::create_directory(folder);
        writeFile(elsewhere, "kept");
        fs::create_symlink(elsewhere, link);
        if (c.linkTheirs) {
            ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);
        }
        if (c.folderTheirs) {
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        }
        EXPECT_EQ(WriteTarget(link), c.followed ? fs::canonical(elsewhere).string() : link);
        ASSERT_TRUE(ReplaceFile(link, bytes).ok);
        EXPECT_EQ(readFile(elsewhere), c.followed ? bytes : "kept");
        EXPECT_EQ(fs::is_symlink(link), c.followed);
        EXPECT_EQ(readFile(link), bytes);
    }
}

// Temporary files have unpredictable names, so no one can have them taken
// beforehand; the names earlier versions used, taken by folders, are no
// hindrance.
TEST_F(SafeFile, TemporaryNamesAreUnpredictable) {
    const std::string folder = path("");
    for (int n = 0; n < 100; ++n) fs::create_directory(folder + "pairlet.ini.tmp" + std::to_string(getpid()) + "-" + std::to_string(n));
    std::vector<std::string> seen;
    SetBeforeFlushHook([&] {
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("pairlet.ini.tmp-")) seen.push_back(name);
        }
    });
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(ReplaceFile(path(), previousFile()).ok);
    SetBeforeFlushHook({});
    ASSERT_EQ(seen.size(), 3u);
    for (const std::string& name : seen) {
        EXPECT_EQ(name.size(), std::string("pairlet.ini.tmp-").size() + 12) << name;
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 16), std::string::npos);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_EQ(readFile(path()), previousFile());
    EXPECT_EQ(folderEntries().size(), 101u) << "the folders stay, nothing else is left";
}

// A save that finds the file replaced by another save while it wrote (here
// without the lock) makes its bytes again from the new file before it renames.
TEST_F(SafeFile, AFileReplacedDuringTheWriteIsReadAgain) {
    writeFile(path(), "first");
    SaveLock other(path());
    ASSERT_TRUE(other.held());
    SaveLock mine(path(), std::chrono::milliseconds(20));
    ASSERT_FALSE(mine.held());
    std::vector<std::string> read;
    bool replaced = false;
    SetBeforeFlushHook([&] {
        if (replaced) return;
        replaced = true;
        writeFile(path("other.tmp"), "second");
        fs::rename(path("other.tmp"), path());
    });
    const WriteResult r = ReplaceFile(mine, 100, [&](const std::optional<std::string>& now, std::string& bytes) {
        read.push_back(now.value_or("(none)"));
        bytes = read.back() + " and mine";
        return WriteResult{};
    });
    SetBeforeFlushHook({});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(read, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(readFile(path()), "second and mine");
}

// A long wait for another copy's lock is told as it starts and as it ends.
TEST_F(SafeFile, ALongWaitForTheLockIsTold) {
    writeFile(path(), previousFile());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        SaveLock lock(path());
        [[maybe_unused]] ssize_t n = write(ready[1], "y", 1);
        usleep(useconds_t(std::chrono::microseconds(SaveLock::kNoticeAfter).count()) + 500000);
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    std::vector<bool> told;
    {
        SaveLock lock(path(), SaveLock::kWait, [&](bool waiting) { told.push_back(waiting); });
        EXPECT_TRUE(lock.held()) << "a live copy's lock is waited for";
    }
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}
