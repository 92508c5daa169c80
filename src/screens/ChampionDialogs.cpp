#include "screens/ChampionDialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "champions/Table.h"
#include "widgets/Controls.h"
#include "widgets/Images.h"

namespace pairlet {
namespace {

const QColor kHeaderYellow(255, 255, 128);
const QColor kRowYellow(255, 255, 224);
const QColor kFrameDark(128, 128, 128);
const QColor kFrameLight(255, 255, 255);

// The smiling face the app embeds; without it the box stays empty.
QLabel* smile(QWidget* parent, int left, int top) {
    auto* pic = new QLabel(parent);
    pic->setGeometry(left, top, 32, 32);
    const QPixmap face = QPixmap::fromImage(readImage(QStringLiteral(":/pairlet/smile.png"), "PNG"));
    if (!face.isNull()) pic->setPixmap(face);
    return pic;
}

QLabel* boxLabel(QWidget* parent, const QRect& geometry, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// With opaque false the colour stays in the palette but is not painted. That lets setHighlighted
// switch a row's fill on and off later without knowing the colour.
void setFill(QWidget* w, const QColor& colour, bool opaque) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::WindowText, windowTextColour());
    w->setPalette(pal);
    w->setAutoFillBackground(opaque);
}

// The sunken frame around the table, drawn over the row borders.
class TableFrame : public QWidget {
public:
    // Takes the parent's size once and starts at 0,0, so the coordinates in paintEvent are the
    // parent's own. The parent must already have its final size.
    explicit TableFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, parent->width(), parent->height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The numbers follow the label layout: the last row starts at 64 + 16 * 9 = 208 and is 17
        // high, so the table ends at 225 = 48 + 177. The score column ends at 128 + 121 = 249 = 8
        // + 241. A change to the labels needs the same change here.
        p.fillRect(8, 48, 241, 2, kFrameDark);   // top
        p.fillRect(8, 48, 2, 177, kFrameDark);   // left
        p.fillRect(247, 48, 2, 177, kFrameLight);  // right
        p.fillRect(8, 223, 241, 2, kFrameLight);   // bottom
    }
};

}  // namespace

ChampDialog::ChampDialog(QWidget* parent, ChampionContext& ctx)
    : TitlelessDialog(parent, QSize(281, 113)), ctx_(ctx) {
    setObjectName(QStringLiteral("Champ"));
    QWidget* client = this->client();

    // No title bar: the name is for screen readers.
    //: The name box's name, read by screen readers (the box has no title bar).
    setAccessibleName(tr("New champion"));
    smile(client, 8, 8);
    //: Label 169x33 px, two centred lines at most, Liberation Sans bold 13 px.
    auto* label = new QLabel(tr("You are a Champion!! Enter Your Name"), client);
    label->setGeometry(56, 8, 169, 33);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(uiFont(9.75));
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    smile(client, 240, 8);

    txtChamp_ = new QLineEdit(client);
    txtChamp_->setObjectName(QStringLiteral("txtChamp"));
    txtChamp_->setGeometry(32, 48, 217, 25);
    txtChamp_->setFont(uiFont(9.75));
    QPalette yellow = txtChamp_->palette();
    yellow.setColor(QPalette::Base, kTextBoxYellow);
    yellow.setColor(QPalette::Text, Qt::black);  // a dark desktop scheme would write white on it
    txtChamp_->setPalette(yellow);
    label->setBuddy(txtChamp_);  // names the box for screen readers (labelled-by)

    //: Button 217x25 px, Liberation Sans bold 11 px.
    cmdOk_ = new DialogButton(tr("OK"), client);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(32, 80, 217, 25);
    cmdOk_->setDefault(true);
    connect(cmdOk_, &SSCommand::clicked, this, &ChampDialog::okClicked);

    placeModal(this);
}

void ChampDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtChamp_->setFocus();
}

// Ignoring the event keeps the window up until takeName has set accepted_.
void ChampDialog::closeEvent(QCloseEvent* event) {
    if (accepted_) event->accept();
    else event->ignore();
}

// Shared by the OK button and takeNameQuietly, so both apply the same rules. A refused name
// changes nothing; champName and accepted_ are set together once the check has passed.
bool ChampDialog::takeName() {
    if (CheckName(txtChamp_->text()) != NameProblem::None) return false;
    ctx_.champName = NameToFile(txtChamp_->text());
    accepted_ = true;
    return true;
}

// A name that was already taken gives false, so the same champion is not filed twice. accept()
// only asks the exec() loop to end, so FileTypedChampion can still mark the box as filed before
// CheckChampion looks. Without closeBox the window stays up, though its name is taken.
bool ChampDialog::takeNameQuietly(bool closeBox) {
    if (accepted_ || !takeName()) return false;
    if (closeBox) accept();
    return true;
}

void ChampDialog::okClicked() {
    if (takeName()) {
        accept();
        return;
    }
    switch (CheckName(txtChamp_->text())) {
    case NameProblem::None:
        return;
    case NameProblem::Empty:
        //: Message box: the champion's name is empty.
        ctx_.messages.stop(this, tr("Please type in your name"),
                           //: Title of the message box: the champion's name is empty.
                           tr("No Name"));
        break;
    case NameProblem::TooLong:
        //: Message box: the champion's name is over 16 characters.
        ctx_.messages.stop(this, tr("Please use less than 17 characters"),
                           //: Title of the message box: the name is too long (spelled "To" in English, kept).
                           tr("Name To Long"));
        break;
    case NameProblem::Comma:
        //: Message box: the champion's name has a comma, which the champions' file cannot keep.
        ctx_.messages.stop(this, tr("Please do not use a comma in your name"),
                           //: Title of the message box: the name has a comma.
                           tr("Don't Use Commas"));
        break;
    }
    txtChamp_->setFocus();
}

TopTenDialog::TopTenDialog(QWidget* parent, const ChampionsTable& table, int firstRow, int highlighted)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      table_(table),
      firstRow_(firstRow),
      highlighted_(highlighted) {
    setObjectName(QStringLiteral("TopTen"));
    //: Title of the champions' table window (257 px wide).
    setWindowTitle(tr("PAIRLET CHAMPS"));
    styleWindow(this, kGrey);
    setFixedSize(257, 273);

    for (int i = 0; i < 5; ++i) smile(this, 16 + 48 * i, 8);

    grid_ = new ChampionsGrid(this);
    //: Column header 121x17 px, Liberation Sans bold 11 px.
    QLabel* lblName = boxLabel(grid_, QRect(8, 48, 121, 17), tr("Name"));
    setFill(lblName, kHeaderYellow, true);
    //: Column header 121x17 px, Liberation Sans bold 11 px.
    QLabel* lblScore = boxLabel(grid_, QRect(128, 48, 121, 17), tr("Score"));
    setFill(lblScore, kHeaderYellow, true);
    for (int i = 0; i < 10; ++i) {
        lblNames_[i] = boxLabel(grid_, QRect(8, 64 + 16 * i, 121, 17), QString());
        lblScores_[i] = boxLabel(grid_, QRect(128, 64 + 16 * i, 121, 17), QString());
        setFill(lblNames_[i], kRowYellow, true);
        setFill(lblScores_[i], kRowYellow, true);
    }
    grid_->setLabels(lblName, lblScore, lblNames_, lblScores_);
    grid_->setHighlighted(highlighted_);
    (new TableFrame(this))->raise();

    //: Button 241x29 px, Liberation Sans bold 11 px.
    cmdOk_ = new DialogButton(tr("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(8, 236, 241, 29);
    cmdOk_->setDefault(true);
    connect(cmdOk_, &SSCommand::clicked, this, &QDialog::accept);

    placeModal(this);
}

// The activated_ flag fills the rows on the first show only; showing the window again keeps the
// texts.
void TopTenDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_) activate();
}

void TopTenDialog::keyPressEvent(QKeyEvent* event) {
    // OK is the only way to leave from the keyboard; there is no cancel button.
    if (event->key() == Qt::Key_Escape) return;
    if (event->modifiers() == Qt::NoModifier && grid_->step(event->key())) return;
    QDialog::keyPressEvent(event);
}

// The row is used as an index unchecked and must be 0 to 9.
void TopTenDialog::setHighlighted(int row, bool on) {
    lblNames_[row]->setAutoFillBackground(on);
    lblScores_[row]->setAutoFillBackground(on);
}

void TopTenDialog::activate() {
    activated_ = true;
    for (int i = 0; i < 10; ++i) setHighlighted(i, i == highlighted_);
    const int f = firstRow_;
    for (int i = 0; i < 10; ++i) {
        const Champion& c = table_[f + i];
        lblNames_[i]->setText(QString::fromStdString(c.name));
        lblScores_[i]->setText(QString::fromStdString(FormatScore(c.score)));
    }
    // No label has words enough for Orca to read it with the window: the
    // description is read instead.
    setAccessibleDescription(grid_->spoken());
}

}  // namespace pairlet
