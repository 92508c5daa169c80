#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include <optional>

#include "AppFixture.h"
#include "screens/ChampionDialogs.h"
#include "support/ModalDriver.h"

namespace pairlet {
namespace {

using test::Expect;
using test::ModalDriver;
using test::ShownApp;

// The window's own wiring: the name is taken, the file written, and only
// then the table comes up.
TEST(ChampionFile, TheNewChampionIsInTheFileByTheTimeTheTableShows) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;

    QByteArray onDisk;
    bool highlighted = false;
    ModalDriver driver({Expect<ChampDialog>([](ChampDialog* champ) {
                            champ->nameBox()->setText("Zoe");
                            champ->okButton()->click();
                        }),
                        Expect<TopTenDialog>([&](TopTenDialog* table) {
                            onDisk = app.folder.read("pairlet.ini");
                            highlighted = table->nameLabel(0)->text() == "Zoe" && table->nameLabel(0)->autoFillBackground();
                            table->okButton()->click();
                        })});
    w.won(20, 9);
    test::RunQueuedWindows(&w);

    EXPECT_TRUE(onDisk.startsWith("lib256\r\nbeginner\r\nZoe,20\r\nQuib,25\r\n")) << onDisk.left(60).toStdString();
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(w.saveCount(), 1);
    EXPECT_TRUE(app.messages.shown.empty());
}

// A name pasted with a NUL and other characters no name may hold: the box
// takes it, the file gets blanks in their place, and the next start reads
// the file and shows the champion.
TEST(ChampionFile, APastedNulReachesTheNextStartAsABlank) {
    const QString pasted = QString::fromUtf16(u"Zero\0Byte\u2028!\t", 12);
    QByteArray shownInTable;
    {
        ShownApp app("beginner");
        ASSERT_TRUE(app.started);
        QApplication::clipboard()->setText(pasted);
        bool pastedWhole = false;
        {
            ModalDriver driver({Expect<ChampDialog>([&](ChampDialog* champ) {
                                    QTest::keyClick(champ->nameBox(), Qt::Key_V, Qt::ControlModifier);
                                    pastedWhole = champ->nameBox()->text() == pasted;
                                    QTest::keyClick(champ->nameBox(), Qt::Key_Return);
                                }),
                                Expect<TopTenDialog>([&](TopTenDialog* table) {
                                    shownInTable = table->nameLabel(0)->text().toUtf8();
                                    table->okButton()->click();
                                })});
            for (const auto& pair : test::PairsOnBoard(app.window->game().board()))
                for (int i : pair) app.window->game().clickButton(i);
            test::RunQueuedWindows(app.window.get());
        }
        EXPECT_TRUE(pastedWhole);
        EXPECT_EQ(shownInTable, "Zero Byte ! ");
        app.window->exitProgram();
        EXPECT_TRUE(app.messages.shown.empty());
        const QByteArray file = app.folder.read("pairlet.ini");
        EXPECT_TRUE(file.startsWith("lib256\r\nbeginner\r\nZero Byte ! ,12\r\nQuib,25\r\n")) << file.left(60).toStdString();
        // The next start, on the same file.
        FakeMessages messages;
        test::FakeSound sound;
        test::ScriptedRandom random({}, 0.5f);
        test::NoPause pauser;
        MainWindowPeer next(Services{app.folder.appDir(), sound, random, pauser, messages, {}, [] {}});
        EXPECT_TRUE(next.startUp());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(next.settings().champions[0], (Champion{"Zero Byte ! ", 12}));
    }
}

}  // namespace
}  // namespace pairlet
