#include "system/Locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace pairlet {
namespace {

// Always shipped and always needed: tells a data folder from any other.
constexpr const char* kMarker = "blknotes.ico";
constexpr const char* kSettings = "pairlet.ini";

#ifndef PAIRLET_DATA_DIR_FROM_BIN
#define PAIRLET_DATA_DIR_FROM_BIN "../share/pairlet"
#endif

std::string withSlash(QString dir) {
    if (dir.isEmpty()) return {};
    dir = QDir::cleanPath(dir);
    if (!dir.endsWith('/')) dir += '/';
    return dir.toStdString();
}

// Games in <prefix>/games keep their data in <prefix>/share/games (FHS), as
// the Debian package does; found there whatever the build was told.
const char* const kInstalledDataDirs[] = {PAIRLET_DATA_DIR_FROM_BIN, "../share/games/pairlet"};

}  // namespace

bool SystemFileProbe::fileReadable(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

bool SystemFileProbe::folderWritable(const std::string& path) const {
    return ::access(path.c_str(), W_OK | X_OK) == 0;
}

Locations FindLocations(const std::string& exeDir, const std::string& userDir, const FileProbe& probe) {
    Locations where;
    std::string shared;
    for (const char* rel : kInstalledDataDirs) {
        const std::string dir = withSlash(QString::fromStdString(exeDir + rel));
        if (probe.fileReadable(dir + kMarker)) {
            shared = dir;
            break;
        }
    }
    const bool portable = probe.fileReadable(exeDir + kMarker) || shared.empty();
    where.dataDir = portable ? exeDir : shared;
    if (portable && probe.folderWritable(exeDir)) {
        where.settingsFile = exeDir + kSettings;
        return where;
    }
    where.perUser = true;
    where.settingsFile = userDir + kSettings;
    where.defaultSettings = where.dataDir + kSettings;
    return where;
}

void CopyDefaultSettings(const Locations& where) {
    if (!where.perUser || where.defaultSettings.empty()) return;
    const QString target = QString::fromStdString(where.settingsFile);
    if (QFile::exists(target)) return;
    const QString source = QString::fromStdString(where.defaultSettings);
    if (!QFile::exists(source)) return;
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy never replaces an existing file, so two first starts at
    // once still leave one whole copy.
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ReadOther);
}

std::string userDataDir() {
    // Named here rather than after the application name, which is the desktop id.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? std::string() : withSlash(base + "/pairlet");
}

}  // namespace pairlet
