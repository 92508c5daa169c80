#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "AppFixture.h"
#include "support/FakeProbe.h"
#include "support/ModalDriver.h"
#include "support/MainWindowPeer.h"
#include "screens/ChampionDialogs.h"
#include "system/Locations.h"
#include "core/Numbers.h"
#include "system/Signals.h"
#include "widgets/Controls.h"
#include "widgets/Images.h"
#include "game/Answers.h"
#include "game/Clues.h"
#include "screens/Guess.h"

namespace pairlet {
namespace {

using test::defaultIni;
using test::Folder;
using test::NoPause;
using test::Expect;
using test::ModalDriver;

struct App {
    test::FakeSound sound;
    test::ScriptedRandom random;
    NoPause pauser;
    FakeMessages messages;
    int intros = 0;
    int ends = 0;
    std::function<void(QWidget*)> intro;  // runs as the intro would
    std::function<void()> onEnd;          // runs as the program ends
    std::atomic<bool> endingAsked{false}; // as a signal sets it
    std::unique_ptr<MainWindowPeer> window;

    explicit App(const Folder& folder, std::string settingsFile = {}, std::string defaultSettings = {}) {
        // Closing one test's window must not end the modal loops of the next.
        QApplication::setQuitOnLastWindowClosed(false);
        window = std::make_unique<MainWindowPeer>(Services{folder.appDir(), sound, random, pauser, messages,
                                                       [this](QWidget* parent) {
                                                           ++intros;
                                                           if (intro) intro(parent);
                                                       },
                                                       [this] {
                                                           ++ends;
                                                           if (onEnd) onEnd();
                                                       },
                                                       std::move(settingsFile), std::move(defaultSettings),
                                                       {}, &endingAsked});
    }
};

// A window on a fresh default file of one board size.
struct Started {
    QByteArray ini;
    Folder folder;
    App app;
    explicit Started(const char* boardSize = "beginner") : ini(defaultIni(boardSize)), folder(&ini), app(folder) {}
    // False when the program would end; shown, it can take input.
    bool start(bool show) {
        if (!app.window->startUp()) return false;
        if (show) app.window->show();
        return true;
    }
};

TEST(StartUp, MissingSettingsFileShowsTheMessageAndWritesNothing) {
    // A null pointer gives a folder without a settings file. startUp() must then fail before the
    // intro, and the close further down checks that a window which was not started creates no file
    // on its way out.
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
    // The settings file is present, so the one message expected here is about the picture and has
    // to name it.
    QFile::remove(folder.path("07lib256.bmp"));
    App app(folder);
    EXPECT_FALSE(app.window->startUp());
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.contains("07lib256.bmp"));
    EXPECT_EQ(app.intros, 0);
}

TEST(StartUp, WindowLayoutAfterStartUp) {
    Started started("intermediate");
    ASSERT_TRUE(started.start(false));
    App& app = started.app;
    MainWindowPeer& w = *app.window;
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
    Started started;
    ASSERT_TRUE(started.start(false));
    App& app = started.app;
    MainWindowPeer& w = *app.window;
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
    Started started("beginner");
    ASSERT_TRUE(started.start(false));
    App& app = started.app;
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
        Started started;
        ASSERT_TRUE(started.start(true));
        Folder& folder = started.folder;
        App& app = started.app;
        app.window->game().useOptions({PictureLibrary::Both, BoardSize::Beginner});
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
    Started started;
    ASSERT_TRUE(started.start(false));
    Folder& folder = started.folder;
    App& app = started.app;
    // A folder where the file should be makes every write fail.
    QFile::remove(folder.path("pairlet.ini"));
    QDir(folder.dir.path()).mkdir("pairlet.ini");
    app.window->exitAction()->trigger();
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.contains(folder.path("pairlet.ini")));
}

// Answers the champion's name dialog and closes the table that follows.
struct ChampionAnswerer {
    // Row of the champions table, 0 to 9, that carries the given name on a filled background. It
    // stays -1 if no row does both, so a name listed without its highlight is told apart from a
    // highlighted one.
    int highlighted = -1;
    bool named = false, closed = false;
    test::ModalDriver driver;
    // The two steps answer the dialogs in the order they open, the name box and then the table.
    // Both capture this, so the object must not be moved. driver is declared after the flags,
    // which are therefore set before it exists. A failed ASSERT leaves just the step it is in, not
    // the test, which is why tests look at named or closed afterwards.
    explicit ChampionAnswerer(const QString& name)
        : driver({[this, name](QDialog* modal) {
                      auto* champ = qobject_cast<ChampDialog*>(modal);
                      ASSERT_NE(champ, nullptr) << modal->objectName().toStdString();
                      named = true;
                      champ->nameBox()->setText(name);
                      champ->okButton()->click();
                  },
                  [this, name](QDialog* modal) {
                      auto* table = qobject_cast<TopTenDialog*>(modal);
                      ASSERT_NE(table, nullptr) << modal->objectName().toStdString();
                      closed = true;
                      for (int i = 0; i < 10; ++i)
                          if (table->nameLabel(i)->text() == name && table->nameLabel(i)->autoFillBackground())
                              highlighted = i;
                      table->okButton()->click();
                  }}) {}
};

TEST(Play, AWholeGameByClickingEndsInTheChampionsTable) {
    Started started("beginner");
    ASSERT_TRUE(started.start(true));
    Folder& folder = started.folder;
    App& app = started.app;
    ChampionAnswerer answer("Zoe");
    for (auto& idx : test::PairsOnBoard(app.window->game().board())) {
        for (int i : idx) QTest::mouseClick(app.window->boardButton(i), Qt::LeftButton);
    }
    test::RunQueuedWindows(app.window.get());
    EXPECT_EQ(app.window->panel(Panel::Clicks)->caption(), "Clicks: 12");
    EXPECT_EQ(app.window->panel(Panel::Matches)->caption(), "Matches: 6");
    EXPECT_TRUE(answer.named && answer.closed);
    EXPECT_EQ(answer.highlighted, 0);
    EXPECT_EQ(app.window->settings().champions[0].name, "Zoe");
    EXPECT_GT(app.pauser.total, 6 * 0.3);  // every pick was animated
    app.window->exitAction()->trigger();
    EXPECT_TRUE(folder.read("pairlet.ini").contains("\r\nZoe,12\r\n"));
}

// The champion's name is asked for only once the winning click has
// returned: the game has closed its pick and no window waits for the player
// inside the game's own call.
TEST(Play, TheChampionsNameIsAskedForOnceTheWinningClickHasReturned) {
    Started started("beginner");
    ASSERT_TRUE(started.start(true));
    MainWindowPeer& w = *started.app.window;
    bool returned = false, asked = false, closed = false;
    test::ModalDriver driver({[&](QDialog* modal) {
                                  asked = true;
                                  EXPECT_TRUE(returned);
                                  EXPECT_EQ(w.game().firstPick(), kNoPick);
                                  EXPECT_FALSE(isBusy());
                                  auto* champ = qobject_cast<ChampDialog*>(modal);
                                  ASSERT_NE(champ, nullptr) << modal->objectName().toStdString();
                                  champ->nameBox()->setText("Zoe");
                                  champ->okButton()->click();
                              },
                              [&](QDialog* modal) {
                                  auto* table = qobject_cast<TopTenDialog*>(modal);
                                  ASSERT_NE(table, nullptr) << modal->objectName().toStdString();
                                  closed = true;
                                  table->okButton()->click();
                              }});
    for (const auto& pair : test::PairsOnBoard(w.game().board()))
        for (int i : pair) QTest::mouseClick(w.boardButton(i), Qt::LeftButton);
    returned = true;
    EXPECT_FALSE(asked);
    test::RunQueuedWindows(&w);
    EXPECT_TRUE(asked && closed);
    EXPECT_EQ(w.settings().champions[0], (Champion{"Zoe", 12}));
}

// Settings lines the game never writes itself: played as the nearest
// option, written back byte for byte, until the player chooses.
TEST(Play, OddSettingsLinesAreWrittenBackAsReadUntilChosen) {
    for (bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "both chosen" : "as read");
        const QByteArray ini = QByteArray::fromStdString(FormatSettings({"photos", "\tbeginner", StartingTable()}));
        Folder folder(&ini);
        App app(folder);
        ASSERT_TRUE(app.window->startUp());
        MainWindowPeer& w = *app.window;
        EXPECT_EQ(w.game().layout().buttons, 48);
        EXPECT_TRUE(w.action(MenuItem::Lib256)->isChecked());
        EXPECT_FALSE(w.action(MenuItem::Lib16)->isChecked());
        if (choose) {
            w.action(MenuItem::Lib16)->trigger();
            w.action(MenuItem::Intermediate)->trigger();
        }
        w.exitAction()->trigger();
        const QByteArray saved = folder.read("pairlet.ini");
        if (choose) {
            EXPECT_EQ(saved, QByteArray::fromStdString(FormatSettings({"liball", "intermediate", StartingTable()})));
        } else {
            EXPECT_EQ(saved, ini);
        }
    }
}

TEST(Play, EffectsDrawOnTheButtonAndTheRepaintShowsItsPicture) {
    Started started("intermediate");
    ASSERT_TRUE(started.start(true));
    App& app = started.app;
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


// Types into the text box of the next modal window and presses Enter.
test::ModalDriver::Step typeAndEnter(const QString& text, bool* answered) {
    // Captures by value because the step runs after this function has returned. The text is
    // copied, but answered is copied as a pointer, so the caller's bool has to outlive the driver
    // that holds the step.
    return [=](QDialog* modal) {
        auto* box = modal->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr) << modal->objectName().toStdString();
        *answered = true;
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

// Every caption a bottom panel can show stays inside the panel's inner bevel:
// the bevel's ring keeps its own two colours and the caption's ink is there.
TEST(Panels, EveryCaptionStaysInsideTheBevel) {
    test::ShownApp app("intermediate");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;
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

// The rules tell numbers; the window writes them as the panels show them.
TEST(Panels, EachCountIsCaptionedWhereItIsShown) {
    test::ShownApp app("intermediate");
    ASSERT_TRUE(app.started);
    struct Case {
        Count what;
        int n;
        const char* caption;
    };
    for (const Case& c : {Case{Count::Clicks, 0, "Clicks: 0"}, Case{Count::Clicks, 32767, "Clicks: 32767"},
                          Case{Count::Matches, 24, "Matches: 24"}, Case{Count::Score, 7, "7"},
                          Case{Count::NewScore, 0, "0 "}}) {
        app.window->setPanelCount(Panel::Matches, c.what, c.n);
        EXPECT_EQ(app.window->panel(Panel::Matches)->caption(), c.caption);
    }
}

TEST(Play, TwoPlayersWinByARightGuessAndTheWinnerBlinksUntilNewGame) {
    Started started("beginner");
    ASSERT_TRUE(started.start(true));
    Folder& folder = started.folder;
    App& app = started.app;
    MainWindowPeer& w = *app.window;
    w.action(MenuItem::TwoPlayer)->trigger();
    EXPECT_TRUE(w.action(MenuItem::TwoPlayer)->isChecked());
    EXPECT_FALSE(w.action(MenuItem::Beginner)->isEnabled());
    for (int i = 0; i < 48; ++i) ASSERT_TRUE(w.boardButton(i)->isVisible()) << i;

    // A wrong guess passes the turn to player 2.
    bool answered = false;
    {
        test::ModalDriver driver(typeAndEnter("nothing like it", &answered));
        QTest::mouseClick(w.command(Command::Guess), Qt::LeftButton);
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), kRed);
    EXPECT_EQ(app.sound.played.back(), (std::pair<std::string, int>{folder.appDir() + "01.wav", 0}));

    // Player 2 names the picture, in small letters with blanks around it.
    QString answer = "  " + QString::fromStdString(AcceptedAnswers(w.game().pictureName()).front()).toLower() + " ";
    answered = false;
    {
        test::ModalDriver driver(typeAndEnter(answer, &answered));
        QTest::mouseClick(w.command(Command::Guess), Qt::LeftButton);
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(w.game().guessWinner(), Player::Two);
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
    EXPECT_EQ(w.game().guessWinner(), std::nullopt);
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), kRed);
    EXPECT_EQ(w.panel(Panel::Matches)->foreColour(), windowTextColour());
    EXPECT_EQ(w.panel(Panel::Clicks)->caption(), "0 ");
    EXPECT_FALSE(w.command(Command::Guess)->isEnabled());
}

// A player whose ui language is German hears the German clues beside the
// pictures and may name the picture in German; English still counts.
TEST(Play, APlayerInGermanHearsGermanCluesAndGuessesInGerman) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    QByteArray ini = defaultIni();
    Folder folder(&ini);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("PAIRLET_DATA_DIR") + "/clues_de.txt", folder.path("clues_de.txt")));
    App app(folder);
    ASSERT_TRUE(app.window->startUp());
    app.window->show();
    MainWindowPeer& w = *app.window;
    w.action(MenuItem::TwoPlayer)->trigger();
    const std::string picture = w.game().pictureName();

    const PictureClues german = PictureClues::load(folder.appDir() + "clues_de.txt");
    ASSERT_FALSE(german.of(picture).empty()) << picture;
    for (const auto& pair : test::PairsOnBoard(w.game().board())) {
        if (!w.screenReaderNames().clues().isEmpty()) break;
        w.game().clickButton(pair[0]);
        w.game().clickButton(pair[1]);
    }
    EXPECT_EQ(w.screenReaderNames().clues().toStdString(), "Clues: " + german.of(picture).front());

    const std::vector<std::string>& words = AnswersIn(picture, "de");
    const auto notEnglish = std::find_if(words.begin(), words.end(), [&](const std::string& a) { return !IsRightGuess(picture, a); });
    ASSERT_NE(notEnglish, words.end()) << picture;
    bool answered = false;
    {
        test::ModalDriver driver(typeAndEnter(" " + QString::fromStdString(*notEnglish).toLower() + " ", &answered));
        QTest::mouseClick(w.command(Command::Guess), Qt::LeftButton);
    }
    EXPECT_TRUE(answered);
    EXPECT_TRUE(w.game().guessWinner().has_value()) << *notEnglish;
}

// Where pairlet.ini is read and written, from start to exit: the program's
// folder when it is writable, else the per-user file, which starts as a copy
// of the shipped default.
TEST(StartUp, SettingsFileLocation) {
    enum class Read { Beside, PerUser, Shipped, Nothing };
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
        {"per-user file there but unreadable: refused, never replaced", false, true, "lib16\r\n", Read::Nothing,
         ""},
        {"no per-user file could be made: the shipped one", false, true, "", Read::Shipped, "beginner"},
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
        if (c.perUser && !*c.perUser) {
            // A file where the per-user folder should be: nothing can be made there.
            QFile blocker(home.path() + "/pairlet");
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else if (c.perUser) {
            QDir().mkpath(home.path() + "/pairlet");
            QFile f(userFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.perUser);
        }
        test::RealFilesProbe probe;
        probe.writable = c.folderWritable;
        const Locations where = FindLocations(folder.appDir(), userDir, probe);
        CopyDefaultSettings(where);
        App app(folder, where.settingsFile, where.defaultSettings);
        const bool started = app.window->startUp();
        EXPECT_EQ(started, c.read != Read::Nothing);
        if (!started) {
            ASSERT_EQ(app.messages.shown.size(), 1u);
            EXPECT_TRUE(app.messages.shown[0].text.startsWith("Make sure the PAIRLET.INI file"));
            if (c.perUser) {
                QFile kept(userFile);
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), QByteArray(c.perUser));
            } else {
                EXPECT_FALSE(QFile::exists(userFile));
            }
            if (c.shipped) EXPECT_EQ(folder.read("pairlet.ini"), shipped);
            else EXPECT_FALSE(QFile::exists(folder.path("pairlet.ini")));
            continue;
        }
        EXPECT_EQ(app.window->settings().boardSize, c.boardSize);
        app.window->exitProgram();
        if (c.read == Read::Shipped) {
            // Nowhere to save: said at exit, and the program's folder is left alone.
            ASSERT_EQ(app.messages.shown.size(), 1u);
            EXPECT_TRUE(app.messages.shown[0].text.startsWith("The champions and settings could not be saved"));
            EXPECT_EQ(folder.read("pairlet.ini"), shipped);
            continue;
        }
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

// No home (HOME not set): no per-user file is made anywhere; the shipped
// file is played on, and the exit says the champions could not be saved.
TEST(StartUp, WithoutAHomeTheShippedFileIsPlayedAndTheExitSaysSo) {
    const QByteArray shipped = defaultIni("intermediate");
    Folder folder(&shipped);
    const Locations where = FindLocations(folder.appDir(), UserDataDir(nullptr, nullptr), test::RealFilesProbe());
    CopyDefaultSettings(where);
    App app(folder, where.settingsFile, where.defaultSettings);
    ASSERT_TRUE(app.window->startUp());
    EXPECT_EQ(app.window->settings().boardSize, "intermediate");
    app.window->exitProgram();
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text,
              "The champions and settings could not be saved: there is no home folder (HOME is not set).");
    EXPECT_EQ(folder.read("pairlet.ini"), shipped);
    EXPECT_FALSE(QFile::exists("pairlet.ini"));
    EXPECT_FALSE(QFile::exists("pairlet.ini.lock"));
    EXPECT_EQ(QDir(folder.dir.path()).entryList({"pairlet.ini*"}, QDir::AllEntries), QStringList{"pairlet.ini"});
}

// The program in a portable folder whose path is not UTF-8 ("J\xfcrgen" in
// Latin-1): the pictures and faces load (the program itself there: ProgramTest.cpp).
TEST(StartUp, APortableFolderWhosePathIsNotUtf8) {
    QByteArray lf = defaultIni();
    lf.replace("\r\n", "\n");
    Folder folder(&lf);
    namespace fs = std::filesystem;
    const fs::path portable = test::CopyToNonUtf8Folder(folder);

    // In this process: the pictures and faces load by the folder's bytes.
    {
        const std::string appDir = portable.string() + "/";
        App app(folder, appDir + "pairlet.ini");
        app.window = std::make_unique<MainWindowPeer>(Services{appDir, app.sound, app.random, app.pauser, app.messages,
                                                           {}, [] {}, appDir + "pairlet.ini"});
        ASSERT_TRUE(app.window->startUp());
        EXPECT_TRUE(app.messages.shown.empty());
        EXPECT_FALSE(app.window->picture()->pixmap().isNull());
    }

    fs::remove_all(portable);  // Qt cannot name it
}

// ---- Endings from outside ----

// Clicks every pair of the dealt board; a champion's name is typed when asked.
void winTheBoard(App& app) {
    for (auto& idx : test::PairsOnBoard(app.window->game().board()))
        for (int i : idx) QTest::mouseClick(app.window->boardButton(i), Qt::LeftButton);
    test::RunQueuedWindows(app.window.get());
}

TEST(Play, ANewChampionIsInTheFileAsSoonAsTheTableShowsIt) {
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "cannot be written");
        Started started("beginner");
        ASSERT_TRUE(started.start(true));
        Folder& folder = started.folder;
        App& app = started.app;
        if (!writable) {
            QFile::remove(folder.path("pairlet.ini"));
            QDir(folder.dir.path()).mkdir("pairlet.ini");
        }
        ChampionAnswerer answer("Zoe");
        winTheBoard(app);
        ASSERT_TRUE(answer.closed);
        EXPECT_EQ(app.window->saveCount(), 1);
        EXPECT_EQ(app.ends, 0);  // the game goes on
        if (writable) {
            EXPECT_TRUE(folder.read("pairlet.ini").contains("\r\nZoe,12\r\n"));
            EXPECT_TRUE(app.messages.shown.empty());
        } else {
            ASSERT_EQ(app.messages.shown.size(), 1u);
            EXPECT_TRUE(app.messages.shown[0].text.contains(folder.path("pairlet.ini")));
            EXPECT_TRUE(app.messages.shown[0].stopIcon);
        }
        QTest::mouseClick(app.window->command(Command::NewGame), Qt::LeftButton);
        EXPECT_EQ(app.window->panel(Panel::Clicks)->caption(), "Clicks: 0");
    }
}

// The program ends from inside any loop by ending them all; the next test's
// loops must run again.
void letLoopsRunAgain() {
    // QCoreApplication::exit() leaves a quit flag behind that makes later event loops return at
    // once. Running the application's own loop clears it. The timer is queued first, since
    // otherwise nothing would end that loop.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Pumps events until done() or a bound of rounds; no timed waits.
template <typename Done>
void pumpUntil(Done done) {
    // done() is asked before the first round, so no events are handled if it already holds. After
    // 1000 rounds the function returns without complaint, and the caller has to check the result
    // itself.
    for (int i = 0; i < 1000 && !done(); ++i) QCoreApplication::processEvents();
}

enum class Where { Intro, Dialog, Board, Effect };

// A window on the default file with the endings from outside wired to it as
// main.cpp wires them (the logout and the lost display too, or only the
// signals); its ending ends every loop.
struct EndingFromOutside {
    Started started;
    OutsideEnding ending;
    explicit EndingFromOutside(bool everyWay) {
        started.app.onEnd = [] { QApplication::exit(0); };
        MainWindowPeer* w = started.app.window.get();
        if (everyWay)
            ending.setHandlers({[w] { w->endFromOutside(); }, [w] { w->saveForSession(); }, [w] { w->saveAtExit(); }});
        else
            ending.setHandlers({[w] { w->endFromOutside(); }, {}, {}});
    }
};

// A real signal, raised in this process, while the program is in each of its
// states: the file is saved once and the program ends, after the running
// effect has finished.
TEST(OutsideEnding, EachSignalEndsLikeTheCloseBoxFromEveryState) {
    const std::map<Where, const char*> names = {
        {Where::Intro, "intro"}, {Where::Dialog, "champions table"}, {Where::Board, "board"}, {Where::Effect, "effect"}};
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (auto [where, name] : names) {
            SCOPED_TRACE(std::string(strsignal(signal)) + " during the " + name);
            QByteArray lf = defaultIni();
            lf.replace("\r\n", "\n");  // a save writes CR LF
            Folder folder(&lf);
            App app(folder);
            // Breaks the running event loops when the program ends. Without it the intro or the
            // table would stay open and the test would hang.
            app.onEnd = [] { QApplication::exit(0); };
            OutsideEnding ending;
            // The handlers are, in order, for a signal, for a session manager's save request and
            // for an exit() from a library. This test needs the first alone.
            ending.setHandlers({[&] { app.window->endFromOutside(); }, {}, {}});
            if (where == Where::Intro) {
                app.intro = [&](QWidget* parent) {
                    QDialog intro(parent);
                    // The zero timer fires once intro.exec() is running, so the signal arrives
                    // inside the dialog's loop. startUp() then returns false, because the program
                    // ended before the game began.
                    QTimer::singleShot(0, &intro, [&] { raise(signal); });
                    intro.exec();
                };
            }
            const bool started = app.window->startUp();
            EXPECT_EQ(started, where != Where::Intro);
            // Stays -1 unless the effect pauses at least once, so the check for 0 at the end also
            // proves that the hook ran.
            int endsDuringTheEffect = -1;
            if (started) {
                app.window->show();
                if (where == Where::Dialog) {
                    QTimer::singleShot(0, [&] { raise(signal); });
                    app.window->action(MenuItem::HighScores)->trigger();
                } else if (where == Where::Board) {
                    raise(signal);
                } else {
                    int pausesAfter = -1;
                    app.pauser.onPause = [&] {
                        // The counter starts at -1, so the signal is raised at the first pause and
                        // not again. That pause takes it to 0 and the next to 1; a final value
                        // above 5 therefore means at least six more pauses after the signal.
                        if (pausesAfter++ < 0) raise(signal);
                        endsDuringTheEffect = app.ends;
                    };
                    QTest::mouseClick(app.window->boardButton(0), Qt::LeftButton);
                    EXPECT_GT(pausesAfter, 5);  // the effect ran on to its end
                    // The signal has been raised but not acted on yet. The ending waits for the
                    // event loop, which turns in pumpUntil() below, so the effect is not cut off
                    // halfway.
                    EXPECT_EQ(app.ends, 0);
                }
                pumpUntil([&] { return app.ends > 0; });
            }
            EXPECT_EQ(app.ends, 1);
            EXPECT_EQ(app.window->saveCount(), 1);
            EXPECT_EQ(folder.read("pairlet.ini"), defaultIni());
            if (where == Where::Effect) {
                EXPECT_EQ(endsDuringTheEffect, 0);
            }
            letLoopsRunAgain();
        }
    }
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] { loop.exit(7); });
    // A loop that still saw the quit flag would return -1 at once and not the 7 from the timer.
    EXPECT_EQ(loop.exec(), 7);  // later tests' dialogs still run
}

TEST(OutsideEnding, LogoutAndALostDisplaySaveAndNothingBeforeTheStart) {
    struct Case {
        const char* what;
        std::function<void(MainWindowPeer&)> act;
        bool started;
        QByteArray expected;
        int ends;
    };
    QByteArray lf = defaultIni();
    lf.replace("\r\n", "\n");
    const std::vector<Case> cases = {
        {"session manager's save request", [](MainWindowPeer& w) { w.saveForSession(); }, true, defaultIni(), 0},
        {"exit() from a library", [](MainWindowPeer& w) { w.saveAtExit(); }, true, defaultIni(), 0},
        {"signal before the game has started", [](MainWindowPeer& w) { w.endFromOutside(); }, false, lf, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder(&lf);
        App app(folder);
        if (c.started) {
            ASSERT_TRUE(app.window->startUp());
        }
        c.act(*app.window);
        EXPECT_EQ(folder.read("pairlet.ini"), c.expected);
        EXPECT_EQ(app.ends, c.ends);
        EXPECT_TRUE(app.messages.shown.empty());
    }
}

// An ending from outside while the champion's name box is open: a name the
// box would accept is filed and saved, with no table after it; one it would
// refuse is not, and nothing is said.
TEST(OutsideEnding, ANameTypedInTheChampionBoxIsFiledAndSaved) {
    enum class How { Signal, Logout, LostDisplay };
    struct Case {
        const char* what;
        How how;
        QString typed;
        const char* filed;  // the first champion line, or null: the file as it was
        int ends;
    };
    const std::vector<Case> cases = {
        {"SIGTERM, a name", How::Signal, "Zoe", "Zoe,12", 1},
        {"SIGTERM, a name with a NUL", How::Signal, QString::fromUtf16(u"Zo\0e", 4), "Zo e,12", 1},
        {"SIGTERM, the box empty", How::Signal, "", nullptr, 1},
        {"SIGTERM, a name with a comma", How::Signal, "Zo,e", nullptr, 1},
        {"SIGTERM, 17 letters", How::Signal, QString(17, 'z'), nullptr, 1},
        {"logout, a name", How::Logout, "Zoe", "Zoe,12", 0},
        {"display lost, a name", How::LostDisplay, "Zoe", "Zoe,12", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndingFromOutside run(true);
        ASSERT_TRUE(run.started.start(true));
        Folder& folder = run.started.folder;
        App& app = run.started.app;
        bool typed = false;
        // No table may follow the name box.
        ModalDriver driver({Expect<ChampDialog>([&](ChampDialog* champ) {
                               typed = true;
                               champ->nameBox()->setText(c.typed);
                               if (c.how == How::Signal) raise(SIGTERM);
                               else if (c.how == How::Logout) app.window->saveForSession();
                               else app.window->saveAtExit();
                               // The display is gone: the process would end here.
                               if (c.how == How::LostDisplay) champ->okButton()->click();
                           })},
                           std::chrono::seconds(5), ModalDriver::AfterLast::NoMore);
        winTheBoard(app);
        pumpUntil([&] { return app.ends >= c.ends && !QApplication::activeModalWidget(); });
        EXPECT_TRUE(typed);
        const QByteArray saved = folder.read("pairlet.ini");
        if (c.filed) {
            EXPECT_TRUE(saved.startsWith("lib256\r\nbeginner\r\n" + QByteArray(c.filed) + "\r\nQuib,25\r\n"))
                << saved.left(60).toStdString();
        } else {
            EXPECT_EQ(saved, defaultIni());
        }
        EXPECT_EQ(app.window->saveCount(), 1);
        EXPECT_EQ(app.ends, c.ends);
        EXPECT_TRUE(app.messages.shown.empty());
        letLoopsRunAgain();
    }
}

// A save fails and says so; a signal while that message is up ends the
// program at once, with no second message on top of the first.
TEST(OutsideEnding, ASignalDuringASaveFailureMessageAddsNoOther) {
    enum class Way { Exit, CloseBox, Champion };
    struct Case {
        const char* what;
        Way way;
        int saves;  // the champion's own save, then the ending's
    };
    const Case cases[] = {
        {"Exit's save", Way::Exit, 1},
        {"the close box's save", Way::CloseBox, 1},
        {"a new champion's save", Way::Champion, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndingFromOutside run(false);
        ASSERT_TRUE(run.started.start(true));
        App& app = run.started.app;
        QFile::remove(run.started.folder.path("pairlet.ini"));
        QDir(run.started.folder.dir.path()).mkdir("pairlet.ini");  // every write fails
        app.messages.onShow = [&] {
            if (app.messages.shown.size() > 1) return;
            raise(SIGTERM);
            pumpUntil([&] { return app.ends > 0; });
        };
        // The name box for a new champion, and no table after it.
        std::vector<ModalDriver::Step> steps;
        if (c.way == Way::Champion)
            steps.push_back(Expect<ChampDialog>([](ChampDialog* champ) {
                champ->nameBox()->setText("Zoe");
                champ->okButton()->click();
            }));
        ModalDriver driver(steps, std::chrono::seconds(5), ModalDriver::AfterLast::NoMore);
        if (c.way == Way::Exit) app.window->exitAction()->trigger();
        else if (c.way == Way::CloseBox) app.window->close();
        else winTheBoard(app);
        EXPECT_EQ(app.messages.shown.size(), 1u);
        EXPECT_EQ(app.ends, 1);
        EXPECT_EQ(app.window->saveCount(), c.saves);
        EXPECT_FALSE(app.window->isVisible());
        letLoopsRunAgain();
    }
}

// A click's effect is under way when the ending is asked, with more input
// queued behind it: the mouse's clicks, the keyboard's picks, the top
// buttons and every menu item are dropped, so the ending comes next; the
// click under way runs to its end, and the ending saves once.
TEST(OutsideEnding, InputQueuedBehindAnEffectIsDroppedOnceTheEndingIsAsked) {
    Started started("intermediate");
    App& app = started.app;
    ASSERT_TRUE(started.start(true));
    MainWindowPeer& w = *app.window;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));

    auto postClick = [](QWidget* target) {
        const QPointF at = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(at);
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
    };
    bool queued = false;
    app.pauser.onPause = [&] {
        if (queued) return;
        queued = true;
        for (int i : {1, 2, 3, 9}) postClick(w.boardButton(i));
        postClick(w.command(Command::NewGame));
        app.endingAsked = true;
    };
    QTest::mouseClick(w.boardButton(0), Qt::LeftButton);
    ASSERT_TRUE(queued) << "the first pick had no effect to queue input behind";
    EXPECT_EQ(w.game().clicks(), 1);
    EXPECT_EQ(w.game().firstPick(), 0);
    const Game::Board board = w.game().board();
    const double paused = app.pauser.total;

    QCoreApplication::processEvents();  // the queued clicks
    // The keyboard's picks and the top buttons.
    w.boardButton(5)->setFocus();
    QTest::keyClick(w.boardButton(5), Qt::Key_Space);
    QTest::keyClick(w.boardButton(5), Qt::Key_Return);
    for (Command c : {Command::NewGame, Command::Goodbye}) QTest::mouseClick(w.command(c), Qt::LeftButton);
    // Every menu item, by its shortcut or picked; a window opened would be
    // closed here, and counted.
    int windows = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++windows;
            modal->close();
        }
    });
    closer.start(50);
    std::map<MenuItem, bool> checks;
    for (MenuItem m : {MenuItem::Lib16, MenuItem::Lib256, MenuItem::Beginner, MenuItem::Intermediate,
                       MenuItem::TwoPlayer, MenuItem::HighScores})
        checks[m] = w.action(m)->isChecked();
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu()) continue;
        a->trigger();
    }
    QCoreApplication::processEvents();
    closer.stop();

    EXPECT_EQ(windows, 0);
    EXPECT_EQ(w.game().clicks(), 1);
    EXPECT_EQ(w.game().firstPick(), 0);
    EXPECT_EQ(w.game().board(), board);
    EXPECT_EQ(w.game().boardSize(), BoardSize::Intermediate);
    EXPECT_FALSE(w.game().twoPlayerMode());
    EXPECT_EQ(app.pauser.total, paused) << "an effect ran after the ending was asked";
    for (auto [m, checked] : checks) EXPECT_EQ(w.action(m)->isChecked(), checked) << int(m);
    EXPECT_EQ(app.ends, 0);
    EXPECT_EQ(w.saveCount(), 0);
    EXPECT_TRUE(w.isVisible());

    w.endFromOutside();
    EXPECT_EQ(app.ends, 1);
    EXPECT_EQ(w.saveCount(), 1);
    EXPECT_EQ(started.folder.read("pairlet.ini"), defaultIni("intermediate"));
}

// A real SIGTERM, from another thread, ends an effect's pause at once, and
// every pause after it: the effect runs out without its waits.
TEST(OutsideEnding, ASignalEndsTheEffectsPausesAtOnce) {
    OutsideEnding ending;
    int ends = 0;
    ending.setHandlers({[&] { ++ends; }, {}, {}});
    ASSERT_GE(OutsideEnding::wakeFd(), 0);
    SleepPauser pauser(OutsideEnding::wakeFd());
    using Clock = std::chrono::steady_clock;
    std::thread signaller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(::getpid(), SIGTERM);
    });
    pauser.beginTimeline();
    const Clock::time_point start = Clock::now();
    pauser.pause(5.0f);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    signaller.join();
    EXPECT_GE(took, 0.04);
    EXPECT_LT(took, 1.0);
    EXPECT_TRUE(OutsideEnding::asked());
    const Clock::time_point rest = Clock::now();
    for (int frame = 0; frame < 40; ++frame) pauser.pause(0.1f);
    pauser.endTimeline();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - rest).count(), 0.2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 2000));
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace pairlet
