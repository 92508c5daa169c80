#include "screens/HelpAbout.h"

#include <QCoreApplication>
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

struct HelpParagraph {
    const char* heading;
    const char* body;
};

// The texts keep the double blanks between their sentences.
const HelpParagraph kHelp[3] = {
    //: How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.
    {QT_TRANSLATE_NOOP("HowToPlay", "HOW TO WIN"),
     //: How to Play: the text under "HOW TO WIN", wrapped in a label 377x41 px (3 lines), Liberation Sans bold 11 px.
     QT_TRANSLATE_NOOP("HowToPlay",
                       "Uncover the picture under the buttons "
                       "and you win.  The fewer mouse clicks it takes "
                       "to uncover the picture the better.")},
    //: How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.
    {QT_TRANSLATE_NOOP("HowToPlay", "SINGLE PLAYER MODE"),
     //: How to Play: the text under "SINGLE PLAYER MODE", wrapped in a label 377x81 px (6 lines), Liberation Sans bold 11 px.
     QT_TRANSLATE_NOOP("HowToPlay",
                       "Click on a button with the left mouse button and "
                       "a sound and animation will play.  Click on another "
                       "button with the left mouse button and another "
                       "sound and animation will play.  If the sounds and "
                       "animations match the buttons will dissapear and "
                       "a portion of the picture under the buttons will "
                       "be displayed.")},
    //: How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.
    {QT_TRANSLATE_NOOP("HowToPlay", "TWO PLAYER COMPETITION"),
     //: How to Play: the text under "TWO PLAYER COMPETITION", wrapped in a label 377x97 px (7 lines), Liberation Sans bold 11 px. "Guess" is the button's name ("Guess?").
     QT_TRANSLATE_NOOP("HowToPlay",
                       "Each player takes turns picking sets of buttons. "
                       "When a player finds a match they get another "
                       "play.  If a player believes they know what the "
                       "picture is under the buttons they may attempt a "
                       "guess by clicking on the Guess button.  The "
                       "player with the most matches once the picture is "
                       "uncovered or the player that can guess what the "
                       "picture is, is the winner.")},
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
        // Children sit at absolute pixel positions with no layout, so the size must not change.
        setFixedSize(width, height);
        styleWindow(this, background);
    }

protected:
    // QDialog answers Escape with reject(), so the key is consumed before it gets there. Other
    // keys must still go on to QDialog, which is what turns Enter into a click of the default
    // button.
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
        //: Read by screen readers: the game's icon on the How to Play and About windows.
        icon->setAccessibleName(QCoreApplication::translate("HowToPlay", "Pairlet icon"));
        return icon;
    }

    // The window's one way out by button: a click runs accept(), which ends the exec() in
    // showModal. The button is a child of the window and is deleted with it.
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
        //: Title of the How to Play window (481 px wide).
        : InfoWindow(parent, QStringLiteral("HelpMe"), QCoreApplication::translate("HowToPlay", "HOW TO PLAY PAIRLET"), 481,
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
        //: Button 437x29 px, Liberation Sans bold 11 px.
        addDefaultButton(QStringLiteral("cmdOk"), QCoreApplication::translate("HowToPlay", "Return to Game"),
                         QRect(20, 280, 437, 29));
    }

    // Needs the labels made by the constructor. Labels count from 0 here but from 1 in HelpText,
    // hence i + 1; ForDisplay turns the char 13 after each heading into a break the label
    // understands.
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
        //: Title of the About window (234 px wide).
        : InfoWindow(parent, QStringLiteral("about"), QCoreApplication::translate("About", "ABOUT PAIRLET"), 234, 249,
                     faceColour()) {
        addIcon(QStringLiteral("Command3D1"), 8, 8);
        //: About: the game's name, label 161x17 px, Liberation Sans bold 16 px; kept as it is unless your script has no capitals.
        addLabel(QStringLiteral("Label1"), QCoreApplication::translate("About", "PAIRLET"), QRect(56, 16, 161, 17), 12);
        //: About: label 161x17 px, Liberation Sans bold 13 px.
        addLabel(QStringLiteral("Label2"), QCoreApplication::translate("About", "Version 5.0"), QRect(56, 32, 161, 17),
                 9.75);
        //: About: label 161x25 px (two lines at most), Liberation Sans bold 11 px.
        addLabel(QStringLiteral("Label4"), QCoreApplication::translate("About", "A MultiMedia Game of Concentration"),
                 QRect(56, 72, 161, 25), 8);
        //: Button 105x33 px, Liberation Sans bold 11 px.
        addDefaultButton(QStringLiteral("Command1"), QCoreApplication::translate("About", "OK"), QRect(64, 200, 105, 33));
    }

    void load() { placeModal(this); }

private:
    // Makes a centred caption on its own grey block. Places may touch: Label1 covers rows 16 to 32
    // and Label2 starts at row 32, where the one created later lies on top.
    void addLabel(const QString& name, const QString& text, QRect place, double points) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFont(uiFont(points));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        // Without this the label would leave its background to the window, and the kGrey set below
        // would not show.
        label->setAutoFillBackground(true);
        QPalette grey = label->palette();
        grey.setColor(QPalette::Window, kGrey);
        grey.setColor(QPalette::WindowText, windowTextColour());
        label->setPalette(grey);
    }
};

// Works for any window type with a constructor taking the parent and a load() method; load() must
// come before exec(), which blocks until the window closes.
template <typename Window>
void showModal(QWidget* parent) {
    // The parent owns the window and may be destroyed while exec() runs. The QPointer is then null
    // and the delete below does nothing, where a plain pointer would be deleted twice.
    QPointer<Window> window = new Window(parent);
    window->load();
    window->exec();
    delete window.data();
}

}  // namespace

QString HelpText(int label) {
    if (label < 1 || label > 3) return {};
    const HelpParagraph& paragraph = kHelp[label - 1];
    return QCoreApplication::translate("HowToPlay", paragraph.heading) + QChar(13) +
           QCoreApplication::translate("HowToPlay", paragraph.body);
}

void ShowHowToPlay(QWidget* parent) { showModal<HelpWindow>(parent); }
void ShowAbout(QWidget* parent) { showModal<AboutWindow>(parent); }

}  // namespace pairlet
