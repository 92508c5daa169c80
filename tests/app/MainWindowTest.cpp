#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

#include "../game/Fakes.h"
#include "FakeMessages.h"
#include "app/MainWindow.h"
#include "champions/ChampionDialogs.h"
#include "platform/Locations.h"
#include "platform/Numbers.h"
#include "platform/Widgets.h"
#include "screens/Guess.h"

namespace pairlet {
namespace {

class NoPause : public Pauser {
public:
    void pause(float seconds) override {
        total += seconds;
        if (onPause) onPause();
    }
    double total = 0;
    std::function<void()> onPause;
};


QByteArray defaultIni(const char* size = "beginner") {
    QByteArray ini = "lib256\r\n" + QByteArray(size) + "\r\n";
    for (int k = 1; k <= 20; ++k) ini += "Quib," + QByteArray::number(25 * k) + "\r\n";
    return ini;
}

// A folder standing for the executable's own, with the data files in it.
struct Folder {
    QTemporaryDir dir;
    explicit Folder(const QByteArray* ini, bool withData = true) {
        QString data = qEnvironmentVariable("PAIRLET_DATA_DIR");
        if (withData) {
            QStringList names = {"blknotes.ico", "rednotes.ico"};
            for (int n = 1; n <= 12; ++n)
                names << QString::fromStdString(TwoDigits(n) + "lib16.bmp")
                      << QString::fromStdString(TwoDigits(n) + "lib256.bmp");
            for (const QString& name : names) QFile::copy(data + "/" + name, path(name));
        }
        if (ini) write("pairlet.ini", *ini);
    }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    std::string appDir() const { return dir.path().toStdString() + "/"; }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

struct App {
    test::FakeSound sound;
    test::ScriptedRandom random;
    NoPause pauser;
    FakeMessages messages;
    int intros = 0;
    int ends = 0;
    std::unique_ptr<MainWindow> window;

    explicit App(const Folder& folder, std::string settingsFile = {}, std::string defaultSettings = {}) {
        // Closing one test's window must not end the modal loops of the next.
        QApplication::setQuitOnLastWindowClosed(false);
        window = std::make_unique<MainWindow>(
            Services{folder.appDir(), sound, random, pauser, messages, [this](QWidget*) { ++intros; },
                     [this] { ++ends; }, std::move(settingsFile), std::move(defaultSettings)});
    }
};

TEST(StartUp, MissingSettingsFileShowsTheMessageAndWritesNothing) {
    Folder folder(nullptr);
    App app(folder);
    EXPECT_FALSE(app.window->startUp());
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text,
              "Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file.");
    EXPECT_EQ(app.messages.shown[0].title, "PAIRLET INFORMATION");
    EXPECT_TRUE(app.messages.shown[0].stopIcon);
    EXPECT_EQ(app.intros, 0);
    app.window->close();
    EXPECT_FALSE(QFile::exists(folder.path("pairlet.ini")));
}

TEST(StartUp, MissingPictureIsNamedAndEndsTheProgram) {
    QByteArray ini = defaultIni();
    Folder folder(&ini);
    QFile::remove(folder.path("07lib256.bmp"));
    App app(folder);
    EXPECT_FALSE(app.window->startUp());
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.contains("07lib256.bmp"));
    EXPECT_EQ(app.intros, 0);
}

TEST(StartUp, WindowLayoutAfterStartUp) {
    QByteArray ini = defaultIni("intermediate");
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    MainWindow& w = *app.window;
    EXPECT_EQ(app.intros, 1);
    EXPECT_EQ(w.windowTitle(), "PAIRLET");
    EXPECT_EQ(w.client()->size(), QSize(337, 345));
    EXPECT_EQ(w.command(Command::NewGame)->geometry(), QRect(0, 0, 169, 49));
    EXPECT_EQ(w.command(Command::Goodbye)->geometry(), QRect(168, 0, 169, 49));
    EXPECT_EQ(w.command(Command::Guess)->geometry(), QRect(125, 0, 88, 49));
    EXPECT_FALSE(w.command(Command::Guess)->isVisibleTo(&w));
    EXPECT_FALSE(w.command(Command::Guess)->isEnabled());
    EXPECT_EQ(w.picture()->geometry(), QRect(8, 56, 321, 241));
    EXPECT_EQ(w.panel(Panel::Clicks)->geometry(), QRect(0, 304, 169, 41));
    EXPECT_EQ(w.panel(Panel::Matches)->geometry(), QRect(169, 304, 168, 41));
    EXPECT_EQ(w.panel(Panel::Player1)->geometry(), QRect(104, 304, 65, 41));
    EXPECT_EQ(w.panel(Panel::Player2)->geometry(), QRect(169, 304, 65, 41));
    EXPECT_FALSE(w.panel(Panel::Player1)->isVisibleTo(&w));
    EXPECT_EQ(w.panel(Panel::Player1)->caption(), "Player No.1");
    EXPECT_EQ(w.panel(Panel::Clicks)->caption(), "Clicks: 0");
    EXPECT_EQ(w.panel(Panel::Matches)->caption(), "Matches: 0");
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(w.boardButton(i)->geometry(), QRect(8 + 40 * (i / 6), 56 + 40 * (i % 6), 40, 40)) << i;
        EXPECT_TRUE(w.boardButton(i)->isVisibleTo(&w)) << i;
    }
    EXPECT_EQ(w.boardButton(0)->picture().size(), QSize(32, 32));
    EXPECT_FALSE(w.picture()->pixmap().isNull());
    EXPECT_TRUE(w.action(MenuItem::Intermediate)->isChecked());
    EXPECT_FALSE(w.action(MenuItem::Beginner)->isChecked());
    EXPECT_TRUE(w.action(MenuItem::Lib256)->isChecked());
    EXPECT_FALSE(w.action(MenuItem::Lib16)->isChecked());
}

TEST(StartUp, MenuCaptionsAndShortcuts) {
    QByteArray ini = defaultIni();
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    MainWindow& w = *app.window;
    const std::map<MenuItem, std::pair<QString, QString>> items = {
        {MenuItem::Lib16, {"Car&toons", "Ctrl+T"}},
        {MenuItem::Lib256, {"&Photographs", "Ctrl+P"}},
        {MenuItem::Beginner, {"&12-Buttons (4 x 3)", "Ctrl+B"}},
        {MenuItem::Intermediate, {"&48-Buttons (8 x 6)", "Ctrl+I"}},
        {MenuItem::TwoPlayer, {"&2-Player Competition", "Ctrl+C"}},
        {MenuItem::HighScores, {"High &Scores", "Ctrl+S"}}};
    for (auto& [item, text] : items) {
        EXPECT_EQ(w.action(item)->text(), text.first);
        EXPECT_EQ(w.action(item)->shortcut().toString(), text.second);
    }
    EXPECT_EQ(w.newGameAction()->shortcut().toString(), "Ctrl+N");
    EXPECT_EQ(w.exitAction()->text(), "E&xit");
    EXPECT_EQ(w.resetAction()->text(), "&Reset High Scores");
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&0ptions", "&Info"}));
}

TEST(StartUp, BeginnerShowsExactlyTwelveLargeButtons) {
    QByteArray ini = defaultIni("beginner");
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(app.window->boardButton(i)->isVisibleTo(app.window.get()), i < 12) << i;
        EXPECT_EQ(app.window->boardButton(i)->isEnabled(), i < 12) << i;
    }
    EXPECT_EQ(app.window->boardButton(11)->geometry(), QRect(248, 216, 80, 80));
    EXPECT_TRUE(app.window->action(MenuItem::Beginner)->isChecked());
}

enum class Way { Goodbye, Exit, CloseBox };

TEST(Exits, EachWayOutWritesTheFileOnce) {
    for (Way way : {Way::Goodbye, Way::Exit, Way::CloseBox}) {
        QByteArray ini = defaultIni();
        Folder folder(&ini);
        App app(folder);
        ASSERT_TRUE(app.window->startUp());
        app.window->show();
        app.window->state().pictureLibrary = "liball";
        app.window->settings().champions[0] = {"Ann", 11};
        if (way == Way::Goodbye) app.window->command(Command::Goodbye)->clicked();
        if (way == Way::Exit) app.window->exitAction()->trigger();
        if (way == Way::CloseBox) app.window->close();
        app.window->close();
        EXPECT_EQ(app.window->saveCount(), 1) << int(way);
        EXPECT_EQ(app.ends, way == Way::CloseBox ? 0 : 1) << int(way);
        QByteArray saved = folder.read("pairlet.ini");
        EXPECT_TRUE(saved.startsWith("liball\r\nbeginner\r\nAnn,11\r\nQuib,50\r\n")) << saved.left(60).toStdString();
        bool goodbyePlayed = !app.sound.played.empty() &&
                             app.sound.played.back() == std::pair<std::string, int>{folder.appDir() + "goodbye.wav", 0};
        EXPECT_EQ(goodbyePlayed, way == Way::Goodbye);
        EXPECT_TRUE(app.messages.shown.empty());
    }
}

TEST(Exits, AFailedWriteIsReportedWithTheFileName) {
    QByteArray ini = defaultIni();
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    // A folder where the file should be makes every write fail.
    QFile::remove(folder.path("pairlet.ini"));
    QDir(folder.dir.path()).mkdir("pairlet.ini");
    app.window->exitAction()->trigger();
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.contains(folder.path("pairlet.ini")));
}

// Answers the champion's name dialog and closes the table that follows,
// polling for each as it opens.
struct ChampionAnswerer {
    QTimer timer;
    int highlighted = -1;
    bool named = false, closed = false;
    explicit ChampionAnswerer(const QString& name) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, name] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* champ = qobject_cast<ChampDialog*>(modal); champ && !named) {
                named = true;
                champ->nameBox()->setText(name);
                champ->okButton()->click();
            } else if (auto* table = qobject_cast<TopTenDialog*>(modal); table && !closed) {
                closed = true;
                for (int i = 0; i < 10; ++i)
                    if (table->nameLabel(i)->text() == name && table->nameLabel(i)->autoFillBackground())
                        highlighted = i;
                table->okButton()->click();
            }
        });
        timer.start();
    }
};

TEST(Play, AWholeGameByClickingEndsInTheChampionsTable) {
    QByteArray ini = defaultIni("beginner");
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    app.window->show();
    const auto& board = app.window->game().board();
    std::map<std::string, std::vector<int>> pairs;
    for (size_t i = 0; i < board.size(); ++i) pairs[board[i].first].push_back(int(i));
    ChampionAnswerer answer("Zoe");
    for (auto& [sound, idx] : pairs) {
        for (int i : idx) QTest::mouseClick(app.window->boardButton(i), Qt::LeftButton);
    }
    EXPECT_EQ(app.window->panel(Panel::Clicks)->caption(), "Clicks: 12");
    EXPECT_EQ(app.window->panel(Panel::Matches)->caption(), "Matches: 6");
    EXPECT_TRUE(answer.named && answer.closed);
    EXPECT_EQ(answer.highlighted, 0);
    EXPECT_EQ(app.window->settings().champions[0].name, "Zoe");
    EXPECT_GT(app.pauser.total, 6 * 0.3);  // every pick was animated
    app.window->exitAction()->trigger();
    EXPECT_TRUE(folder.read("pairlet.ini").contains("\r\nZoe,12\r\n"));
}

TEST(Play, EffectsDrawOnTheButtonAndTheRepaintShowsItsPicture) {
    QByteArray ini = defaultIni("intermediate");
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    app.window->show();
    SSCommand* b = app.window->boardButton(0);
    QImage before = b->faceImage();
    QImage after;
    app.pauser.onPause = [&] { after = b->faceImage(); };
    app.window->playRevealEffect(0, 8, Face::Up);
    ASSERT_FALSE(after.isNull());
    // The icon area changed to the red notes; the bevel stayed.
    EXPECT_NE(before.copy(4, 4, 32, 32), after.copy(4, 4, 32, 32));
    EXPECT_EQ(before.copy(0, 0, 40, 4), after.copy(0, 0, 40, 4));
    bool red = false;
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 36; ++x) red |= after.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}


// Types into whatever modal box opens next and presses Enter.
void answerNextModal(const QString& text, bool* answered) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        auto* box = modal->findChild<QLineEdit*>();
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        *answered = true;
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    });
    timer->start();
}

// Every caption a bottom panel can show stays inside the panel's inner bevel:
// the bevel's ring keeps its own two colours and the caption's ink is there.
TEST(Panels, EveryCaptionStaysInsideTheBevel) {
    QByteArray ini = defaultIni("intermediate");
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    app.window->show();
    MainWindow& w = *app.window;
    struct Case {
        bool twoPlayers;
        Panel panel;
        const char* caption;  // null: the panel's own
    };
    const Case cases[] = {
        {false, Panel::Clicks, "Clicks: 32767"},
        {false, Panel::Matches, "Matches: 24"},
        {true, Panel::Player1, nullptr},
        {true, Panel::Player2, nullptr},
        {true, Panel::Clicks, "24"},
        {true, Panel::Matches, "24"},
    };
    for (const Case& c : cases) {
        if (w.game().twoPlayerMode() != c.twoPlayers) w.action(MenuItem::TwoPlayer)->trigger();
        SSPanel* panel = w.panel(c.panel);
        if (c.caption) panel->setCaption(QString::fromLatin1(c.caption));
        for (const QColor& fore : {kRed, windowTextColour()}) {
            panel->setForeColour(fore);
            const QImage img = panel->grab().toImage();
            const QString what = panel->caption() + (fore == kRed ? " red" : " black");
            const QRect ring = panel->rect().adjusted(3, 3, -3, -3);
            auto bevel = [&img](int x, int y) {
                const QRgb c = img.pixel(x, y);
                return c == qRgb(255, 255, 255) || c == qRgb(128, 128, 128);
            };
            int crossed = 0;
            for (int x = ring.left(); x <= ring.right(); ++x)
                crossed += !bevel(x, ring.top()) + !bevel(x, ring.bottom());
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                crossed += !bevel(ring.left(), y) + !bevel(ring.right(), y);
            EXPECT_EQ(crossed, 0) << what.toStdString();
            // Some ink, all of it on one line: no caption is broken in two.
            int ink = 0, bands = 0;
            bool inBand = false;
            for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
                int row = 0;
                for (int x = ring.left() + 1; x < ring.right(); ++x) row += img.pixel(x, y) != qRgb(192, 192, 192);
                ink += row;
                if (row && !inBand) ++bands;
                inBand = row > 0;
            }
            EXPECT_GT(ink, 20) << what.toStdString();
            EXPECT_EQ(bands, 1) << what.toStdString();
        }
    }
    EXPECT_EQ(w.panel(Panel::Player1)->caption(), "Player No.1");
    EXPECT_EQ(w.panel(Panel::Player1)->size(), QSize(65, 41));
}

TEST(Play, TwoPlayersWinByARightGuessAndTheWinnerBlinksUntilNewGame) {
    QByteArray ini = defaultIni("beginner");
    Folder folder(&ini);
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    app.window->show();
    MainWindow& w = *app.window;
    w.action(MenuItem::TwoPlayer)->trigger();
    EXPECT_TRUE(w.action(MenuItem::TwoPlayer)->isChecked());
    EXPECT_FALSE(w.action(MenuItem::Beginner)->isEnabled());
    for (int i = 0; i < 48; ++i) ASSERT_TRUE(w.boardButton(i)->isVisible()) << i;

    // A wrong guess passes the turn to player 2.
    bool answered = false;
    answerNextModal("nothing like it", &answered);
    QTest::mouseClick(w.command(Command::Guess), Qt::LeftButton);
    EXPECT_TRUE(answered);
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), kRed);
    EXPECT_EQ(app.sound.played.back(), (std::pair<std::string, int>{folder.appDir() + "01.wav", 0}));

    // Player 2 names the picture, in small letters with blanks around it.
    QString answer = "  " + AcceptedAnswers(w.state().pictureName).front().toLower() + " ";
    answered = false;
    answerNextModal(answer, &answered);
    QTest::mouseClick(w.command(Command::Guess), Qt::LeftButton);
    EXPECT_TRUE(answered);
    EXPECT_EQ(w.state().guessWinner, "PLAYER 2");
    EXPECT_EQ(app.sound.played.back(), (std::pair<std::string, int>{folder.appDir() + "19.wav", 0}));
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(w.boardButton(i)->isVisible()) << i;
    EXPECT_FALSE(w.command(Command::Guess)->isEnabled());
    ASSERT_TRUE(w.winnerTimer().isActive());
    EXPECT_EQ(w.winnerTimer().interval(), 500);

    // Each tick swaps the winner's count and name panels.
    auto tick = [&w] {
        QTimerEvent event(w.winnerTimer().timerId());
        QCoreApplication::sendEvent(&w.winnerTimer(), &event);
    };
    tick();
    EXPECT_EQ(w.panel(Panel::Matches)->foreColour(), windowTextColour());
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), kRed);
    tick();
    EXPECT_EQ(w.panel(Panel::Matches)->foreColour(), kRed);
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), windowTextColour());

    // New Game stops the blink; the winner starts.
    QTest::mouseClick(w.command(Command::NewGame), Qt::LeftButton);
    EXPECT_FALSE(w.winnerTimer().isActive());
    EXPECT_EQ(w.state().guessWinner, "");
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), kRed);
    EXPECT_EQ(w.panel(Panel::Matches)->foreColour(), windowTextColour());
    EXPECT_EQ(w.panel(Panel::Clicks)->caption(), "0 ");
    EXPECT_FALSE(w.command(Command::Guess)->isEnabled());
}

// Where pairlet.ini is read and written, from start to exit: the program's
// folder when it is writable, else the per-user file, which starts as a copy
// of the shipped default.
TEST(StartUp, SettingsFileLocation) {
    struct WritableOnly : FileProbe {
        bool writable = false;
        bool fileReadable(const std::string& p) const override { return SystemFileProbe().fileReadable(p); }
        bool folderWritable(const std::string&) const override { return writable; }
    };
    enum class Read { Beside, PerUser, Nothing };
    struct Case {
        const char* name;
        bool folderWritable, shipped;
        const char* perUser;  // content of an existing per-user file, or null
        Read read;
        const char* boardSize;
    };
    const QByteArray mine = defaultIni("intermediate");
    const Case cases[] = {
        {"writable folder", true, true, nullptr, Read::Beside, "beginner"},
        {"read-only folder", false, true, nullptr, Read::PerUser, "beginner"},
        {"per-user file already there", false, true, mine.constData(), Read::PerUser, "intermediate"},
        {"per-user file unreadable: the shipped one", false, true, "lib16\r\n", Read::PerUser, "beginner"},
        {"neither readable", false, false, nullptr, Read::Nothing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Blanks the save trims away tell a saved file from the shipped one.
        const QByteArray shipped = "  " + defaultIni("beginner");
        Folder folder(c.shipped ? &shipped : nullptr);
        QTemporaryDir home;
        const std::string userDir = home.path().toStdString() + "/pairlet/";
        const QString userFile = home.path() + "/pairlet/pairlet.ini";
        if (c.perUser) {
            QDir().mkpath(home.path() + "/pairlet");
            QFile f(userFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.perUser);
        }
        WritableOnly probe;
        probe.writable = c.folderWritable;
        const Locations where = FindLocations(folder.appDir(), userDir, probe);
        CopyDefaultSettings(where);
        App app(folder, where.settingsFile, where.defaultSettings);
        const bool started = app.window->startUp();
        EXPECT_EQ(started, c.read != Read::Nothing);
        if (!started) {
            ASSERT_EQ(app.messages.shown.size(), 1u);
            EXPECT_TRUE(app.messages.shown[0].text.startsWith("Make sure the PAIRLET.INI file"));
            EXPECT_FALSE(QFile::exists(userFile));
            EXPECT_FALSE(QFile::exists(folder.path("pairlet.ini")));
            continue;
        }
        EXPECT_EQ(app.window->state().boardSize, c.boardSize);
        app.window->exitProgram();
        EXPECT_TRUE(app.messages.shown.empty());
        if (c.read == Read::Beside) {
            EXPECT_FALSE(QFile::exists(userFile));
            EXPECT_EQ(folder.read("pairlet.ini"), defaultIni(c.boardSize));
        } else {
            EXPECT_EQ(folder.read("pairlet.ini"), shipped);  // the program's folder is left alone
            QFile saved(userFile);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(saved.readAll(), defaultIni(c.boardSize));
        }
    }
}

}  // namespace
}  // namespace pairlet
