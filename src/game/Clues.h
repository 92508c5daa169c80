#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pairlet {

// Short clues to each hidden picture, from vague to precise and never its
// answer, so that a player who cannot see the picture can guess in step
// with one who can: one more clue may be read for each share uncovered.
class PictureClues {
public:
    // "[05lib256]" starts a picture's clues, then one clue a line; blank
    // lines and lines starting with '#' are skipped.
    static PictureClues parse(const std::string& text);
    // No clues at all when the file cannot be read.
    static PictureClues load(const std::string& path);

    // The clue file for a player's ui languages, most preferred first:
    // "clues_<name>.txt" for the first of their LanguageNames() whose file
    // exists, else the English "clues.txt" (also where English comes first).
    static std::string fileFor(const std::vector<std::string>& uiLanguages,
                               const std::function<bool(const std::string& file)>& exists);
    // That file, read from the folder (ending in '/').
    static PictureClues loadFor(const std::string& folder, const std::vector<std::string>& uiLanguages);
    // A picture's clues given by other means (a set's description; its
    // pictures are named by their paths), in place of any it had.
    void set(const std::string& picture, std::vector<std::string> clues) { clues_[picture] = std::move(clues); }

    // In order, vague first; none for an unknown picture.
    const std::vector<std::string>& of(const std::string& picture) const;
    std::vector<std::string> pictures() const;

    // How many of a picture's clues may be read once pairsFound of its pairs
    // are found: the board splits into clues + 1 equal shares, one clue for
    // each share uncovered, so the most precise comes only near the end.
    static int readable(int clues, int pairsFound, int pairs);
    // Those clues of the picture.
    std::vector<std::string> readableOf(const std::string& picture, int pairsFound, int pairs) const;

private:
    std::map<std::string, std::vector<std::string>> clues_;
};

}  // namespace pairlet
