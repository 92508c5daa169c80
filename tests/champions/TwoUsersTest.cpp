// What another local user can do to the player's saves: two real users, made
// here (root only), the player's save code run as the player. Its own main:
// the tests fork, so no application object and no other threads.
#include "support/Files.h"
#include "support/LocalUsers.h"
#include "champions/ChampionsFile.h"
#include "champions/Table.h"
#include "system/Locations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pairlet;
using test::LocalUser;
using test::readFile;
using test::writeFile;
namespace fs = std::filesystem;

namespace {

std::string standardFile() {
    std::string bytes = "lib16\r\nbeginner\r\n";
    for (int k = 1; k <= 20; ++k) bytes += "Quib," + std::to_string(25 * k) + "\r\n";
    return bytes;
}

class TwoUsers : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = test::WhyNoLocalUsers(); !why.empty()) GTEST_SKIP() << why;
        char name[] = "/tmp/pairlet-users-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
        ::chmod(root_.c_str(), 0755);
        const std::string id = std::to_string(::getpid());
        player_ = std::make_unique<LocalUser>("pairlet-pl" + id, root_ + "/player");
        other_ = std::make_unique<LocalUser>("pairlet-ot" + id, root_ + "/other");
        ASSERT_TRUE(player_->made() && other_->made()) << "useradd failed";
        for (const LocalUser* u : {player_.get(), other_.get()}) {
            fs::create_directory(u->home());
            ASSERT_EQ(::chown(u->home().c_str(), u->uid(), u->gid()), 0);
            ::chmod(u->home().c_str(), 0700);
        }
        bashrc_ = player_->home() + "/.bashrc";
        writeFile(bashrc_, kBashrc);
        own(bashrc_, *player_);
    }
    void TearDown() override {
        if (!root_.empty()) fs::remove_all(root_);
        player_.reset();
        other_.reset();
    }

    // A folder of the game's beside nothing else: root's, with this mode.
    std::string gameFolder(const std::string& name, mode_t mode) {
        const std::string dir = root_ + "/" + name + "/";
        fs::create_directory(dir);
        ::chmod(dir.c_str(), mode);
        writeFile(dir + "blknotes.ico", "icon");
        return dir;
    }
    static void own(const std::string& path, const LocalUser& user) {
        ASSERT_EQ(::lchown(path.c_str(), user.uid(), user.gid()), 0) << path;
    }
    std::string perUserFile() const { return player_->home() + "/.local/share/pairlet/pairlet.ini"; }
    // Entries of the folder the player owns.
    std::vector<std::string> playersIn(const std::string& dir) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            struct stat st {};
            if (::lstat(e.path().c_str(), &st) == 0 && st.st_uid == player_->uid())
                names.push_back(e.path().filename().string());
        }
        return names;
    }

    static constexpr const char* kBashrc = "alias ll='ls -l'\n";
    std::string root_, bashrc_;
    std::unique_ptr<LocalUser> player_, other_;
};

// A byte over a pipe, for the steps of a child.
void tell(int fd) { [[maybe_unused]] ssize_t n = ::write(fd, "x", 1); }
bool heard(int fd) {
    char c;
    return ::read(fd, &c, 1) == 1;
}

}  // namespace

// The other user swaps the portable pairlet.ini for a link to the player's
// ~/.bashrc while the game runs. A folder others may write is not saved
// into: the champions go to the per-user file, and nothing of the player's
// is written in the folder or through the link. Even a save aimed at the
// swapped name itself does not follow the other user's link.
TEST_F(TwoUsers, ALinkSwappedInASharedFolderIsNeverWrittenThrough) {
    struct Case {
        const char* what;
        mode_t mode;
        bool players;  // the folder is the player's (else root's, of the player's group)
        bool shared;   // others may change it
        bool swapped;  // and the other user can, and does
    };
    const Case cases[] = {
        {"sticky, anyone may write (like /tmp)", 01777, false, true, true},
        {"anyone may write", 0777, false, true, true},
        {"the player's group may write", 0775, false, true, false},
        {"the player's own, written by no one else: portable", 0755, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(player_->home() + "/.local");
        const std::string game = gameFolder("game" + std::to_string(c.mode), c.mode);
        ASSERT_EQ(::chown(game.c_str(), c.players ? player_->uid() : 0, player_->gid()), 0);
        ::chmod(game.c_str(), c.mode);
        const std::string ini = game + "pairlet.ini";
        writeFile(ini, standardFile());
        own(ini, c.swapped ? *other_ : *player_);

        int ready[2], go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        const pid_t playing = fork();
        ASSERT_GE(playing, 0);
        if (playing == 0) {
            if (!player_->becomeInChild()) _exit(99);
            const Locations where = FindLocations(game, UserDataDir(nullptr, player_->home().c_str()), SystemFileProbe());
            if (where.settingsFile != (c.shared ? perUserFile() : ini)) _exit(10);
            if (where.sharedFolder != (c.shared ? game : "")) _exit(11);
            CopyDefaultSettings(where);
            ChampionsFile file(where.settingsFile, where.defaultSettings);
            if (!file.load()) _exit(12);
            tell(ready[1]);
            if (!heard(go[0])) _exit(13);
            InsertChampion(file.table(), 0, "Ann", 12);
            _exit(file.save("lib16", "beginner").ok ? 0 : 14);
        }
        ASSERT_TRUE(heard(ready[0]));
        if (c.swapped) {
            EXPECT_EQ(other_->run([&] {
                          return ::unlink(ini.c_str()) == 0 && ::symlink(bashrc_.c_str(), ini.c_str()) == 0 ? 0 : 1;
                      }),
                      0);
        }
        tell(go[1]);
        EXPECT_EQ(LocalUser::wait(playing), 0) << "1x: the player's copy failed at that step";
        for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);

        EXPECT_EQ(readFile(bashrc_), kBashrc);
        const std::string saved = readFile(c.shared ? perUserFile() : ini);
        EXPECT_NE(saved.find("\r\nAnn,12\r\n"), std::string::npos) << saved;
        if (!c.shared) continue;
        EXPECT_EQ(playersIn(game), c.swapped ? std::vector<std::string>{} : std::vector<std::string>{"pairlet.ini"})
            << "nothing of the player's written in the shared folder";
        if (!c.swapped) continue;
        EXPECT_TRUE(fs::is_symlink(ini));

        // The save code itself, aimed at the link: the other user's link is
        // not followed (a sticky folder keeps it; else it is replaced).
        EXPECT_EQ(player_->run([&] {
                      ChampionsFile direct(ini);
                      direct.save("lib16", "beginner");
                      return 0;
                  }),
                  0);
        EXPECT_EQ(readFile(bashrc_), kBashrc);
        EXPECT_EQ(fs::is_symlink(ini), (c.mode & S_ISVTX) != 0);
        fs::remove_all(game);
    }
}

// The other user plants every name the save's temporary files used to have
// (folders and files), random-looking ones, and a lock file of theirs that
// they hold: the player's save neither fails nor stalls on them, and leaves
// them alone; the player's own stale temporary files go under the lock.
TEST_F(TwoUsers, PlantedTemporaryNamesAndAnotherUsersLockDoNotFailASave) {
    const std::string game = gameFolder("game", 0777);
    const std::string ini = game + "pairlet.ini";
    writeFile(ini, standardFile());
    own(ini, *player_);

    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t playing = fork();
    ASSERT_GE(playing, 0);
    if (playing == 0) {
        close(go[1]);
        if (!player_->becomeInChild()) _exit(99);
        ChampionsFile file(ini);
        if (!file.load() || !heard(go[0])) _exit(10);
        InsertChampion(file.table(), 0, "Ann", 12);
        const auto start = std::chrono::steady_clock::now();
        if (!file.save("lib16", "beginner").ok) _exit(11);
        _exit(std::chrono::steady_clock::now() - start < std::chrono::seconds(5) ? 0 : 12);
    }
    close(go[0]);

    // Names as the player's copy would have made them, and others.
    std::vector<std::string> planted;
    for (int n = 0; n < 100; ++n) planted.push_back("pairlet.ini.tmp" + std::to_string(playing) + "-" + std::to_string(n));
    for (const char* name : {"pairlet.ini.tmp-AAAAAAAAAAAA", "pairlet.ini.tmp-zzzzzzzzzzzz", "pairlet.ini.tmp-0123456789ab",
                             "pairlet.ini.tmp-Zz9Zz9Zz9Zz9"})
        planted.push_back(name);
    ASSERT_EQ(other_->run([&] {
                  for (size_t i = 0; i < planted.size(); ++i) {
                      const std::string path = game + planted[i];
                      if (i % 2 ? ::mkdir(path.c_str(), 0777) != 0 : (writeFile(path, "theirs"), !fs::exists(path)))
                          return 1;
                  }
                  return 0;
              }),
              0);
    // Their lock file, held by them for as long as the player's save runs.
    int held[2], release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(release[1]);
        if (!other_->becomeInChild()) _exit(99);
        ::umask(0);
        const int fd = ::open((ini + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0666);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) _exit(1);
        tell(held[1]);
        heard(release[0]);
        _exit(0);
    }
    close(release[0]);
    ASSERT_TRUE(heard(held[0]));

    tell(go[1]);
    EXPECT_EQ(LocalUser::wait(playing), 0) << "10: loading, 11: the save failed, 12: it stalled on their lock";
    close(go[1]);
    close(release[1]);
    EXPECT_EQ(LocalUser::wait(holder), 0);
    close(held[0]);
    close(held[1]);
    EXPECT_NE(readFile(ini).find("\r\nAnn,12\r\n"), std::string::npos);
    for (const std::string& name : planted) EXPECT_TRUE(fs::exists(fs::symlink_status(game + name))) << name;
    EXPECT_EQ(playersIn(game), std::vector<std::string>{"pairlet.ini"}) << "no temporary file of the player's left";

    // With the lock free, the player's own stale temporary files go; theirs stay.
    fs::remove(ini + ".lock");
    for (const char* stale : {"pairlet.ini.tmp-Stale0Stale0", "pairlet.ini.tmp1-1"}) {
        writeFile(game + stale, "half a save");
        own(game + stale, *player_);
    }
    EXPECT_EQ(player_->run([&] {
                  ChampionsFile file(ini);
                  if (!file.load()) return 1;
                  InsertChampion(file.table(), 0, "Bo", 13);
                  return file.save("lib16", "beginner").ok ? 0 : 2;
              }),
              0);
    EXPECT_TRUE(readFile(ini).find("\r\nAnn,12\r\nBo,13\r\n") != std::string::npos) << readFile(ini);
    EXPECT_EQ(playersIn(game), std::vector<std::string>{"pairlet.ini"});
    for (const std::string& name : planted) EXPECT_TRUE(fs::exists(fs::symlink_status(game + name))) << name;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
