#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <optional>

#include "AppFixture.h"
#include "screens/ChampionDialogs.h"

namespace pairlet {
namespace {

using test::ShownApp;

// Answers the champion's name box and then the table as they come up; past
// five seconds a window still open is closed and the test fails.
class ChampionWindows {
public:
    ChampionWindows(std::function<void(ChampDialog*)> name, std::function<void(TopTenDialog*)> table) {
        QObject::connect(&poll_, &QTimer::timeout, [this, name, table] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && deadline_.hasExpired()) {
                ADD_FAILURE() << "left open: " << dialog->objectName().toStdString();
                dialog->done(QDialog::Rejected);
            } else if (auto* champ = qobject_cast<ChampDialog*>(modal); champ && champ->isVisible()) {
                name(champ);
            } else if (auto* top = qobject_cast<TopTenDialog*>(modal); top && top->isVisible()) {
                table(top);
            }
        });
        poll_.start(5);
    }

private:
    QTimer poll_;
    const QDeadlineTimer deadline_{5000};
};

// The window's own wiring: the name is taken, the file written, and only
// then the table comes up.
TEST(ChampionFile, TheNewChampionIsInTheFileByTheTimeTheTableShows) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;

    QByteArray onDisk;
    bool highlighted = false;
    {
        ChampionWindows answer(
            [](ChampDialog* champ) {
                champ->nameBox()->setText("Zoe");
                champ->okButton()->click();
            },
            [&](TopTenDialog* table) {
                onDisk = app.folder.read("pairlet.ini");
                highlighted = table->nameLabel(0)->text() == "Zoe" && table->nameLabel(0)->autoFillBackground();
                table->okButton()->click();
            });
        w.won(20, 9);
        test::RunQueuedWindows(&w);
    }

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
            ChampionWindows answer(
                [&](ChampDialog* champ) {
                    QTest::keyClick(champ->nameBox(), Qt::Key_V, Qt::ControlModifier);
                    pastedWhole = champ->nameBox()->text() == pasted;
                    QTest::keyClick(champ->nameBox(), Qt::Key_Return);
                },
                [&](TopTenDialog* table) {
                    shownInTable = table->nameLabel(0)->text().toUtf8();
                    table->okButton()->click();
                });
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
