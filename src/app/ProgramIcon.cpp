#include "app/ProgramIcon.h"

namespace pairlet {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pairlet/icons/pairlet-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace pairlet
