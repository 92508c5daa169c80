/*
 * Starts the built program and the tools around it as child processes, then judges them by exit
 * code, output and the files they leave behind. The command-line tests run the executable from the
 * build, while the InstallTree tests look at a tree that CMake installs into a temporary
 * directory. That tree is made once, before the first InstallTree test, and shared by the suite,
 * so a test that changed it would affect the ones after it. Most checks read installed files
 * directly; validating the desktop files needs external tools and is skipped without them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

struct Outcome {
    // Stays at -1 when the process did not start, timed out or crashed. The tests expect 0 or 2,
    // so such a run fails the exit code check.
    int exitCode = -1;
    QString out, err;
};

// Waits up to two minutes for the program to end. On failure it returns a default Outcome without
// the output, and the QProcess destructor kills a child that is still running.
Outcome run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(CommandLine, HelpVersionAndAnythingElse) {
    struct Case {
        QStringList args;
        int exitCode;
        QString out, err;  // expected at the start of each stream
    };
    const QString usage = "Usage: pairlet [--help | --version]\n";
    // An option counts only when it stands alone: two valid ones together end like an unknown
    // word, with exit code 2 and the usage on standard error.
    const Case cases[] = {
        {{"--help"}, 0, usage, ""},
        {{"--version"}, 0, "pairlet " PAIRLET_VERSION "\n", ""},
        {{"--verbose"}, 2, "", usage},
        {{"-h"}, 2, "", usage},
        {{"--help", "--version"}, 2, "", usage},
        {{"some.ini"}, 2, "", usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        Outcome r = run(PAIRLET_EXE, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // Help prints more than the usage line, so a prefix is enough here. The empty case needs
        // its own test because every string starts with the empty string, and stray output would
        // pass unnoticed.
        EXPECT_TRUE(c.out.isEmpty() ? r.out.isEmpty() : r.out.startsWith(c.out)) << r.out.toStdString();
        EXPECT_EQ(r.err, c.err);
    }
}

// The program picks the catalogue from the player's languages; what --help
// prints is what the shipped catalogue says (English where it is not yet
// translated), and English or C gets the source texts.
TEST(CommandLine, HelpInThePlayersLanguage) {
    // Loaded but not installed: it serves as a plain lookup table for the expected text and
    // translates nothing in this process.
    QTranslator german;
    ASSERT_TRUE(german.load(QString(PAIRLET_BUILD_DIR) + "/bin/translations/pairlet_de.qm"));
    QString usage = german.translate("CommandLine", "Usage: pairlet [--help | --version]");
    // QTranslator returns an empty string for a text it has no translation of.
    if (usage.isEmpty()) usage = "Usage: pairlet [--help | --version]";
    struct Case {
        const char* variable;
        const char* value;
        QString usage;
    };
    // With en_GB:de the English entry comes first and ends the search, so German is not used
    // although its catalogue exists. With de_AT the regional name has to lead to the plain German
    // catalogue.
    const Case cases[] = {
        {"LANGUAGE", "de", usage},
        {"LANG", "de_AT.UTF-8", usage},
        {"LANGUAGE", "en_GB:de", "Usage: pairlet [--help | --version]"},
        {"LC_ALL", "C", "Usage: pairlet [--help | --version]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An inherited LC_ALL or LANGUAGE would take precedence over the LANG being tested, so all
        // four go before the case sets its own.
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(v);
        env.insert(c.variable, c.value);
        p.setProcessEnvironment(env);
        p.start(PAIRLET_EXE, {"--help"});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0);
        // The added newline makes the whole first line count; a longer line with the same
        // beginning would fail.
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).startsWith(c.usage + "\n"));
    }
}

class InstallTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new QTemporaryDir;
        Outcome r = run(CMAKE_COMMAND, {"--install", PAIRLET_BUILD_DIR, "--prefix", prefix_->path()});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the installed tree from the disk.
        delete prefix_;
        prefix_ = nullptr;
    }
    // Usable only between suite set-up and tear-down, as prefix_ is null outside them.
    static QString path(const QString& rel) { return prefix_->path() + "/" + rel; }
    static inline QTemporaryDir* prefix_ = nullptr;
};

TEST_F(InstallTree, HasTheUsualLayout) {
    const QString id = PAIRLET_APP_ID;
    // The plain literals are wrapped in QString because a braced list in a range-for needs one
    // element type; mixed with the concatenated names they would not compile.
    for (const QString& rel :
         {QString("bin/pairlet"), QString("share/pairlet/pairlet.ini"), QString("share/pairlet/blknotes.ico"),
          QString("share/pairlet/rednotes.ico"), QString("share/pairlet/goodbye.wav"), QString("share/pairlet/25.wav"),
          QString("share/pairlet/12lib16.bmp"), QString("share/pairlet/12lib256.bmp"), QString("share/pairlet/clues.txt"),
          "share/applications/" + id + ".desktop", "share/metainfo/" + id + ".metainfo.xml",
          "share/icons/hicolor/scalable/apps/" + id + ".svg", QString("share/man/man6/pairlet.6"),
          QString("share/doc/pairlet/LICENSE"), QString("share/doc/pairlet/CREDITS"),
          QString("share/pairlet/translations/pairlet_de.qm"), QString("share/pairlet/translations/pairlet_ar.qm"),
          QString("share/pairlet/translations/pairlet_zh_CN.qm")})
        EXPECT_TRUE(QFileInfo(path(rel)).isFile()) << rel.toStdString();
    EXPECT_TRUE(QFileInfo(path("bin/pairlet")).isExecutable());
    // Only the program in bin/: data beside it would make it a portable folder.
    EXPECT_EQ(QDir(path("bin")).entryList(QDir::Files), QStringList{"pairlet"});
}

TEST_F(InstallTree, IconsAreTransparentAroundTheButton) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // The first arg() fills both places of %1 and the second fills %2, so size 48 reads from
        // 48x48/apps/.
        QImage icon(path(QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(PAIRLET_APP_ID)));
        // A missing or unreadable file gives a null image, so the test stops before it reads
        // pixels.
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

TEST_F(InstallTree, DesktopEntryAndMetainfoValidate) {
    // One missing tool skips the whole test, even if the other is there.
    for (const char* tool : {"desktop-file-validate", "appstreamcli"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    const QString id = PAIRLET_APP_ID;
    Outcome desktop = run("desktop-file-validate", {path("share/applications/" + id + ".desktop")});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out.toStdString() << desktop.err.toStdString();
    EXPECT_TRUE(desktop.out.isEmpty()) << desktop.out.toStdString();  // no hints either
    Outcome meta =
        run("appstreamcli", {"validate", "--pedantic", "--no-net", path("share/metainfo/" + id + ".metainfo.xml")});
    EXPECT_EQ(meta.exitCode, 0) << meta.out.toStdString() << meta.err.toStdString();
    // Pedantic notes only: the id's capital follows the reverse-DNS convention.
    for (const QString& line : meta.out.split('\n'))
        EXPECT_FALSE(line.startsWith("E:") || line.startsWith("W:") || line.startsWith("I:")) << line.toStdString();
}

TEST_F(InstallTree, OneNameForTheDesktop) {
    const QString id = PAIRLET_APP_ID;
    QFile entry(path("share/applications/" + id + ".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The lines below are searched with a newline on both sides, so they must match whole:
    // Exec=pairlet with an argument after it would fail.
    const QString text = QString::fromUtf8(entry.readAll());
    // The window's class (checked on the running program by the package
    // test) and the icons carry the entry's name.
    for (const QString& line : {QString("Exec=pairlet"), "Icon=" + id, "StartupWMClass=" + id,
                                QString("StartupNotify=true"), QString("GenericName=Memory Game"),
                                QString("Categories=Game;BoardGame;")})
        EXPECT_TRUE(text.contains("\n" + line + "\n")) << line.toStdString();
    QFile metainfo(path("share/metainfo/" + id + ".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QString meta = QString::fromUtf8(metainfo.readAll());
    EXPECT_TRUE(meta.contains("<id>" + id + "</id>"));
    EXPECT_TRUE(meta.contains("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"));
    // What a software centre shows: the developer, this version's notes, a rating.
    EXPECT_TRUE(meta.contains("<developer_name>"));
    // Cuts out this version's entry: first everything after its opening tag, then what comes
    // before the next closing tag. Notes of another release therefore cannot satisfy the check,
    // and a version without an entry gives an empty string, which fails it.
    const QString release = meta.section("<release version=\"" PAIRLET_VERSION "\"", 1).section("</release>", 0, 0);
    EXPECT_TRUE(release.contains("<description>")) << "no notes for " PAIRLET_VERSION;
    EXPECT_TRUE(meta.contains("<content_attribute id=\"violence-cartoon\">none</content_attribute>"));
}

}  // namespace
