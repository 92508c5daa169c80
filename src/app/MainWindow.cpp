#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>

#include <sys/stat.h>

#include <algorithm>

#include "app/PlayerLanguages.h"
#include "app/SettingsOptions.h"
#include "champions/Table.h"
#include "screens/SetChooser.h"
#include "system/Choices.h"
#include "system/Files.h"
#include "widgets/Announcer.h"
#include "widgets/Counted.h"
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
    // The suffix is in upper case by now, so "rednotes.ico" and "REDNOTES.ICO" both give ICO.
    // Another suffix, or none, passes a null format.
    const char* format = suffix == "ICO" ? "ICO" : suffix == "BMP" ? "BMP" : nullptr;
    return QPixmap::fromImage(readImage(readFileBytes(path), format));
}

// The surfaces the effects draw from are built into the program.
Bitmap builtInSurface(const char* resource, QRgb fallback) {
    QImage img = readImage(QString::fromLatin1(resource), "PNG");
    // An image that is missing or of another size is replaced by a plain square of the fallback
    // colour, so the result is 32 by 32 either way, like the black surfaces made in build.
    if (img.isNull() || img.size() != QSize(32, 32)) {
        img = QImage(32, 32, QImage::Format_ARGB32);
        img.fill(fallback);
    }
    return toBitmap(img.convertToFormat(QImage::Format_RGB32));
}

// A set's picture, any size, fitted into the picture's place without
// distortion: scaled to fit, centred, the rest in the board's colour.
QPixmap fittedPicture(const std::string& path, QSize place, const QColor& background) {
    std::string suffix = path.substr(path.rfind('.') + 1);
    for (char& c : suffix) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const char* format = suffix == "PNG" ? "PNG" : suffix == "BMP" ? "BMP" : "JPG";
    const QImage image = readImage(readFileBytes(path), format);
    if (image.isNull()) return {};
    QPixmap out(place);
    out.fill(background);
    const QImage scaled = image.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&out);
    painter.drawImage((place.width() - scaled.width()) / 2, (place.height() - scaled.height()) / 2, scaled);
    return out;
}

bool folderThere(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Each missing folder of the path, the player's alone.
void makeFolders(const std::string& path) {
    for (std::string::size_type at = path.find('/', 1); ; at = path.find('/', at + 1)) {
        mkdir(path.substr(0, at).c_str(), 0700);
        if (at == std::string::npos) break;
    }
}

// The title of the program's message boxes, in the player's language.
QString informationTitle() { return QCoreApplication::translate("pairlet::MainWindow", "PAIRLET INFORMATION"); }

}  // namespace

MainWindow::MainWindow(Services services)
    : services_(std::move(services)),
      champions_(services_.settingsFile.empty() && services_.defaultSettings.empty()
                     ? services_.appDir + "pairlet.ini"
                     : services_.settingsFile,
                 services_.defaultSettings),
      sounds_(services_.appDir, services_.sound),
      clues_(PictureClues::loadFor(services_.appDir, PlayerLanguages())),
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
    game_->useGuessLanguages(PlayerLanguages());
    winner_.setInterval(500);
    connect(&winner_, &QTimer::timeout, this, [this] { game_->winnerTick(); });
}

MainWindow::~MainWindow() {
    if (services_.clipLoader) services_.clipLoader->cancel();
}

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
            [this] { newGameAsked(); });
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
                                     [this] { newGameAsked(); });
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
    // The additions, last, behind one separator: the players' own sets and
    // where sounds are heard from.
    options->addSeparator();
    //: The last item of the 0ptions menu: opens the window that picks the set of sounds and pictures; & marks
    //: its access key (no other 0ptions item uses E).
    setAction_ = options->addAction(tr("S&et..."), this, [this] {
        if (!game_->inputDropped()) chooseSet();
    });
    //: 0ptions menu item: each board button's sound heard from its column's place, left to right.
    positionsAction_ = options->addAction(tr("Sound P&ositions"));
    positionsAction_->setCheckable(true);
    connect(positionsAction_, &QAction::triggered, this, [this](bool on) {
        if (game_->inputDropped()) positionsAction_->setChecked(sounds_.positions());
        else setSoundPositions(on);
    });
    setMenuChecked(MenuItem::Beginner, true);

    // Where the game stands, without moving the focus.
    auto* review = new QAction(this);
    review->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(review);
    connect(review, &QAction::triggered, this, [this] {
        if (!game_->inputDropped()) this->review();
    });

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
    case MenuItem::Intermediate:
        keepBoardDealable(BoardSize::Intermediate);
        withFocusKept([this] { game_->clickIntermediate(); });
        break;
    case MenuItem::TwoPlayer:
        if (!game_->twoPlayerMode()) keepBoardDealable(BoardSize::Intermediate);
        withFocusKept([this] { game_->clickTwoPlayer(); });
        break;
    case MenuItem::HighScores: highScores(); break;
    }
}

// hold and release must come in pairs: BoardKeyboard counts them and moves the focus when the last
// hold is released, so nested changes still move it once at most. Without them, each vanishing
// button could pass the focus on and have a screen reader speak every stop.
void MainWindow::withFocusKept(const std::function<void()>& change) {
    keyboard_->hold();
    change();
    keyboard_->release();
}

// Gives bare file names, without the folder, for the message in startUp; an empty list means that
// all were found.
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

    // The set named on the command line, else the one chosen last time; the
    // game's own plays until it is loaded.
    std::string wanted = services_.setArgument;
    if (wanted.empty() && services_.choices) wanted = services_.choices->value("set").value_or("");
    if (!wanted.empty() && services_.clipLoader) {
        SoundSet set;
        QString why;
        if (ResolveSet(listSets(), wanted, set, why)) loadSet(std::move(set));
        else messages_.info(this, why, informationTitle());
    }
    return true;
}

WriteResult MainWindow::writeSettings() {
    const Settings& read = champions_.settings();
    return champions_.save(LibraryLine(game_->options(), read.pictureLibrary),
                           SizeLine(game_->options(), read.boardSize));
}

void MainWindow::reportWriteFailure(const WriteResult& result, const QString& failedAt, const QString& noHome,
                                    const ChampionsFile* file) {
    // No home, no per-user file: the shipped one was played on.
    const std::string& path = (file ? *file : champions_).path();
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
    // Also reached when the ending itself closes the window. ended() is true by then, so
    // windowClosing returns at once and the settings are not saved twice. The close is accepted
    // even if the save failed.
    ending_.windowClosing();
    event->accept();
}

ChampionContext MainWindow::championContext(int clicks) {
    return {currentChampions().table(), game_->layout().firstChampionRow, clicks, messages_, [this] { saveChampions(); },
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
    if (setChampions_) {
        const Settings& read = champions_.settings();
        WriteResult result = setChampions_->reset(LibraryLine(game_->options(), read.pictureLibrary),
                                                  SizeLine(game_->options(), read.boardSize));
        if (!result.ok)
            //: A message; %1 is the file of the set's champions, %2 why it could not be written.
            reportWriteFailure(result, tr("The set's champions could not be reset in %1:\n%2"),
                               tr("The set's champions could not be reset: there is no home folder."),
                               setChampions_.get());
        return;
    }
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
                       informationTitle());
    }
}

// ---- BoardView ----

void MainWindow::setButtonVisible(int index, bool visible) {
    SSCommand* b = buttons_[size_t(index)];
    // Told before hiding, because Qt moves the focus of a hidden widget along the Tab chain by
    // itself. buttonShown comes after showing for the opposite reason: it may give this button the
    // focus, which a hidden one cannot take.
    if (!visible) keyboard_->buttonVanishing(index);
    b->setVisible(visible);
    if (visible) keyboard_->buttonShown(index);
    // Painted at once rather than at the next turn of the event loop, so each step of a deal or
    // match is seen. A hidden button cannot paint itself, so client_ repaints the place it leaves.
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
    if (path.empty()) {
        picture_->clear();
    } else if (set_ && path.rfind(set_->folder + "/", 0) == 0) {
        const QPixmap fitted = fittedPicture(path, picture_->size(), client_->palette().color(QPalette::Window));
        if (fitted.isNull()) {
            picture_->clear();
            const QString file = displayPath(path);
            // Said once the deal is over: no window opens inside the game's call.
            QMetaObject::invokeMethod(
                this,
                [this, file] {
                    //: A message; %1 is the picture's file.
                    messages_.info(this, tr("The picture %1 cannot be read: the board has no picture.").arg(file),
                                   informationTitle());
                },
                Qt::QueuedConnection);
        } else {
            picture_->setPixmap(fitted);
        }
    } else {
        picture_->setPixmap(pixmapOf(path));
    }
}

void MainWindow::repaintWindow() {
    // repaint draws immediately, which has no use before the window is on screen, as during the
    // first layout in startUp.
    if (isVisible()) repaint();
}

void MainWindow::setCommandGeometry(Command c, const Rect& r) { commands_[c]->setGeometry(toQRect(r)); }
void MainWindow::setCommandVisible(Command c, bool visible) {
    // Must come before the change, here and in setCommandEnabled: Qt takes the focus from a hidden
    // or disabled widget and gives it to the next in the Tab chain, which may be Goodbye.
    // commandVanishing sends it to the board or to New Game instead.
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
    // The colour of a player's panel is a sign for the eye alone, so names_ is told to bring the
    // spoken names up to date.
    if (p == Panel::Player1 || p == Panel::Player2) names_->turnChanged();
}

void MainWindow::setMenuChecked(MenuItem m, bool checked) {
    // Both must change together: a mark set on the item alone would be undone the next time it is
    // chosen, when onMenu restores it from checks_.
    checks_[m] = checked;
    menu_[m]->setChecked(checked);
}

void MainWindow::setMenuEnabled(MenuItem m, bool enabled) { menu_[m]->setEnabled(enabled); }
void MainWindow::startWinnerTimer() {
    // Starting a timer that already runs begins its 500 ms again.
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

// Lets effects_, which was given this window in build, draw straight on a button. The caller owns
// the surface and gives it up by destroying it.
std::unique_ptr<DrawSurface> MainWindow::acquire(int index) { return buttons_[size_t(index)]->acquireSurface(); }

// ---- The players' sets ----

std::vector<SoundSet> MainWindow::listSets() const { return ListSets(SetPlaces(services_.appDir, services_.userDataDir)); }

bool MainWindow::saveChampions() {
    if (!setChampions_) return save();
    const Settings& read = champions_.settings();
    WriteResult result =
        setChampions_->save(LibraryLine(game_->options(), read.pictureLibrary), SizeLine(game_->options(), read.boardSize));
    if (!result.ok && !messages_.open())
        //: A message; %1 is the file of the set's champions, %2 why it could not be written.
        reportWriteFailure(result, tr("The set's champions could not be saved to %1:\n%2"),
                           tr("The set's champions could not be saved: there is no home folder."),
                           setChampions_.get());
    return result.ok;
}

void MainWindow::newGameAsked() {
    if (set_ && !folderThere(set_->folder)) {
        //: A message; %1 is the set's name and %2 its folder.
        playOwnSet(tr("The folder of the set %1 is gone (%2): the game's own set is played again.")
                       .arg(QString::fromStdString(set_->name(PlayerLanguage())), displayPath(set_->folder)));
        return;  // playOwnSet dealt
    }
    withFocusKept([this] { game_->newGame(); });
}

void MainWindow::keepBoardDealable(BoardSize size) {
    const int buttons = BoardLayout::of(size).buttons;
    if (!set_ || static_cast<int>(setClips_.size()) >= buttons / 2) return;
    const QString name = QString::fromStdString(set_->name(PlayerLanguage()));
    //: Follows the message that a set has too few sounds for the board chosen.
    messages_.info(this,
                   TooFewSounds(name, static_cast<int>(setClips_.size()), buttons) + QStringLiteral(" ") +
                       tr("The game's own set is played again."),
                   informationTitle());
    dropSet();
}

void MainWindow::dropSet() {
    ++loadTicket_;
    if (services_.clipLoader) services_.clipLoader->cancel();
    hideProgress();
    set_.reset();
    setClips_.clear();
    setChampions_.reset();
    sounds_.useClips({});
    game_->useDealSource(DealSource{});
    if (services_.choices) services_.choices->set("set", "");
}

void MainWindow::playOwnSet(const QString& why) {
    if (!why.isEmpty()) messages_.info(this, why, informationTitle());
    dropSet();
    withFocusKept([this] { game_->newGame(); });
}

void MainWindow::chooseSet() {
    const std::string language = PlayerLanguage();
    const std::vector<SoundSet> sets = listSets();
    std::vector<SetChoiceRow> rows;
    //: The first row of the set window: the game's own sounds and pictures.
    rows.push_back({tr("The game's own set"), tr("24 sounds, 24 pictures. Boards: 12 and 48 buttons.")});
    int current = 0;
    for (const SoundSet& s : sets) {
        if (set_ && s.folder == set_->folder) current = static_cast<int>(rows.size());
        rows.push_back({QString::fromStdString(s.name(language)), SetDetail(s)});
    }
    // A set played from a folder of its own (the command line) is listed too.
    std::vector<SoundSet> all = sets;
    if (set_ && current == 0) {
        current = static_cast<int>(rows.size());
        rows.push_back({QString::fromStdString(set_->name(language)), SetDetail(*set_)});
        all.push_back(*set_);
    }
    const int row = ChooseSet(this, rows, current);
    if (row < 0 || row == current || ending_.ended()) return;
    if (row == 0) {
        playOwnSet({});
        return;
    }
    SoundSet chosen = all[static_cast<size_t>(row - 1)];
    if (!folderThere(chosen.folder)) {
        //: A message; %1 is the set's folder.
        messages_.info(this, tr("The set's folder %1 is gone.").arg(displayPath(chosen.folder)), informationTitle());
        return;
    }
    if (!services_.clipLoader) return;
    loadSet(std::move(chosen));
}

void MainWindow::loadSet(SoundSet set) {
    const int buttons = game_->layout().buttons;
    const QString name = QString::fromStdString(set.name(PlayerLanguage()));
    if (static_cast<int>(set.sounds.size()) < buttons / 2) {
        messages_.info(this, TooFewSounds(name, static_cast<int>(set.sounds.size()), buttons), informationTitle());
        return;
    }
    std::vector<std::string> paths;
    for (size_t i = 0; i < set.sounds.size(); ++i) paths.push_back(set.soundPath(i));
    const int ticket = ++loadTicket_;
    if (!progress_) {
        progress_ = new QProgressDialog(this);
        progress_->setObjectName(QStringLiteral("SetProgress"));
        progress_->setWindowModality(Qt::NonModal);
        progress_->setMinimumDuration(500);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        connect(progress_, &QProgressDialog::canceled, this, [this] {
            ++loadTicket_;
            if (services_.clipLoader) services_.clipLoader->cancel();
        });
    }
    //: The progress window while a set's sounds are read; %1 is the set's name.
    progress_->setLabelText(tr("Loading the set %1...").arg(name));
    //: The progress window's button that stops loading a set; the game's set so far stays.
    progress_->setCancelButtonText(tr("Cancel"));
    progress_->setRange(0, static_cast<int>(paths.size()));
    progress_->setValue(0);
    auto pending = std::make_shared<SoundSet>(std::move(set));
    // The answers come on the loader's thread and are posted to the main
    // one, where the window may be gone by then.
    const QPointer<MainWindow> self(this);
    services_.clipLoader->load(
        std::move(paths),
        [self, ticket](int done, int total) {
            QMetaObject::invokeMethod(
                qApp,
                [self, ticket, done, total] {
                    MainWindow* w = self.data();
                    if (!w || ticket != w->loadTicket_ || !w->progress_) return;
                    QProgressDialog* progress_ = w->progress_;
                    progress_->setMaximum(total);
                    progress_->setValue(done);
                },
                Qt::QueuedConnection);
        },
        [self, ticket, pending](std::vector<LoadedClip> clips) {
            QMetaObject::invokeMethod(
                qApp,
                [self, ticket, pending, clips = std::move(clips)] {
                    MainWindow* w = self.data();
                    if (w && ticket == w->loadTicket_) w->setLoaded(*pending, clips);
                },
                Qt::QueuedConnection);
        });
}

// Hidden for good: a progress window shows itself once its minimum
// duration has passed since setValue(0), hidden or not, unless reset; a set
// loaded sooner would leave it standing over the board, taking its clicks.
void MainWindow::hideProgress() {
    if (!progress_) return;
    progress_->reset();
    progress_->hide();
}

void MainWindow::setLoaded(const SoundSet& set, const std::vector<LoadedClip>& loaded) {
    hideProgress();
    const QString name = QString::fromStdString(set.name(PlayerLanguage()));
    QStringList problems;
    for (const SetProblem& p : set.problems) problems << SetProblemText(p);
    for (const LoadedClip& c : loaded)
        if (!c.error.empty()) problems << QString::fromStdString(c.file + ": " + c.error);
    const std::vector<std::string> keys = DistinctSoundKeys(loaded);
    const int buttons = game_->layout().buttons;
    if (static_cast<int>(keys.size()) < buttons / 2) {
        // Refused: the set played before stays.
        tellSetProblems(name, problems);
        messages_.info(this, TooFewSounds(name, static_cast<int>(keys.size()), buttons), informationTitle());
        return;
    }
    set_ = set;
    setClips_ = keys;
    DealSource source;
    source.sounds = static_cast<int>(keys.size());
    const std::string language = PlayerLanguage();
    for (size_t i = 0; i < set.pictures.size(); ++i) {
        source.pictures.push_back(set.picturePath(i));
        source.answers.push_back(set.answers(set.pictures[i], language));
        clues_.set(set.picturePath(i), set.clues(set.pictures[i], language));
    }
    // The set's own ten best per board, in a file of its own; a new set
    // starts from the game's starting table.
    const std::string championsPath = SetChampionsFile(services_.userDataDir, set);
    setChampions_ = std::make_unique<ChampionsFile>(championsPath);
    if (!setChampions_->load()) {
        setChampions_->table() = StartingTable();
        const Settings& read = champions_.settings();
        if (!championsPath.empty() && !fileExists(championsPath)) {
            // The player's folder may not be there yet (a portable copy keeps its settings beside it).
            makeFolders(services_.userDataDir + "champions");
            setChampions_->reset(LibraryLine(game_->options(), read.pictureLibrary),
                                 SizeLine(game_->options(), read.boardSize));
        } else if (!championsPath.empty()) {
            // Never replaced: kept for this run only.
            setChampions_ = std::make_unique<ChampionsFile>(std::string());
            setChampions_->table() = StartingTable();
            //: A line of the list of a set's problems; %1 is the file of the set's champions.
            problems << tr("%1: cannot be read; this set's champions are not kept").arg(displayPath(championsPath));
        }
    }
    sounds_.useClips(keys);
    game_->useDealSource(std::move(source));
    if (services_.choices) services_.choices->set("set", set.folder);
    withFocusKept([this] { game_->newGame(); });
    //: Said by the screen reader once a chosen set is loaded and dealt; %1 is the set's name, %n its number
    //: of different sounds.
    announcer_->say(Counted("MainWindow", QT_TRANSLATE_N_NOOP("MainWindow", "Set %1: %n sounds, ready."),
                            "Set %1: 1 sound, ready.", static_cast<int>(keys.size()))
                        .arg(name));
    if (!problems.isEmpty()) announcer_->flush();  // before the message waits for the player
    tellSetProblems(name, problems);
}

void MainWindow::tellSetProblems(const QString& name, const QStringList& problems) {
    if (problems.isEmpty()) return;
    QStringList lines = problems.mid(0, 12);
    if (problems.size() > 12) {
        //: The last line of the list of a set's problems; %n is how many more there are.
        lines << Counted("MainWindow", QT_TRANSLATE_N_NOOP("MainWindow", "and %n more"), "and 1 more",
                         static_cast<int>(problems.size() - 12));
    }
    //: A message; %1 is the set's name, then one line a file left out and why.
    messages_.info(this, tr("Some of the set %1 was left out:\n\n%2").arg(name, lines.join(QStringLiteral("\n"))),
                   informationTitle());
}

// ---- Screen readers ----

void MainWindow::showEvent(QShowEvent* event) {
    // names_ is null until build has run. Naming comes before the base class handles the event, so
    // the controls have their names when the window appears.
    if (names_) names_->nameAll();
    QMainWindow::showEvent(event);
    activateWindow();  // the keyboard is here from the start, window manager or not
}

}  // namespace pairlet
