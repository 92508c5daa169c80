/*
 * Turns clue text into lists of lines keyed by picture, chooses which language's file to read, and
 * works out how many clues a player may see. loadFor runs the whole path: fileFor picks a name,
 * load reads the bytes and parse fills clues_, which the lookups then read. A file that cannot be
 * opened or an unknown picture gives an empty result, not an error.
 */
#include "game/Clues.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "game/Languages.h"

namespace pairlet {

namespace {

std::string trimmed(const std::string& line) {
    const char* blanks = " \t\r\n";
    const size_t begin = line.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    return line.substr(begin, line.find_last_not_of(blanks) - begin + 1);
}

}  // namespace

PictureClues PictureClues::parse(const std::string& text) {
    PictureClues book;
    std::vector<std::string>* current = nullptr;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // Clues ahead of the first heading are dropped. A heading met twice goes on filling the
        // same list, and current stays valid as others are added, since a std::map does not move
        // its entries.
        if (line.front() == '[' && line.back() == ']') current = &book.clues_[trimmed(line.substr(1, line.size() - 2))];
        else if (current) current->push_back(line);
    }
    return book;
}

PictureClues PictureClues::load(const std::string& path) {
    // Plain stdio: C++ streams would set up the whole locale machinery, and
    // this is read while the first window shows.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) text.append(buffer, n);
    return parse(text);
}

std::string PictureClues::fileFor(const std::vector<std::string>& uiLanguages,
                                  const std::function<bool(const std::string& file)>& exists) {
    const std::string english = "clues.txt";
    for (const std::string& name : LanguageNames(uiLanguages)) {
        // English needs no exists check and ends the search, so with English ahead of German the
        // German file is not tried.
        if (LanguageOf(name) == "en") return english;
        const std::string file = "clues_" + name + ".txt";
        if (exists(file)) return file;
    }
    return english;
}

PictureClues PictureClues::loadFor(const std::string& folder, const std::vector<std::string>& uiLanguages) {
    return load(folder + fileFor(uiLanguages, [&](const std::string& file) {
                    std::error_code error;
                    // With an error_code, a failed lookup counts as no file instead of throwing.
                    return std::filesystem::is_regular_file(folder + file, error);
                }));
}

const std::vector<std::string>& PictureClues::of(const std::string& picture) const {
    static const std::vector<std::string> none;
    auto it = clues_.find(picture);
    return it == clues_.end() ? none : it->second;
}

std::vector<std::string> PictureClues::pictures() const {
    std::vector<std::string> names;
    for (const auto& [name, clues] : clues_) names.push_back(name);
    return names;
}

int PictureClues::readable(int clues, int pairsFound, int pairs) {
    if (clues <= 0 || pairs <= 0 || pairsFound <= 0) return 0;
    // Multiplying first keeps the integer division from losing shares: with 5 clues and 24 pairs,
    // 3 found give 18 / 24 = 0, 4 give 1 and 20 give 5. All 24 would give 6, hence the min.
    return std::min(clues, pairsFound * (clues + 1) / pairs);
}

std::vector<std::string> PictureClues::readableOf(const std::string& picture, int pairsFound, int pairs) const {
    const std::vector<std::string>& all = of(picture);
    return {all.begin(), all.begin() + readable(static_cast<int>(all.size()), pairsFound, pairs)};
}

}  // namespace pairlet
