#include "screens/SetChooser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include "widgets/Dialogs.h"
#include "widgets/Ui.h"

namespace pairlet {

namespace {

class SetWindow final : public QDialog {
public:
    SetWindow(QWidget* parent, const std::vector<SetChoiceRow>& rows, int current)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(QStringLiteral("ChooseSet"));
        //: Title of the window that picks the set of sounds and pictures played.
        setWindowTitle(QCoreApplication::translate("SetChooser", "CHOOSE A SET"));
        setModal(true);
        setFixedSize(441, 305);
        styleWindow(this, kGrey);

        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("SetsLabel"));
        //: Above the list of sets in the set window; & marks the access key.
        label->setText(QCoreApplication::translate("SetChooser", "&Sets of sounds and pictures:"));
        label->setGeometry(16, 8, 409, 20);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, windowTextColour());
        label->setPalette(text);

        list_ = new QListWidget(this);
        list_->setObjectName(QStringLiteral("Sets"));
        list_->setGeometry(16, 32, 409, 217);
        list_->setWordWrap(true);
        //: The screen reader's name of the list of sets.
        list_->setAccessibleName(QCoreApplication::translate("SetChooser", "Sets"));
        label->setBuddy(list_);
        for (const SetChoiceRow& row : rows) {
            auto* item = new QListWidgetItem(row.name + QStringLiteral("\n") + row.detail, list_);
            item->setData(Qt::AccessibleTextRole, row.name);
            item->setData(Qt::AccessibleDescriptionRole, row.detail);
        }
        list_->setCurrentRow(current >= 0 && current < list_->count() ? current : 0);
        connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });

        //: The set window's button that plays the selected set.
        auto* play = new DialogButton(QCoreApplication::translate("SetChooser", "Play"), this);
        play->setObjectName(QStringLiteral("cmdPlay"));
        play->setGeometry(120, 261, 97, 29);
        play->setDefault(true);
        play->setFocusPolicy(Qt::NoFocus);  // the list keeps the keyboard: Enter plays, Esc closes
        connect(play, &SSCommand::clicked, this, &QDialog::accept);
        //: The set window's button that closes it without a change.
        auto* cancel = new DialogButton(QCoreApplication::translate("SetChooser", "Cancel"), this);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        cancel->setGeometry(225, 261, 97, 29);
        cancel->setCancel(true);
        cancel->setFocusPolicy(Qt::NoFocus);
        connect(cancel, &SSCommand::clicked, this, &QDialog::reject);
        list_->setFocus();
    }

    int chosen() const { return list_->currentRow(); }

private:
    QListWidget* list_ = nullptr;
};

}  // namespace

int ChooseSet(QWidget* parent, const std::vector<SetChoiceRow>& rows, int current) {
    QPointer<SetWindow> window = new SetWindow(parent, rows, current);
    placeModal(window);
    const bool ok = window->exec() == QDialog::Accepted;
    const int row = window ? window->chosen() : -1;
    delete window.data();
    return ok ? row : -1;
}

}  // namespace pairlet
