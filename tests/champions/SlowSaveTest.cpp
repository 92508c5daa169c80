// Two copies of the program save one file while one of them is slow (its
// flush to the disk takes 1.5 s), stopped (SIGSTOP) or killed in the middle
// of its save: no champion either copy filed and saved is lost. Each copy is
// a child process with the real champions file. Its own main: the test
// forks, so no application object and no other threads.
#include "support/Files.h"
#include "champions/ChampionsFile.h"
#include "champions/Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pairlet;
using test::readFile;
using test::writeFile;
namespace fs = std::filesystem;

namespace {

enum class Save { Fast, Slow, Stopped, Killed };

}  // namespace

namespace pairlet {
void PrintTo(const Champion& c, std::ostream* os) { *os << c.name << "," << c.score; }
}  // namespace pairlet

namespace {

// A copy that loads the file, files three champions and saves when told,
// then answers 'o' (saved) or 'f' (failed). In its save it answers 'h' once
// its temporary file is written (the lock held, if it got it), then takes
// 1.5 s, stops itself or is killed there. A copy to be killed has saved its
// first champion before, normally.
class Copy {
public:
    Copy(const std::string& path, char who, Save how) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(in[1]);
            close(out[0]);
            run(path, who, how, in[0], out[1]);
        }
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~Copy() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(toChild_);
        close(fromChild_);
    }
    pid_t pid() const { return pid_; }
    void save() { [[maybe_unused]] ssize_t n = write(toChild_, "g", 1); }
    // The next answer, or 0 after a minute without one.
    char answer() {
        pollfd p{fromChild_, POLLIN, 0};
        char c = 0;
        if (poll(&p, 1, 60000) != 1 || read(fromChild_, &c, 1) != 1) return 0;
        return c;
    }
    bool stopped() {
        int status = 0;
        return waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
    }
    // How it ended: 0 for a clean exit, else the signal.
    int end() {
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }

    static int score(char who, int k) { return (who == 'A' ? 10 : 20) + k; }
    static std::string name(char who, int k) { return std::string(1, who) + std::to_string(k); }

private:
    [[noreturn]] static void run(const std::string& path, char who, Save how, int in, int out) {
        auto say = [out](char c) { [[maybe_unused]] ssize_t n = write(out, &c, 1); };
        ChampionsFile file(path);
        if (!file.load()) _exit(1);
        InsertChampion(file.table(), 0, name(who, 1), score(who, 1));
        if (how == Save::Killed && !file.save("lib16", "beginner").ok) _exit(2);
        for (int k = 2; k <= 3; ++k) InsertChampion(file.table(), 0, name(who, k), score(who, k));
        say('l');
        char go;
        if (read(in, &go, 1) != 1) _exit(3);
        bool first = true;
        SetBeforeFlushHook([&] {
            if (!first || how == Save::Fast) return;
            first = false;
            say('h');
            if (how == Save::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            if (how == Save::Stopped) raise(SIGSTOP);
            if (how == Save::Killed) raise(SIGKILL);
        });
        say(file.save("lib16", "beginner").ok ? 'o' : 'f');
        _exit(0);
    }

    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    bool reaped_ = false;
};

std::string standardFile() {
    std::string bytes = "lib16\r\nbeginner\r\n";
    for (int k = 1; k <= 20; ++k) bytes += "Quib," + std::to_string(25 * k) + "\r\n";
    return bytes;
}

}  // namespace

TEST(SlowSave, BothCopiesChampionsAreKeptWhateverHappensToOneSave) {
    struct Case {
        const char* what;
        char first;  // its save starts first and is held up as told
        Save how;
    };
    const Case cases[] = {
        {"A slow, B fast", 'A', Save::Slow},
        {"B slow, A fast", 'B', Save::Slow},
        {"A stopped in its save, B saves, A goes on", 'A', Save::Stopped},
        {"B stopped in its save, A saves, B goes on", 'B', Save::Stopped},
        {"A killed in its save, then B", 'A', Save::Killed},
        {"B killed in its save, then A", 'B', Save::Killed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char folderName[] = "/tmp/pairlet-slow-XXXXXX";
        ASSERT_NE(mkdtemp(folderName), nullptr);
        const std::string folder = folderName, path = folder + "/pairlet.ini";
        writeFile(path, standardFile());
        const char second = c.first == 'A' ? 'B' : 'A';

        Copy held(path, c.first, c.how), other(path, second, Save::Fast);
        ASSERT_EQ(held.answer(), 'l');
        ASSERT_EQ(other.answer(), 'l');
        held.save();
        ASSERT_EQ(held.answer(), 'h');
        if (c.how == Save::Stopped) {
            ASSERT_TRUE(held.stopped());
        }
        other.save();
        if (c.how == Save::Slow) {
            EXPECT_EQ(other.answer(), 'o');
            EXPECT_EQ(held.answer(), 'o');
        } else if (c.how == Save::Stopped) {
            // The lock's holder does not answer: the other goes on without it.
            EXPECT_EQ(other.answer(), 'o');
            EXPECT_EQ(other.end(), 0);
            kill(held.pid(), SIGCONT);
            EXPECT_EQ(held.answer(), 'o');
        } else {
            EXPECT_EQ(held.end(), 100 + SIGKILL);
            EXPECT_EQ(other.answer(), 'o');
        }

        const std::optional<Settings> saved = LoadSettings(path);
        ASSERT_TRUE(saved);
        std::vector<Champion> expected;
        for (int k = 1; k <= 3; ++k) {
            expected.push_back({Copy::name(second, k), double(Copy::score(second, k))});
            if (c.how != Save::Killed || k == 1) expected.push_back({Copy::name(c.first, k), double(Copy::score(c.first, k))});
        }
        std::sort(expected.begin(), expected.end(), [](const Champion& a, const Champion& b) { return a.score < b.score; });
        for (size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(saved->champions[r], expected[r]) << "row " << r;
        EXPECT_EQ(saved->champions[expected.size()], (Champion{"Quib", 25}));
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"pairlet.ini"}) << "no lock or temporary file left";
        fs::remove_all(folder);
    }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
