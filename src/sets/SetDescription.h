#pragma once
// A set's optional description, set.ini:
//
//   [set]
//   name=Letters
//   name[de]=Buchstaben
//   author=...
//   licence=...
//   [picture cat.png]
//   answer=CAT          (repeatable; answer[de]=KATZE)
//   clue=an animal      (repeatable, vaguest first; clue[de]=ein Tier)
//
// Read as UTF-8 text; a line that cannot be understood is skipped and named
// ("set.ini line 7: ..."), the rest is still used.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pairlet {

// A text in several languages: "" is the one without a language tag.
using Translated = std::map<std::string, std::vector<std::string>>;

// The texts for the player's language ("de", "de_AT" falls back to "de"),
// else the untagged ones.
const std::vector<std::string>& ForLanguage(const Translated& texts, std::string_view language);

struct PictureDescription {
    Translated answers;
    Translated clues;
};

struct SetDescription {
    Translated name;  // one value per language
    std::string author;
    std::string licence;
    std::map<std::string, PictureDescription> pictures;  // by file name
    std::vector<std::string> problems;                   // "set.ini line 7: ..."

    // Limits on what a description may hold.
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxLine = 2000;
    static constexpr std::size_t kMaxPictures = 1000;
    static constexpr std::size_t kMaxPerPicture = 20;  // answers or clues of one language
    static constexpr std::size_t kMaxProblems = 20;    // named; the rest counted in one line
};

// Reads the text of a set.ini; `file` names it in the problems.
SetDescription ParseSetDescription(std::string_view text, const std::string& file = "set.ini");

}  // namespace pairlet
