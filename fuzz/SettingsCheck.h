#pragma once
// What every settings file must keep, whatever its bytes. Shared by the fuzz
// target and the replay of its corpus in the tests.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "champions/SettingsText.h"

namespace pairlet {

// Empty when the bytes pass, else what broke.
inline std::string CheckSettingsBytes(std::string_view bytes) {
    const std::optional<Settings> first = ParseSettings(bytes);
    if (!first) return {};

    auto hasBreak = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    if (hasBreak(first->pictureLibrary) || hasBreak(first->boardSize)) return "a setting holds a line break";
    for (const Champion& c : first->champions) {
        if (!std::isfinite(c.score)) return "a score is not finite";
        if (hasBreak(c.name) || c.name.find(',') != std::string::npos) return "a name holds a line break or a comma";
        if (OneLineName(c.name) != c.name) return "a name holds a control character";
    }

    const std::string written = FormatSettings(*first);
    const std::optional<Settings> second = ParseSettings(written);
    if (!second) return "what a save writes is refused";
    if (!(*second == *first)) return "load, save, load changed the values";
    if (FormatSettings(*second) != written) return "a second save writes other bytes";
    return {};
}

}  // namespace pairlet
