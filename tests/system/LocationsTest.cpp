/*
 * Checks how the data folder and the settings file are chosen, and how a player's first settings
 * file is made. FindLocations decides from the program's folder, the per-user folder and a probe's
 * answers, so its tests use fake probes and made-up paths. UserDataDir supplies the per-user
 * folder, and CopyDefaultSettings acts on the chosen locations. SystemFileProbe and the copying
 * are tested on real temporary folders, with modes, owners and names made for the case.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/FakeProbe.h"
#include "support/SharedFolderProbe.h"
#include "system/Locations.h"

namespace pairlet {
namespace {

using test::FakeProbe;

TEST(Locations, WhereDataAndSettingsAreFound) {
    const std::string exe = "/opt/game/bin/", user = "/home/ann/.local/share/pairlet/";
    const std::string share = "/opt/game/share/pairlet/", games = "/opt/game/share/games/pairlet/";
    struct Case {
        const char* name;
        std::string exeDir;
        bool dataBeside;
        std::vector<std::string> installed;  // folders holding an installed copy's data
        // Also opens share, games and /opt/game/ to writing, see below. The row run as root thus
        // shows that an installed copy uses the per-user file even where its data folder could be
        // written.
        bool exeWritable;
        // An empty fallback means the settings file lies beside the program and perUser is false.
        // Otherwise the fallback is the pairlet.ini in the data folder, to be read as the default.
        std::string dataDir, settings, fallback;
    };
    const Case cases[] = {
        {"portable, writable", exe, true, {}, true, exe, exe + "pairlet.ini", ""},
        {"portable, read-only", exe, true, {}, false, exe, user + "pairlet.ini", exe + "pairlet.ini"},
        {"portable wins over a shared copy", exe, true, {share}, true, exe, exe + "pairlet.ini", ""},
        {"installed", exe, false, {share}, false, share, user + "pairlet.ini", share + "pairlet.ini"},
        {"installed, run as root", exe, false, {share}, true, share, user + "pairlet.ini", share + "pairlet.ini"},
        {"no data: reported beside the program", exe, false, {}, true, exe, exe + "pairlet.ini", ""},
        {"Debian: games/ and share/games/", "/usr/games/", false, {"/usr/share/games/pairlet/"}, false,
         "/usr/share/games/pairlet/", user + "pairlet.ini", "/usr/share/games/pairlet/pairlet.ini"},
        {"games/ and share/", "/usr/games/", false, {"/usr/share/pairlet/"}, false, "/usr/share/pairlet/",
         user + "pairlet.ini", "/usr/share/pairlet/pairlet.ini"},
        {"both: the build's folder first", exe, false, {games, share}, false, share, user + "pairlet.ini",
         share + "pairlet.ini"},
        {"only share/games/ beside bin/", exe, false, {games}, false, games, user + "pairlet.ini", games + "pairlet.ini"},
    };
    for (const Case& c : cases) {
        FakeProbe probe;
        // The data counts as present where blknotes.ico is, so this one name in the probe stands
        // for a whole data folder. With none inserted, the program's own folder is still expected
        // as the data folder.
        if (c.dataBeside) probe.files.insert(c.exeDir + "blknotes.ico");
        for (const std::string& dir : c.installed) probe.files.insert(dir + "blknotes.ico");
        if (c.exeWritable) probe.writable = {c.exeDir, share, games, "/opt/game/"};
        const Locations where = FindLocations(c.exeDir, user, probe);
        EXPECT_EQ(where.dataDir, c.dataDir) << c.name;
        EXPECT_EQ(where.settingsFile, c.settings) << c.name;
        EXPECT_EQ(where.defaultSettings, c.fallback) << c.name;
        EXPECT_EQ(where.perUser, !c.fallback.empty()) << c.name;
    }
}

// A portable folder another user could change is not saved into: the
// per-user file is used, and the folder is named for the message.
TEST(Locations, APortableFolderOthersMayChangeIsNotSavedInto) {
    const std::string exe = "/opt/game/bin/", user = "/home/ann/.local/share/pairlet/";
    const std::string share = "/opt/game/share/pairlet/";
    struct Case {
        const char* what;
        bool dataBeside, writable;
        std::string userDir;
        std::string settings, fallback, sharedFolder;
    };
    // The shared folder is named only if sharing is what kept the settings out of it. In the
    // read-only row the per-user file would be used anyway, so sharedFolder stays empty, as it
    // does for an installed copy.
    const Case cases[] = {
        {"shared: the per-user file, and why", true, true, user, user + "pairlet.ini", exe + "pairlet.ini", exe},
        {"shared and read-only: the per-user file as ever", true, false, user, user + "pairlet.ini", exe + "pairlet.ini", ""},
        {"shared, no home: nothing written", true, true, "", "", exe + "pairlet.ini", exe},
        {"installed, shared folders: as ever", false, true, user, user + "pairlet.ini", share + "pairlet.ini", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SharedFolderProbe probe;
        probe.files.insert((c.dataBeside ? exe : share) + "blknotes.ico");
        if (c.writable) probe.writable = {exe, share};
        // Both folders are shared in each row, so the rows differ only in where the data is,
        // whether it can be written and whether there is a home.
        probe.shared = {exe, share};
        const Locations where = FindLocations(exe, c.userDir, probe);
        EXPECT_EQ(where.settingsFile, c.settings);
        EXPECT_EQ(where.defaultSettings, c.fallback);
        EXPECT_EQ(where.sharedFolder, c.sharedFolder);
        EXPECT_TRUE(where.perUser);
    }
}

// Who may change a folder, from its owner and mode and those of the folders
// above it; a sticky folder above (/tmp) lets no one move it away.
TEST(Locations, SystemProbeSeesFoldersOthersMayChange) {
    QTemporaryDir dir;
    const std::string top = dir.path().toStdString();
    struct Case {
        const char* what;
        mode_t above, mode;
        bool othersMayChange;
        bool anotherOwner = false;  // root only
    };
    // The sticky bit helps only on the folder above, where it stops others from renaming or
    // removing the game folder. On the game folder itself (01777) others can still add files, so
    // the answer stays true.
    const std::vector<Case> cases = {
        {"the player's alone", 0700, 0700, false},
        {"others may read it", 0755, 0755, false},
        {"the group may write it", 0755, 0775, true},
        {"anyone may write it", 0755, 0777, true},
        {"anyone may write it, sticky (like /tmp)", 0755, 01777, true},
        {"in a folder anyone may write", 0777, 0700, true},
        {"in a sticky folder anyone may write", 01777, 0700, false},
        {"another user's", 0755, 0755, true, true},
    };
    SystemFileProbe probe;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.anotherOwner && ::geteuid() != 0) continue;  // only root can give a folder away
        // A numbered parent for each case keeps the modes set for one from touching the next.
        const std::string above = top + "/" + std::to_string(n++), folder = above + "/game/";
        std::filesystem::create_directories(folder);
        // The modes are set after both folders exist: creation is subject to the umask, which
        // could clear the group and other write bits a case needs.
        ASSERT_EQ(::chmod(above.c_str(), c.above), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        if (c.anotherOwner) {
            ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        }
        EXPECT_EQ(probe.othersMayChange(folder), c.othersMayChange);
    }
    // A folder that is not there counts as one others may change, so a failed look never passes
    // for a private folder.
    EXPECT_TRUE(probe.othersMayChange(top + "/missing/"));
}

TEST(Locations, PerUserFolderIsPairletWhateverTheApplicationName) {
    QTemporaryDir home;
    // A null array means the variable was not set, which is not the same as set but empty. The
    // restoring below relies on this to unset it again.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString savedName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("io.github.pairlet.Pairlet");
    const std::string dir = userDataDir();
    // The name and the environment belong to the whole process, so both are put back before the
    // result is checked and before another test can see them.
    QCoreApplication::setApplicationName(savedName);
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
    EXPECT_EQ(dir, home.path().toStdString() + "/pairlet/");
}

// The per-user folder from the environment's bytes, as the XDG rules have it.
TEST(Locations, PerUserFolderFromTheEnvironment) {
    struct Case {
        const char* what;
        const char* xdgDataHome;  // null: not set
        const char* home;
        std::string folder;       // empty: no per-user file
    };
    // A relative path would depend on the working directory, so it is treated like one not set:
    // "data/ann" falls back to HOME, and a relative HOME gives no folder at all. A result that is
    // not empty ends in one slash, so a file name can be appended directly: "/data//ann/" gives
    // "/data/ann/pairlet/".
    const Case cases[] = {
        {"HOME only", nullptr, "/home/ann", "/home/ann/.local/share/pairlet/"},
        {"XDG_DATA_HOME first", "/data/ann", "/home/ann", "/data/ann/pairlet/"},
        {"XDG_DATA_HOME empty", "", "/home/ann", "/home/ann/.local/share/pairlet/"},
        {"a relative XDG_DATA_HOME is ignored", "data/ann", "/home/ann", "/home/ann/.local/share/pairlet/"},
        {"no HOME: no per-user file", nullptr, nullptr, ""},
        {"an empty HOME", nullptr, "", ""},
        {"a relative HOME", nullptr, "ann", ""},
        {"root's HOME", nullptr, "/", "/.local/share/pairlet/"},
        {"no HOME, but XDG_DATA_HOME", "/data/ann", nullptr, "/data/ann/pairlet/"},
        {"no HOME and a relative XDG_DATA_HOME", "data", nullptr, ""},
        {"trailing and double slashes", "/data//ann/", nullptr, "/data/ann/pairlet/"},
        {"not UTF-8: the bytes as they are", nullptr, "/home/J\xfcrgen", "/home/J\xfcrgen/.local/share/pairlet/"},
    };
    // Both values are passed in, so these cases need no change to the real environment.
    for (const Case& c : cases) EXPECT_EQ(UserDataDir(c.xdgDataHome, c.home), c.folder) << c.what;

    // No home: the shipped file is read, and nothing of the player's is written.
    FakeProbe probe;
    probe.files.insert("/opt/game/bin/blknotes.ico");
    const Locations where = FindLocations("/opt/game/bin/", "", probe);
    EXPECT_TRUE(where.perUser);
    EXPECT_EQ(where.settingsFile, "");
    EXPECT_EQ(where.defaultSettings, "/opt/game/bin/pairlet.ini");
}

TEST(Locations, SystemProbeSeesFilesAndFolders) {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString() + "/";
    QFile f(dir.path() + "/a");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    SystemFileProbe probe;
    EXPECT_TRUE(probe.fileReadable(d + "a"));
    EXPECT_FALSE(probe.fileReadable(d + "b"));
    EXPECT_FALSE(probe.fileReadable(d));  // a folder is no file
    EXPECT_TRUE(probe.folderWritable(d));
    // A missing folder is not writable, while othersMayChange says true of one. Either answer
    // turns FindLocations away from saving there.
    EXPECT_FALSE(probe.folderWritable(d + "missing/"));
}

// An installed copy's locations inside a temporary folder, which goes when the object does. The
// paths are set, but neither settings file exists until a test writes it.
struct PerUser {
    QTemporaryDir dir;
    Locations where;
    PerUser() {
        where.perUser = true;
        where.dataDir = dir.path().toStdString() + "/share/";
        where.defaultSettings = where.dataDir + "pairlet.ini";
        where.settingsFile = dir.path().toStdString() + "/home/.local/share/pairlet/pairlet.ini";
        // Only the data folder is made. The per-user folder is left out, so that
        // CopyDefaultSettings has to create the whole path to it.
        QDir().mkpath(QString::fromStdString(where.dataDir));
    }
    // ASSERT_TRUE needs a function returning void. If the file cannot be opened it leaves this
    // function only, and the calling test goes on with the failure recorded.
    static void write(const std::string& path, const QByteArray& bytes) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened gives "(none)", so a missing file is not mistaken for an empty
    // one.
    static QByteArray read(const std::string& path) {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
};

TEST(Locations, FirstStartCopiesTheShippedDefault) {
    PerUser p;
    PerUser::write(p.where.defaultSettings, "shipped");
    CopyDefaultSettings(p.where);
    EXPECT_EQ(PerUser::read(p.where.settingsFile), "shipped");
    // The copy is the player's own settings file from now on, so it must be open to later saves.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(p.where.settingsFile)).isWritable());
}

TEST(Locations, AnExistingPerUserFileIsKept) {
    PerUser p;
    PerUser::write(p.where.defaultSettings, "shipped");
    // Opening a file for writing does not make its folders, so they are made first.
    QDir().mkpath(QFileInfo(QString::fromStdString(p.where.settingsFile)).absolutePath());
    PerUser::write(p.where.settingsFile, "mine");
    CopyDefaultSettings(p.where);
    EXPECT_EQ(PerUser::read(p.where.settingsFile), "mine");
}

// A per-user folder whose path is not UTF-8 is made and written by its bytes.
TEST(Locations, APerUserFolderThatIsNotUtf8) {
    PerUser p;
    PerUser::write(p.where.defaultSettings, "shipped");
    // The byte fc alone is not valid UTF-8. A QString made from this path would hold a replacement
    // character and name another folder.
    const std::string folder = p.dir.path().toStdString() + "/J\xfcrgen/.local/share/pairlet/";
    p.where.settingsFile = folder + "pairlet.ini";
    CopyDefaultSettings(p.where);
    // Read through the standard library, which passes the bytes on unchanged. PerUser::read goes
    // through QString and would look for a different name.
    std::ifstream in(p.where.settingsFile, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "shipped");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(p.dir.path().toStdString()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // The exact list also shows that no second folder with a converted spelling was made beside
    // the right one.
    EXPECT_EQ(names, (std::vector<std::string>{"J\xfcrgen", "share"}));
    std::filesystem::remove_all(p.dir.path().toStdString() + "/J\xfcrgen");  // Qt cannot name it
}

// With no home there is no per-user file to make.
TEST(Locations, NoPerUserFileIsMadeWithoutAHome) {
    PerUser p;
    PerUser::write(p.where.defaultSettings, "shipped");
    // perUser stays true with an empty settings path, which is what FindLocations gives when there
    // is no home.
    p.where.settingsFile.clear();
    CopyDefaultSettings(p.where);
    // An empty path must not turn into a name relative to the working directory, so the settings
    // file and its lock are looked for there too.
    EXPECT_FALSE(QFile::exists(QStringLiteral("pairlet.ini")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pairlet.ini.lock")));
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"share"});
}

TEST(Locations, NothingIsCreatedWithoutAShippedDefault) {
    PerUser p;
    // The shipped file was never written here. With nothing to copy, not even an empty settings
    // file may appear.
    CopyDefaultSettings(p.where);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(p.where.settingsFile)));
}

}  // namespace
}  // namespace pairlet
