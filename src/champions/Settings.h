#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pairlet {

struct Champion {
    std::string name;  // UTF-8
    double score = 0;
    bool operator==(const Champion&) const = default;
};

// Rows 0..9: the 12-button board, rows 10..19: the 48-button board; each
// block fewest clicks first.
using ChampionsTable = std::array<Champion, 20>;

struct Settings {
    std::string pictureLibrary;
    std::string boardSize;
    ChampionsTable champions;
    bool operator==(const Settings&) const = default;
};

struct WriteResult {
    bool ok = true;
    std::string error;  // why the write failed, for the player
};

// Larger files are refused: a link to a device or a runaway file must not
// fill the memory.
constexpr size_t kMaxSettingsBytes = 1 << 20;

// nullopt when the file cannot be read whole: missing, not a regular file,
// larger than kMaxSettingsBytes, fewer than 22 lines, a champion line
// without a comma, a score too large for a double, or text that is not
// 8-bit or UTF-16 (stray NUL bytes).
std::optional<Settings> LoadSettings(const std::string& path);

// The values in the file's bytes, with the same refusals as LoadSettings.
std::optional<Settings> ParseSettings(std::string_view bytes);

// The bytes SaveSettings writes; ParseSettings reads them back to s.
std::string FormatSettings(const Settings& s);

// Replaces the file in one step: on failure the previous file stays whole.
// Temporary files that killed saves left beside it are removed.
WriteResult SaveSettings(const std::string& path, const Settings& s);

// Writes the two settings of s and the starting table ("Quib", 25 to 500),
// then reads the file back into s. On failure s is unchanged.
WriteResult ResetSettings(const std::string& path, Settings& s);

// First table row of the board's block: 0 for "beginner", else 10.
int FirstChampionRow(const std::string& boardSize);

// The number at the start of text: blanks skipped, optional sign, digits,
// '.' as decimal point; 0 when there is none. nullopt when it is too large
// for a double.
std::optional<double> ParseScore(const std::string& text);

// Decimal text that reads back to the same value; whole numbers have no
// decimal part ("37").
std::string FormatScore(double score);

}  // namespace pairlet
