#include "game/Clues.h"

#include <algorithm>
#include <fstream>
#include <sstream>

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
    std::istringstream in(text);
    std::string line;
    std::vector<std::string>* current = nullptr;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') current = &book.clues_[trimmed(line.substr(1, line.size() - 2))];
        else if (current) current->push_back(line);
    }
    return book;
}

PictureClues PictureClues::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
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
    return std::min(clues, pairsFound * (clues + 1) / pairs);
}

std::vector<std::string> PictureClues::readableOf(const std::string& picture, int pairsFound, int pairs) const {
    const std::vector<std::string>& all = of(picture);
    return {all.begin(), all.begin() + readable(static_cast<int>(all.size()), pairsFound, pairs)};
}

}  // namespace pairlet
