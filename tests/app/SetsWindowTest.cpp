// The players' sets in the real main window, over a temporary data folder,
// with the sounds "loaded" by a fake.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QTimer>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/AppFixture.h"
#include "app/Sets.h"
#include "champions/SettingsText.h"
#include "screens/ChampionDialogs.h"
#include "screens/SetChooser.h"
#include "support/FakeClipLoader.h"
#include "support/ModalDriver.h"
#include "system/Choices.h"
#include "widgets/Accessibility.h"

namespace pairlet {
namespace {

using test::Folder;

// The window with a player's folder (sets, choices, champions) beside the
// data folder; the set named on its command line, if any.
struct SetApp {
    // Declared before folder, which is built from its address. It also stays as the untouched copy
    // of the settings that tests compare pairlet.ini with at their end.
    QByteArray ini;
    Folder folder;
    QTemporaryDir user;
    test::FakeSound sound;
    test::ScriptedRandom random{{}, 0.37f};
    test::NoPause pauser;
    FakeMessages messages;
    test::FakeClipLoader loader;
    std::unique_ptr<Choices> choices;
    // Declared last so that it is destroyed first: the window is handed references or pointers to
    // the folder's path, sound, random, pauser, messages, choices and loader, and all of them must
    // outlive it.
    std::unique_ptr<MainWindowPeer> window;

    explicit SetApp(const char* size = "beginner") : SetApp(test::defaultIni(size)) {}
    // The settings are moved into the member before folder takes its address; pointing folder at
    // the parameter instead would leave it an emptied string that dies with the constructor.
    explicit SetApp(QByteArray settings) : ini(std::move(settings)), folder(&ini) {
        // Many windows come and go in one test program. Without this, closing the last of them
        // would make Qt quit the application the following tests still use.
        QApplication::setQuitOnLastWindowClosed(false);
        // The path is fixed here, while userFolder is still "/". A test that changes userFolder
        // afterwards moves the folder given to the window, but choices.ini stays directly in the
        // temporary folder.
        choices = std::make_unique<Choices>(userDir() + "choices.ini");
    }
    // It has to begin with '/' as well, because it is appended straight to the temporary folder's
    // path.
    std::string userFolder = "/";  // below the temporary folder, ending in '/'
    std::string userDir() const { return user.path().toStdString() + userFolder; }
    // A set in the player's sets folder with these files.
    std::string makeSet(const std::string& name, const std::vector<std::string>& files, const std::string& ini = {}) {
        const std::filesystem::path dir = userDir() + "sets/" + name;
        // An existing folder is no error, so a second call with the same name adds files to the
        // set made by the first.
        std::filesystem::create_directories(dir);
        for (const auto& f : files) {
            // The length test keeps size() - 4 from wrapping round for names shorter than four
            // characters, where substr would throw.
            if (f.size() > 4 && f.substr(f.size() - 4) == ".png") {
                // Twice as wide as high, unlike the picture's place in the window, so a picture
                // stretched to fill that place can be told from one that is fitted.
                QImage img(64, 32, QImage::Format_RGB32);
                img.fill(Qt::red);
                img.save(QString::fromStdString((dir / f).string()), "PNG");
            } else {
                // A single letter stands in for the sound: the fake loader answers for these
                // files, so they need to exist but not to be playable.
                std::ofstream((dir / f).string()) << "x";
            }
        }
        // With no text no set.ini is written, and one from an earlier call is left as it is.
        if (!ini.empty()) std::ofstream((dir / "set.ini").string()) << ini;
        return dir.string();
    }
    // Starts the window on the choices and loader as they stand now. Whatever a test wants
    // different, such as loader.hold, loader.errors, userFolder or another Choices object, has to
    // be set before this call, because the window gets plain pointers and may begin loading in
    // startUp().
    bool start(const std::string& setArgument = {}) {
        choices->load();
        window = std::make_unique<MainWindowPeer>(Services{folder.appDir(), sound, random, pauser, messages, {}, [] {},
                                                           {}, {}, {}, nullptr, userDir(), setArgument, choices.get(),
                                                           &loader});
        const bool ok = window->startUp();
        window->show();
        return ok;
    }
    // The loader's answer reaches the window through its event loop.
    void settle() {
        // Delivers the calls queued for the application object at once, without running the whole
        // event loop, so timers and input do not interfere. Windows queued as a result are run
        // after it, hence the order of the two lines.
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        test::RunQueuedWindows(window.get());
    }
    // Clicks each button once in index order and returns the distinct names played with flags 1.
    // This plays the current game on, so a test calls it after its checks of the fresh board.
    std::set<std::string> soundsOfBoard() {
        // Sounds from the start of the program would otherwise be counted as the board's.
        sound.played.clear();
        for (int i = 0; i < window->game().layout().buttons; ++i) window->game().clickButton(i);
        std::set<std::string> heard;
        for (auto& [path, flags] : sound.played)
            if (flags == 1) heard.insert(path);
        return heard;
    }
};

std::vector<std::string> files(int n, const std::string& ext = ".wav") {
    std::vector<std::string> v;
    // Numbering from 10 keeps two digits up to 90 files, so sorting by name is also sorting by
    // number and s10 comes first, as the tests of the load order expect. files(8) gives s10.wav to
    // s17.wav.
    for (int i = 0; i < n; ++i) v.push_back("s" + std::to_string(10 + i) + ext);
    return v;
}

// Follows one set through its whole life: named by argument, held in loading, dealt, remembered,
// then started again by a second window that is given no argument.
TEST(SetWindow, TheCommandLinesSetIsDealtOnceLoadedAndRemembered) {
    SetApp app;
    const std::string dir = app.makeSet("animals", files(8));
    // Held before the start, so the state between the request and the answer can be examined until
    // finish() lets the answer go.
    app.loader.hold = true;
    ASSERT_TRUE(app.start("animals"));
    // Until loaded, the game's own set plays.
    EXPECT_EQ(app.window->game().dealSource(), DealSource{});
    // One request for the whole set, not one per file. It is an ASSERT because the next lines
    // index into it.
    ASSERT_EQ(app.loader.loads.size(), 1u);
    EXPECT_EQ(app.loader.loads[0].size(), 8u);
    EXPECT_EQ(app.loader.loads[0][0], dir + "/s10.wav");
    // The loading shows its progress, and the window keeps answering meanwhile.
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    auto* progress = app.window->findChild<QProgressDialog*>("SetProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->maximum(), 8);
    // The count is full although the answer is still held. A QProgressDialog with auto-reset on
    // would fall back to -1 on reaching its maximum, so 8 also shows that the dialog does not
    // reset itself before the set arrives.
    EXPECT_EQ(progress->value(), 8);
    EXPECT_TRUE(progress->labelText().contains("animals"));
    // A new game asked for during the loading must be dealt from the game's own set, not from a
    // set whose sounds have not arrived.
    app.window->newGameAction()->trigger();
    EXPECT_EQ(app.window->game().dealSource(), DealSource{});
    app.loader.finish();
    app.settle();
    EXPECT_EQ(app.window->game().dealSource().sounds, 8);
    // rfind with position 0 can match at the start alone, so this is a test of the prefix. The
    // set's sounds are played by the loader's keys, whereas the game's own are played by paths in
    // the data folder.
    for (const std::string& heard : app.soundsOfBoard()) EXPECT_EQ(heard.rfind("key:s", 0), 0u) << heard;
    EXPECT_TRUE(app.messages.shown.empty());
    // The folder is remembered, not the name "animals" given as the argument, so the set can be
    // found again from anywhere.
    EXPECT_EQ(app.choices->value("set").value_or(""), dir);
    EXPECT_EQ(app.folder.read("pairlet.ini"), app.ini);
    // The set's champions file is there from its first game, with the starting table.
    ASSERT_TRUE(std::filesystem::exists(app.userDir() + "champions"));
    // A default-constructed iterator is the end, so the distance is the number of entries. Opening
    // a folder that does not exist would throw, which is why its existence is asserted first.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.userDir() + "champions"), {}), 1);

    // The next start plays it again, by the remembered folder.
    SetApp next;
    next.user.setAutoRemove(false);
    // The second window reads the first one's choices but has a temporary folder of its own with
    // no sets in it, so the set can be reached through the remembered path alone. Replaced before
    // start(), which loads the choices and passes their pointer on.
    next.choices = std::make_unique<Choices>(app.userDir() + "choices.ini");
    next.loader.hold = false;
    ASSERT_TRUE(next.start());
    next.settle();
    ASSERT_EQ(next.loader.loads.size(), 1u);
    EXPECT_EQ(next.loader.loads[0][0], dir + "/s10.wav");
    EXPECT_EQ(next.window->game().dealSource().sounds, 8);
}

// A progress window shows itself once its minimum duration has passed since
// it was started, hidden or not: a set loaded sooner must leave nothing
// that would put it over the board later, where it takes the board's clicks.
TEST(SetWindow, ASetLoadedSoonerThanItsProgressShowsLeavesNoProgressWindowBehind) {
    // Both orders matter: an answer that is there when the window first settles, and one that
    // arrives after the window has already settled once with the loading still open.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "answered later" : "answered at once");
        SetApp app;
        app.makeSet("animals", files(8));
        app.loader.hold = held;
        ASSERT_TRUE(app.start("animals"));
        // For the held case this runs the events of the loading itself; the answer is then
        // released and needs the second settle() to arrive.
        app.settle();
        if (held) app.loader.finish();
        app.settle();
        ASSERT_EQ(app.window->game().dealSource().sounds, 8);
        auto* progress = app.window->findChild<QProgressDialog*>("SetProgress");
        ASSERT_NE(progress, nullptr);
        EXPECT_FALSE(progress->isVisible());
        // The dialog counts its minimum duration with a child QTimer. Being hidden is not enough:
        // a timer still running would show the dialog when it fires.
        for (const QTimer* timer : progress->findChildren<QTimer*>()) EXPECT_FALSE(timer->isActive());
    }
}

// Bad sets: a clear message each, the game's own set played on.
TEST(SetWindow, BadSetsSaySoAndTheGamesOwnPlaysOn) {
    // One bad set and what the player is told. errors and keys go to the fake loader by file name;
    // two files with the same key count as one sound.
    struct Case {
        const char* what;
        std::string argument;
        std::vector<std::string> files;
        std::map<std::string, std::string> errors, keys;
        std::vector<QString> messages;  // expected in each message, in order
    };
    // A board needs half as many different sounds as it has buttons, so 12 buttons need 6. Five
    // files fall short by themselves; six files where s10 and s11 share the key "k" leave 5
    // different sounds; six files with one refused also leave 5, and there the refusal has a
    // message of its own before the one about the count.
    const std::vector<Case> cases = {
        {"no such set", "nothing", {}, {}, {}, {"There is no set named nothing"}},
        {"too few files", "few", files(5), {}, {}, {"The set few has 5 different sounds: a board of 12 buttons needs 6."}},
        {"too few distinct", "same", files(6), {}, {{"s10.wav", "k"}, {"s11.wav", "k"}}, {"has 5 different sounds"}},
        {"refused files",
         "broken",
         files(6),
         {{"s10.wav", "it claims to last 3 hours"}},
         {},
         {"s10.wav: it claims to last 3 hours", "has 5 different sounds: a board of 12 buttons needs 6."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetApp app;
        // The first case has no files and so gets no folder, which makes its name one that cannot
        // be found.
        if (!c.files.empty()) app.makeSet(c.argument, c.files);
        app.loader.errors = c.errors;
        app.loader.keys = c.keys;
        // A bad set is no reason to fail the start: startUp() still succeeds and the window opens.
        ASSERT_TRUE(app.start(c.argument));
        app.settle();
        EXPECT_EQ(app.window->game().dealSource(), DealSource{});
        // Equal numbers, so an extra message fails too. The ASSERT also keeps the indexing below
        // within the list.
        ASSERT_EQ(app.messages.shown.size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(app.messages.shown[i].text.contains(c.messages[i])) << app.messages.shown[i].text.toStdString();
        // The game's own sounds are played by paths that begin with the data folder.
        for (const std::string& heard : app.soundsOfBoard()) EXPECT_EQ(heard.rfind(app.folder.appDir(), 0), 0u);
        EXPECT_EQ(app.folder.read("pairlet.ini"), app.ini);
    }
}

// The set is loaded and being played when its folder goes. The loss is noticed at the next new
// game, which falls back to the game's own set and clears the remembered choice, so the next start
// does not look for the folder again.
TEST(SetWindow, ASetFolderThatVanishesReturnsToTheGamesOwnAndSaysSo) {
    SetApp app;
    const std::string dir = app.makeSet("gone", files(6));
    // The argument here is the folder's path; the other tests give a name.
    ASSERT_TRUE(app.start(dir));
    app.settle();
    ASSERT_EQ(app.window->game().dealSource().sounds, 6);
    std::filesystem::remove_all(dir);
    app.window->newGameAction()->trigger();
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.contains("The folder of the set gone is gone"));
    EXPECT_EQ(app.window->game().dealSource(), DealSource{});
    // The fallback "?" tells a choice that was stored as empty from one that is not there at all;
    // the empty one is expected.
    EXPECT_EQ(app.choices->value("set").value_or("?"), "");
}

// Ten sounds cover the 6 pairs of the 12-button board but not the 24 pairs of the 48-button one.
// The bigger board is dealt all the same, from the game's own set.
TEST(SetWindow, ASetOfTwelveOnlySaysSoWhenTheBigBoardIsChosen) {
    SetApp app;
    app.makeSet("small", files(10));
    ASSERT_TRUE(app.start("small"));
    app.settle();
    ASSERT_EQ(app.window->game().dealSource().sounds, 10);
    app.window->action(MenuItem::Intermediate)->trigger();
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.contains("a board of 48 buttons needs 24"));
    EXPECT_EQ(app.window->game().dealSource(), DealSource{});
    EXPECT_EQ(app.window->game().board().size(), 48u);
}

// The set's pictures are fitted into the picture's place, centred, in the
// board's colour around; its answers judge the guess.
TEST(SetWindow, ASetsPicturesAreFittedWithoutDistortion) {
    SetApp app;
    app.makeSet("pics", files(6, ".ogg"), "[set]\nname=Bilder\n[picture wide.png]\nanswer=RED\nclue=a colour\n");
    // Adds the picture to the same folder. No set.ini text is passed, so the one just written,
    // with its section for wide.png, stays.
    app.makeSet("pics", {"wide.png"});
    // Found by the name in set.ini, although the folder is called pics.
    ASSERT_TRUE(app.start("Bilder"));
    app.settle();
    // Taken from the label's pixmap, not from the screen, so the buttons that still cover the
    // picture do not matter.
    const QImage shown = app.window->picture()->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(321, 241));
    // 64x32 fitted into 321x241: 321 wide, 160 high, centred.
    EXPECT_EQ(QColor(shown.pixel(160, 120)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(2, 120)), QColor(Qt::red));
    // The picture takes 160 of 241 rows, which leaves about 40 above and 40 below; rows 10 and 230
    // lie well inside these bands. Red at column 2 above shows that the full width is used.
    EXPECT_NE(QColor(shown.pixel(160, 10)), QColor(Qt::red));
    EXPECT_NE(QColor(shown.pixel(160, 230)), QColor(Qt::red));
    // Its clue is read once enough of it is uncovered.
    EXPECT_FALSE(app.window->screenReaderNames().clues().contains("a colour"));
    // Both buttons of a pair are clicked one after the other, so each pair is matched and the
    // whole picture is uncovered.
    for (auto& idx : test::PairsOnBoard(app.window->game().board()))
        for (int i : idx) app.window->game().clickButton(i);
    EXPECT_TRUE(app.window->screenReaderNames().clues().contains("a colour"));
}

// The player's own table is out of reach (3 clicks everywhere); the set's
// starts from the game's starting table.
TEST(SetWindow, AWholeGameWithASetFilesItsChampionInTheSetsOwnFile) {
    ChampionsTable unbeatable;
    // Twelve buttons take at least 12 clicks, so no result can enter a table full of threes. If
    // the window judged the game by this table, no name would be asked for.
    for (Champion& c : unbeatable) c = {"Zed", 3};
    SetApp app(QByteArray::fromStdString(FormatSettings({"lib256", "beginner", unbeatable})));
    const std::string dir = app.makeSet("animals", files(6));
    ASSERT_TRUE(app.start("animals"));
    app.settle();
    bool named = false, tableShown = false;
    // One function for each dialog, in the order they open: the name first, then the table. The
    // driver is set up before the clicks because a modal dialog holds up the test until something
    // closes it.
    test::ModalDriver driver({[&](QDialog* modal) {
                                  auto* champ = qobject_cast<ChampDialog*>(modal);
                                  // An ASSERT inside a lambda leaves the lambda alone, not the
                                  // test. The two flags are therefore checked again after the
                                  // game.
                                  ASSERT_NE(champ, nullptr) << modal->objectName().toStdString();
                                  named = true;
                                  champ->nameBox()->setText("Ada");
                                  champ->okButton()->click();
                              },
                              [&](QDialog* modal) {
                                  auto* table = qobject_cast<TopTenDialog*>(modal);
                                  ASSERT_NE(table, nullptr);
                                  tableShown = table->nameLabel(0)->text() == "Ada";
                                  table->okButton()->click();
                              }});
    // Real mouse clicks on the buttons, pair by pair: 6 pairs make 12 clicks, the fewest possible,
    // and that is the number looked for in the file.
    for (auto& idx : test::PairsOnBoard(app.window->game().board()))
        for (int i : idx) QTest::mouseClick(app.window->boardButton(i), Qt::LeftButton);
    test::RunQueuedWindows(app.window.get());
    EXPECT_TRUE(named && tableShown);
    const auto champions = std::filesystem::directory_iterator(app.userDir() + "champions");
    std::vector<std::string> names;
    for (const auto& e : champions) names.push_back(e.path().string());
    ASSERT_EQ(names.size(), 1u);
    std::ifstream in(names[0]);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The line breaks on both sides make this a whole line of the file, so a longer name ending in
    // Ada or a count such as 120 does not pass.
    EXPECT_NE(text.find("\r\nAda,12\r\n"), std::string::npos) << text;
    // The settings are compared after the exit, so anything written on the way out is covered as
    // well.
    app.window->exitAction()->trigger();
    EXPECT_EQ(app.folder.read("pairlet.ini"), app.ini);  // the game's own table as it was
}

// A shipped set played by a player whose own folder is not there yet (a
// portable copy keeps its settings beside it): the folders are made.
TEST(SetWindow, AShippedSetsChampionsFileIsMadeWithTheFoldersItNeeds) {
    SetApp app;
    // Set before start(), which passes it to the window. None of these three folders exists yet.
    app.userFolder = "/not/yet/pairlet/";
    // Shipped sets lie in the sets folder beside the game's data, not in the player's folder.
    const std::string shipped = app.folder.appDir() + "sets/birds";
    std::filesystem::create_directories(shipped);
    for (const auto& f : files(6)) std::ofstream(shipped + "/" + f) << "x";
    ASSERT_TRUE(app.start("birds"));
    app.settle();
    EXPECT_EQ(app.window->game().dealSource().sounds, 6);
    ASSERT_TRUE(std::filesystem::exists(app.userDir() + "champions"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.userDir() + "champions"), {}), 1);
    // Masking with perms::all keeps the nine read, write and execute bits and drops the special
    // ones. What is left must be exactly the owner's three: group and others get nothing in the
    // player's folder.
    EXPECT_EQ(std::filesystem::status(app.userDir()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

// The set window: the game's own first, then each set; a list of items for
// the screen reader; arrows and Enter choose, Esc keeps the set played.
TEST(SetWindow, TheSetWindowIsAListChosenByKeys) {
    SetApp app;
    // Three sounds are too few for any board, yet the set is listed, which puts Letters in row 2
    // after the game's own and this one.
    app.makeSet("a-few", files(3));
    app.makeSet("letters", files(26), "[set]\nname=Letters\n");
    ASSERT_TRUE(app.start());
    int rows = 0;
    QString second;
    // The window is opened twice. The first time its contents and accessible names are read and
    // Esc leaves it; the second time the keys choose a set.
    test::ModalDriver driver({[&](QDialog* modal) {
                                  auto* list = modal->findChild<QListWidget*>();
                                  ASSERT_NE(list, nullptr);
                                  rows = list->count();
                                  second = list->item(2)->text();
                                  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
                                  ASSERT_NE(a, nullptr);
                                  EXPECT_EQ(a->role(), QAccessible::List);
                                  EXPECT_EQ(a->text(QAccessible::Name), "Sets");
                                  // Asserted because child(2) is asked for below.
                                  ASSERT_GE(a->childCount(), 3);
                                  EXPECT_EQ(a->child(0)->role(), QAccessible::ListItem);
                                  EXPECT_EQ(a->child(2)->text(QAccessible::Name), "Letters");
                                  QTest::keyClick(list, Qt::Key_Escape);
                              },
                              [&](QDialog* modal) {
                                  auto* list = modal->findChild<QListWidget*>();
                                  ASSERT_NE(list, nullptr);
                                  // The game's own set is still the one played after Esc, so the
                                  // list opens on row 0; two steps down reach Letters in row 2.
                                  EXPECT_EQ(list->currentRow(), 0);
                                  QTest::keyClick(list, Qt::Key_Down);
                                  QTest::keyClick(list, Qt::Key_Down);
                                  QTest::keyClick(list, Qt::Key_Return);
                              }});
    QAction* setItem = app.window->findChild<QAction*>();
    QAction* chooser = nullptr;
    // The menu item is found by its text, including the '&' that marks its shortcut letter, so a
    // change of that text has to be made here too.
    for (QAction* a : app.window->findChildren<QAction*>())
        if (a->text() == "S&et...") chooser = a;
    (void)setItem;
    ASSERT_NE(chooser, nullptr);
    chooser->trigger();
    // Leaving with Esc must not ask the loader for anything.
    EXPECT_TRUE(app.loader.loads.empty());
    chooser->trigger();
    app.settle();
    EXPECT_EQ(rows, 3);
    // The item's text is the name, a line break and the detail. 26 sounds are enough for the 24
    // pairs of the 48-button board, so both boards are named.
    EXPECT_TRUE(second.startsWith("Letters\n26 sound files. Boards: 12 and 48 buttons.")) << second.toStdString();
    ASSERT_EQ(app.loader.loads.size(), 1u);
    EXPECT_EQ(app.window->game().dealSource().sounds, 26);
}

// The reader's problems as the player reads them in English, named by file
// and line with the value at fault, as they always were.
TEST(SetWindow, ASetsProblemsReadInEnglishNamingTheFileAndLine) {
    struct Case {
        std::string text;
        const char* english;
    };
    std::string answers21 = "[picture a.png]\n";
    for (int i = 0; i < 21; ++i) answers21 += "answer=A" + std::to_string(i) + "\n";
    // Each text holds exactly one mistake. In the control character's case the literal is split
    // after \x01 because 'b' is a hexadecimal digit and would be taken into the escape. The "%1
    // %2" key looks like the place markers of QString::arg and must come out unchanged, not filled
    // with another value.
    const std::vector<Case> cases = {
        {"name=X\n", "set.ini line 1: \"name\" comes before any [set] or [picture FILE] section"},
        {"[set]\nname\n", "set.ini line 2: expected key=value"},
        {"[set]\ncolour=red\n", "set.ini line 2: unknown key \"colour\" in [set] (known: name, author, licence)"},
        {"[sounds]\nx=1\n", "set.ini line 1: unknown section [sounds] (known: [set], [picture FILE])"},
        {"[set\n", "set.ini line 1: a section's name must end with ']'"},
        {"[picture ../x.png]\n", "set.ini line 1: \"../x.png\" is not a picture's file name"},
        {"[picture a.png]\nhint=x\n", "set.ini line 2: unknown key \"hint\" in a picture (known: answer, clue)"},
        {"[picture a.png]\nanswer=\n", "set.ini line 2: \"answer\" has no value"},
        {"[set]\nname[d e]=X\n", "set.ini line 2: \"name[d e]\": a language is written key[de]"},
        {"[set]\nname=A\nname=B\n", "set.ini line 3: the set is named twice; the first name is kept"},
        {"[set]\nname=\xff\n", "set.ini line 2: the line is not UTF-8 text"},
        {"[set]\nname=a\x01" "b\n", "set.ini line 2: the line holds a control character"},
        {"[set]\nname=" + std::string(3000, 'a') + "\n", "set.ini line 2: the line is longer than 2000 characters"},
        {std::string(SetDescription::kMaxBytes + 1, '#'), "set.ini: is larger than 256 KiB and was not read"},
        {answers21, "set.ini line 22: more than 20 of \"answer\" for one picture"},
        {"[set]\n%1 %2=x\n", "set.ini line 2: unknown key \"%1 %2\" in [set] (known: name, author, licence)"},
    };
    for (const Case& c : cases) {
        const SetDescription d = ParseSetDescription(c.text);
        // One mistake must give one problem, without others following from it; this also guards
        // the index in the next line.
        ASSERT_EQ(d.problems.size(), 1u) << c.english;
        EXPECT_EQ(SetProblemText(d.problems[0]).toStdString(), c.english);
    }
    // The rest counted, in one line: one line, then more.
    using K = SetProblem::Kind;
    const std::vector<std::pair<SetProblem, const char*>> whole = {
        {{K::MoreLinesSkipped, "set.ini", 0, "", 30}, "set.ini: 30 more lines could not be read"},
        {{K::MoreLinesSkipped, "set.ini", 0, "", 2}, "set.ini: 2 more lines could not be read"},
        {{K::MoreLinesSkipped, "set.ini", 0, "", 1}, "set.ini: 1 more line could not be read"},
        {{K::PictureNotInSet, "set.ini", 0, "dog.png"}, "set.ini: [picture dog.png] names no picture of the set"},
        {{K::DescriptionTooLargeToRead, "set.ini"}, "set.ini: is larger than 256 KiB; the set is read without it"},
        {{K::DescriptionUnreadable, "set.ini", 0, "Permission denied"},
         "set.ini: Permission denied; the set is read without it"},
        {{K::DescriptionNotAFile, "set.ini"}, "set.ini: not a regular file; the set is read without it"},
        {{K::FileUnreadable, "a.wav", 0, "Permission denied"}, "a.wav: Permission denied"},
        {{K::SoundTooLarge, "huge.flac"}, "huge.flac: is larger than 200 MiB and was left out"},
        {{K::PictureTooLarge, "huge.png"}, "huge.png: is larger than 50 MiB and was left out"},
        {{K::TooManySounds, "Mine"}, "Mine: more than 2000 sound files; the rest were left out"},
        {{K::TooManyPictures, "Mine"}, "Mine: more than 2000 pictures; the rest were left out"},
        {{K::TooManyPictureSections, "set.ini", 1003}, "set.ini line 1003: more than 1000 pictures"},
    };
    for (const auto& [problem, english] : whole) EXPECT_EQ(SetProblemText(problem).toStdString(), english);
}

// Counts read as English counts with no catalogue: one, then two.
TEST(SetWindow, CountsInTheSetTextsReadOneAndTwoInEnglish) {
    SoundSet set;
    set.sounds = {"a.wav"};
    set.pictures = {"a.png"};
    // One of each gives the singular forms, and with fewer than 6 sounds no board can be dealt, so
    // the text says what the smallest board needs.
    EXPECT_EQ(SetDetail(set).toStdString(), "1 sound file, 1 picture. Boards: none (12 buttons need 6 different sounds).");
    set.sounds.push_back("b.wav");
    set.pictures.push_back("b.png");
    EXPECT_EQ(SetDetail(set).toStdString(), "2 sound files, 2 pictures. Boards: none (12 buttons need 6 different sounds).");
    // The arguments are the set's name, its number of different sounds and the board's buttons.
    // The number needed is half the buttons: 6 for 12, 24 for 48.
    EXPECT_EQ(TooFewSounds("Mine", 1, 12).toStdString(), "The set Mine has 1 different sound: a board of 12 buttons needs 6.");
    EXPECT_EQ(TooFewSounds("Mine", 2, 48).toStdString(),
              "The set Mine has 2 different sounds: a board of 48 buttons needs 24.");
}

// A set's problems, past twelve, end in how many more; the count reads as English.
TEST(SetWindow, ALongListOfProblemsEndsInHowManyMore) {
    // Just past the limit by one and by two, the smallest cases that show a remainder.
    for (const int junk : {13, 14}) {
        SetApp app;
        std::string ini = "[set]\n";
        for (int i = 0; i < junk; ++i) ini += "junk\n";
        // Six sounds are enough for the 12-button board, so the set's problems are the one message
        // and no complaint about the count is added.
        app.makeSet("junk", files(6), ini);
        ASSERT_TRUE(app.start("junk"));
        app.settle();
        ASSERT_EQ(app.messages.shown.size(), 1u);
        const QString text = app.messages.shown[0].text;
        EXPECT_TRUE(text.startsWith("Some of the set junk was left out:\n\nset.ini line 2: expected key=value\n"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(junk == 13 ? "set.ini line 13: expected key=value\nand 1 more"
                                             : "set.ini line 13: expected key=value\nand 2 more"))
            << text.toStdString();
    }
}

// Once a chosen set is dealt the screen reader hears which, and how many sounds.
TEST(SetWindow, ALoadedSetIsAnnounced) {
    // Declared before the listener that refers to it and before the app, so it still exists while
    // the window is being destroyed.
    QStringList said;
    setAccessibilityListener([&said](QAccessibleEvent* e) {
        QAccessibleInterface* i = e->accessibleInterface();
        // A spoken announcement is recognised as an object of the Notification role being shown.
        // The interface pointer may be null for other events, so it is tested before its role is
        // read.
        if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
            said << i->text(QAccessible::Name);
    });
    SetApp app;
    app.makeSet("letters", files(7), "[set]\nname=Letters\n");
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window.get()));
    test::ModalDriver driver([](QDialog* modal) {
        auto* list = modal->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        // The list opens on the game's own set, and one step down is Letters, the only set made
        // here.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    for (QAction* a : app.window->findChildren<QAction*>())
        if (a->text() == "S&et...") a->trigger();
    app.settle();
    // settle() delivers the application object's queued calls and the queued windows; this lets
    // the other waiting events run before the announcements are examined.
    QCoreApplication::processEvents();
    ASSERT_EQ(app.window->game().dealSource().sounds, 7);
    // The listener is global and holds a reference to said, so it is taken out before said goes
    // out of scope.
    setAccessibilityListener({});
    EXPECT_TRUE(said.contains("Set Letters: 7 sounds, ready.")) << said.join(" | ").toStdString();
}

}  // namespace
}  // namespace pairlet
