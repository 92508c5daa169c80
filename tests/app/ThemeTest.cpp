/*
 * Measures how readable texts are under a dark palette, by pixels and not by palette roles. The
 * test puts up the main window, its File menu and the dialogs one after another; in each, textsOf
 * turns the visible widgets into a text plus a setter, and contrastOf pictures the window with and
 * without that text to find ink and background. Dialogs that block are measured from inside their
 * modal loop through textsOfModal. The palette is the test's first local, so it is set before the
 * main window exists and restored after that window is gone.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "AppFixture.h"
#include "support/ModalDriver.h"
#include "champions/Table.h"
#include "screens/ChampionDialogs.h"
#include "widgets/Controls.h"
#include "widgets/Images.h"
#include "screens/Screens.h"

namespace pairlet {
namespace {

using test::ShownApp;

// A desktop with a dark colour scheme, for the length of a test.
class DarkScheme {
public:
    // The palette belongs to the whole process, so the old one is copied before the dark one
    // replaces it; without that, later tests would run dark.
    DarkScheme() : saved_(QApplication::palette()) {
        QPalette dark;
        const QColor window(37, 37, 38), base(24, 24, 24), text(240, 240, 240);
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, text);
        dark.setColor(QPalette::Base, base);
        dark.setColor(QPalette::AlternateBase, window);
        dark.setColor(QPalette::Text, text);
        dark.setColor(QPalette::Button, QColor(52, 52, 54));
        dark.setColor(QPalette::ButtonText, text);
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
        dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
        QApplication::setPalette(dark);
    }
    ~DarkScheme() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// Relative luminance as WCAG defines it: 0 for black, 1 for white, since the three weights add up
// to 1.
double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Channel values up to 10 take the straight part (10 / 255 is 0.0392). A grey of 24 takes
        // the curve and gives about 0.009, a grey of 240 about 0.87.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The order of the colours does not matter. Equal colours give 1, black and white 21; the dark
// scheme's text (240) on its base (24) gives about 0.921 / 0.059, or 15.6.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Text {
    QString where;
    double ratio;
};

// A text and a way to take it away for a moment.
struct Shown {
    QString text;
    int inset = 4;  // past frames and bevels
    // Called with an empty string and then with the text itself, so it must be able to restore
    // what it took away. The setters hold plain pointers: the widget must outlive them.
    std::function<void(const QString&)> set;
};

// The captions of a menu bar's or a menu's items, as one text.
Shown actionTexts(QWidget* w, int inset) {
    QStringList texts;
    for (QAction* a : w->actions()) texts << a->text();
    // The captions travel as one string, so none of them may contain a '|' itself.
    return Shown{texts.join('|'), inset, [w](const QString& t) {
                     const QStringList parts = t.split('|');
                     const auto actions = w->actions();
                     // An empty string splits into a single empty part, and value(i) gives an
                     // empty string past the end, so taking the text away clears all the captions.
                     for (int i = 0; i < actions.size(); ++i) actions[i]->setText(parts.value(i));
                 }};
}

std::optional<Shown> textOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return Shown{label->text(), label->frameWidth(), [label](const QString& t) { label->setText(t); }};
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return Shown{box->text(), 3, [box](const QString& t) { box->setText(t); }};
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return Shown{button->text(), 4, [button](const QString& t) { button->setText(t); }};
    if (auto* command = qobject_cast<SSCommand*>(w))
        return Shown{command->caption(), 4, [command](const QString& t) { command->setCaption(t); }};
    if (auto* panel = qobject_cast<SSPanel*>(w)) {
        if (panel->foreColour() == kRed) return std::nullopt;
        return Shown{panel->caption(), 4, [panel](const QString& t) { panel->setCaption(t); }};
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w)) return actionTexts(bar, 1);
    return std::nullopt;
}

// The contrast of a text as the player sees it: the pixels that change
// when the text is taken away are its ink; the commonest colour of its box
// without the text is its background.
// Empty when the text cannot be seen because other controls cover it.
std::optional<double> contrastOf(QWidget* window, QWidget* w, const Shown& shown) {
    // The box is in window coordinates because the whole window is pictured, including whatever
    // lies over the widget.
    QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
    box = box.adjusted(shown.inset, shown.inset, -shown.inset, -shown.inset) & window->rect();
    const QImage with = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    shown.set(QString());
    const QImage without = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    shown.set(shown.text);
    std::map<QRgb, int> counts;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x) ++counts[without.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    // On a tie the lowest colour value wins, as the map is ordered and only a larger count
    // replaces the first.
    for (auto [colour, n] : counts)
        if (n > most) most = n, background = colour;
    // 1 is the contrast of equal colours: a text that leaves no visible ink keeps it and fails the
    // test.
    double best = 1.0;
    bool ink = false;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink = true;
                // Smoothed edges blend into the background, so the strongest pixel stands for the
                // text's real colour.
                best = std::max(best, contrast(with.pixel(x, y), background));
            }
    // No changed pixel means either covered or drawn in the background's colour. Pictured alone, a
    // covered text does show a change and is left out; otherwise the ratio of 1 is returned.
    if (!ink && w != window) {
        // Drawn, but hidden under other controls?
        const QImage alone = w->grab().toImage();
        shown.set(QString());
        const bool drawn = w->grab().toImage() != alone;
        shown.set(shown.text);
        if (drawn) return std::nullopt;
    }
    return best;
}

// Every text a window shows. Disabled captions are greyed and the red turn
// marker keeps its colour by design; neither depends on the desktop.
std::vector<Text> textsOf(QWidget* window) {
    // No text cursor or focus ring in the pictures: they are no text.
    if (QWidget* focused = window->focusWidget()) focused->clearFocus();
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) box->setReadOnly(true);
    std::vector<Text> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also finds dialogs and menus owned by the window; they are windows of their
        // own and have no place in its picture.
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->window() != window) continue;
        const std::optional<Shown> shown = textOf(w);
        if (!shown || shown->text.trimmed().isEmpty()) continue;
        const QString where = w->objectName().isEmpty()
                                  ? QString::fromLatin1(w->metaObject()->className()) + " " + shown->text
                                  : w->objectName();
        if (const auto ratio = contrastOf(window, w, *shown)) texts.push_back({where, *ratio});
    }
    return texts;
}

// Measures the next modal window to come up, then closes it.
std::vector<Text> textsOfModal(const std::function<void()>& open, const std::function<void(QWidget*)>& prepare,
                               const std::function<void(QWidget*)>& close) {
    std::vector<Text> texts;
    // The driver must exist before open is called, because a modal dialog holds open until close
    // ends it. If no dialog is handled, the list stays empty and the count check fails.
    test::ModalDriver driver([&](QDialog* modal) {
        prepare(modal);
        texts = textsOf(modal);
        close(modal);
    });
    open();
    return texts;
}

void nothing(QWidget*) {}
void acceptIt(QWidget* w) { static_cast<QDialog*>(w)->accept(); }

TEST(Theme, EveryTextOfEveryWindowStaysReadableUnderADarkScheme) {
    DarkScheme dark;
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;
    test::SilentWavePlayer player;

    ChampionsTable table = w.settings().champions;
    const int firstRow = 0;  // the 12-button block
    const int clicks = 20;
    const std::string champName = "Quib";
    ChampionContext ctx{table, firstRow, clicks, app.messages};

    struct Window {
        const char* name;
        size_t texts;  // at least this many are seen
        std::function<std::vector<Text>()> measure;
    };
    const Window windows[] = {
        {"main, one player", 5, [&] { return textsOf(&w); }},
        {"main, two players", 6,
         [&] {
             w.action(MenuItem::TwoPlayer)->trigger();
             auto texts = textsOf(&w);
             // Triggered again to return to one player, so the later entries start from the same
             // main window.
             w.action(MenuItem::TwoPlayer)->trigger();
             return texts;
         }},
        {"File menu", 1,
         [&] {
             QMenu* menu = w.menuBar()->actions().front()->menu();
             // The menu is never popped up, so it is styled and sized by hand before its picture
             // is taken.
             menu->ensurePolished();
             menu->resize(menu->sizeHint());
             return std::vector<Text>{{"File menu", contrastOf(menu, menu, actionTexts(menu, 2)).value_or(1.0)}};
         }},
        {"intro", 3,
         [&] {
             return textsOfModal([&] { ShowIntro(&w, app.folder.appDir(), player, app.random, app.messages, 24); },
                                 nothing, [](QWidget* m) { m->findChild<SSCommand*>("btnCon")->click(); });
         }},
        {"Guess", 4,
         [&] {
             return textsOfModal([&] { ShowGuess(&w, [](const QString&) {}); },
                                 [](QWidget* m) { m->findChild<QLineEdit*>()->setText("Tiger"); },
                                 [](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
         }},
        {"Champ", 3,
         [&] {
             // Shown without a modal loop, so it can be measured directly and goes away with the
             // end of the lambda.
             ChampDialog champ(&w, ctx);
             champ.show();
             champ.nameBox()->setText("Quib");
             return textsOf(&champ);
         }},
        {"TopTen", 23,
         [&] {
             // The new champion filed, as the flow does, and its row highlighted.
             const int row = InsertChampion(table, firstRow, champName, clicks);
             TopTenDialog top(&w, table, firstRow, row);
             top.show();
             return textsOf(&top);
         }},
        {"HelpMe", 4, [&] { return textsOfModal([&] { ShowHowToPlay(&w); }, nothing, acceptIt); }},
        {"about", 4, [&] { return textsOfModal([&] { ShowAbout(&w); }, nothing, acceptIt); }},
    };
    for (const Window& window : windows) {
        const std::vector<Text> texts = window.measure();
        // Guards the loop below, which would pass without checking anything if no text were found.
        EXPECT_GE(texts.size(), window.texts) << window.name;
        for (const Text& t : texts)
            EXPECT_GE(t.ratio, 4.5) << window.name << ": " << t.where.toStdString();
    }
}

}  // namespace
}  // namespace pairlet
