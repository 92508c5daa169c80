// Walks through every window of Pairlet on a real display and saves a
// screenshot of the whole screen at each stop: outdir/NN-name.png.
// It builds the same main window as the program, with the real sound, clock
// and message boxes; only the player is replaced by this script, which knows
// where the pairs lie. Usage: pairlet_tour outdir
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>

#include "app/Languages.h"
#include "support/MainWindowPeer.h"
#include "widgets/Dialogs.h"
#include "system/Files.h"
#include "sound/SoundPlayers.h"
#include "sound/SoundStack.h"
#include "widgets/Controls.h"
#include "game/Answers.h"
#include "screens/Guess.h"
#include "screens/Screens.h"

using namespace pairlet;

namespace {

QWidget* modal() { return QApplication::activeModalWidget(); }

// The object name is matched exactly, case included, and a modal window that is not yet visible
// does not count.
bool modalIs(const char* name) {
    QWidget* w = modal();
    return w && w->isVisible() && w->objectName() == QLatin1String(name);
}

// Message boxes are told by their type, since the stops that wait for them do not depend on a
// name.
bool messageUp() {
    auto* box = qobject_cast<QMessageBox*>(modal());
    return box && box->isVisible();
}

// A stop of the tour: wait until ready, let the screen settle, optionally
// save a screenshot, then act (acts run from the event loop, so an act that
// opens a modal window does not hold up the tour).
struct Stop {
    QString shot;  // empty: no screenshot
    bool alsoWindow = false;  // also the main window alone, with its frame
    // Asked again on every poll, so it should only look and change nothing. It must be set, unlike
    // act, which may be empty.
    std::function<bool()> ready;
    std::function<void()> act;
};

// Works through a queue of stops from a timer. A stop must stay ready for eight polls in a row;
// then its screenshots are taken and its act is posted to the event loop, which normally brings up
// what the next stop waits for. The window is held as a reference to the caller's pointer because
// the tour is built before the window is.
class Tour : public QObject {
public:
    Tour(QString outdir, MainWindowPeer*& window) : outdir_(std::move(outdir)), window_(window) {
        // The poll counts below rest on this interval: 500 polls are 20 s and 8 polls are 0.32 s.
        timer_.setInterval(40);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    }

    void add(const QString& shot, std::function<bool()> ready, std::function<void()> act,
             bool alsoWindow = false) {
        stops_.push_back({shot, alsoWindow, std::move(ready), std::move(act)});
    }
    void start() { timer_.start(); }
    int failures() const { return failures_; }

private:
    void poll() {
        // Holds back the next stop between taking one and the start of its act, which has yet to
        // change the screen.
        if (busy_) return;
        if (stops_.empty()) {
            timer_.stop();
            return;
        }
        Stop& stop = stops_.front();
        if (!stop.ready()) {
            // One poll that is not ready starts the settling again, while the waiting count runs
            // on until the stop is passed.
            settled_ = 0;
            if (++waited_ > 500) {  // 20 s
                std::fprintf(stderr, "tour: gave up waiting for %s\n", qPrintable(stop.shot));
                ++failures_;
                QApplication::exit(2);
                timer_.stop();
            }
            return;
        }
        if (++settled_ < 8) return;  // about a third of a second
        settled_ = 0;
        waited_ = 0;
        // Copied before the pop, which destroys the element that stop refers to; the posted act
        // needs its own copy too.
        Stop now = stop;
        stops_.pop_front();
        if (!now.shot.isEmpty()) shoot(now.shot, {});
        if (now.alsoWindow) shoot(now.shot + QStringLiteral("-window"), window_->frameGeometry());
        busy_ = true;
        QTimer::singleShot(0, this, [this, now] {
            // Cleared before the act, not after: an act that opens a modal window may return only
            // once a later stop has closed it, and polling must go on meanwhile.
            busy_ = false;
            if (now.act) now.act();
        });
    }

    void shoot(const QString& name, const QRect& crop) {
        // Only a whole-screen shot takes a new number, so the window shot shares it:
        // 06-main-48-mid-game.png and 06-main-48-mid-game-window.png. Stops without a shot take
        // none.
        if (crop.isNull()) ++count_;
        const QString path =
            QDir(outdir_).filePath(QStringLiteral("%1-%2.png").arg(count_, 2, 10, QChar('0')).arg(name));
        QStringList args = {QStringLiteral("-window"), QStringLiteral("root")};
        if (!crop.isNull()) {
            args << QStringLiteral("-crop")
                 << QStringLiteral("%1x%2+%3+%4").arg(crop.width()).arg(crop.height()).arg(crop.x()).arg(crop.y())
                 << QStringLiteral("+repage");
        }
        args << path;
        // Blocks until import has finished, so the stop's act cannot change the screen under the
        // shot. A program that cannot be started also gives a non-zero result. The tour carries on
        // after a failure, which shows in the exit code.
        if (QProcess::execute(QStringLiteral("import"), args) != 0) {
            std::fprintf(stderr, "tour: import failed for %s\n", qPrintable(path));
            ++failures_;
        } else {
            std::printf("%s\n", qPrintable(path));
            // Shows each path at once even when the output goes to a pipe.
            std::fflush(stdout);
        }
    }

    QString outdir_;
    MainWindowPeer*& window_;
    std::deque<Stop> stops_;
    QTimer timer_;
    int settled_ = 0;
    int waited_ = 0;
    int count_ = 0;
    int failures_ = 0;
    bool busy_ = false;
};

// The partner of each button, from the dealt sounds.
std::map<int, int> pairsOf(const Game& game) {
    std::map<int, int> partner;
    const auto& board = game.board();
    // Stored in both directions, so either button of a pair finds the other. It expects each sound
    // on exactly two buttons; with a third, later matches would overwrite earlier ones.
    for (size_t i = 0; i < board.size(); ++i)
        for (size_t j = i + 1; j < board.size(); ++j)
            if (board[i].sound == board[j].sound) {
                partner[int(i)] = int(j);
                partner[int(j)] = int(i);
            }
    return partner;
}

void click(QWidget* w) {
    // A null widget is passed over, as when findChild finds no such button; the next stop then
    // times out if the click was needed.
    if (w) QTest::mouseClick(w, Qt::LeftButton);
}

// Clicks `count` matching pairs, starting from the first still-covered
// button; count < 0 clears the board.
void playPairs(MainWindowPeer* w, int count) {
    // Worked out once, before the first click, and used for the whole run.
    const auto partner = pairsOf(w->game());
    const int n = int(w->game().board().size());
    // A negative count never reaches 0 on its way down, so the loop then runs to the end of the
    // board.
    for (int i = 0; i < n && count != 0; ++i) {
        // Skips buttons already matched, including the partners of pairs played earlier in this
        // loop.
        if (!w->boardButton(i)->isVisible()) continue;
        const int j = partner.at(i);
        click(w->boardButton(i));
        click(w->boardButton(j));
        --count;
    }
}

// A mismatch: the first covered button and one that is not its partner.
void playMismatch(MainWindowPeer* w) {
    const auto partner = pairsOf(w->game());
    const int n = int(w->game().board().size());
    int first = -1;
    for (int i = 0; i < n; ++i) {
        if (!w->boardButton(i)->isVisible()) continue;
        if (first < 0) {
            // With sounds A A B, button 0 is first, button 1 is its partner and is passed over,
            // and button 2 is clicked. If a single pair is left, nothing is clicked.
            first = i;
        } else if (partner.at(first) != i) {
            click(w->boardButton(first));
            click(w->boardButton(i));
            return;
        }
    }
}

void openMenu(MainWindowPeer* w, int index) {
    QAction* menu = w->menuBar()->actions().at(index);
    // Making a menu's action the active one also pops the menu up.
    w->menuBar()->setActiveAction(menu);
}

void closeMenus(MainWindowPeer* w) {
    // Must run before a stop that waits for the main window, because an open popup keeps that stop
    // from being ready.
    for (QAction* a : w->menuBar()->actions())
        if (a->menu()) a->menu()->hide();
    w->menuBar()->setActiveAction(nullptr);
}

bool menuOpen(MainWindowPeer* w, int index) {
    QMenu* menu = w->menuBar()->actions().at(index)->menu();
    return menu && menu->isVisible();
}

void typeInto(QWidget* dialog, const QString& text) {
    auto* box = dialog->findChild<QLineEdit*>();
    if (!box) return;
    // Text from an earlier refused try may still be there. The new text goes in as key presses, so
    // the box treats it as typing.
    box->clear();
    QTest::keyClicks(box, text);
}

void pressOk(QWidget* dialog) {
    for (auto* b : dialog->findChildren<DialogButton*>())
        if (b->isDefault()) click(b);
}

void closeMessage() {
    // The box must have an OK button, as button() gives null for one it lacks.
    if (auto* box = qobject_cast<QMessageBox*>(modal())) box->button(QMessageBox::Ok)->click();
}

}  // namespace

// Reseeding starts the same sequence again.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(int seed) : seed_(static_cast<std::uint32_t>(seed)) { reseed(); }
    void reseed() override { engine_.seed(seed_); }
    // The shift leaves 24 bits, which a float holds exactly, and the divisor is 2 to the power 24.
    // The largest result is 16777215 / 16777216, so the value is at least 0 and stays below 1; all
    // 32 bits could round up to 1.
    float next() override { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/pairlet/pairlet.png")));
    app.setFont(uiFont());
    if (argc < 2) {
        std::fprintf(stderr, "usage: pairlet_tour outdir\n");
        return 1;
    }
    const QString outdir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outdir);

    // Declared before the two players that use its queue, so it is destroyed after them.
    SoundStack soundStack;
    OutputSoundPlayer sound(soundStack.queue());
    OutputWavePlayer introPlayer(soundStack.queue());
    // SHOTS_SEED makes every deal and intro the same from run to run, so two
    // builds' screenshots can be compared pixel for pixel.
    ClockRandom clockRandom;
    SeededRandom seededRandom(qEnvironmentVariableIntValue("SHOTS_SEED"));
    // Chosen by whether the variable is set, not by its value, so a seed of 0 works too.
    Random& random = qEnvironmentVariableIsSet("SHOTS_SEED") ? static_cast<Random&>(seededRandom) : clockRandom;
    SleepPauser pauser;
    QtMessages messages;
    const std::string appDir = executableDir();
    // In the player's language, as the program (tools/screenshots.sh --lang).
    InstallTranslations(appDir, QLocale::system().uiLanguages());

    // Null until the window is built. The stops capture this variable by reference and so see the
    // window once it is assigned.
    MainWindowPeer* w = nullptr;
    Tour tour(outdir, w);
    // Also demands that no dialog and no menu is open, so a stop using it waits until the one
    // before has been cleared away.
    auto mainUp = [&w] { return w && w->isVisible() && !modal() && !QApplication::activePopupWidget(); };
    auto up = [](const char* name) { return [name] { return modalIs(name); }; };

    tour.add("intro", up("intro"), [] { click(modal()->findChild<SSCommand*>("btnCon")); });
    // Each act sets up the screen that the next stop waits for, so stops cannot be moved or
    // dropped singly.
    tour.add("main-48-buttons", mainUp, [&] { openMenu(w, 0); });
    tour.add("menu-file", [&] { return menuOpen(w, 0); }, [&] { closeMenus(w); openMenu(w, 1); });
    tour.add("menu-options", [&] { return menuOpen(w, 1); }, [&] { closeMenus(w); openMenu(w, 2); });
    tour.add("menu-info", [&] { return menuOpen(w, 2); }, [&] {
        closeMenus(w);
        playMismatch(w);
        playPairs(w, 6);
    });
    tour.add("main-48-mid-game", mainUp, [&] { w->action(MenuItem::Beginner)->trigger(); }, true);
    tour.add("main-12-buttons", mainUp, [&] { playPairs(w, 2); });
    tour.add("main-12-mid-game", mainUp, [&] { playPairs(w, -1); });
    // The won game qualifies: the name dialog and its three refusals.
    tour.add("champ", up("Champ"), [] { pressOk(modal()); });
    tour.add("champ-no-name", messageUp, [] { closeMessage(); });
    tour.add({}, up("Champ"), [] {
        // Seventeen characters with the space counted, for the refusal shot that follows.
        typeInto(modal(), QStringLiteral("Seventeen letters"));
        pressOk(modal());
    });
    tour.add("champ-too-long", messageUp, [] { closeMessage(); });
    tour.add({}, up("Champ"), [] {
        typeInto(modal(), QStringLiteral("Ann, B"));
        pressOk(modal());
    });
    tour.add("champ-comma", messageUp, [] { closeMessage(); });
    // Typing and shooting are separate stops, so the typed name has settled on screen before the
    // picture is taken.
    tour.add({}, up("Champ"), [] { typeInto(modal(), QStringLiteral("Ann")); });
    tour.add("champ-typed", up("Champ"), [] { pressOk(modal()); });
    tour.add("topten-new-champion", up("TopTen"), [] { pressOk(modal()); });
    tour.add("main-12-won", mainUp, [&] { w->action(MenuItem::HighScores)->trigger(); });
    tour.add("topten-from-menu", up("TopTen"), [] { pressOk(modal()); });
    tour.add({}, mainUp, [&] { ShowHowToPlay(w); });
    tour.add("how-to-play", up("HelpMe"), [] { pressOk(modal()); });
    tour.add({}, mainUp, [&] { ShowAbout(w); });
    tour.add("about", up("about"), [] { pressOk(modal()); });
    tour.add({}, mainUp, [&] { w->action(MenuItem::TwoPlayer)->trigger(); });
    tour.add("main-two-players", mainUp, [&] {
        playPairs(w, 2);
        playMismatch(w);
        playPairs(w, 1);
    });
    tour.add("main-two-players-mid-game", mainUp, [&] { openMenu(w, 1); });
    tour.add("menu-options-two-players", [&] { return menuOpen(w, 1); }, [&] {
        closeMenus(w);
        click(w->command(Command::Guess));
    });
    tour.add({}, up("Guess"), [] { typeInto(modal(), QStringLiteral("a wrong guess")); });
    tour.add("guess", up("Guess"), [] { pressOk(modal()); });
    tour.add("main-two-players-wrong-guess", mainUp, [&] { click(w->command(Command::Guess)); });
    tour.add({}, up("Guess"), [&] {
        // The right answer depends on the picture of this game, so it is looked up when the act
        // runs; at() throws if there is none.
        typeInto(modal(), QString::fromStdString(AcceptedAnswers(w->game().pictureName()).at(0)));
        pressOk(modal());
    });
    // Does nothing, so the next stop shoots the same window after another eight polls, at a later
    // moment of the blinking.
    tour.add("main-two-players-guessed", mainUp, [] {});
    tour.add("main-two-players-blink", mainUp, [&] { w->action(MenuItem::TwoPlayer)->trigger(); });
    tour.add({}, mainUp, [&] { w->exitProgram(); });

    MainWindowPeer window(Services{appDir, sound, random, pauser, messages, [&](QWidget* parent) {
                                   // The timer must run before the intro opens, since the first
                                   // stop is what closes it.
                                   tour.start();
                                   ShowIntro(parent, appDir, introPlayer, random, messages, screenColourDepth());
                               }});
    w = &window;
    if (!window.startUp()) return 1;
    window.show();
    const int rc = app.exec();
    // A failed screenshot does not end the event loop with an error, so it is turned into exit
    // code 2 here.
    return rc != 0 ? rc : (tour.failures() ? 2 : 0);
}
