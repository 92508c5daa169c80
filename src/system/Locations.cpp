#include "system/Locations.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "system/Files.h"
#include "system/SafeFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace pairlet {
namespace {

// Always shipped and always needed: tells a data folder from any other.
constexpr const char* kMarker = "blknotes.ico";
constexpr const char* kSettings = "pairlet.ini";

// The folder's path made plain ("a/bin/../share" is "a/share"), as bytes.
std::string withSlash(const std::string& dir) {
    if (dir.empty()) return {};
    std::string plain = std::filesystem::path(dir).lexically_normal().string();
    if (!plain.ends_with('/')) plain += '/';
    return plain;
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
        const std::string dir = withSlash(exeDir + rel);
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
    if (!userDir.empty()) where.settingsFile = userDir + kSettings;
    where.defaultSettings = where.dataDir + kSettings;
    return where;
}

void CopyDefaultSettings(const Locations& where) {
    if (!where.perUser || where.defaultSettings.empty() || where.settingsFile.empty()) return;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(where.settingsFile, error))) return;
    const QByteArray shipped = readFileBytes(where.defaultSettings);
    if (shipped.isEmpty()) return;
    std::filesystem::create_directories(std::filesystem::path(where.settingsFile).parent_path(), error);
    // Under the save lock, so two first starts at once still leave one whole
    // copy, and never over a file another has made.
    SaveLock lock(where.settingsFile);
    if (std::filesystem::exists(std::filesystem::symlink_status(where.settingsFile, error))) return;
    ReplaceFile(lock, std::string_view(shipped.constData(), size_t(shipped.size())));
}

std::string UserDataDir(const char* xdgDataHome, const char* home) {
    // Named here rather than after the application name, which is the desktop id.
    if (xdgDataHome && xdgDataHome[0] == '/') return withSlash(std::string(xdgDataHome) + "/pairlet");
    if (home && home[0] == '/') return withSlash(std::string(home) + "/.local/share/pairlet");
    return {};
}

std::string userDataDir() { return UserDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace pairlet
