#pragma once
// The player's languages as the game's data files and answer tables are
// named: "de", "pt_BR", "zh_CN".
#include <string>
#include <vector>

namespace pairlet {

// The names to look for, best first, for a player's ui languages, most
// preferred first ("de-DE", "pt_BR", "zh-Hans-CN", as a locale gives them):
// each language with its country, then alone, each name once. "pt-BR" gives
// "pt_BR" and "pt"; "zh-Hans" gives "zh_CN" and "zh"; "C" and "" give none.
std::vector<std::string> LanguageNames(const std::vector<std::string>& uiLanguages);

// The language part of a name: "pt" of "pt_BR".
std::string LanguageOf(const std::string& name);

}  // namespace pairlet
