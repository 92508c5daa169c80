/*
 * Builds the icon once, on first use, and sets it for the whole application when a first window is
 * exposed.
 */
#include "app/ProgramIcon.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>

#include "widgets/Images.h"

namespace pairlet {

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {16, 22, 24, 32, 48, 64, 128})
            made.addPixmap(QPixmap::fromImage(readImage(QStringLiteral(":/pairlet/icons/pairlet-%1.png").arg(size), "PNG")));
        return made;
    }();
    return icon;
}

namespace {

class IconAfterFirstWindow final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            qApp->removeEventFilter(this);
            QApplication::setWindowIcon(programIcon());
            // Not deleted at once, as this object's own eventFilter is still running.
            deleteLater();
        }
        // False lets the event go on to its window, which still has to paint.
        return false;
    }
};

}  // namespace

void iconAfterFirstWindow() { qApp->installEventFilter(new IconAfterFirstWindow); }

}  // namespace pairlet
