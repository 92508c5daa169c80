#include "screens/HelpAbout.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "widgets/Dialogs.h"
#include "widgets/Ui.h"
#include "widgets/Controls.h"
#include "widgets/Images.h"

namespace pairlet {

namespace {

struct HelpPieces {
    const char* heading;
    const char* body[8];  // unused places stay null
};

// The pieces carry their own blanks, the double ones included.
const HelpPieces kHelp[3] = {
    {"HOW TO WIN",
     {"Uncover the picture under the buttons ",
      "and you win.  The fewer mouse clicks it takes ",
      "to uncover the picture the better."}},
    {"SINGLE PLAYER MODE",
     {"Click on a button with the left mouse button and ",
      "a sound and animation will play.  Click on another ",
      "button with the left mouse button and another ",
      "sound and animation will play.  If the sounds and ",
      "animations match the buttons will dissapear and ",
      "a portion of the picture under the buttons will ",
      "be displayed."}},
    {"TWO PLAYER COMPETITION",
     {"Each player takes turns picking sets of buttons. ",
      "When a player finds a match they get another ",
      "play.  If a player believes they know what the ",
      "picture is under the buttons they may attempt a ",
      "guess by clicking on the Guess button.  The ",
      "player with the most matches once the picture is ",
      "uncovered or the player that can guess what the ",
      "picture is, is the winner."}},
};

// A window with only a title: closed by its default button (Enter) or
// the window manager; Escape is no cancel key here.
class InfoWindow : public QDialog {
public:
    InfoWindow(QWidget* parent, const QString& name, const QString& title, int width,
               int height, const QColor& background)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(name);
        setWindowTitle(title);
        setModal(true);
        setFixedSize(width, height);
        styleWindow(this, background);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

    // A picture button that only decorates: no focus, no action.
    SSCommand* addIcon(const QString& name, int left, int top) {
        auto* icon = new SSCommand(this);
        icon->setObjectName(name);
        icon->setGeometry(left, top, 41, 41);
        icon->setPicture(QPixmap::fromImage(readImage(QStringLiteral(":/pairlet/pairlet.png"), "PNG")));
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setAccessibleName(QStringLiteral("Pairlet icon"));
        return icon;
    }

    DialogButton* addDefaultButton(const QString& name, const QString& caption, QRect place) {
        auto* button = new DialogButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(place);
        button->setDefault(true);
        button->setFocus();
        connect(button, &SSCommand::clicked, this, &QDialog::accept);
        return button;
    }
};

class HelpWindow final : public InfoWindow {
public:
    explicit HelpWindow(QWidget* parent)
        : InfoWindow(parent, QStringLiteral("HelpMe"), QStringLiteral("HOW TO PLAY PAIRLET"), 481,
                     321, kGrey) {
        const int tops[3] = {8, 64, 160};
        const int heights[3] = {41, 81, 97};
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            addIcon(QStringLiteral("Command3D") + n, 16, tops[i]);
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("Label") + n);
            label->setGeometry(88, tops[i], 377, heights[i]);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
            QPalette text = label->palette();
            text.setColor(QPalette::WindowText, windowTextColour());
            label->setPalette(text);
            labels_[i] = label;
        }
        addDefaultButton(QStringLiteral("cmdOk"), QStringLiteral("Return to Game"),
                         QRect(20, 280, 437, 29));
    }

    void load() {
        placeModal(this);
        for (int i = 0; i < 3; ++i) labels_[i]->setText(ForDisplay(HelpText(i + 1)));
    }

private:
    QLabel* labels_[3] = {};
};

class AboutWindow final : public InfoWindow {
public:
    explicit AboutWindow(QWidget* parent)
        : InfoWindow(parent, QStringLiteral("about"), QStringLiteral("ABOUT PAIRLET"), 234, 249,
                     faceColour()) {
        addIcon(QStringLiteral("Command3D1"), 8, 8);
        addLabel(QStringLiteral("Label1"), QStringLiteral("PAIRLET"), QRect(56, 16, 161, 17), 12);
        addLabel(QStringLiteral("Label2"), QStringLiteral("Version 5.0"), QRect(56, 32, 161, 17),
                 9.75);
        addLabel(QStringLiteral("Label4"), QStringLiteral("A MultiMedia Game of Concentration"),
                 QRect(56, 72, 161, 25), 8);
        addDefaultButton(QStringLiteral("Command1"), QStringLiteral("OK"), QRect(64, 200, 105, 33));
    }

    void load() { placeModal(this); }

private:
    void addLabel(const QString& name, const QString& text, QRect place, double points) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFont(uiFont(points));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        QPalette grey = label->palette();
        grey.setColor(QPalette::Window, kGrey);
        grey.setColor(QPalette::WindowText, windowTextColour());
        label->setPalette(grey);
    }
};

template <typename Window>
void showModal(QWidget* parent) {
    QPointer<Window> window = new Window(parent);
    window->load();
    window->exec();
    delete window.data();
}

}  // namespace

QString HelpText(int label) {
    if (label < 1 || label > 3) return {};
    const HelpPieces& pieces = kHelp[label - 1];
    QString text = QString::fromLatin1(pieces.heading) + QChar(13);
    for (const char* piece : pieces.body) {
        if (piece) text += QString::fromLatin1(piece);
    }
    return text;
}

void ShowHowToPlay(QWidget* parent) { showModal<HelpWindow>(parent); }
void ShowAbout(QWidget* parent) { showModal<AboutWindow>(parent); }

}  // namespace pairlet
