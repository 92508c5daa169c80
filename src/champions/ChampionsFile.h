#pragma once
#include <string>
#include <utility>

#include "champions/SettingsFile.h"
#include "champions/SettingsText.h"

namespace pairlet {

// pairlet.ini as the program holds it: the settings and champions read at
// the start, where they are written, and the shipped default to play from
// when no per-user file could be made.
class ChampionsFile {
public:
    // defaultPath empty: there is nothing to fall back on. path empty: there
    // is no file of the player's (no home): the default is played on, and
    // every save fails.
    explicit ChampionsFile(std::string path, std::string defaultPath = {});

    // Reads the file; when it cannot be read and is not there at all, reads
    // the shipped default instead. One that is there but refused is never
    // replaced by the default, so a save cannot overwrite the player's
    // champions. False when nothing could be read; the values stay as they were.
    bool load();

    // Writes the table with these two settings, which it keeps. Under the
    // file's save lock the file is read again first: when another copy of the
    // program has changed its champions since this one read or wrote it, the
    // champions filed here since then are added to that file's (see
    // MergeChampions), and the table in memory becomes the merged one. The
    // settings are this copy's: the last to save wins.
    WriteResult save(const std::string& pictureLibrary, const std::string& boardSize);

    // Writes these two settings and the starting table at once, then reads the
    // file back. On failure the table in memory stays as it was.
    WriteResult reset(const std::string& pictureLibrary, const std::string& boardSize);

    const std::string& path() const { return path_; }
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    ChampionsTable& table() { return settings_.champions; }
    // Told when a save waits long for another copy's lock (see SaveLock).
    void setWaitNotice(SaveLock::Notice notice) { waitNotice_ = std::move(notice); }
    // How many times save() wrote or tried to write the file.
    int saveCount() const { return saveCount_; }

private:
    std::string path_;
    std::string defaultPath_;
    Settings settings_;
    // The champions as this copy last read or wrote the file.
    ChampionsTable base_;
    int saveCount_ = 0;
    SaveLock::Notice waitNotice_;
};

}  // namespace pairlet
