// Several running copies of the program on one settings file: each save
// reads the file again under its lock and adds this copy's new champions to
// what the others wrote, so no copy's champions are lost.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <csignal>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "AppFixture.h"

namespace pairlet {
namespace {

using test::Folder;
using namespace std::chrono_literals;

// A copy running in its own process on folder's pairlet.ini, ready for its
// input and for signals. With a name, a champion_copy that files that
// champion when told; without, the program itself, which only saves.
class Copy {
public:
    Copy(const Folder& folder, const char* name = nullptr, int misses = 0) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SDL_AUDIODRIVER", "dummy");
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (name) process_.start(CHAMPION_COPY, {folder.dir.path(), name, QString::number(misses)});
        else process_.start(folder.path("pairlet"), {});
    }
    ~Copy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Started, and its signal handlers in place.
    bool ready() {
        if (!process_.waitForStarted()) return false;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!test::CatchesSignals(process_.processId(), {SIGTERM}))
            if (std::chrono::steady_clock::now() > deadline || process_.state() != QProcess::Running) return false;
            else QThread::msleep(2);
        return true;
    }
    void win() {
        process_.write("win\n");
        process_.waitForBytesWritten();
    }
    // The champion is in the file.
    bool filed() {
        while (!out_.contains("filed\n")) {
            if (!process_.waitForReadyRead(60000)) return false;
            out_ += process_.readAllStandardOutput();
        }
        return true;
    }
    void end() { ::kill(pid_t(process_.processId()), SIGTERM); }
    bool endedWell() {
        return process_.waitForFinished(60000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

private:
    QProcess process_;
    QByteArray out_;
};

// The first champion lines of the file.
std::string top(const Folder& folder, int rows) {
    const QList<QByteArray> lines = folder.read("pairlet.ini").split('\n');
    QByteArray text;
    for (int i = 2; i < 2 + rows && i < lines.size(); ++i) text += lines[i].trimmed() + " ";
    return text.trimmed().toStdString();
}

TEST(TwoCopies, EachFilesAChampionAndBothAreKeptInEitherOrder) {
    struct Case {
        const char* what;
        bool aFilesFirst, aEndsFirst;
        const char* expected;  // ties: the earlier filed above
    };
    const Case cases[] = {
        {"A files, then B; A ends first", true, true, "ChampA,12 ChampB,12 Quib,25"},
        {"A files, then B; B ends first", true, false, "ChampA,12 ChampB,12 Quib,25"},
        {"B files, then A; A ends first", false, true, "ChampB,12 ChampA,12 Quib,25"},
        {"B files, then A; B ends first", false, false, "ChampB,12 ChampA,12 Quib,25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder(test::defaultIni());
        Copy a(folder, "ChampA"), b(folder, "ChampB");
        ASSERT_TRUE(a.ready() && b.ready());
        Copy& first = c.aFilesFirst ? a : b;
        Copy& second = c.aFilesFirst ? b : a;
        first.win();
        ASSERT_TRUE(first.filed());
        second.win();
        ASSERT_TRUE(second.filed());
        EXPECT_EQ(top(folder, 3), c.expected) << "as filed";
        Copy& ender = c.aEndsFirst ? a : b;
        Copy& last = c.aEndsFirst ? b : a;
        ender.end();
        ASSERT_TRUE(ender.endedWell());
        EXPECT_EQ(top(folder, 3), c.expected) << "after one ends";
        last.end();
        ASSERT_TRUE(last.endedWell());
        EXPECT_EQ(top(folder, 3), c.expected) << "after both end";
    }
}

// Two copies file at the same moment and end at the same moment, beside the
// program itself, which only saves its settings at the end; round after round.
TEST(TwoCopies, FilingAndEndingAtOnceKeepsEveryChampion) {
    Folder folder(test::defaultIni());
    const QString program = folder.path("pairlet");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("PAIRLET_DATA_DIR") + "/pairlet", program));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        folder.write("pairlet.ini", test::defaultIni());
        Copy a(folder, "ChampA"), b(folder, "ChampB", 1), plain(folder);
        ASSERT_TRUE(a.ready() && b.ready() && plain.ready());
        a.win();
        b.win();
        ASSERT_TRUE(a.filed() && b.filed());
        EXPECT_EQ(top(folder, 3), "ChampA,12 ChampB,14 Quib,25");
        a.end();
        b.end();
        plain.end();
        EXPECT_TRUE(a.endedWell() && b.endedWell() && plain.endedWell());
        EXPECT_EQ(top(folder, 3), "ChampA,12 ChampB,14 Quib,25");
        EXPECT_EQ(QDir(folder.dir.path()).entryList({"pairlet.ini.*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// A portable copy in a folder anyone may write (a shared class folder)
// keeps its champions in the player's per-user file, says so once at the
// start, and leaves the folder's pairlet.ini as it was.
TEST(SharedFolder, APortableCopyThereKeepsTheChampionsInTheHome) {
    Folder folder(test::defaultIni());
    QTemporaryDir home;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.dir.path()).constData(), 0777), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", home.path());
    env.remove("XDG_DATA_HOME");
    QProcess copy;
    copy.setProcessEnvironment(env);
    copy.start(CHAMPION_COPY, {folder.dir.path(), "ChampA", "0"});
    ASSERT_TRUE(copy.waitForStarted());
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!test::CatchesSignals(copy.processId(), {SIGTERM}) && copy.state() == QProcess::Running &&
           std::chrono::steady_clock::now() < deadline)
        QThread::msleep(2);
    copy.write("win\n");
    QByteArray out;
    while (!out.contains("filed\n") && copy.waitForReadyRead(60000)) out += copy.readAllStandardOutput();
    ASSERT_TRUE(out.contains("filed\n"));
    ::kill(pid_t(copy.processId()), SIGTERM);
    ASSERT_TRUE(copy.waitForFinished(60000));
    EXPECT_EQ(copy.exitCode(), 0);

    const QString perUser = home.path() + "/.local/share/pairlet/pairlet.ini";
    const QByteArray said = copy.readAllStandardError();
    EXPECT_EQ(said.count("message: "), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("message: The champions are kept in " + QFile::encodeName(perUser) + ": " +
                              QFile::encodeName(folder.dir.path()) + "/ can be changed by other users.\n"))
        << said.toStdString();
    QFile saved(perUser);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\r\nChampA,12\r\n"));
    EXPECT_EQ(folder.read("pairlet.ini"), test::defaultIni());
    ::chmod(QFile::encodeName(folder.dir.path()).constData(), 0700);
}

}  // namespace
}  // namespace pairlet
