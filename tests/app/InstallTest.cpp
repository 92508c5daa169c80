#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out, err;
};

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
        EXPECT_TRUE(c.out.isEmpty() ? r.out.isEmpty() : r.out.startsWith(c.out)) << r.out.toStdString();
        EXPECT_EQ(r.err, c.err);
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
        delete prefix_;
        prefix_ = nullptr;
    }
    static QString path(const QString& rel) { return prefix_->path() + "/" + rel; }
    static inline QTemporaryDir* prefix_ = nullptr;
};

TEST_F(InstallTree, HasTheUsualLayout) {
    const QString id = PAIRLET_APP_ID;
    for (const QString& rel :
         {QString("bin/pairlet"), QString("share/pairlet/pairlet.ini"), QString("share/pairlet/blknotes.ico"),
          QString("share/pairlet/rednotes.ico"), QString("share/pairlet/goodbye.wav"), QString("share/pairlet/25.wav"),
          QString("share/pairlet/12lib16.bmp"), QString("share/pairlet/12lib256.bmp"),
          "share/applications/" + id + ".desktop", "share/metainfo/" + id + ".metainfo.xml",
          QString("share/icons/hicolor/scalable/apps/pairlet.svg"), QString("share/man/man6/pairlet.6"),
          QString("share/doc/pairlet/LICENSE"), QString("share/doc/pairlet/CREDITS")})
        EXPECT_TRUE(QFileInfo(path(rel)).isFile()) << rel.toStdString();
    EXPECT_TRUE(QFileInfo(path("bin/pairlet")).isExecutable());
    // Only the program in bin/: data beside it would make it a portable folder.
    EXPECT_EQ(QDir(path("bin")).entryList(QDir::Files), QStringList{"pairlet"});
}

TEST_F(InstallTree, IconsAreTransparentAroundTheButton) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        QImage icon(path(QString("share/icons/hicolor/%1x%1/apps/pairlet.png").arg(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

TEST_F(InstallTree, DesktopEntryAndMetainfoValidate) {
    const QString id = PAIRLET_APP_ID;
    Outcome desktop = run("desktop-file-validate", {path("share/applications/" + id + ".desktop")});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out.toStdString() << desktop.err.toStdString();
    EXPECT_TRUE(desktop.out.isEmpty()) << desktop.out.toStdString();  // no hints either
    Outcome meta = run("appstreamcli", {"validate", "--no-net", path("share/metainfo/" + id + ".metainfo.xml")});
    EXPECT_EQ(meta.exitCode, 0) << meta.out.toStdString() << meta.err.toStdString();

    QFile entry(path("share/applications/" + id + ".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("\nExec=pairlet\n"));
    EXPECT_TRUE(text.contains("\nIcon=pairlet\n"));
    EXPECT_TRUE(text.contains("\nGenericName=Memory Game\n"));
    EXPECT_TRUE(text.contains("\nCategories=Game;BoardGame;\n"));
    QFile metainfo(path("share/metainfo/" + id + ".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(metainfo.readAll()).contains("<release version=\"" PAIRLET_VERSION "\""));
}

}  // namespace
