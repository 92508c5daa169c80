#pragma once
// The text of pairlet.ini: two settings lines, then twenty "name,score"
// lines. Bytes in, values out and back; no file is touched here.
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

// Larger files are refused: a link to a device or a runaway file must not
// fill the memory.
constexpr size_t kMaxSettingsBytes = 1 << 20;

// The values in the file's bytes, names cut by FitName; nullopt for more than kMaxSettingsBytes,
// fewer than 22 lines, a champion line without a comma, a score too large
// for a double, or text that is not 8-bit or UTF-16 (stray NUL bytes).
std::optional<Settings> ParseSettings(std::string_view bytes);

// The bytes a save writes; ParseSettings reads them back to s.
std::string FormatSettings(const Settings& s);

// A champion's name as one line of text: control characters (C0 with NUL
// and DEL, C1) and the line and paragraph separators (U+2028, U+2029) become
// blanks, as CR and LF always have. Blanks rather than a refusal: the box
// shows none of them, and a pasted name keeps every letter that can be seen.
// name is UTF-8.
std::string OneLineName(std::string_view name);

// The longest name the name box takes: user-perceived characters, and the
// box's own limit of UTF-16 code units (QLineEdit's maxLength).
constexpr int kMaxNameLength = 16;
constexpr int kMaxNameUnits = 32767;

// A name cut to what the box takes, at a character's end; a name read from a
// file is cut so, so no table written back holds a longer one. name is UTF-8.
std::string FitName(std::string_view name);

// The number at the start of text: blanks skipped, optional sign, digits,
// '.' as decimal point; 0 when there is none. nullopt when it is too large
// for a double.
std::optional<double> ParseScore(const std::string& text);

// Decimal text that reads back to the same value; whole numbers have no
// decimal part ("37").
std::string FormatScore(double score);

}  // namespace pairlet
