#pragma once
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

#include "core/Bitmap.h"

class QPainter;

namespace pairlet {

// Bevelled 3-D command button showing a caption or a centred picture.
class SSCommand : public QWidget {
    Q_OBJECT
public:
    explicit SSCommand(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setPicture(const QPixmap& picture);  // null pixmap: no picture
    const QPixmap& picture() const { return picture_; }

    // Paints at once, without waiting for the event loop.
    void repaintNow();
    // What a click does, for the keyboard and assistive tools.
    void click();

    // The button's drawing surface: while held, copies reach the screen at
    // once; after release the next repaint shows the button's own picture.
    std::unique_ptr<DrawSurface> acquireSurface();
    // What the face shows now (the held surface, or the painted button).
    QImage faceImage() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    class Surface;
    void paintFace(QPainter& p) const;

    QString caption_;
    QPixmap picture_;
    bool pressed_ = false;
    QImage held_;  // the face while an effect holds it
    bool holding_ = false;
};

// Bevelled 3-D panel with a centred caption.
class SSPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Inset };
    explicit SSPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Read back exactly as set: the turn of a two-player game lives here.
    void setForeColour(const QColor& colour);
    QColor foreColour() const { return fore_; }
    void setBevels(Bevel outer, Bevel inner);
    // Where the caption goes: inside the innermost bevel.
    QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    QColor fore_;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
};

// The font at the largest pixel size, no larger than its own, at which
// every line of text is at most width pixels wide.
QFont FitCaptionFont(const QFont& font, const QString& text, int width);

// An area of controls; its hidden children (vanished board buttons) are
// left out of the accessibility tree.
class ControlArea : public QWidget {
    Q_OBJECT
public:
    explicit ControlArea(QWidget* parent = nullptr);

    // While held, a control that is hidden or disabled keeps the focus
    // instead of Qt passing it down the Tab chain, so that a batch of changes
    // (a new deal) does not walk the focus through every control; the holder
    // then puts the focus where it belongs.
    void holdFocus(bool held) { focusHeld_ = held; }
    bool focusHeld() const { return focusHeld_; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    bool focusHeld_ = false;
};

// Captions keep the carriage return (char 13) that separates their lines;
// Qt breaks lines on "\n" only.
QString ForDisplay(const QString& text);
// A caption on one line, as assistive tools read it.
QString PlainCaption(const QString& caption);

}  // namespace pairlet
