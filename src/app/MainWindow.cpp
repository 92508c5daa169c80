#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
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
    //: The main window's title: the game's name, kept as it is unless your script has no capitals.
    setWindowTitle(tr("PAIRLET"));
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
}

void MainWindow::buildControls() {
    client_ = new ControlArea(this);
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);

    picture_ = new QLabel(client_);
    picture_->setGeometry(8, 56, 321, 241);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // In a right-to-left language the menus and dialogs mirror, the board
    // and its picture do not: the grid is read by its columns from the left.
    picture_->setLayoutDirection(Qt::LeftToRight);

    auto makeCommand = [this](Command c, const QString& caption) {
        auto* b = new SSCommand(client_);
        b->setCaption(caption);
        commands_[c] = b;
        return b;
    };
    //: Top-left button, 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.
    connect(makeCommand(Command::NewGame, tr("New Game")), &SSCommand::clicked, this,
            [this] { withFocusKept([this] { game_->newGame(); }); });
    //: Middle button of a two-player game, 88x49 px, Liberation Sans bold 11 px, one line.
    connect(makeCommand(Command::Guess, tr("Guess?")), &SSCommand::clicked, this, [this] {
        if (!game_->inputDropped()) guess();
    });
    //: Top-right button: ends the game. 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.
    connect(makeCommand(Command::Goodbye, tr("Goodbye")), &SSCommand::clicked, this, [this] {
        if (!game_->inputDropped()) goodbye();  // the ending from outside does it
    });

    for (int i = 0; i < kAllButtons; ++i) {
        auto* b = new SSCommand(client_);
        b->setGeometry(toQRect(BoardLayout::of(BoardSize::Intermediate).buttonRect(i)));
        b->setLayoutDirection(Qt::LeftToRight);
        buttons_[size_t(i)] = b;
        connect(b, &SSCommand::clicked, this, [this, i] { game_->clickButton(i); });
    }

    for (Panel p : {Panel::Clicks, Panel::Player1, Panel::Player2, Panel::Matches}) {
        auto* panel = new SSPanel(client_);
        panel->setBevels(SSPanel::Bevel::Raised, SSPanel::Bevel::Inset);
        panels_[p] = panel;
    }
    //: Panel of the first player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.
    panels_[Panel::Player1]->setCaption(tr("Player No.1"));
    //: Panel of the second player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.
    panels_[Panel::Player2]->setCaption(tr("Player No.2"));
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
    //: Menu bar title; & marks the access key (Alt+letter).
    QMenu* file = menuBar()->addMenu(tr("&File"));
    //: File menu item; & marks the access key.
    newGameAction_ = file->addAction(tr("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                                     [this] { withFocusKept([this] { game_->newGame(); }); });
    //: File menu item; & marks the access key.
    exitAction_ = file->addAction(tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), this, [this] {
        if (!game_->inputDropped()) exitProgram();
    });

    //: Menu bar title, written with a zero in English (its access key is Alt+0); & marks the access key.
    QMenu* options = menuBar()->addMenu(tr("&0ptions"));
    auto add = [this, options](MenuItem m, const QString& caption, QKeySequence key, bool checkable) {
        QAction* a = options->addAction(caption);
        a->setShortcut(key);
        a->setCheckable(checkable);
        menu_[m] = a;
        checks_[m] = false;
        connect(a, &QAction::triggered, this, [this, m] { onMenu(m); });
    };
    //: Options menu item: the picture library of drawings; & marks the access key.
    add(MenuItem::Lib16, tr("Car&toons"), QKeySequence(Qt::CTRL | Qt::Key_T), true);
    //: Options menu item: the picture library of photographs; & marks the access key.
    add(MenuItem::Lib256, tr("&Photographs"), QKeySequence(Qt::CTRL | Qt::Key_P), true);
    options->addSeparator();
    //: Options menu item: the small board, 4 columns by 3 rows; & marks the access key.
    add(MenuItem::Beginner, tr("&12-Buttons (4 x 3)"), QKeySequence(Qt::CTRL | Qt::Key_B), true);
    //: Options menu item: the large board, 8 columns by 6 rows; & marks the access key.
    add(MenuItem::Intermediate, tr("&48-Buttons (8 x 6)"), QKeySequence(Qt::CTRL | Qt::Key_I), true);
    options->addSeparator();
    //: Options menu item: two players take turns; & marks the access key.
    add(MenuItem::TwoPlayer, tr("&2-Player Competition"), QKeySequence(Qt::CTRL | Qt::Key_C), true);
    options->addSeparator();
    //: Options menu item: shows the champions' table; & marks the access key.
    add(MenuItem::HighScores, tr("High &Scores"), QKeySequence(Qt::CTRL | Qt::Key_S), false);
    //: Options menu item: empties the champions' table; & marks the access key.
    resetAction_ = options->addAction(tr("&Reset High Scores"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                                      [this] {
                                          if (!game_->inputDropped()) resetHighScores();
                                      });
    setMenuChecked(MenuItem::Beginner, true);

    //: Menu bar title; & marks the access key.
    QMenu* info = menuBar()->addMenu(tr("&Info"));
    //: Info menu item; & marks the access key.
    info->addAction(tr("&About"), QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] {
        if (!game_->inputDropped()) ShowAbout(this);
    });
    //: Info menu item; & marks the access key.
    info->addAction(tr("&How to Play"), QKeySequence(Qt::Key_F1), this, [this] {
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
    //: Title of a message box.
    messages_.stop(nullptr, why, tr("PAIRLET INFORMATION"));
    ending_.abandon();
    return false;
}

bool MainWindow::startUp() {
    setBusy(true);

    if (!champions_.load()) {
        //: Message box: the settings file is missing; the file names stay as they are.
        return refuseStart(tr("Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file."));
    }
    game_->useOptions(OptionsOf(champions_.settings().pictureLibrary, champions_.settings().boardSize));
    if (!services_.sharedFolder.empty() && !services_.settingsFile.empty()) {
        setBusy(false);  // no hourglass over the message
        messages_.info(nullptr,
                       //: Message box at start-up: %1 is the champions' file, %2 the folder other users may change.
                       tr("The champions are kept in %1: %2 can be changed by other users.")
                           .arg(displayPath(services_.settingsFile), displayPath(services_.sharedFolder)),
                       //: Title of a message box.
                       tr("PAIRLET INFORMATION"));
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
        //: Message box: %1 is the data folder, %2 the missing files' names, between them the separator below.
        return refuseStart(tr("Pairlet cannot start: these files are missing from %1\n\n%2")
                               //: What stands between two file names in a list.
                               .arg(displayPath(services_.appDir), names.join(tr(", "))));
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

void MainWindow::reportWriteFailure(const WriteResult& result, const QString& failedAt, const QString& noHome) {
    // No home, no per-user file: the shipped one was played on.
    const std::string& path = champions_.path();
    // The reasons come from the file's side, marked there in "Messages".
    const QString text = path.empty() ? noHome
                                      : failedAt.arg(displayPath(path),
                                                     QCoreApplication::translate("Messages", result.error.c_str()));
    //: Title of a message box.
    messages_.stop(this, text, tr("PAIRLET INFORMATION"));
}

bool MainWindow::save() {
    WriteResult result = writeSettings();
    if (!result.ok && !messages_.open()) {
        reportWriteFailure(result,
                           //: Message box: %1 is the settings file, %2 the reason (e.g. "Permission denied").
                           tr("The champions and settings could not be saved to %1:\n%2"),
                           //: Message box: HOME is the environment variable, kept as it is.
                           tr("The champions and settings could not be saved: there is no home folder (HOME is not set)."));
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
        reportWriteFailure(result,
                           //: Message box: %1 is the settings file, %2 the reason (e.g. "Permission denied").
                           tr("The champions could not be reset in %1:\n%2"),
                           //: Message box: HOME is the environment variable, kept as it is.
                           tr("The champions could not be reset: there is no home folder (HOME is not set)."));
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
    //: Bottom-left panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.
    case Count::Clicks: panels_[p]->setCaption(tr("Clicks: %1").arg(number)); break;
    //: Bottom-right panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.
    case Count::Matches: panels_[p]->setCaption(tr("Matches: %1").arg(number)); break;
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
