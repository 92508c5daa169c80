/*
 * Paints the bevelled buttons and panels, converts and reads images, and ties the widgets to the
 * focus ring and to assistive tools. The widget constructors call installHooks, which registers
 * the accessibility factory and an application-wide event filter the first time an application
 * object exists. That filter remembers whether the keyboard or the mouse was used last, and button
 * painting consults it for the ring. A button paints its own face or, while a drawing surface is
 * held, the image that surface writes into. A panel's changed caption goes through
 * TellAssistiveTools, which serves the listener first and then Qt.
 */
#include "widgets/Widgets.h"
#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <QFontMetrics>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <QGuiApplication>
#include <QWindow>

#include "widgets/Announcer.h"
#include "widgets/Ui.h"

namespace pairlet {

namespace {

const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDark(0, 0, 0);

// Draws a bevel of the given width inside r; raised: light top-left.
void drawBevel(QPainter& p, QRect r, int width, bool raised) {
    const QColor& tl = raised ? kLight : kShadow;
    const QColor& br = raised ? kShadow : kLight;
    for (int i = 0; i < width; ++i) {
        p.setPen(tl);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        // Drawn second, so this colour wins the two corner pixels that both pairs of lines share,
        // top right and bottom left.
        p.setPen(br);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}

// Tells assistive tools that a panel's caption changed.
void announceCaption(SSPanel* panel);

}  // namespace

QString ForDisplay(const QString& text) {
    QString shown = text;
    // The pair must go first: replacing the lone carriage return first would turn "a\r\nb" into
    // two line breaks instead of one.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    return shown;
}

Bitmap toBitmap(const QImage& image) {
    // One known layout, 32 bits a pixel with plain alpha, whatever format the image came in. A
    // null image has no width or height, so the loops below copy nothing.
    QImage img = image.convertToFormat(QImage::Format_ARGB32);
    Bitmap bmp(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) bmp.setPixel(x, y, img.pixel(x, y));
    return bmp;
}

QImage toImage(const Bitmap& bitmap) {
    // The new image's pixels start out undefined; the loops set every one of them.
    QImage img(bitmap.width(), bitmap.height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) img.setPixel(x, y, bitmap.pixel(x, y));
    return img;
}

namespace {

// Tries the named format alone, then falls back to letting Qt detect it. A null image comes back
// when both fail, and the device must already be open and able to seek.
QImage readFrom(QIODevice& device, const char* format) {
    if (format) {
        QImageReader reader(&device, format);
        // Without this the reader would go on to detect the format by itself, and the first
        // attempt would not be limited to the one named.
        reader.setAutoDetectImageFormat(false);
        if (QImage image = reader.read(); !image.isNull()) return image;
        // The failed attempt may have consumed bytes, and detection has to see the data from its
        // start.
        device.seek(0);
    }
    return QImageReader(&device).read();
}

}  // namespace

QImage readImage(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer, format);
}

QImage readImage(const QString& file, const char* format) {
    QFile in(file);
    // A file that cannot be opened gives a null image, the same result as one that cannot be
    // decoded, so callers test isNull for both.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return readFrom(in, format);
}

// ---- SSCommand ----

class SSCommand::Surface final : public DrawSurface {
public:
    // Starts the hold from the face as it looks now, so areas no copy touches keep the button's
    // picture. The image has the button's size at this moment. The surface keeps a plain pointer
    // and its destructor writes through it, so the button has to outlive the surface.
    explicit Surface(SSCommand* button) : button_(button) {
        button_->held_ = QImage(button_->size(), QImage::Format_ARGB32);
        button_->held_.fill(faceColour());
        QPainter p(&button_->held_);
        button_->paintFace(p);
        button_->holding_ = true;
    }
    // Only the flag drops. No repaint is requested, so the last copied pixels stay on screen until
    // something else repaints the button.
    ~Surface() override { button_->holding_ = false; }

    void copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) override {
        QImage& face = button_->held_;
        // The loops below write through a raw line pointer without checking bounds, so they depend
        // on this call; when it returns false nothing is written or repainted.
        if (!clipCopy(src.width(), src.height(), face.width(), face.height(), sx, sy, w, h, dx, dy)) return;
        for (int y = 0; y < h; ++y) {
            // The cast fits because held_ is ARGB32, one QRgb per pixel; adding dx after the cast
            // therefore steps in pixels, not bytes.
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
    installHooks();
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background first, so painting must cover the whole widget: paintFace
    // begins by filling it, and a held image is made at full size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Unlike a panel's, this change sends no accessibility event; CommandAccessible reads the caption
// whenever it is asked.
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

// A hidden button cannot paint, so a visible parent repaints the area it occupies instead.
// geometry() is already in the parent's coordinates.
void SSCommand::repaintNow() {
    if (isVisible()) repaint();
    else if (parentWidget() && parentWidget()->isVisible()) parentWidget()->repaint(geometry());
}

std::unique_ptr<DrawSurface> SSCommand::acquireSurface() { return std::make_unique<Surface>(this); }

// Off the hold, the face is rendered by the same paintFace as on screen, so the pressed look and
// the focus ring are included, and the button need not be visible.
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
    // A one-pixel outline drawn with drawRect reaches one pixel past the rectangle's size, so a
    // button 40 wide needs 39 here to end on column 39.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QRect inner = r.adjusted(1, 1, -1, -1);
    // The shorter side decides: 40 by 60 gets a bevel of two lines, 39 by 100 only one.
    int bevel = std::min(width(), height()) >= 40 ? 2 : 1;
    drawBevel(p, inner, bevel, !pressed_);
    // A pressed face swaps the bevel colours and moves picture and caption one pixel right and
    // down, which makes it look sunk.
    int shift = pressed_ ? 1 : 0;
    if (!picture_.isNull()) {
        // An odd remainder goes to the right and bottom: 30 pixels in a width of 41 start at 5 and
        // leave 6. A picture larger than the button gets a negative start and is cut on both
        // sides.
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
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // Painted at once, not with update(), because the handler of clicked may run for long before
    // the event loop returns. pressed_ is already false, so a surface the handler takes starts
    // from the raised face.
    repaint();
    // Letting go outside the button cancels the click; Qt still delivers the release here because
    // the press grabbed the mouse.
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void SSCommand::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A held key is one press, as a held mouse button is one click.
        if (!e->isAutoRepeat()) emit clicked();
        // Repeats end here as well, so a held key does not reach the parent. Other keys go to
        // QWidget, which lets them pass on.
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- SSPanel ----

SSPanel::SSPanel(QWidget* parent) : QWidget(parent), fore_(windowTextColour()) { installHooks(); }

void SSPanel::setCaption(const QString& caption) {
    // Compared before the assignment, since afterwards both would be equal. The same caption set
    // again repaints but is not announced, and announceCaption reads the new caption back from the
    // panel.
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
    // Starts three pixels in, which leaves two pixels of plain background between the bevels.
    if (inner_ != Bevel::None) drawBevel(p, r.adjusted(3, 3, -3, -3), 1, inner_ == Bevel::Raised);
    const QRect room = captionRoom();
    // Fitted to the same converted text that is drawn below; the raw caption's carriage returns
    // would be measured as one long line.
    p.setFont(FitCaptionFont(font(), ForDisplay(caption_), room.width()));
    p.setPen(isEnabled() ? fore_ : kShadow);
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, ForDisplay(caption_));
}

QRect SSPanel::captionRoom() const {
    // The inner bevel sits on pixel 3, so the text begins on 4: a panel 100 wide leaves 92. With
    // the outer bevel alone, on pixel 0, one more pixel stays free and the text begins on 2.
    if (inner_ != Bevel::None) return rect().adjusted(4, 4, -4, -4);
    if (outer_ != Bevel::None) return rect().adjusted(2, 2, -2, -2);
    return rect();
}

// ---- caption fitting ----

QFont FitCaptionFont(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    const QStringList lines = text.split(QChar(u'\n'));
    // Measures line by line, because horizontalAdvance does not break text at "\n" and would add
    // the lines together.
    auto widest = [&lines](const QFont& f) {
        const QFontMetrics metrics(f);
        int w = 0;
        for (const QString& line : lines) w = std::max(w, metrics.horizontalAdvance(line));
        return w;
    };
    // Pixel sizes only: the program's fonts are sized in pixels.
    int px = fitted.pixelSize();
    while (px > 6 && widest(fitted) > width) fitted.setPixelSize(--px);
    // Shrinking stops at 6 pixels even if a line is still too wide. A font sized in points reports
    // -1 for its pixel size, so the loop never starts and it is returned unchanged.
    return fitted;
}

// ---- Focus ring and accessibility ----

ControlArea::ControlArea(QWidget* parent) : QWidget(parent) { installHooks(); }

bool ControlArea::focusNextPrevChild(bool next) {
    // Qt asks here, through the parents, when the focused control is hidden
    // or disabled; true tells it the focus has been seen to.
    if (focusHeld_) return true;
    return QWidget::focusNextPrevChild(next);
}

namespace {

// Whether the last input came from the keyboard; the focus ring shows only
// then. Also hands the keyboard back to a window whose modal dialog closed,
// which a desktop without a window manager would not do.
class FocusCue final : public QObject {
public:
    // False at the start, so no ring shows until a key is pressed.
    bool keyboard = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: set(true); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: set(false); break;
        case QEvent::Hide: {
            auto* w = qobject_cast<QWidget*>(watched);
            // Only a modal window with a parent counts; child widgets and modeless windows also
            // send Hide and must not move the activation.
            if (w && w->isWindow() && w->isModal() && w->parentWidget()) {
                QWidget* owner = w->parentWidget()->window();
                if (owner->isVisible()) owner->activateWindow();
            }
            break;
        }
        default: break;
        }
        // The filter only watches; true would swallow the event for the whole program.
        return false;
    }

private:
    void set(bool on) {
        // Nearly every press repeats the current state, and only a change needs the focused
        // control repainted.
        if (keyboard == on) return;
        keyboard = on;
        if (QWidget* focused = QApplication::focusWidget()) focused->update();
    }
};

// Null until installHooks has run with an application, which focusRingShown checks.
FocusCue* focusCue = nullptr;

const QColor kFocusRing(0, 0, 160);

// One line for speech: "Clicks:\r12" becomes "Clicks: 12", with runs of blanks joined and the ends
// trimmed.
QString plainCaption(const QString& caption) { return ForDisplay(caption).replace(QChar(u'\n'), QChar(u' ')).simplified(); }

class CommandAccessible final : public QAccessibleWidget {
public:
    // A button that cannot take the focus only decorates: a picture.
    explicit CommandAccessible(SSCommand* button)
        : QAccessibleWidget(button, button->focusPolicy() == Qt::NoFocus ? QAccessible::Graphic : QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return plainCaption(static_cast<SSCommand*>(widget())->caption());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Put first so that pressing is the leading action. A decorative or disabled button does
        // not offer it.
        if (role() == QAccessible::Button && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        // Checked again, since a tool may have fetched the action names before the button was
        // disabled or hidden.
        if (role() == QAccessible::Button && widget()->isEnabled() && widget()->isVisible())
            static_cast<SSCommand*>(widget())->click();
    }
};

class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(SSPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString caption = plainCaption(static_cast<SSPanel*>(widget())->caption());
        // The value is the caption even when the panel has an accessible name of its own, so both
        // can be read.
        if (t == QAccessible::Value) return caption;
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return caption;
        return QAccessibleWidget::text(t);
    }
};

// Count, lookup and index all build on shown(), so they agree with each other. An index is a
// position among the shown children and shifts when an earlier one hides.
class AreaAccessible final : public QAccessibleWidget {
public:
    explicit AreaAccessible(ControlArea* area) : QAccessibleWidget(area) {}

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = shown();
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return int(shown().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shown() const {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // isHidden asks about the child's own state, so children still count while the whole
            // window is off screen. Dialogs parented here are windows and stay out.
            if (w && !w->isWindow() && !w->isHidden()) list.append(w);
        }
        return list;
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SSCommand::staticMetaObject.className()))
        return new CommandAccessible(static_cast<SSCommand*>(object));
    if (className == QLatin1String(SSPanel::staticMetaObject.className()))
        return new PanelAccessible(static_cast<SSPanel*>(object));
    if (className == QLatin1String(ControlArea::staticMetaObject.className()))
        return new AreaAccessible(static_cast<ControlArea*>(object));
    // Orca speaks a notification being shown, and inside a status bar
    // without the word "notification".
    if (className == QLatin1String(AnnounceRegion::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (className == QLatin1String(AnnounceSlot::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Null passes the question on: Qt asks again with the name of the base class, which is how a
    // subclass of these widgets reaches the entries above.
    return nullptr;
}

}  // namespace

void installHooks() {
    static bool installed = false;
    // Without an application nothing is marked as installed, so the next widget made tries again.
    if (installed || !qApp) return;
    installed = true;
    QAccessible::installFactory(accessibleFactory);
    focusCue = new FocusCue;
    focusCue->setParent(qApp);
    qApp->installEventFilter(focusCue);
}

namespace {

// Built on first use, so it is ready whatever order static objects are set up in.
std::function<void(QAccessibleEvent*)>& listener() {
    static std::function<void(QAccessibleEvent*)> l;
    return l;
}

void announceCaption(SSPanel* panel) {
    QAccessibleValueChangeEvent value(panel, plainCaption(panel->caption()));
    TellAssistiveTools(&value);
    // A panel with its own accessible name does not take its name from the caption, so only its
    // value changed.
    if (panel->accessibleName().isEmpty()) {
        QAccessibleEvent name(panel, QAccessible::NameChanged);
        TellAssistiveTools(&name);
    }
}

}  // namespace

void TellAssistiveTools(QAccessibleEvent* event) {
    // The listener hears events even before a window is exposed; only Qt's side waits for that.
    if (listener()) listener()(event);
    if (AssistiveToolsMayListen()) QAccessible::updateAccessibility(event);
}

void setAccessibilityListener(std::function<void(QAccessibleEvent*)> l) { listener() = std::move(l); }

bool AssistiveToolsMayListen() {
    static bool shown = false;
    if (!shown) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        // Once a window has been exposed the answer stays true, even if every window hides later,
        // and the list is not searched again.
        shown = std::any_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isExposed(); });
    }
    return shown;
}

bool focusRingShown(const QWidget* widget) { return focusCue && focusCue->keyboard && widget->hasFocus(); }

void drawFocusRing(QPainter& p, const QRect& r) {
    // Inside the black outline, over the two bevel lines.
    p.save();
    p.setPen(QPen(kFocusRing, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The two-pixel pen straddles this line. On a button 40 wide it covers columns 1 and 2 on the
    // left, 37 and 38 on the right, leaving the outline on 0 and 39.
    p.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
    p.restore();
}

}  // namespace pairlet
