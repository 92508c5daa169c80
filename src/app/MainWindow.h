#pragma once
#include <atomic>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BoardKeyboard.h"
#include "app/Ending.h"
#include "app/GameNarrator.h"
#include "app/ScreenReaderNames.h"
#include "app/Sets.h"
#include "champions/ChampionsFile.h"
#include "effects/Effects.h"
#include "game/Clues.h"
#include "game/Game.h"
#include "core/Pause.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "sound/GameSounds.h"
#include "system/Choices.h"
#include "screens/ChampionFlow.h"
#include "widgets/Ui.h"

class QAction;
class QLabel;
class QProgressDialog;

namespace pairlet {

class Announcer;
class Choices;
class SSCommand;
class SSPanel;

// Side effects handed to the window, so tests can put fakes in their place.
struct Services {
    std::string appDir;  // with a trailing '/'
    SoundPlayer& sound;
    Random& random;
    Pauser& pauser;
    Messages& messages;
    // Shows the intro modally; tests skip it.
    std::function<void(QWidget* parent)> showIntro;
    // Ends the program; by default leaves the application's event loop.
    std::function<void()> endProgram = {};
    // Where pairlet.ini is read and written; empty means appDir + "pairlet.ini",
    // or, given defaultSettings, that the player has none (no home): the
    // default is played on and no save can be made.
    std::string settingsFile = {};
    // Read instead when settingsFile cannot be; empty for none.
    std::string defaultSettings = {};
    // The portable folder not written into, others being able to change it.
    std::string sharedFolder = {};
    // Set once the program is asked to end from outside: from then on the
    // player's queued clicks, keys and menu items are dropped. Null: never.
    const std::atomic<bool>* endingAsked = nullptr;
    // The player's own folder (with a trailing '/'): their sets and each
    // set's champions; empty without a home.
    std::string userDataDir = {};
    // The set named on the command line; empty: the one chosen last time.
    std::string setArgument = {};
    // The player's choices outside pairlet.ini (the set played, where sounds
    // are heard from); null: none remembered, each holds for this run.
    Choices* choices = nullptr;
    // Loads a set's sounds off the main thread; null: sets cannot be played.
    ClipLoader* clipLoader = nullptr;
};

// The player's message boxes, counted, so that none is put on top of
// another (a save failing again while the program ends from outside).
class CountedMessages final : public Messages {
public:
    explicit CountedMessages(Messages& inner) : inner_(inner) {}
    void stop(QWidget* parent, const QString& text, const QString& title) override {
        ++open_;
        inner_.stop(parent, text, title);
        --open_;
    }
    void info(QWidget* parent, const QString& text, const QString& title) override {
        ++open_;
        inner_.info(parent, text, title);
        --open_;
    }
    bool open() const { return open_ > 0; }

private:
    Messages& inner_;
    int open_ = 0;
};

// The game table: menus, top buttons, the board over its picture and the
// status panels. It paints and forwards input; Game holds the rules.
class MainWindow : public QMainWindow, public BoardView, public GameListener, public ButtonSurfaces {
    Q_OBJECT
public:
    explicit MainWindow(Services services);
    ~MainWindow() override;

    // Reads the settings, shows the intro and deals; false if the program
    // must end (the reason has been shown).
    bool startUp();

    // The three ways out.
    void goodbye();
    void exitProgram() { ending_.leaveGame(); }

    // Endings from outside; see Ending.
    void endFromOutside() { ending_.fromOutside(); }
    void saveForSession() { ending_.forSession(); }
    void saveAtExit() { ending_.atExit(); }

    // BoardView
    void setButtonVisible(int index, bool visible) override;
    void setButtonEnabled(int index, bool enabled) override;
    void setButtonGeometry(int index, const Rect& r) override;
    void setButtonFace(int index, Face face) override;
    void setPicture(const std::string& path) override;
    void repaintWindow() override;
    void setCommandGeometry(Command c, const Rect& r) override;
    void setCommandVisible(Command c, bool visible) override;
    void setCommandEnabled(Command c, bool enabled) override;
    void setPanelGeometry(Panel p, const Rect& r) override;
    void setPanelVisible(Panel p, bool visible) override;
    void setPanelEnabled(Panel p, bool enabled) override;
    void setPanelCount(Panel p, Count what, int n) override;
    void setPanelColour(Panel p, Colour c) override;
    void setMenuChecked(MenuItem m, bool checked) override;
    void setMenuEnabled(MenuItem m, bool enabled) override;
    void startWinnerTimer() override;
    void stopWinnerTimer() override;
    void setBusy(bool busy) override;
    void playRevealEffect(int index, int effect, Face icon) override;
    void playCoverEffect(int index, int effect) override;

    // GameListener: the champion's name is asked for once the winning
    // click has been dealt with, so no window waits for the player inside
    // the game's own call.
    void won(int clicks, int lastRow) override;

    // ButtonSurfaces
    std::unique_ptr<DrawSurface> acquire(int index) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Tests reach the controls through it (tests/support/MainWindowPeer.h).
    friend class MainWindowPeer;

    // The program cannot start: says why, and the ending is given up; false.
    bool refuseStart(const QString& why);
    void build();
    void buildMenus();
    void buildControls();
    void onMenu(MenuItem m);
    // A change that may deal a new board: the focus moves once at most.
    void withFocusKept(const std::function<void()>& change);
    ChampionContext championContext(int clicks);
    void highScores();
    void checkChampion(int clicks, int lastRow);
    void resetHighScores();
    void guess();
    // The review key: where the game stands, in one sentence.
    void review();
    void setSoundPositions(bool on);
    bool save();
    WriteResult writeSettings();
    // Tells the player a write failed: failedAt names the file (%1) and the reason (%2); noHome is for no home folder.
    // The file is the game's own champions unless another is named.
    void reportWriteFailure(const WriteResult& result, const QString& failedAt, const QString& noHome,
                            const ChampionsFile* file = nullptr);
    std::vector<std::string> missingDataFiles() const;

    // The players' sets (see Sets.h). The game's own set plays until a set
    // is loaded; a set's board is dealt only once its sounds are.
    void newGameAsked();
    void chooseSet();
    void loadSet(SoundSet set);
    void setLoaded(const SoundSet& set, const std::vector<LoadedClip>& clips);
    void hideProgress();
    // The set played, a load under way and the remembered choice let go:
    // the game's own set deals next.
    void dropSet();
    // Back to the game's own set, saying why first unless why is empty.
    void playOwnSet(const QString& why);
    // The set played cannot deal this board: back to the game's own, said.
    void keepBoardDealable(BoardSize size);
    ChampionsFile& currentChampions() { return setChampions_ ? *setChampions_ : champions_; }
    bool saveChampions();
    void tellSetProblems(const QString& name, const QStringList& problems);
    std::vector<SoundSet> listSets() const;

    Services services_;
    CountedMessages messages_{services_.messages};
    ChampionsFile champions_;
    EffectSurfaces surfaces_;
    std::unique_ptr<EffectPlayer> effects_;
    std::unique_ptr<Game> game_;
    GameSounds sounds_;
    PictureClues clues_;

    QWidget* client_ = nullptr;
    QLabel* picture_ = nullptr;
    std::array<SSCommand*, kAllButtons> buttons_{};
    std::map<Command, SSCommand*> commands_;
    std::map<Panel, SSPanel*> panels_;
    std::map<MenuItem, QAction*> menu_;
    std::map<MenuItem, bool> checks_;
    QAction* newGameAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* resetAction_ = nullptr;
    QAction* setAction_ = nullptr;
    std::optional<SoundSet> set_;     // the set played; none: the game's own
    std::vector<std::string> setClips_;
    std::unique_ptr<ChampionsFile> setChampions_;
    int loadTicket_ = 0;              // the load whose answer counts
    QProgressDialog* progress_ = nullptr;
    QAction* positionsAction_ = nullptr;
    Choices ownChoices_{std::string()};
    QTimer winner_;
    Ending ending_;
    std::unique_ptr<BoardKeyboard> keyboard_;
    std::unique_ptr<ScreenReaderNames> names_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<GameNarrator> narrator_;
};

}  // namespace pairlet
