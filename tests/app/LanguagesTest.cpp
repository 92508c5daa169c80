/*
 * Follows the player's language list from the catalogue names derived from it, through the files
 * installed as translators, to the texts and layout the player gets. The first test checks the
 * names alone; most others build a Catalogues object, which lays out a data folder and installs
 * from it. Translators and layout direction belong to the whole application, so whatever a test
 * sets must be undone at its end or later tests would see it. Order matters too: a window or help
 * text is translated as it is made, so the catalogue has to be installed beforehand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QTranslator>

#include <memory>

#include "AppFixture.h"
#include "app/CommandLine.h"
#include "app/Languages.h"
#include "widgets/Controls.h"
#include "widgets/Counted.h"

namespace pairlet {
namespace {

using test::Folder;
using test::ShownApp;

TEST(Languages, CatalogueNamesForThePlayersLanguages) {
    struct Case {
        QStringList ui;  // as QLocale::uiLanguages() gives them
        QStringList names;
    };
    // Scripts are dropped, hyphens become underscores, a region is followed by its bare language,
    // and repeats are left out: de-AT and de-Latn-AT together give de_AT, then de. In the row with
    // fr-FR, en-US and de-DE the list ends at English, so German does not appear. Entries without
    // a language, such as "-" or "1234", are passed over.
    const Case cases[] = {
        {{"de", "de-Latn-DE", "de-DE"}, {"de", "de_DE"}},
        {{"de-AT", "de-Latn-AT"}, {"de_AT", "de"}},
        {{"pt-BR", "pt-Latn-BR", "pt", "fr", "fr-Latn-FR", "fr-FR"}, {"pt_BR", "pt", "fr", "fr_FR"}},
        {{"zh-CN", "zh-Hans-CN", "zh"}, {"zh_CN", "zh"}},
        {{"zh"}, {"zh_CN", "zh"}},           // Simplified unless said otherwise
        {{"zh-Hant-TW"}, {"zh_TW", "zh"}},   // no catalogue of it: the next language
        {{"ar", "ar-Arab-EG", "ar-EG"}, {"ar", "ar_EG"}},
        {{"es_ES.UTF-8", "sr@latin"}, {"es_ES", "es", "sr"}},
        // English is the game's own: nothing after it is tried.
        {{"en-GB", "en-Latn-GB"}, {}},
        {{"fr-FR", "en-US", "de-DE"}, {"fr_FR", "fr"}},
        {{"C"}, {}},
        {{"POSIX"}, {}},
        {{}, {}},
        {{"", "-", "1234", "it"}, {"it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ui.join(' ').toStdString());
        EXPECT_EQ(CatalogueNames(c.ui), c.names);
    }
}

// A data folder whose translations/ holds the test catalogues under the
// game's names; the translators installed are taken away at the end.
struct Catalogues {
    Folder folder{nullptr, false};
    explicit Catalogues(std::initializer_list<std::pair<const char*, const char*>> files) {
        QDir().mkpath(folder.path("translations"));
        // Each pair is a test catalogue and the name it gets in the folder. QFile::copy does not
        // overwrite, so a target name may be listed once per folder.
        for (const auto& [from, to] : files)
            EXPECT_TRUE(QFile::copy(QStringLiteral(PAIRLET_TEST_CATALOGUES) + from, folder.path("translations/") + to));
    }
    ~Catalogues() {
        // Finds the translators as direct children of the application, so one with another parent
        // would stay installed. findChildren returns a separate list, which makes deleting during
        // the loop possible.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete t;  // which removes it
    }
    InstalledTranslations install(const QStringList& ui) { return InstallTranslations(folder.appDir(), ui); }
};

// Qt's catalogues come from the Qt installation and not from the test folder, so the tests ask
// before they expect one.
bool QtHasCatalogue(const QString& file) {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/" + file);
}

TEST(Languages, AGermanPlayerGetsTheGamesCatalogueAndQtsOwn) {
    Catalogues catalogues{{"test_de.qm", "pairlet_de.qm"}};
    // The folder has no de_AT file, so this passes only if the search goes on from the region to
    // the language.
    const InstalledTranslations installed = catalogues.install({"de-AT", "de-Latn-AT"});
    EXPECT_EQ(installed.game, "pairlet_de.qm");
    if (QtHasCatalogue("qtbase_de.qm")) EXPECT_EQ(installed.qt, "qtbase_de.qm");
    else ADD_FAILURE() << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QCoreApplication::translate("pairlet::MainWindow", "&File"), "&Datei");
    // Qt's own: the standard buttons.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");

    // The window as the player sees it.
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started);
    QStringList menus;
    for (QAction* a : app.window->menuBar()->actions()) menus << a->text();
    // A text without a translation comes back as its source, and the source of the second menu is
    // spelt with a zero.
    EXPECT_EQ(menus, (QStringList{"&Datei", "&0ptions", "&Info"}));  // the rest is not in the test catalogue

    // Counts in sentences take the language's plural forms.
    EXPECT_EQ(Counted("Narrator", "%n clicks.", "1 click.", 1), "1 Klick.");
    EXPECT_EQ(Counted("Narrator", "%n clicks.", "1 click.", 3), "3 Klicks.");
}

TEST(Languages, QtsCatalogueFollowsTheRegionDownToTheLanguage) {
    // Both names get the German test file, since only the returned file names are compared here.
    Catalogues catalogues{{"test_de.qm", "pairlet_pt_BR.qm"}, {"test_de.qm", "pairlet_pl.qm"}};
    const InstalledTranslations brazil = catalogues.install({"pt-BR"});
    EXPECT_EQ(brazil.game, "pairlet_pt_BR.qm");
    if (QtHasCatalogue("qtbase_pt_BR.qm")) EXPECT_EQ(brazil.qt, "qtbase_pt_BR.qm");
    // The Brazilian translators are still installed at this point. This object is destroyed first
    // and removes them together with its own, so the earlier one finds nothing left to delete.
    Catalogues again{{"test_de.qm", "pairlet_pl.qm"}};
    const InstalledTranslations poland = again.install({"pl-PL"});
    EXPECT_EQ(poland.game, "pairlet_pl.qm");
    if (QtHasCatalogue("qtbase_pl.qm")) EXPECT_EQ(poland.qt, "qtbase_pl.qm");
}

TEST(Languages, EnglishTheCLocaleAndAnUnknownLanguageGetNoCatalogue) {
    Catalogues catalogues{{"test_de.qm", "pairlet_de.qm"}};
    // A German catalogue is present throughout, so the second list shows that English in front
    // keeps it from being used, and the Japanese one that an unmatched language does not fall back
    // to it.
    for (const QStringList& ui : {QStringList{"C"}, QStringList{"en-US", "de-DE"}, QStringList{"ja-JP", "ja"},
                                  QStringList{}}) {
        SCOPED_TRACE(ui.join(' ').toStdString());
        const InstalledTranslations installed = catalogues.install(ui);
        EXPECT_TRUE(installed.game.isEmpty());
        EXPECT_TRUE(installed.qt.isEmpty());  // not even Qt's: no half-translated boxes
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
        EXPECT_EQ(QCoreApplication::translate("pairlet::MainWindow", "&File"), "&File");
    }
    // A file that is no catalogue is passed over.
    Catalogues broken{};
    // The constructor creates translations/ even for an empty list, so the file can be opened for
    // writing.
    QFile bad(broken.folder.path("translations/pairlet_de.qm"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a catalogue");
    // Closing writes the buffered text to disk before the installer looks at the file.
    bad.close();
    EXPECT_TRUE(broken.install({"de"}).game.isEmpty());
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
}

TEST(Languages, HelpIsPrintedInTheCataloguesLanguage) {
    // Has to be fetched before the catalogue is installed, as the same call gives German
    // afterwards.
    const std::string english = ParseCommandLine({"--help"}, "1.0").out;
    Catalogues catalogues{{"test_de.qm", "pairlet_de.qm"}};
    ASSERT_EQ(catalogues.install({"de"}).game, "pairlet_de.qm");
    const CommandLine help = ParseCommandLine({"--help"}, "1.0");
    // Compares the first line including its newline. Without any newline npos + 1 wraps to 0, and
    // the empty string fails the comparison.
    EXPECT_EQ(help.out.substr(0, help.out.find('\n') + 1), "Aufruf: pairlet [--help | --version]\n");
    EXPECT_NE(help.out.find("  --help     zeigt diese Hilfe und endet\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("  --version  show the version and exit\n"), std::string::npos);  // not translated there
    EXPECT_EQ(ParseCommandLine({"-x"}, "1.0").err, "Aufruf: pairlet [--help | --version]\n");
    EXPECT_NE(help.out, english);
}

// The shipped Arabic catalogue mirrors Qt's widgets.
TEST(Languages, TheArabicCatalogueSaysRightToLeft) {
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(qEnvironmentVariable("PAIRLET_DATA_DIR") + "/translations/pairlet_ar.qm"));
    // Qt looks up this key to choose the layout direction, and "RTL" is the answer that mirrors
    // the widgets.
    EXPECT_EQ(arabic.translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                               "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                               "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout."),
              "RTL");
    Catalogues catalogues{{"test_ar.qm", "pairlet_ar.qm"}};
    ASSERT_EQ(catalogues.install({"ar-EG"}).game, "pairlet_ar.qm");
    // Nothing here sets the direction by hand: it follows from the installed catalogue.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

// Right to left, the menus and dialogs mirror; the board and its picture
// keep their places, so the first column is still the left one.
TEST(Languages, RightToLeftLeavesTheBoardAsItIs) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Restores the automatic direction even when an ASSERT leaves the test early. Being declared
    // before the window, it is destroyed after it.
    struct Reset {
        ~Reset() { QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); }
    } reset;
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;
    EXPECT_TRUE(w.menuBar()->isRightToLeft());
    // Eight columns and six rows of 40-pixel buttons take 320 by 240; the picture starts at the
    // same corner and is one pixel larger each way.
    EXPECT_EQ(w.picture()->geometry(), QRect(8, 56, 321, 241));
    EXPECT_FALSE(w.picture()->isRightToLeft());
    for (int i = 0; i < 48; ++i) {
        // Indices run down the columns: button 13 is in column 2, row 1, so its corner is at 88,
        // 96.
        EXPECT_EQ(w.boardButton(i)->geometry(), QRect(8 + 40 * (i / 6), 56 + 40 * (i % 6), 40, 40)) << i;
        EXPECT_FALSE(w.boardButton(i)->isRightToLeft()) << i;
    }
    // Its top-left button is spoken as the first column.
    EXPECT_EQ(w.boardButton(0)->accessibleName(), "Button 1, row 1, column 1");
    // The spoken number is not the index: index 6 tops the second column and is announced as
    // button 2.
    EXPECT_EQ(w.boardButton(6)->accessibleName(), "Button 2, row 1, column 2");
    EXPECT_EQ(w.boardButton(6)->geometry().left(), 48);
}

}  // namespace
}  // namespace pairlet
