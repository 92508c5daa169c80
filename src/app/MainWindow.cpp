#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>

#include <algorithm>

#include "app/SettingsOptions.h"
#include "system/Files.h"
#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/Images.h"
#include "screens/Screens.h"

namespace pairlet {

namespace {

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// A picture file by the file system's bytes of its path, which Qt's own
// loading (by a UTF-8 name) would not find in a folder that is not UTF-8.
// Its format is told by its name.
QPixmap pixmapOf(const std::string& path) {
    const std::string::size_type dot = path.rfind('.');
    const QByteArray suffix = dot == std::string::npos ? QByteArray() : QByteArray::fromStdString(path.substr(dot + 1)).toUpper();
    const char* format = suffix == "ICO" ? "ICO" : suffix == "BMP" ? "BMP" : nullptr;
    return QPixmap::fromImage(readImage(readFileBytes(path), format));
}

// The surfaces the effects draw from are built into the program.
Bitmap builtInSurface(const char* resource, QRgb fallback) {
    QImage img = readImage(QString::fromLatin1(resource), "PNG");
    if (img.isNull() || img.size() != QSize(32, 32)) {
        img = QImage(32, 32, QImage::Format_ARGB32);
        img.fill(fallback);
    }
    return toBitmap(img.convertToFormat(QImage::Format_RGB32));
}

}  // namespace

MainWindow::MainWindow(Services services)
    : services_(std::move(services)),
      champions_(services_.settingsFile.empty() && services_.defaultSettings.empty()
                     ? services_.appDir + "pairlet.ini"
                     : services_.settingsFile,
                 services_.defaultSettings),
      sounds_(services_.appDir, services_.sound),
      clues_(PictureClues::load(services_.appDir + "clues.txt")),
      ending_({[this] { winner_.stop(); }, [this] { save(); }, [this] { writeSettings(); }, [this] { close(); },
               [this] {
                   if (services_.endProgram) services_.endProgram();
                   else QApplication::exit(0);
               },
               [](bool closeBox) { FileTypedChampion(closeBox); }}) {
    setWindowTitle(QStringLiteral("PAIRLET"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    styleWindow(this, kGrey);
    game_ = std::make_unique<Game>(services_.appDir, *this, services_.random);
    game_->dropInputWhen(services_.endingAsked);
    winner_.setInterval(500);
    connect(&winner_, &QTimer::timeout, this, [this] { game_->winnerTick(); });
}

MainWindow::~MainWindow() = default;

// The table is built once the intro is gone: it is not on screen before, and
// built earlier it would hold up and weigh on the intro.
void MainWindow::build() {
    if (client_) return;
    surfaces_.blkNotes = builtInSurface(":/pairlet/blknotes.png", qRgb(192, 192, 192));
    surfaces_.redNotes = builtInSurface(":/pairlet/rednotes.png", qRgb(255, 0, 0));
    surfaces_.allBlk = Bitmap(32, 32, 0xff000000u);
    surfaces_.work = Bitmap(32, 32, 0xff000000u);
    effects_ = std::make_unique<EffectPlayer>(surfaces_, *this, services_.pauser);

    buildControls();
    buildMenus();

    announcer_ = std::make_unique<Announcer>(client_);
    narrator_ = std::make_unique<GameNarrator>([this](const QString& s) { announcer_->say(s); }, clues_);
    // The sound first: a won game's fanfare ends before it is told and
    // before its champion is asked for.
    game_->addListener(sounds_);
    game_->addListener(*names_);
    game_->addListener(*narrator_);
    game_->addListener(*this);

    Choices& choices = services_.choices ? *services_.choices : ownChoices_;
    choices.load();
    // Off, nothing is told: the sound goes out as ever.
    if (choices.flag("sound.positions", false)) {
        sounds_.setPositions(true);
        positionsAction_->setChecked(true);
    }
}

void MainWindow::buildControls() {
    client_ = new ControlArea(this);
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);

    picture_ = new QLabel(client_);
    picture_->setGeometry(8, 56, 321, 241);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto makeCommand = [this](Command c, const QString& caption) {
        auto* b = new SSCommand(client_);
        b->setCaption(caption);
        commands_[c] = b;
        return b;
    };
    connect(makeCommand(Command::NewGame, QStringLiteral("New Game")), &SSCommand::clicked, this,
            [this] { withFocusKept([this] { game_->newGame(); }); });
    connect(makeCommand(Command::Guess, QStringLiteral("Guess?")), &SSCommand::clicked, this, [this] {
        if (!game_->inputDropped()) guess();
    });
    connect(makeCommand(Command::Goodbye, QStringLiteral("Goodbye")), &SSCommand::clicked, this, [this] {
        if (!game_->inputDropped()) goodbye();  // the ending from outside does it
    });

    for (int i = 0; i < kAllButtons; ++i) {
        auto* b = new SSCommand(client_);
        b->setGeometry(toQRect(BoardLayout::of(BoardSize::Intermediate).buttonRect(i)));
        buttons_[size_t(i)] = b;
        connect(b, &SSCommand::clicked, this, [this, i] { game_->clickButton(i); });
    }

    for (Panel p : {Panel::Clicks, Panel::Player1, Panel::Player2, Panel::Matches}) {
        auto* panel = new SSPanel(client_);
        panel->setBevels(SSPanel::Bevel::Raised, SSPanel::Bevel::Inset);
        panels_[p] = panel;
    }
    panels_[Panel::Player1]->setCaption(QStringLiteral("Player No.1"));
    panels_[Panel::Player2]->setCaption(QStringLiteral("Player No.2"));
    panels_[Panel::Player1]->setForeColour(kRed);
    keyboard_ = std::make_unique<BoardKeyboard>(
        buttons_, static_cast<ControlArea*>(client_), commands_[Command::NewGame], commands_[Command::Goodbye],
        [this]() -> const BoardLayout& { return game_->layout(); }, [this] { return game_->firstPick(); });
    names_ = std::make_unique<ScreenReaderNames>(buttons_, picture_, panels_, *game_, clues_);
    // The top buttons lie above the board in stacking order.
    for (auto& [c, b] : commands_) b->raise();
    commands_[Command::Guess]->raise();
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    newGameAction_ = file->addAction(QStringLiteral("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                                     [this] { withFocusKept([this] { game_->newGame(); }); });
    exitAction_ = file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), this, [this] {
        if (!game_->inputDropped()) exitProgram();
    });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&0ptions"));
    auto add = [this, options](MenuItem m, const QString& caption, QKeySequence key, bool checkable) {
        QAction* a = options->addAction(caption);
        a->setShortcut(key);
        a->setCheckable(checkable);
        menu_[m] = a;
        checks_[m] = false;
        connect(a, &QAction::triggered, this, [this, m] { onMenu(m); });
    };
    add(MenuItem::Lib16, QStringLiteral("Car&toons"), QKeySequence(Qt::CTRL | Qt::Key_T), true);
    add(MenuItem::Lib256, QStringLiteral("&Photographs"), QKeySequence(Qt::CTRL | Qt::Key_P), true);
    options->addSeparator();
    add(MenuItem::Beginner, QStringLiteral("&12-Buttons (4 x 3)"), QKeySequence(Qt::CTRL | Qt::Key_B), true);
    add(MenuItem::Intermediate, QStringLiteral("&48-Buttons (8 x 6)"), QKeySequence(Qt::CTRL | Qt::Key_I), true);
    options->addSeparator();
    add(MenuItem::TwoPlayer, QStringLiteral("&2-Player Competition"), QKeySequence(Qt::CTRL | Qt::Key_C), true);
    options->addSeparator();
    add(MenuItem::HighScores, QStringLiteral("High &Scores"), QKeySequence(Qt::CTRL | Qt::Key_S), false);
    resetAction_ = options->addAction(QStringLiteral("&Reset High Scores"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                                      [this] {
                                          if (!game_->inputDropped()) resetHighScores();
                                      });
    setMenuChecked(MenuItem::Beginner, true);
    options->addSeparator();
    //: 0ptions menu item: each board button's sound heard from its column's place, left to right.
    positionsAction_ = options->addAction(tr("Sound P&ositions"));
    positionsAction_->setCheckable(true);
    connect(positionsAction_, &QAction::triggered, this, [this](bool on) {
        if (game_->inputDropped()) positionsAction_->setChecked(sounds_.positions());
        else setSoundPositions(on);
    });

    // Where the game stands, without moving the focus.
    auto* review = new QAction(this);
    review->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(review);
    connect(review, &QAction::triggered, this, [this] {
        if (!game_->inputDropped()) this->review();
    });

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
    info->addAction(QStringLiteral("&About"), QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] {
        if (!game_->inputDropped()) ShowAbout(this);
    });
    info->addAction(QStringLiteral("&How to Play"), QKeySequence(Qt::Key_F1), this, [this] {
        if (!game_->inputDropped()) ShowHowToPlay(this);
    });
}

void MainWindow::onMenu(MenuItem m) {
    // Qt toggles a checkable item by itself; the rules decide its mark.
    menu_[m]->setChecked(checks_[m]);
    if (game_->inputDropped()) return;
    switch (m) {
    case MenuItem::Lib16: game_->clickLib16(); break;
    case MenuItem::Lib256: game_->clickLib256(); break;
    case MenuItem::Beginner: withFocusKept([this] { game_->clickBeginner(); }); break;
    case MenuItem::Intermediate: withFocusKept([this] { game_->clickIntermediate(); }); break;
    case MenuItem::TwoPlayer: withFocusKept([this] { game_->clickTwoPlayer(); }); break;
    case MenuItem::HighScores: highScores(); break;
    }
}

void MainWindow::withFocusKept(const std::function<void()>& change) {
    keyboard_->hold();
    change();
    keyboard_->release();
}

std::vector<std::string> MainWindow::missingDataFiles() const {
    std::vector<std::string> missing;
    for (const auto& name : BoardDataFiles())
        if (!fileExists(services_.appDir + name)) missing.push_back(name);
    return missing;
}

bool MainWindow::refuseStart(const QString& why) {
    setBusy(false);
    messages_.stop(nullptr, why, QStringLiteral("PAIRLET INFORMATION"));
    ending_.abandon();
    return false;
}

bool MainWindow::startUp() {
    setBusy(true);

    if (!champions_.load()) {
        return refuseStart(
            QStringLiteral("Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file."));
    }
    game_->useOptions(OptionsOf(champions_.settings().pictureLibrary, champions_.settings().boardSize));
    if (!services_.sharedFolder.empty() && !services_.settingsFile.empty()) {
        setBusy(false);  // no hourglass over the message
        messages_.info(nullptr,
                       QStringLiteral("The champions are kept in %1: %2 can be changed by other users.")
                           .arg(displayPath(services_.settingsFile), displayPath(services_.sharedFolder)),
                       QStringLiteral("PAIRLET INFORMATION"));
        setBusy(true);
    }
    // A save that waits long for another copy shows the hourglass meanwhile.
    champions_.setWaitNotice([this, ours = false](bool waiting) mutable {
        if (waiting && !isBusy()) ours = true;
        if (ours) setBusy(waiting);
        if (!waiting) ours = false;
    });

    auto missing = missingDataFiles();
    if (!missing.empty()) {
        QStringList names;
        for (const auto& m : missing) names << QString::fromStdString(m);
        return refuseStart(QStringLiteral("Pairlet cannot start: these files are missing from %1\n\n%2")
                               .arg(displayPath(services_.appDir), names.join(QStringLiteral(", "))));
    }

    ending_.gameStarted();
    setBusy(false);
    if (services_.showIntro) services_.showIntro(this);
    if (ending_.ended()) return false;  // ended from outside during the intro
    setBusy(true);
    build();
    game_->layOutOnePlayer();
    for (Panel p : {Panel::Player1, Panel::Player2}) {
        setPanelVisible(p, false);
        setPanelEnabled(p, false);
    }
    setCommandVisible(Command::Guess, false);
    setCommandEnabled(Command::Guess, false);
    game_->setLibraryChecks();
    // Sized and placed only now: that polishes every control and loads the
    // menu bar's fonts and icons, which would hold up the intro. The window
    // is not on screen before this.
    adjustSize();
    setFixedSize(sizeHint());
    placeModal(this);
    if (game_->boardSize() == BoardSize::Beginner) game_->hideAllButtons();
    game_->dealBoard();
    setBusy(false);
    return true;
}

WriteResult MainWindow::writeSettings() {
    const Settings& read = champions_.settings();
    return champions_.save(LibraryLine(game_->options(), read.pictureLibrary),
                           SizeLine(game_->options(), read.boardSize));
}

void MainWindow::reportWriteFailure(const WriteResult& result, const QString& failed, const QString& where) {
    // No home, no per-user file: the shipped one was played on.
    const std::string& path = champions_.path();
    const QString text = path.empty() ? failed + QStringLiteral(": there is no home folder (HOME is not set).")
                                      : QStringLiteral("%1 %2 %3:\n%4")
                                            .arg(failed, where, displayPath(path), QString::fromStdString(result.error));
    messages_.stop(this, text, QStringLiteral("PAIRLET INFORMATION"));
}

bool MainWindow::save() {
    WriteResult result = writeSettings();
    if (!result.ok && !messages_.open()) {
        reportWriteFailure(result, QStringLiteral("The champions and settings could not be saved"),
                           QStringLiteral("to"));
    }
    return result.ok;
}

void MainWindow::goodbye() {
    sounds_.goodbye();
    exitProgram();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ending_.windowClosing();
    event->accept();
}

ChampionContext MainWindow::championContext(int clicks) {
    return {champions_.table(), game_->layout().firstChampionRow, clicks, messages_, [this] { save(); },
            [this](int place, double score) {
                game_->championFiled(place, static_cast<int>(score));
                announcer_->flush();  // before the table is read out
            },
            [this] { return ending_.ended(); }};
}

void MainWindow::highScores() {
    ChampionContext ctx = championContext(0);
    ShowTopTen(this, ctx);
}

void MainWindow::won(int clicks, int lastRow) {
    QMetaObject::invokeMethod(this, [this, clicks, lastRow] { checkChampion(clicks, lastRow); }, Qt::QueuedConnection);
}

void MainWindow::checkChampion(int clicks, int lastRow) {
    if (ending_.ended()) return;
    // The win is told before the window asking for a name.
    announcer_->flush();
    ChampionContext ctx = championContext(clicks);
    CheckChampion(this, lastRow, ctx);
}

void MainWindow::resetHighScores() {
    const Settings& read = champions_.settings();
    WriteResult result = champions_.reset(LibraryLine(game_->options(), read.pictureLibrary),
                                          SizeLine(game_->options(), read.boardSize));
    if (!result.ok) {
        reportWriteFailure(result, QStringLiteral("The champions could not be reset"), QStringLiteral("in"));
        return;
    }
    game_->useOptions(OptionsOf(champions_.settings().pictureLibrary, champions_.settings().boardSize));
}

void MainWindow::guess() {
    // The clues uncovered so far, read with the text box.
    ShowGuess(
        this,
        [this](const QString& typed) {
            withFocusKept([&] { game_->guess(typed.toStdString()); });
        },
        names_->clues());
}

void MainWindow::review() {
    GameNarrator::Standing s;
    s.twoPlayer = game_->twoPlayerMode();
    s.pairs = game_->layout().pairs();
    s.clicks = game_->clicks();
    s.pairsFound = game_->matches();
    s.turn = game_->turn();
    s.matches1 = game_->matchesOf(Player::One);
    s.matches2 = game_->matchesOf(Player::Two);
    s.over = game_->over();
    if (s.twoPlayer) s.clues = clues_.readableOf(game_->pictureName(), s.matches1 + s.matches2, s.pairs);
    announcer_->say(GameNarrator::review(s));
}

void MainWindow::setSoundPositions(bool on) {
    sounds_.setPositions(on);
    positionsAction_->setChecked(on);
    announcer_->say(on
                        //: Spoken by the screen reader as the Sound Positions item is ticked.
                        ? tr("Sound positions on")
                        //: Spoken by the screen reader as the Sound Positions item is cleared.
                        : tr("Sound positions off"));
    Choices& choices = services_.choices ? *services_.choices : ownChoices_;
    if (!choices.setFlag("sound.positions", on) && !choices.path().empty()) {
        //: A message box: the sound positions choice could not be written; %1 the file, %2 why.
        messages_.stop(this,
                       tr("The sound positions could not be remembered in %1:\n%2")
                           .arg(displayPath(choices.path()), QString::fromStdString(choices.error())),
                       QStringLiteral("PAIRLET INFORMATION"));
    }
}

// ---- BoardView ----

void MainWindow::setButtonVisible(int index, bool visible) {
    SSCommand* b = buttons_[size_t(index)];
    if (!visible) keyboard_->buttonVanishing(index);
    b->setVisible(visible);
    if (visible) keyboard_->buttonShown(index);
    if (visible) b->repaintNow();
    else if (client_->isVisible()) client_->repaint(b->geometry());
}

void MainWindow::setButtonEnabled(int index, bool enabled) { buttons_[size_t(index)]->setEnabled(enabled); }

void MainWindow::setButtonGeometry(int index, const Rect& r) { buttons_[size_t(index)]->setGeometry(toQRect(r)); }

void MainWindow::setButtonFace(int index, Face face) {
    // The face is read from its icon file at each use.
    std::string file = services_.appDir + (face == Face::Up ? "rednotes.ico" : "blknotes.ico");
    buttons_[size_t(index)]->setPicture(pixmapOf(file));
    names_->faceChanged(index, face);
}

void MainWindow::setPicture(const std::string& path) {
    if (path.empty()) picture_->clear();
    else picture_->setPixmap(pixmapOf(path));
}

void MainWindow::repaintWindow() {
    if (isVisible()) repaint();
}

void MainWindow::setCommandGeometry(Command c, const Rect& r) { commands_[c]->setGeometry(toQRect(r)); }
void MainWindow::setCommandVisible(Command c, bool visible) {
    if (!visible) keyboard_->commandVanishing(commands_[c]);
    commands_[c]->setVisible(visible);
}

void MainWindow::setCommandEnabled(Command c, bool enabled) {
    if (!enabled) keyboard_->commandVanishing(commands_[c]);
    commands_[c]->setEnabled(enabled);
}
void MainWindow::setPanelGeometry(Panel p, const Rect& r) { panels_[p]->setGeometry(toQRect(r)); }
void MainWindow::setPanelVisible(Panel p, bool visible) { panels_[p]->setVisible(visible); }
void MainWindow::setPanelEnabled(Panel p, bool enabled) { panels_[p]->setEnabled(enabled); }

void MainWindow::setPanelCount(Panel p, Count what, int n) {
    const QString number = QString::number(n);
    switch (what) {
    case Count::Clicks: panels_[p]->setCaption(QStringLiteral("Clicks: ") + number); break;
    case Count::Matches: panels_[p]->setCaption(QStringLiteral("Matches: ") + number); break;
    case Count::Score: panels_[p]->setCaption(number); break;
    case Count::NewScore: panels_[p]->setCaption(number + QStringLiteral(" ")); break;
    }
}

void MainWindow::setPanelColour(Panel p, Colour c) {
    panels_[p]->setForeColour(c == Colour::Red ? kRed : windowTextColour());
    if (p == Panel::Player1 || p == Panel::Player2) names_->turnChanged();
}

void MainWindow::setMenuChecked(MenuItem m, bool checked) {
    checks_[m] = checked;
    menu_[m]->setChecked(checked);
}

void MainWindow::setMenuEnabled(MenuItem m, bool enabled) { menu_[m]->setEnabled(enabled); }
void MainWindow::startWinnerTimer() {
    winner_.start();
    names_->turnChanged();
}

void MainWindow::stopWinnerTimer() {
    winner_.stop();
    names_->turnChanged();
}

void MainWindow::setBusy(bool busy) {
    if (busy) beginBusy();
    else endBusy();
}

void MainWindow::playRevealEffect(int index, int effect, Face icon) {
    effects_->setIconOffset(game_->layout().iconOffset);
    effects_->playRevealEffect(index, effect, icon == Face::Up ? surfaces_.redNotes : surfaces_.blkNotes);
}

void MainWindow::playCoverEffect(int index, int effect) {
    effects_->setIconOffset(game_->layout().iconOffset);
    effects_->playCoverEffect(index, effect);
}

std::unique_ptr<DrawSurface> MainWindow::acquire(int index) { return buttons_[size_t(index)]->acquireSurface(); }

// ---- Screen readers ----

void MainWindow::showEvent(QShowEvent* event) {
    if (names_) names_->nameAll();
    QMainWindow::showEvent(event);
    activateWindow();  // the keyboard is here from the start, window manager or not
}

}  // namespace pairlet
