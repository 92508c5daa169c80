/*
 * Draws and drives the bevelled button, the captioned panel and the container that can keep the
 * focus still. Setters store a value and ask for a repaint; the paint handlers turn the stored
 * state into pixels. A button can lend its face to a drawing surface: while that object lives,
 * painting shows the held image instead of the usual face, and copies go into the image and on to
 * the screen at once.
 */
#include "widgets/Controls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "widgets/Accessibility.h"
#include "widgets/FocusRing.h"
#include "widgets/Hooks.h"
#include "widgets/Ui.h"

namespace pairlet {

// Every program with these controls gets the program-wide hooks they need,
// once, as its application object is made.
Q_COREAPP_STARTUP_FUNCTION(installHooks)

namespace {

const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDark(0, 0, 0);

// Draws a bevel of the given width inside r; raised: light top-left.
void drawBevel(QPainter& p, QRect r, int width, bool raised) {
    const QColor& tl = raised ? kLight : kShadow;
    const QColor& br = raised ? kShadow : kLight;
    // Each pass draws a ring one pixel further in. The bottom and right lines come second, so
    // their colour takes the two corners shared with the top and left lines.
    for (int i = 0; i < width; ++i) {
        p.setPen(tl);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(br);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}

}  // namespace

QString ForDisplay(const QString& text) {
    QString shown = text;
    // The pair goes first: if lone returns were replaced before it, "A\r\nB" would end up with two
    // line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    return shown;
}

// simplified() trims the ends and folds runs of spaces, so "A\r\n B" reads "A B".
QString PlainCaption(const QString& caption) { return ForDisplay(caption).replace(QChar(u'\n'), QChar(u' ')).simplified(); }

namespace {

// Tells assistive tools that a panel's caption changed.
void announceCaption(SSPanel* panel) {
    QAccessibleValueChangeEvent value(panel, PlainCaption(panel->caption()));
    TellAssistiveTools(&value);
    // An accessible name set on the panel does not follow the caption, so the name change is sent
    // only when there is none.
    if (panel->accessibleName().isEmpty()) {
        QAccessibleEvent name(panel, QAccessible::NameChanged);
        TellAssistiveTools(&name);
    }
}

}  // namespace

// ---- SSCommand ----

class SSCommand::Surface final : public DrawSurface {
public:
    // Starts from the button as it looks now, so pixels that no copy reaches keep the usual face.
    // The image keeps this size until the next surface is made, and the button must outlive the
    // surface, which holds a plain pointer to it.
    explicit Surface(SSCommand* button) : button_(button) {
        button_->held_ = QImage(button_->size(), QImage::Format_ARGB32);
        button_->held_.fill(faceColour());
        QPainter p(&button_->held_);
        button_->paintFace(p);
        button_->holding_ = true;
    }
    // Asks for no repaint: the last copied pixels stay on screen until something else repaints the
    // button.
    ~Surface() override { button_->holding_ = false; }

    void copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) override {
        QImage& face = button_->held_;
        // The writes below go through a raw line pointer without bounds checks, so they rely on
        // the rectangle clipCopy leaves. The cast there needs a format with one QRgb per pixel, as
        // Format_ARGB32 has.
        if (!clipCopy(src.width(), src.height(), face.width(), face.height(), sx, sy, w, h, dx, dy)) return;
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(face.scanLine(dy + y)) + dx;
            for (int x = 0; x < w; ++x) line[x] = src.pixel(sx + x, sy + y);
        }
        // Reach the screen now: effects run inside a click handler.
        if (button_->isVisible()) button_->repaint(dx, dy, w, h);
    }

private:
    SSCommand* button_;
};

SSCommand::SSCommand(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then clears nothing before a paint, so paintFace has to cover the whole rectangle, which
    // its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SSCommand::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void SSCommand::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void SSCommand::click() {
    // As a push button: a disabled one ignores a press from code too.
    if (isEnabled()) emit clicked();
}

void SSCommand::repaintNow() {
    // A hidden button cannot paint itself, so the parent repaints the place it took; a button just
    // hidden is thus gone from the screen at once.
    if (isVisible()) repaint();
    else if (parentWidget() && parentWidget()->isVisible()) parentWidget()->repaint(geometry());
}

std::unique_ptr<DrawSurface> SSCommand::acquireSurface() { return std::make_unique<Surface>(this); }

QImage SSCommand::faceImage() const {
    if (holding_) return held_;
    QImage img(size(), QImage::Format_ARGB32);
    img.fill(faceColour());
    QPainter p(&img);
    paintFace(p);
    return img;
}

void SSCommand::paintFace(QPainter& p) const {
    QRect r = rect();
    p.fillRect(r, faceColour());
    p.setPen(kDark);
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height;
    // without the -1 the right and bottom edges would be cut off.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QRect inner = r.adjusted(1, 1, -1, -1);
    // The shorter side decides: a 60 by 40 button gets two bevel lines, a 60 by 39 one gets a
    // single line.
    int bevel = std::min(width(), height()) >= 40 ? 2 : 1;
    drawBevel(p, inner, bevel, !pressed_);
    int shift = pressed_ ? 1 : 0;
    if (!picture_.isNull()) {
        // Centred, and moved a pixel down and right while pressed: a 32-pixel picture on a
        // 50-pixel button starts at 9, or at 10 when pressed.
        QPoint at((width() - picture_.width()) / 2 + shift, (height() - picture_.height()) / 2 + shift);
        p.drawPixmap(at, picture_);
    }
    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? windowTextColour() : kShadow);
        p.drawText(r.translated(shift, shift), Qt::AlignCenter, ForDisplay(caption_));
    }
    if (focusRingShown(this)) drawFocusRing(p, r);
}

void SSCommand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (holding_) p.drawImage(0, 0, held_);
    else paintFace(p);
}

void SSCommand::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void SSCommand::mouseReleaseEvent(QMouseEvent* e) {
    // A release counts only after a press that began on this button.
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // The raised face is painted before clicked() goes out, because a handler may run a whole
    // effect before the event loop could paint it.
    repaint();
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void SSCommand::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A held key is one press, as a held mouse button is one click.
        if (!e->isAutoRepeat()) emit clicked();
        // Repeats end here too; handed to QWidget they would be ignored and travel on to the
        // parent.
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- SSPanel ----

SSPanel::SSPanel(QWidget* parent) : QWidget(parent), fore_(windowTextColour()) {}

void SSPanel::setCaption(const QString& caption) {
    // Compared before the new caption is stored, and announced after, since announceCaption reads
    // the caption back from the panel. Setting the same caption again repaints but announces
    // nothing.
    const bool changed = caption != caption_;
    caption_ = caption;
    update();
    if (changed) announceCaption(this);
}

void SSPanel::setForeColour(const QColor& colour) {
    fore_ = colour;
    update();
}

void SSPanel::setBevels(Bevel outer, Bevel inner) {
    outer_ = outer;
    inner_ = inner;
    update();
}

void SSPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    if (outer_ != Bevel::None) drawBevel(p, r, 1, outer_ == Bevel::Raised);
    // This line lies three pixels in and is one wide, which is why captionRoom() takes off four
    // when there is an inner bevel.
    if (inner_ != Bevel::None) drawBevel(p, r.adjusted(3, 3, -3, -3), 1, inner_ == Bevel::Raised);
    const QRect room = captionRoom();
    p.setFont(FitCaptionFont(font(), ForDisplay(caption_), room.width()));
    p.setPen(isEnabled() ? fore_ : kShadow);
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, ForDisplay(caption_));
}

QRect SSPanel::captionRoom() const {
    if (inner_ != Bevel::None) return rect().adjusted(4, 4, -4, -4);
    if (outer_ != Bevel::None) return rect().adjusted(2, 2, -2, -2);
    return rect();
}

// ---- caption fitting ----

QFont FitCaptionFont(const QFont& font, const QString& text, int width) {
    // Goes down a pixel at a time until the widest line fits, but not below 6, where text may
    // still be too wide. A font of 6 pixels or less, or one sized in points (its pixelSize() is
    // -1), comes back unchanged.
    QFont fitted = font;
    const QStringList lines = text.split(QChar(u'\n'));
    auto widest = [&lines](const QFont& f) {
        const QFontMetrics metrics(f);
        int w = 0;
        for (const QString& line : lines) w = std::max(w, metrics.horizontalAdvance(line));
        return w;
    };
    // Pixel sizes only: the program's fonts are sized in pixels.
    int px = fitted.pixelSize();
    while (px > 6 && widest(fitted) > width) fitted.setPixelSize(--px);
    return fitted;
}

// ---- ControlArea ----

ControlArea::ControlArea(QWidget* parent) : QWidget(parent) {}

bool ControlArea::focusNextPrevChild(bool next) {
    // Qt asks here, through the parents, when the focused control is hidden
    // or disabled; true tells it the focus has been seen to.
    if (focusHeld_) return true;
    return QWidget::focusNextPrevChild(next);
}

}  // namespace pairlet
