#include "champions/ChampionsFile.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace pairlet {

ChampionsFile::ChampionsFile(std::string path, std::string defaultPath)
    : path_(std::move(path)), defaultPath_(std::move(defaultPath)) {}

bool ChampionsFile::load() {
    std::optional<Settings> loaded = LoadSettings(path_);
    if (!loaded && !defaultPath_.empty()) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path_, error)))
            loaded = LoadSettings(defaultPath_);
    }
    if (!loaded) return false;
    settings_ = std::move(*loaded);
    return true;
}

WriteResult ChampionsFile::save(const std::string& pictureLibrary, const std::string& boardSize) {
    settings_.pictureLibrary = pictureLibrary;
    settings_.boardSize = boardSize;
    ++saveCount_;
    return SaveSettings(path_, settings_);
}

WriteResult ChampionsFile::reset(const std::string& pictureLibrary, const std::string& boardSize) {
    settings_.pictureLibrary = pictureLibrary;
    settings_.boardSize = boardSize;
    return ResetSettings(path_, settings_);
}

}  // namespace pairlet
