#include "system/Files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pairlet {

std::string executableDir() {
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith('/')) dir += '/';
    return dir.toStdString();
}

bool fileExists(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    return info.exists() && info.isFile() && info.isReadable();
}

}  // namespace pairlet
