#include "screens/Guess.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "widgets/Dialogs.h"
#include "widgets/Ui.h"

namespace pairlet {

namespace {

class GuessDialog final : public TitlelessDialog {
public:
    GuessDialog(QWidget* parent, std::function<void(const QString&)> judge, const QString& clues)
        : TitlelessDialog(parent, QSize(257, 111)), judge_(std::move(judge)) {
        setObjectName(QStringLiteral("Guess"));
        // No title bar: the name is for screen readers.
        //: The guess box's name, read by screen readers (the box has no title bar).
        setAccessibleName(QCoreApplication::translate("Guess", "Guess the picture"));
        QWidget* client = this->client();

        //: Label over the guess's text box, 241x25 px, Liberation Sans bold 16 px, one line.
        auto* lblGuess = new QLabel(QCoreApplication::translate("Guess", "Type in what the picture is:"), client);
        lblGuess->setObjectName(QStringLiteral("lblGuess"));
        lblGuess->setGeometry(8, 8, 289, 25);
        // Wider than the box: right to left, its text would start past the edge.
        if (QGuiApplication::isRightToLeft()) lblGuess->setGeometry(8, 8, 241, 25);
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
        txtGuess_->setAccessibleDescription(clues);

        //: Button 113x33 px, Liberation Sans bold 13 px.
        auto* cmdCancel = new DialogButton(QCoreApplication::translate("Guess", "Cancel"), client);
        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        cmdCancel->setGeometry(8, 72, 113, 33);
        cmdCancel->setFont(uiFont(9.75));
        cmdCancel->setCancel(true);
        connect(cmdCancel, &SSCommand::clicked, this, &QDialog::reject);

        //: Button 113x33 px, Liberation Sans bold 13 px.
        auto* cmdOk = new DialogButton(QCoreApplication::translate("Guess", "OK"), client);
        cmdOk->setObjectName(QStringLiteral("cmdOk"));
        cmdOk->setGeometry(136, 72, 113, 33);
        cmdOk->setFont(uiFont(9.75));
        cmdOk->setDefault(true);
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

void ShowGuess(QWidget* parent, const std::function<void(const QString&)>& judge, const QString& clues) {
    // The parent owns the dialog and may be destroyed while exec() runs, taking the dialog with
    // it. The pointer is then null, and the delete below does nothing instead of freeing it twice.
    QPointer<GuessDialog> guess = new GuessDialog(parent, judge, clues);
    placeModal(guess);
    guess->exec();
    delete guess.data();
}

}  // namespace pairlet
