// Every window in every shipped language (and English): each text a player
// sees must fit the rectangle it is drawn in, measured with the widget's own
// font. The languages are the catalogues found beside the program at run
// time, so a new one is checked without a change here.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/Languages.h"
#include "support/Catalogue.h"
#include "support/ModalDriver.h"
#include "screens/ChampionDialogs.h"
#include "screens/Screens.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"

using namespace pairlet;
using namespace pairlet::test;

namespace {

// The catalogue for lang installed as the program installs it at start-up
// (with Qt's own for the standard buttons), from dataDir/translations/, and
// taken out again when the test ends; "en" installs none.
class InstalledCatalogue {
public:
    InstalledCatalogue(const QString& lang, const QString& dataDir) {
        const InstalledTranslations got = InstallTranslations(dataDir.toStdString() + "/", {lang});
        ok_ = lang == QLatin1String("en") ? got.game.isEmpty() : !got.game.isEmpty();
        QCoreApplication::processEvents();  // the layout direction follows the catalogue
    }
    ~InstalledCatalogue() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QCoreApplication::processEvents();
    }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

QString Plain(QString text) {
    // A mnemonic's '&' takes no room; "&&" is one '&'.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QChar(u'&'));
    text.replace(QChar(u'\x01'), QChar(u'&'));
    return text;
}

// The faults found in one language, each naming window, widget and text.
struct FitCheck {
    QString lang;
    std::vector<std::string> faults;
    int checked = 0;  // texts measured

    void fault(const QString& window, const QWidget* w, const QString& text, const QString& why) {
        QString name = w ? QString::fromLatin1(w->metaObject()->className()) : QString();
        if (w && !w->objectName().isEmpty()) name += QStringLiteral(" \"%1\"").arg(w->objectName());
        faults.push_back(QStringLiteral("[%1] %2: %3 \"%4\": %5").arg(lang, window, name, text, why).toStdString());
    }

    // Text drawn with flags in room; wider or taller than room is a fault.
    void fits(const QString& window, const QWidget* w, const QFont& font, const QString& text, const QRect& room,
              int flags) {
        if (text.trimmed().isEmpty()) return;
        ++checked;
        const QFontMetrics fm(font);
        const QRect need = fm.boundingRect(room, flags, text);
        // The bottom rows of a line's height, below the descenders, are blank
        // in the program's fonts: the English layouts leave them out.
        const int blankRows = 2;
        if (need.width() > room.width() || need.height() > room.height() + blankRows)
            fault(window, w, text,
                  QStringLiteral("needs %1x%2, has %3x%4")
                      .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height()));
    }

    void label(const QString& window, const QLabel* l) {
        if (l->text().isEmpty()) return;
        const int m = l->margin();
        QRect room = l->contentsRect().adjusted(m, m, -m, -m);
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap()) doc.setTextWidth(room.width());
            const QSizeF need = doc.size();
            const double wide = l->wordWrap() ? doc.idealWidth() : need.width();
            if (wide > room.width() + 0.5 || need.height() > room.height() + 2.5)
                fault(window, l, doc.toPlainText(),
                      QStringLiteral("needs %1x%2, has %3x%4")
                          .arg(wide).arg(need.height()).arg(room.width()).arg(room.height()));
            return;
        }
        int flags = int(l->alignment());
        if (l->wordWrap()) flags |= Qt::TextWordWrap;
        if (l->buddy()) flags |= Qt::TextShowMnemonic;
        fits(window, l, l->font(), l->buddy() ? Plain(l->text()) : l->text(), room, flags);
    }

    void button(const QString& window, const QAbstractButton* b) {
        if (b->text().isEmpty()) return;
        QRect room = b->contentsRect();
        if (auto* push = qobject_cast<const QPushButton*>(b)) {
            QStyleOptionButton opt;
            opt.initFrom(push);
            opt.text = push->text();
            opt.icon = push->icon();
            opt.iconSize = push->iconSize();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
            if (!push->icon().isNull()) room.setWidth(room.width() - push->iconSize().width() - 4);
        }
        fits(window, b, b->font(), Plain(b->text()), room, Qt::AlignCenter);
    }

    void command(const QString& window, const SSCommand* c) {
        // Drawn on the whole face, centred, in the button's font.
        fits(window, c, c->font(), ForDisplay(c->caption()), c->rect(), Qt::AlignCenter);
    }

    void panel(const QString& window, const SSPanel* p) {
        // The panel shrinks its font to the widest line; below its smallest
        // size the caption is clipped.
        const QString text = ForDisplay(p->caption());
        const QRect room = p->captionRoom();
        fits(window, p, FitCaptionFont(p->font(), text, room.width()), text, room,
             Qt::AlignCenter | Qt::TextWordWrap);
    }

    void lineEdit(const QString& window, const QLineEdit* e) {
        if (e->placeholderText().isEmpty()) return;
        const QMargins tm = e->textMargins();
        const QRect room = e->contentsRect().marginsRemoved(tm).adjusted(2, 0, -2, 0);  // the frame's own gap
        fits(window, e, e->font(), e->placeholderText(), room, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void menuBar(const QString& window, QMenuBar* bar) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (QAction* a : bar->actions()) {
            if (!a->isVisible()) continue;
            const QRect at = bar->actionGeometry(a);
            if (at.isEmpty() || at.left() < 0 || at.right() >= bar->width() || at.bottom() >= bar->height())
                fault(window, bar, Plain(a->text()), QStringLiteral("the title is off the menu bar"));
            if (QMenu* menu = a->menu()) {
                menu->ensurePolished();
                const QSize need = menu->sizeHint();
                if (need.width() > screen.width() || need.height() > screen.height())
                    fault(window, menu, Plain(a->text()),
                          QStringLiteral("the menu is %1x%2, wider than the screen").arg(need.width()).arg(need.height()));
            }
        }
    }

    // Every visible text in the window and its children.
    void window(const QString& name, QWidget* root) {
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all) {
            if (!w->isVisible()) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) label(name, l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) button(name, b);
            else if (auto* c = qobject_cast<SSCommand*>(w)) command(name, c);
            else if (auto* p = qobject_cast<SSPanel*>(w)) panel(name, p);
            else if (auto* e = qobject_cast<QLineEdit*>(w)) lineEdit(name, e);
            else if (auto* m = qobject_cast<QMenuBar*>(w)) menuBar(name, m);
        }
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (root->isWindow() && (root->width() > screen.width() || root->height() > screen.height()))
            fault(name, root, root->windowTitle(), QStringLiteral("the window is larger than the screen"));
    }
};

// The program's message boxes, built as it builds them (an OK button, the
// icon, the text) and checked once shown, then closed at once, so no modal
// loop competes with the windows the test answers.
class CheckedMessages final : public Messages {
public:
    explicit CheckedMessages(FitCheck& check) : check_(check) {}
    void stop(QWidget* parent, const QString& text, const QString& title) override {
        show(parent, QMessageBox::Critical, text, title);
    }
    void info(QWidget* parent, const QString& text, const QString& title) override {
        show(parent, QMessageBox::Information, text, title);
    }
    int shown = 0;

private:
    void show(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title) {
        ++shown;
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        check_.window(QStringLiteral("message box \"%1\"").arg(title), &box);
        box.done(QMessageBox::Ok);
    }
    FitCheck& check_;
};

void PressDefault(QDialog* d) {
    for (auto* b : d->findChildren<DialogButton*>())
        if (b->isDefault()) {
            b->click();
            return;
        }
    d->done(QDialog::Accepted);
}

// Every window the program shows, built and checked in the language now
// installed; the faults are collected in check.
void CheckEveryWindow(FitCheck& check) {
    CheckedMessages messages(check);

    // Starting without a settings file, and without the board's pictures.
    {
        Folder folder(nullptr);
        FakeSound sound;
        ScriptedRandom random{{}, 0.37f};
        NoPause pauser;
        MainWindowPeer w(Services{folder.appDir(), sound, random, pauser, messages, {}, [] {}});
        EXPECT_FALSE(w.startUp());
    }
    {
        const QByteArray ini = defaultIni();
        Folder folder(&ini, false);
        FakeSound sound;
        ScriptedRandom random{{}, 0.37f};
        NoPause pauser;
        MainWindowPeer w(Services{folder.appDir(), sound, random, pauser, messages, {}, [] {}});
        EXPECT_FALSE(w.startUp());
    }

    // The table in both sizes, alone and for two, with its menus; the intro
    // (below 8 bits of colour it says so first) and the champions' folder
    // others may change.
    Folder folder(defaultIni("intermediate"));
    FakeSound sound;
    ScriptedRandom random{{}, 0.37f};
    NoPause pauser;
    SilentWavePlayer intro;
    Services services{folder.appDir(), sound, random, pauser, messages, [&](QWidget* parent) {
                          ModalDriver driver(Expect<QDialog>([&](QDialog* d) {
                              check.window(QStringLiteral("intro"), d);
                              d->findChild<SSCommand*>(QStringLiteral("btnCon"))->click();
                          }));
                          ShowIntro(parent, folder.appDir(), intro, random, messages, 4);
                      }};
    services.endProgram = [] {};
    services.sharedFolder = folder.appDir();
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowPeer w(std::move(services));
    ASSERT_TRUE(w.startUp());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto table = [&](const QString& name) {
        QCoreApplication::processEvents();
        check.window(name, &w);
        for (QAction* a : w.menuBar()->actions())
            if (QMenu* m = a->menu()) {
                m->popup(w.mapToGlobal(QPoint(0, 0)));
                QCoreApplication::processEvents();
                check.window(name + QStringLiteral(", menu ") + Plain(a->text()), m);
                m->hide();
            }
    };
    table(QStringLiteral("main window, 48 buttons"));
    w.action(MenuItem::Beginner)->trigger();
    table(QStringLiteral("main window, 12 buttons"));
    w.action(MenuItem::TwoPlayer)->trigger();
    table(QStringLiteral("main window, two players"));
    {
        ModalDriver driver(Expect<QDialog>([&](QDialog* d) {
            check.window(QStringLiteral("guess"), d);
            d->reject();
        }));
        w.command(Command::Guess)->click();
    }
    w.action(MenuItem::TwoPlayer)->trigger();

    // How to Play, About, the champions' table.
    for (auto [name, show] : {std::pair<const char*, void (*)(QWidget*)>{"how to play", ShowHowToPlay},
                              {"about", ShowAbout}}) {
        ModalDriver driver(Expect<QDialog>([&, name = name](QDialog* d) {
            check.window(QString::fromLatin1(name), d);
            PressDefault(d);
        }));
        show(&w);
    }
    {
        ModalDriver driver(Expect<QDialog>([&](QDialog* d) {
            check.window(QStringLiteral("champions"), d);
            PressDefault(d);
        }));
        w.action(MenuItem::HighScores)->trigger();
    }

    // A new champion's name box, its three refusals, and the table after.
    ChampionsTable champions = StartingTable();
    ChampionContext ctx{champions, 0, 1, messages};
    {
        ModalDriver driver({Expect<ChampDialog>([&](ChampDialog* d) {
                                check.window(QStringLiteral("champion's name"), d);
                                for (const QString& refused : {QString(), QStringLiteral("Seventeen letters"),
                                                               QStringLiteral("Ann, B")}) {
                                    d->nameBox()->setText(refused);
                                    d->okButton()->click();
                                }
                                d->nameBox()->setText(QStringLiteral("Ann"));
                                d->okButton()->click();
                            }),
                            Expect<QDialog>([&](QDialog* d) {
                                check.window(QStringLiteral("champions, new champion"), d);
                                PressDefault(d);
                            })});
        CheckChampion(&w, 9, ctx);
    }
    // The champions' file cannot be written: a folder in its place (which
    // stops root too). Reset, then Goodbye's save, each say so.
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("pairlet.ini"))));
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("pairlet.ini/in-the-way"))));
    const int before = messages.shown;
    w.resetAction()->trigger();
    w.goodbye();
    EXPECT_EQ(messages.shown, before + 2) << "the failed writes were not told";

    // No home folder: the shipped file was played on, nothing can be saved.
    {
        Folder shipped(defaultIni());
        Services noHome{shipped.appDir(), sound, random, pauser, messages, {}, [] {}};
        noHome.defaultSettings = shipped.path(QStringLiteral("pairlet.ini")).toStdString();
        noHome.settingsFile = {};
        MainWindowPeer home(std::move(noHome));
        ASSERT_TRUE(home.startUp());
        const int shown = messages.shown;
        home.resetAction()->trigger();
        EXPECT_EQ(messages.shown, shown + 1) << "the reset without a home was not told";
    }
    EXPECT_GE(messages.shown, 9) << "message boxes checked";
    EXPECT_GE(check.checked, 80) << "texts measured";
}

class TranslationFit : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationFit, EveryTextFitsWhereItIsDrawn) {
    InstalledCatalogue catalogue(GetParam(), qEnvironmentVariable("PAIRLET_DATA_DIR"));
    ASSERT_TRUE(catalogue.ok()) << GetParam().toStdString();
    FitCheck check{GetParam(), {}};
    CheckEveryWindow(check);
    for (const std::string& f : check.faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFit, ::testing::ValuesIn(ShippedLanguages(true)),
                         [](const auto& info) { return info.param.toStdString(); });

// The check itself: a catalogue with one overlong button is caught, and the
// fault names the language, the window, the button and its text.
TEST(TranslationFitCheck, CatchesAnOverlongButton) {
    InstalledCatalogue catalogue(QStringLiteral("xx"), QStringLiteral(PAIRLET_FIT_FIXTURE_DIR));
    ASSERT_TRUE(catalogue.ok());
    FitCheck check{QStringLiteral("xx"), {}};
    CheckEveryWindow(check);
    ASSERT_FALSE(check.faults.empty());
    bool named = false;
    for (const std::string& f : check.faults)
        named = named || (f.find("[xx]") == 0 && f.find("SSCommand") != std::string::npos &&
                          f.find("A new game with all the pictures dealt again") != std::string::npos);
    EXPECT_TRUE(named) << check.faults.front();
    for (const std::string& f : check.faults) std::printf("caught: %s\n", f.c_str());
}

}  // namespace
