#include "champions/SettingsFile.h"
#include "champions/Table.h"

#include <cerrno>
#include <cstring>

#include <QtGlobal>

namespace pairlet {

std::optional<Settings> LoadSettings(const std::string& path) { return LoadSettings(FilePlace(path)); }

std::optional<Settings> LoadSettings(const FilePlace& place) {
    std::optional<std::string> content = ReadWhole(place, kMaxSettingsBytes);
    if (!content) return std::nullopt;
    return ParseSettings(*content);
}

WriteResult SaveSettings(const SaveLock& lock, const std::function<Settings(const std::optional<Settings>& now)>& make) {
    return ReplaceFile(lock, kMaxSettingsBytes, [&](const std::optional<std::string>& now, std::string& bytes) {
        std::optional<Settings> read;
        if (now) read = ParseSettings(*now);
        bytes = FormatSettings(make(read));
        // What a save writes, the next start must read.
        if (bytes.size() > kMaxSettingsBytes) return WriteResult{false, std::strerror(EFBIG)};
        //: The reason a save failed, after "could not be saved to <file>:" on its own line.
        if (!ParseSettings(bytes)) return WriteResult{false, QT_TRANSLATE_NOOP("Messages", "the new file could not be read back")};
        return WriteResult{};
    });
}

WriteResult SaveSettings(const SaveLock& lock, const Settings& s) {
    const std::string bytes = FormatSettings(s);
    // What a save writes, the next start must read.
    if (bytes.size() > kMaxSettingsBytes) return {false, std::strerror(EFBIG)};
    //: The reason a save failed, after "could not be saved to <file>:" on its own line.
    if (!ParseSettings(bytes)) return {false, QT_TRANSLATE_NOOP("Messages", "the new file could not be read back")};
    return ReplaceFile(lock, bytes);
}

WriteResult SaveSettings(const std::string& path, const Settings& s) {
    SaveLock lock(path);
    return SaveSettings(lock, s);
}

WriteResult ResetSettings(const std::string& path, Settings& s) {
    SaveLock lock(path);
    return ResetSettings(lock, s);
}

WriteResult ResetSettings(const SaveLock& lock, Settings& s) {
    Settings fresh;
    fresh.pictureLibrary = s.pictureLibrary;
    fresh.boardSize = s.boardSize;
    fresh.champions = StartingTable();

    WriteResult written = SaveSettings(lock, fresh);
    if (!written.ok) return written;
    std::optional<Settings> loaded = LoadSettings(lock.place());
    //: The reason a save failed, after "could not be saved to <file>:" on its own line.
    if (!loaded) return {false, QT_TRANSLATE_NOOP("Messages", "the new file could not be read back")};
    s = *loaded;
    return {};
}

}  // namespace pairlet
