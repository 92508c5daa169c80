#pragma once
#include <QDialog>
#include <QSize>

#include "widgets/Controls.h"

namespace pairlet {

// A modal dialog without a title bar. The window system puts no frame
// around such a window, so it draws its own one-pixel border around the
// client area; controls belong in client(), positioned in its pixels.
class TitlelessDialog : public QDialog {
public:
    static constexpr int kBorder = 1;

    TitlelessDialog(QWidget* parent, QSize clientSize);
    QWidget* client() const { return client_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* client_;
};

// A dialog's command button, drawn like the main window's 3-D buttons. The
// default button answers Enter and the cancel button Escape anywhere in its
// window; the focused button answers Space and Enter itself.
class DialogButton : public SSCommand {
    Q_OBJECT
public:
    DialogButton(const QString& caption, QWidget* parent);

    void setDefault(bool on);
    bool isDefault() const { return default_; }
    void setCancel(bool on);
    bool isCancel() const { return cancel_; }

    // As a push button has it: the caption.
    QString text() const { return caption(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();

    bool default_ = false;
    bool cancel_ = false;
    QObject* watched_ = nullptr;
};

}  // namespace pairlet
