/*
 * Asks the player what the picture shows, and holds the answers that count as right. The dialog
 * does no matching itself: it passes the typed text to the caller's judge and then closes.
 * IsRightGuess normalises a guess and compares it with the fixed list for the picture's name.
 * ShowGuess returns once the dialog has ended.
 */
#include "screens/Guess.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "widgets/Dialogs.h"
#include "widgets/Ui.h"

namespace pairlet {

namespace {

// The accepted words must be in capitals without outer spaces, since guesses are brought to that
// form and then compared exactly. There is room for three per picture.
struct Answers {
    const char* picture;
    const char* accepted[3];  // unused places stay null
};

// Row NN serves the cartoon NNlib16 and the photograph NNlib256.
const Answers kAnswers[] = {
    {"01lib16", {"TURTLE"}},
    {"01lib256", {"TIGER"}},
    {"02lib16", {"SEAHORSE"}},
    {"02lib256", {"BIRD", "TOUCAN"}},
    {"03lib16", {"MOUSE"}},
    {"03lib256", {"SATURN", "PLANET"}},
    {"04lib16", {"FISH"}},
    {"04lib256", {"BUTTERFLY"}},
    {"05lib16", {"PLANE", "AIRPLANE"}},
    {"05lib256", {"RACE CAR", "RACECAR"}},
    {"06lib16", {"SUN", "SUNSHINE"}},
    {"06lib256", {"JET", "FIGHTER JET", "JET FIGHTER"}},
    {"07lib16", {"PYRAMIDS", "THREE PYRAMIDS"}},
    {"07lib256", {"CASTLE", "TAJ MAHAL"}},
    {"08lib16", {"LIGHTHOUSE", "LIGHT HOUSE"}},
    {"08lib256", {"FISH"}},
    {"09lib16", {"RACE CAR", "RACECAR"}},
    {"09lib256", {"WOLF"}},
    {"10lib16", {"DUCK"}},
    {"10lib256", {"FROG"}},
    {"11lib16", {"HORSE"}},
    {"11lib256", {"BARN", "RED BARN"}},
    {"12lib16", {"BEETLE"}},
    {"12lib256", {"GRASSHOPPER"}},
};

class GuessDialog final : public TitlelessDialog {
public:
    GuessDialog(QWidget* parent, std::function<void(const QString&)> judge, const QString& clues)
        : TitlelessDialog(parent, QSize(257, 111)), judge_(std::move(judge)) {
        setObjectName(QStringLiteral("Guess"));
        // No title bar: the name is for screen readers.
        setAccessibleName(QStringLiteral("Guess the picture"));
        QWidget* client = this->client();

        auto* lblGuess = new QLabel(QStringLiteral("Type in what the picture is:"), client);
        lblGuess->setObjectName(QStringLiteral("lblGuess"));
        lblGuess->setGeometry(8, 8, 289, 25);
        lblGuess->setFont(uiFont(12));
        QPalette navy = lblGuess->palette();
        navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
        lblGuess->setPalette(navy);

        txtGuess_ = new QLineEdit(client);
        txtGuess_->setObjectName(QStringLiteral("txtGuess"));
        txtGuess_->setGeometry(8, 32, 241, 33);
        txtGuess_->setFont(uiFont(13.5));
        QPalette box = txtGuess_->palette();
        box.setColor(QPalette::Base, kTextBoxYellow);
        box.setColor(QPalette::Text, QColor(0, 0, 0));
        txtGuess_->setPalette(box);
        // The label names the box for screen readers (labelled-by).
        lblGuess->setBuddy(txtGuess_);
        // The clues are passed on as the box's description, for screen readers; no label shows
        // them.
        txtGuess_->setAccessibleDescription(clues);

        auto* cmdCancel = new DialogButton(QStringLiteral("Cancel"), client);
        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        cmdCancel->setGeometry(8, 72, 113, 33);
        cmdCancel->setFont(uiFont(9.75));
        cmdCancel->setCancel(true);
        connect(cmdCancel, &SSCommand::clicked, this, &QDialog::reject);

        auto* cmdOk = new DialogButton(QStringLiteral("OK"), client);
        cmdOk->setObjectName(QStringLiteral("cmdOk"));
        cmdOk->setGeometry(136, 72, 113, 33);
        cmdOk->setFont(uiFont(9.75));
        cmdOk->setDefault(true);
        // Goes through onOk, not straight to accept, so the guess is judged before the window
        // closes. Cancel ends the dialog without calling the judge.
        connect(cmdOk, &SSCommand::clicked, this, [this] { onOk(); });

        setTabOrder(txtGuess_, cmdCancel);
        setTabOrder(cmdCancel, cmdOk);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        txtGuess_->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    void onOk() {
        if (judged_) return;
        // Set before the call, so that a second OK arriving while judge_ is still running is
        // ignored.
        judged_ = true;
        // The judge is the caller's code and may bring about the end of this dialog. The pointer
        // is then null, and accept() is not called on a destroyed object.
        QPointer<GuessDialog> self(this);
        judge_(txtGuess_->text());
        if (self) accept();
    }

    std::function<void(const QString&)> judge_;
    QLineEdit* txtGuess_ = nullptr;
    bool judged_ = false;
};

}  // namespace

// Strips only the space character, and only at the ends: "  race car " becomes "RACE CAR", with
// its inner space kept. Text made up of spaces alone gives an empty string.
QString NormaliseGuess(const QString& typed) {
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && typed[begin] == u' ') ++begin;
    while (end > begin && typed[end - 1] == u' ') --end;
    return typed.mid(begin, end - begin).toUpper();
}

// The name must match a row exactly, including case. An unknown picture gives an empty list, so no
// guess is right for it.
QStringList AcceptedAnswers(const std::string& pictureName) {
    for (const Answers& row : kAnswers) {
        if (pictureName == row.picture) {
            QStringList answers;
            for (const char* answer : row.accepted) {
                if (answer) answers << QString::fromLatin1(answer);
            }
            return answers;
        }
    }
    return {};
}

// A guess must equal a whole answer: for "01lib256", "tiger" is right but "a tiger" is not.
bool IsRightGuess(const std::string& pictureName, const QString& typed) {
    return AcceptedAnswers(pictureName).contains(NormaliseGuess(typed), Qt::CaseSensitive);
}

void ShowGuess(QWidget* parent, const std::function<void(const QString&)>& judge, const QString& clues) {
    // The parent owns the dialog and may be destroyed while exec() runs, taking the dialog with
    // it. The pointer is then null, and the delete below does nothing instead of freeing it twice.
    QPointer<GuessDialog> guess = new GuessDialog(parent, judge, clues);
    placeModal(guess);
    guess->exec();
    delete guess.data();
}

}  // namespace pairlet
