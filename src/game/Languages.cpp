/*
 * Turns language tags from a locale or the environment into the names the game's tables go by.
 * Each tag is cut to its bare part, split at hyphens and underscores, and read as a language with
 * an optional script and country. A tag without a usable language is skipped, and the names keep
 * the player's order of preference.
 */
#include "game/Languages.h"

#include <algorithm>

namespace pairlet {

namespace {

bool allOf(const std::string& part, int (*is)(int)) {
    // The cast keeps bytes above 0x7F from reaching the C classifier as negative values, which is
    // undefined.
    return !part.empty() && std::all_of(part.begin(), part.end(), [&](char c) { return is(static_cast<unsigned char>(c)) != 0; });
}

std::string cased(std::string part, int (*to)(int)) {
    for (char& c : part) c = static_cast<char>(to(static_cast<unsigned char>(c)));
    return part;
}

}  // namespace

std::vector<std::string> LanguageNames(const std::vector<std::string>& uiLanguages) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const std::string& tag : uiLanguages) {
        // "de_DE.UTF-8@euro" as the environment writes it: the codeset and
        // modifier say nothing of the language.
        const std::string bare = tag.substr(0, tag.find_first_of(".@"));
        std::vector<std::string> parts;
        // Running on to at == size gives even an empty tag one empty part, so parts[0] below
        // exists.
        for (size_t at = 0; at <= bare.size();) {
            const size_t end = std::min(bare.find_first_of("-_", at), bare.size());
            parts.push_back(bare.substr(at, end - at));
            at = end + 1;
        }
        const std::string language = cased(parts[0], ::tolower);
        if (language.size() < 2 || language.size() > 3 || !allOf(language, ::isalpha)) continue;
        std::string script, country;
        for (size_t i = 1; i < parts.size(); ++i) {
            // A script counts only ahead of the country, and the first of each wins; "es-419" has
            // the country 419.
            if (parts[i].size() == 4 && allOf(parts[i], ::isalpha) && script.empty() && country.empty())
                script = cased(parts[i], ::tolower);
            else if (((parts[i].size() == 2 && allOf(parts[i], ::isalpha)) || (parts[i].size() == 3 && allOf(parts[i], ::isdigit))) &&
                     country.empty())
                country = cased(parts[i], ::toupper);
        }
        // Chinese by its script alone: simplified is written on the mainland.
        if (country.empty() && language == "zh" && script == "hans") country = "CN";
        if (country.empty() && language == "zh" && script == "hant") country = "TW";
        // Chinese said alone is Simplified, as most who write it read it.
        if (country.empty() && language == "zh" && script.empty()) country = "CN";
        // "de-DE" then "de-AT" gives de_DE, de, de_AT: the second "de" is dropped.
        if (!country.empty()) add(language + "_" + country);
        add(language);
    }
    return names;
}

std::string LanguageOf(const std::string& name) { return name.substr(0, name.find_first_of("-_")); }

}  // namespace pairlet
