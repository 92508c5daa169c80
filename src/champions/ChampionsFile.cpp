#include "champions/ChampionsFile.h"
#include "champions/Table.h"

#include <filesystem>
#include <optional>
#include <utility>

#include <QtGlobal>

namespace pairlet {

ChampionsFile::ChampionsFile(std::string path, std::string defaultPath)
    : path_(std::move(path)), defaultPath_(std::move(defaultPath)) {}

bool ChampionsFile::load() {
    std::optional<Settings> loaded = LoadSettings(path_);
    if (!loaded && !defaultPath_.empty()) {
        std::error_code error;
        // symlink_status does not follow links, so a link whose target is missing still counts as
        // there and keeps the default out.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path_, error)))
            loaded = LoadSettings(defaultPath_);
    }
    if (!loaded) return false;
    settings_ = std::move(*loaded);
    base_ = settings_.champions;
    return true;
}

WriteResult ChampionsFile::save(const std::string& pictureLibrary, const std::string& boardSize) {
    settings_.pictureLibrary = pictureLibrary;
    settings_.boardSize = boardSize;
    ++saveCount_;
    //: The reason a save failed, after "could not be saved to <file>:" on its own line.
    if (path_.empty()) return {false, QT_TRANSLATE_NOOP("Messages", "there is no file to write")};
    SaveLock lock(path_, SaveLock::kWait, waitNotice_);
    // The base as a read of the file gives it back (names cut to the box's length).
    ChampionsTable baseAsRead = base_;
    for (Champion& c : baseAsRead) c.name = FitName(c.name);
    Settings next;
    // A file that cannot be read now is replaced with this copy's table.
    WriteResult written = SaveSettings(lock, [&](const std::optional<Settings>& now) {
        next = settings_;
        if (now && now->champions != baseAsRead)
            next.champions = MergeChampions(now->champions, base_, settings_.champions);
        return next;
    });
    if (written.ok) {
        settings_ = std::move(next);
        base_ = settings_.champions;
    }
    return written;
}

WriteResult ChampionsFile::reset(const std::string& pictureLibrary, const std::string& boardSize) {
    settings_.pictureLibrary = pictureLibrary;
    settings_.boardSize = boardSize;
    //: The reason a save failed, after "could not be saved to <file>:" on its own line.
    if (path_.empty()) return {false, QT_TRANSLATE_NOOP("Messages", "there is no file to write")};
    SaveLock lock(path_, SaveLock::kWait, waitNotice_);
    WriteResult written = ResetSettings(lock, settings_);
    if (written.ok) base_ = settings_.champions;
    return written;
}

}  // namespace pairlet
