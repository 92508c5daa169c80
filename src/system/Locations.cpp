#include "system/Locations.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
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
// More than the program reads from a settings file.
constexpr size_t kMaxShippedBytes = 4 << 20;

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

bool SystemFileProbe::othersMayChange(const std::string& folder) const {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) return true;  // cannot tell: not trusted
    const uid_t me = ::geteuid();
    bool itself = true;
    for (std::filesystem::path at = real;; at = at.parent_path()) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
        if (st.st_uid != me && st.st_uid != 0) return true;
        // Above the folder a sticky one (/tmp) lets no other user move it away.
        if ((st.st_mode & (S_IWGRP | S_IWOTH)) && (itself || !(st.st_mode & S_ISVTX))) return true;
        itself = false;
        if (at == at.parent_path()) return false;
    }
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
        if (!probe.othersMayChange(exeDir)) {
            where.settingsFile = exeDir + kSettings;
            return where;
        }
        where.sharedFolder = exeDir;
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
    // A link in the shipped file's place is followed only where the player or root made it.
    const std::optional<std::string> shipped = ReadWhole(FilePlace(where.defaultSettings), kMaxShippedBytes);
    if (!shipped || shipped->empty()) return;
    std::filesystem::create_directories(std::filesystem::path(where.settingsFile).parent_path(), error);
    // Under the save lock, so two first starts at once still leave one whole
    // copy, and never over a file another has made.
    SaveLock lock(where.settingsFile);
    if (std::filesystem::exists(std::filesystem::symlink_status(where.settingsFile, error))) return;
    ReplaceFile(lock, *shipped);
}

std::string UserDataDir(const char* xdgDataHome, const char* home) {
    // Named here rather than after the application name, which is the desktop id.
    if (xdgDataHome && xdgDataHome[0] == '/') return withSlash(std::string(xdgDataHome) + "/pairlet");
    if (home && home[0] == '/') return withSlash(std::string(home) + "/.local/share/pairlet");
    return {};
}

std::string userDataDir() { return UserDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace pairlet
