#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>
#include <vector>

#include "system/Locations.h"

namespace pairlet {
namespace {

// Answers from lists, so read-only folders can be tried even as root.
struct FakeProbe : FileProbe {
    std::set<std::string> files, writable;
    bool fileReadable(const std::string& p) const override { return files.count(p) > 0; }
    bool folderWritable(const std::string& p) const override { return writable.count(p) > 0; }
};

TEST(Locations, WhereDataAndSettingsAreFound) {
    const std::string exe = "/opt/game/bin/", user = "/home/ann/.local/share/pairlet/";
    const std::string share = "/opt/game/share/pairlet/", games = "/opt/game/share/games/pairlet/";
    struct Case {
        const char* name;
        std::string exeDir;
        bool dataBeside;
        std::vector<std::string> installed;  // folders holding an installed copy's data
        bool exeWritable;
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

TEST(Locations, PerUserFolderIsPairletWhateverTheApplicationName) {
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString savedName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("io.github.pairlet.Pairlet");
    const std::string dir = userDataDir();
    QCoreApplication::setApplicationName(savedName);
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
    EXPECT_EQ(dir, home.path().toStdString() + "/pairlet/");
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
    EXPECT_FALSE(probe.folderWritable(d + "missing/"));
}

struct PerUser {
    QTemporaryDir dir;
    Locations where;
    PerUser() {
        where.perUser = true;
        where.dataDir = dir.path().toStdString() + "/share/";
        where.defaultSettings = where.dataDir + "pairlet.ini";
        where.settingsFile = dir.path().toStdString() + "/home/.local/share/pairlet/pairlet.ini";
        QDir().mkpath(QString::fromStdString(where.dataDir));
    }
    static void write(const std::string& path, const QByteArray& bytes) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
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
    EXPECT_TRUE(QFileInfo(QString::fromStdString(p.where.settingsFile)).isWritable());
}

TEST(Locations, AnExistingPerUserFileIsKept) {
    PerUser p;
    PerUser::write(p.where.defaultSettings, "shipped");
    QDir().mkpath(QFileInfo(QString::fromStdString(p.where.settingsFile)).absolutePath());
    PerUser::write(p.where.settingsFile, "mine");
    CopyDefaultSettings(p.where);
    EXPECT_EQ(PerUser::read(p.where.settingsFile), "mine");
}

TEST(Locations, NothingIsCreatedWithoutAShippedDefault) {
    PerUser p;
    CopyDefaultSettings(p.where);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(p.where.settingsFile)));
}

}  // namespace
}  // namespace pairlet
