#pragma once
// The name box's path to the file, whatever is typed or pasted: a name the
// box accepts is filed, saved and read by the next start as the table held
// it. Shared by the fuzz target and the replay of its corpus in the tests.
#include <QString>

#include <string>
#include <string_view>

#include "champions/ChampionsFile.h"
#include "champions/Table.h"

namespace pairlet {

// The box holds UTF-16 text: an odd first byte reads the rest as UTF-16
// (unpaired surrogates and all), an even one as UTF-8.
inline QString TypedName(std::string_view bytes) {
    if (bytes.empty()) return {};
    const bool utf16 = static_cast<unsigned char>(bytes[0]) & 1;
    bytes.remove_prefix(1);
    if (!utf16) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(bytes[2 * i]) | static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

// What is typed is the input's first 4 KiB: a megabyte of input costs the
// file's checks, not the counting of a name's letters.
constexpr size_t kTypedBytes = 4096;

// path: a file this check may replace. Empty when the bytes pass, else what broke.
inline std::string CheckNameEntry(std::string_view bytes, const std::string& path) {
    bytes = bytes.substr(0, kTypedBytes);
    const QString typed = TypedName(bytes);
    if (CheckName(typed) != NameProblem::None) return {};  // the box says why and keeps asking

    Settings start{"lib16", "intermediate", StartingTable()};
    if (!SaveSettings(path, start).ok) return "the starting file could not be written";
    ChampionsFile file(path);
    if (!file.load()) return "the starting file could not be read";
    const std::string name = NameToFile(typed);
    const double score = double(1 + bytes.size() % 499);
    InsertChampion(file.table(), 10, name, score);  // the 48-button block
    const WriteResult saved = file.save("lib16", "intermediate");
    if (!saved.ok) {
        // Only a file the next start would refuse is not written.
        if (FormatSettings(file.settings()).size() <= kMaxSettingsBytes) return "the save failed: " + saved.error;
        ChampionsFile before(path);
        if (!before.load() || before.settings() != start) return "a refused save changed the file";
        return {};
    }
    ChampionsFile next(path);
    if (!next.load()) return "the next start refuses what the save wrote";
    if (next.settings() != file.settings()) return "the next start reads other values than the table held";
    if (name.find_first_of(",\r\n") != std::string::npos) return "a filed name holds a comma or a line break";
    return {};
}

}  // namespace pairlet
