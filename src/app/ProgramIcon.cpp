#include "app/ProgramIcon.h"

#include <QImage>
#include <QPixmap>

namespace pairlet {

QIcon programIcon() {
    // Built once; the format is named so that reading the built-in PNGs does
    // not load every image plugin to guess it.
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {16, 22, 24, 32, 48, 64, 128})
            made.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/pairlet/icons/pairlet-%1.png").arg(size), "PNG")));
        return made;
    }();
    return icon;
}

}  // namespace pairlet
