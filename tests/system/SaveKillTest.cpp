// A save killed at any moment leaves the old or the new file whole. Its own
// main: the test forks, so no application object and no other threads.
#include "support/Files.h"
#include "system/SafeFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <csignal>
#include <iostream>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using namespace pairlet;
using test::readFile;
using test::writeFile;
namespace fs = std::filesystem;

namespace {

// A settings file as the program writes it.
std::string table(const std::string& name, int base) {
    std::string bytes = "lib16\r\nbeginner\r\n";
    for (int k = 1; k <= 20; ++k) bytes += name + "," + std::to_string(base * k) + "\r\n";
    return bytes;
}

}  // namespace

TEST(SaveKill, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
    // In memory where there is a tmpfs: saves then take microseconds, not a disk's flush.
    std::string pattern = fs::is_directory("/dev/shm") ? "/dev/shm/pairlet-kill-XXXXXX" : "/tmp/pairlet-kill-XXXXXX";
    char* folderName = pattern.data();
    ASSERT_NE(mkdtemp(folderName), nullptr);
    const std::string folder = folderName, path = folder + "/pairlet.ini";
    // The second table is much longer, so a kill can land in the middle of its write.
    const std::string olderBytes = table("Quib", 25), newerBytes = table(std::string(1000, 'N'), 7);
    // Kills fall anywhere in the first few saves of each child.
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(ReplaceFile(path, i % 2 ? olderBytes : newerBytes).ok);
    const auto saveMicros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count() / 10;
    ASSERT_TRUE(ReplaceFile(path, olderBytes).ok);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    long maxDelay = 4 * saveMicros + 50;
    int sawOlder = 0, sawNewer = 0, leftTemporaries = 0;
    const int kKills = 200;
    const auto start = std::chrono::steady_clock::now();
    int i = 0;
    // On a busy machine a child may save far slower than the parent did: until
    // both files have been met, the kills go on and wait longer and longer.
    for (; i < kKills || ((sawOlder == 0 || sawNewer == 0) && i < 5 * kKills); ++i) {
        if (i > 0 && i % 50 == 0 && (sawOlder == 0 || sawNewer == 0)) maxDelay *= 2;
        std::uniform_int_distribution<long> delayMicros(0, maxDelay);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            [[maybe_unused]] ssize_t n = write(ready[1], "s", 1);
            for (unsigned n = 0;; ++n) ReplaceFile(path, n % 2 ? olderBytes : newerBytes);
        }
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);  // the child is saving now
        close(ready[0]);
        usleep(useconds_t(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << i;

        const std::string bytes = readFile(path);
        ASSERT_TRUE(bytes == olderBytes || bytes == newerBytes) << "kill " << i << " left " << bytes.size() << " bytes";
        (bytes == olderBytes ? sawOlder : sawNewer)++;
        for (auto& e : fs::directory_iterator(folder)) leftTemporaries += e.path().filename() != "pairlet.ini";
    }
    // Both files were met, so the kills fell at different moments of the saves.
    EXPECT_GT(sawOlder, 0);
    EXPECT_GT(sawNewer, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << i << " kills in " << seconds << " s: old file " << sawOlder << ", new file " << sawNewer << ", temporary files seen "
              << leftTemporaries << "\n";

    // What the kills left behind goes with the next save.
    ASSERT_TRUE(ReplaceFile(path, olderBytes).ok);
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"pairlet.ini"});
    fs::remove_all(folder);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
