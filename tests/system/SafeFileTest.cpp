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
