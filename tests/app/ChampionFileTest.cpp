#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "AppFixture.h"
#include "screens/ChampionDialogs.h"

namespace pairlet {
namespace {

using test::ShownApp;

// The window's own wiring: the name is taken, the file written, and only
// then the table comes up.
TEST(ChampionFile, TheNewChampionIsInTheFileByTheTimeTheTableShows) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started);
    MainWindow& w = *app.window;
    w.state().clickCount = 20;

    QByteArray onDisk;
    bool highlighted = false;
    QTimer poll;
    const QDeadlineTimer deadline(5000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && deadline.hasExpired()) {
            ADD_FAILURE() << "left open: " << dialog->objectName().toStdString();
            dialog->done(QDialog::Rejected);
        } else if (auto* champ = qobject_cast<ChampDialog*>(modal); champ && champ->isVisible()) {
            champ->nameBox()->setText("Zoe");
            champ->okButton()->click();
        } else if (auto* table = qobject_cast<TopTenDialog*>(modal); table && table->isVisible()) {
            onDisk = app.folder.read("pairlet.ini");
            highlighted = table->nameLabel(0)->text() == "Zoe" && table->nameLabel(0)->autoFillBackground();
            table->okButton()->click();
        }
    });
    poll.start(5);
    w.won(20, 9);
    poll.stop();

    EXPECT_TRUE(onDisk.startsWith("lib256\r\nbeginner\r\nZoe,20\r\nQuib,25\r\n")) << onDisk.left(60).toStdString();
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(w.saveCount(), 1);
    EXPECT_TRUE(app.messages.shown.empty());
}

}  // namespace
}  // namespace pairlet
