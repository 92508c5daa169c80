#include "screens/Intro.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "widgets/Controls.h"

namespace pairlet {

namespace {

// Client height: the window's outer height of 2300/15 px less a classic
// 19-px title bar and 3-px frame on each side.
constexpr int kWidth = 337;
// 2300/15 is about 153, and 153 - 19 - 3 - 3 = 128.
constexpr int kHeight = 128;

const QColor kBlack(0, 0, 0);

class IntroWindow final : public QDialog {
public:
    IntroWindow(QWidget* parent, std::string appDir, WavePlayer& player, Random& random)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          appDir_(std::move(appDir)),
          player_(player),
          random_(random) {
        setObjectName(QStringLiteral("intro"));
        //: Title of the opening window (337 px wide).
        setWindowTitle(QCoreApplication::translate("Intro", "WELCOME TO PAIRLET"));
        setModal(true);
        setFixedSize(kWidth, kHeight);
        styleWindow(this, faceColour());

        pnlTitle_ = new SSPanel(this);
        pnlTitle_->setObjectName(QStringLiteral("pnlTitle"));
        pnlTitle_->setGeometry(24, 8, 289, 65);
        pnlTitle_->setBevels(SSPanel::Bevel::Raised, SSPanel::Bevel::Raised);

        pnlTop_ = new SSPanel(pnlTitle_);
        pnlTop_->setObjectName(QStringLiteral("pnlTop"));
        pnlTop_->setGeometry(8, 8, 273, 25);
        pnlTop_->setBevels(SSPanel::Bevel::Raised, SSPanel::Bevel::None);
        //: The game's name on the opening window, panel 273x25 px; kept as it is unless your script has no capitals.
        pnlTop_->setCaption(QCoreApplication::translate("Intro", "PAIRLET"));
        pnlTop_->setForeColour(kBlack);

        // A sibling lying over pnlTitle, so both captions read as one title.
        pnlBottom_ = new SSPanel(this);
        pnlBottom_->setObjectName(QStringLiteral("pnlBottom"));
        pnlBottom_->setGeometry(32, 40, 273, 25);
        pnlBottom_->setBevels(SSPanel::Bevel::Raised, SSPanel::Bevel::None);
        //: Under the game's name on the opening window, panel 273x25 px (inner room 269x21), Liberation Sans bold 11 px.
        pnlBottom_->setCaption(QCoreApplication::translate("Intro", "A MultiMedia Game of Concentration"));
        pnlBottom_->setForeColour(kBlack);
        pnlBottom_->raise();

        auto* btnCon = new SSCommand(this);
        btnCon->setObjectName(QStringLiteral("btnCon"));
        btnCon->setGeometry(24, 85, 289, 33);
        //: Button 289x33 px, Liberation Sans bold 11 px.
        btnCon->setCaption(QCoreApplication::translate("Intro", "CONTINUE"));
        connect(btnCon, &SSCommand::clicked, this, [this] { onContinue(); });

        // The player may report from inside its own calls; handling the end
        // as a queued event keeps a failing sound from recursing.
        QPointer<IntroWindow> self(this);
        player_.setOnFinished([self] {
            if (!self) return;
            QMetaObject::invokeMethod(
                self, [self] { if (self) self->soundFinished(); }, Qt::QueuedConnection);
        });
    }

    // Covers a window destroyed without CONTINUE, for example along with its parent; after
    // onContinue() it does nothing.
    ~IntroWindow() override { leave(); }

    void load() {
        startSound();
        pnlTitle_->setCaption(IntroTitle());  // the panel breaks the line at char 13
        placeModal(this);
    }

protected:
    // Escape and the window manager's close do nothing: only CONTINUE leaves.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override {
        if (leaving_) event->accept();
        else event->ignore();
    }

private:
    // Also called for every following sound. A draw of 7 plays 07.wav from appDir_, which is
    // joined without a separator and so must end with "/".
    void startSound() {
        random_.reseed();
        const int n = IntroSoundNumber(random_.next());
        player_.open(appDir_ + TwoDigits(n) + ".wav");
        player_.play();
    }

    void soundFinished() {
        // An end queued just before CONTINUE can still arrive after leave(); without this test it
        // would start a new sound.
        if (leaving_) return;
        random_.reseed();
        const QColor colour = IntroCaptionColour(IntroColourIndex(random_.next()));
        // Both captions start black and change together, so comparing one is enough. A repeated
        // draw, about one in seven, leaves them as they are.
        if (pnlTop_->foreColour() != colour) {
            pnlTop_->setForeColour(colour);
            pnlBottom_->setForeColour(colour);
        }
        player_.close();
        startSound();
    }

    void onContinue() {
        leave();
        accept();
    }

    // Once left, no end of sound is handled and no sound starts again.
    void leave() {
        if (leaving_) return;
        leaving_ = true;
        // Unhooked before stop() and close(), so that nothing these calls might report comes back
        // here.
        player_.setOnFinished({});
        player_.stop();
        player_.close();
    }

    std::string appDir_;
    WavePlayer& player_;
    Random& random_;
    SSPanel* pnlTitle_ = nullptr;
    SSPanel* pnlTop_ = nullptr;
    SSPanel* pnlBottom_ = nullptr;
    bool leaving_ = false;
};

}  // namespace

// x runs from 1 up to 24 and is rounded, not cut: r = 0 gives 2, r = 0.5 gives 12.5, rounded to
// the even 12, so 13. The lowest and highest numbers each catch only half a unit of x.
int IntroSoundNumber(float r) {
    const float x = 23.0f * r + 1.0f;
    return std::clamp(roundHalfEven(x) + 1, 2, 25);
}

// Cuts down instead of rounding, so each index gets a full unit of x: r = 0.5 gives 4.5 and so 4.
// The clamp matters only for r outside [0, 1); r = 1 would give 8.
int IntroColourIndex(float r) {
    const float x = 7.0f * r + 1.0f;
    return std::clamp(static_cast<int>(std::floor(x)), 1, 7);
}

// Rows count from 1. A k out of range takes the nearest end: 0 gives black, 9 gives magenta.
QColor IntroCaptionColour(int k) {
    static const QColor kTable[7] = {
        {0, 0, 0},     {255, 255, 0}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {0, 0, 255},   {255, 0, 255},
    };
    return kTable[std::clamp(k, 1, 7) - 1];
}

QString IntroTitle() {
    //: The opening window's title panel, 289x65 px: two lines, parted by the carriage return in the text; keep it.
    return QCoreApplication::translate("Intro", "Pairlet\rVersion 3.2");
}

void ShowIntro(QWidget* parent, const std::string& appDir, WavePlayer& player, Random& random,
               Messages& messages, int colourDepth) {
    if (colourDepth < 8) {
        //: Message box on a screen of 16 colours or fewer.
        messages.info(parent, QCoreApplication::translate("Intro", "Sounds-N-Pairlet runs best using 256 Colors or more"),
                      //: Title of a message box.
                      QCoreApplication::translate("Intro", "SOUNDS-N-PAIRLET INFORMATION"));
    }
    QPointer<IntroWindow> intro = new IntroWindow(parent, appDir, player, random);
    intro->load();
    intro->exec();
    delete intro.data();
}

}  // namespace pairlet
