/*
 * Decides whether a typed guess names a picture, and lists the answers that count. A guess first
 * goes through NormaliseGuess and must equal an entry of kAnswers exactly. If that fails, the
 * tables for the player's languages are tried in order of preference, with guess and answer both
 * folded by FoldForGuess before they are compared. Lookups that find no picture give an empty
 * list, so such a picture has no right guess.
 */
#include "game/Answers.h"

#include <algorithm>
#include <map>

#include "game/Languages.h"
#include "game/TextFold.h"
#include "game/answers/AnswerTables.h"

namespace pairlet {

namespace {

struct Answers {
    const char* picture;
    // Entries must be spelled as NormaliseGuess writes them, in capitals without outer spaces,
    // because they are compared byte for byte. Variants such as "RACE CAR" and "RACECAR" need an
    // entry each, since inner spaces are kept.
    std::vector<std::string> accepted;
};

// Row NN serves the cartoon NNlib16 and the photograph NNlib256.
const Answers kAnswers[] = {
    {"01lib16", {"TURTLE"}},
    {"01lib256", {"TIGER"}},
    {"02lib16", {"SEAHORSE"}},
    {"02lib256", {"BIRD", "TOUCAN"}},
    {"03lib16", {"MOUSE"}},
    {"03lib256", {"SATURN", "PLANET"}},
    {"04lib16", {"FISH"}},
    {"04lib256", {"BUTTERFLY"}},
    {"05lib16", {"PLANE", "AIRPLANE"}},
    {"05lib256", {"RACE CAR", "RACECAR"}},
    {"06lib16", {"SUN", "SUNSHINE"}},
    {"06lib256", {"JET", "FIGHTER JET", "JET FIGHTER"}},
    {"07lib16", {"PYRAMIDS", "THREE PYRAMIDS"}},
    {"07lib256", {"CASTLE", "TAJ MAHAL"}},
    {"08lib16", {"LIGHTHOUSE", "LIGHT HOUSE"}},
    {"08lib256", {"FISH"}},
    {"09lib16", {"RACE CAR", "RACECAR"}},
    {"09lib256", {"WOLF"}},
    {"10lib16", {"DUCK"}},
    {"10lib256", {"FROG"}},
    {"11lib16", {"HORSE"}},
    {"11lib256", {"BARN", "RED BARN"}},
    {"12lib16", {"BEETLE"}},
    {"12lib256", {"GRASSHOPPER"}},
};

// The letters beyond ASCII whose capitals (in Unicode's full case mapping)
// are ASCII: the sharp s, the dotless i, the long s and the ligatures ff,
// fi, fl, ffi, ffl and st. A guess typed with them has always been right.
const std::map<char32_t, const char*> kAsciiCapitals = {
    {0x00DF, "SS"}, {0x0131, "I"},  {0x017F, "S"},   {0xFB00, "FF"}, {0xFB01, "FI"},
    {0xFB02, "FL"}, {0xFB03, "FFI"}, {0xFB04, "FFL"}, {0xFB05, "ST"}, {0xFB06, "ST"},
};

// The code point of the UTF-8 sequence at text[i], and its length; a byte
// that starts no sequence stands for itself.
char32_t decodeAt(const std::string& text, size_t i, size_t& length) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and break
    // the comparisons and shifts below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text counts as a single byte, which also keeps the loop
    // below from reading past the end.
    if (i + length > text.size()) length = 1;
    // Setting length to 1 on a bad continuation byte also ends this loop.
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) length = 1;
    if (length == 1) return b;
    // The mask strips the length marker from the lead byte. For C3 9F, length is 2 and the mask
    // 0x1F, leaving 3; adding the low six bits 0x1F gives 0xDF, the sharp s.
    char32_t c = b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    return c;
}

const std::vector<const answers::LanguageAnswers*>& languageTables() {
    static const std::vector<const answers::LanguageAnswers*> tables = {
        &answers::German(), &answers::French(), &answers::Spanish(), &answers::Italian(),
        &answers::BrazilianPortuguese(), &answers::Polish(), &answers::Arabic(), &answers::SimplifiedChinese(),
    };
    return tables;
}

// The tables serving a player's languages, each once, most preferred first.
std::vector<const answers::LanguageAnswers*> tablesFor(const std::vector<std::string>& uiLanguages) {
    // The outer loop runs over the player's languages, so their order decides the result. Both
    // names go through LanguageOf before comparison, and the find keeps out a table already added
    // by an earlier name.
    std::vector<const answers::LanguageAnswers*> found;
    for (const std::string& name : LanguageNames(uiLanguages))
        for (const answers::LanguageAnswers* table : languageTables())
            if (LanguageOf(table->language) == LanguageOf(name) &&
                std::find(found.begin(), found.end(), table) == found.end())
                found.push_back(table);
    return found;
}

const std::vector<std::string>& answersOf(const answers::LanguageAnswers& table, const std::string& picture) {
    static const std::vector<std::string> none;
    for (const answers::PictureAnswers& row : table.pictures)
        if (row.picture == picture) return row.accepted;
    return none;
}

}  // namespace

const std::vector<std::string>& AcceptedAnswers(const std::string& picture) {
    static const std::vector<std::string> none;
    for (const Answers& row : kAnswers)
        if (picture == row.picture) return row.accepted;
    return none;
}

// Only spaces are trimmed, and a guess of nothing else becomes empty. Characters that are neither
// a to z nor in kAsciiCapitals are copied unchanged, so " race car " becomes "RACE CAR".
std::string NormaliseGuess(const std::string& typed) {
    size_t begin = typed.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    const size_t end = typed.find_last_not_of(' ') + 1;
    std::string out;
    for (size_t i = begin; i < end;) {
        size_t length = 1;
        const char32_t c = decodeAt(typed, i, length);
        if (c >= 'a' && c <= 'z') out += static_cast<char>(c - 'a' + 'A');
        else if (auto capital = kAsciiCapitals.find(c); capital != kAsciiCapitals.end()) out += capital->second;
        else out.append(typed, i, length);
        i += length;
    }
    return out;
}

bool IsRightGuess(const std::string& picture, const std::string& typed) {
    const std::vector<std::string>& answers = AcceptedAnswers(picture);
    return std::find(answers.begin(), answers.end(), NormaliseGuess(typed)) != answers.end();
}

std::vector<std::string> AnswerLanguages() {
    std::vector<std::string> names;
    for (const answers::LanguageAnswers* table : languageTables()) names.push_back(table->language);
    return names;
}

// The code must equal the table's own exactly; unlike tablesFor, this does not pass it through
// LanguageOf.
const std::vector<std::string>& AnswersIn(const std::string& picture, const std::string& language) {
    if (language == "en") return AcceptedAnswers(picture);
    static const std::vector<std::string> none;
    for (const answers::LanguageAnswers* table : languageTables())
        if (table->language == language) return answersOf(*table, picture);
    return none;
}

// Works on a copy because the shared lists are const. Answers common to several languages appear
// more than once.
std::vector<std::string> AcceptedAnswersFor(const std::string& picture, const std::vector<std::string>& uiLanguages) {
    std::vector<std::string> all = AcceptedAnswers(picture);
    for (const answers::LanguageAnswers* table : tablesFor(uiLanguages)) {
        const std::vector<std::string>& own = answersOf(*table, picture);
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

bool GuessMatches(const std::string& typed, const std::vector<std::string>& answers) {
    // Broken text folds to U+FFFD, and two broken texts must not meet there.
    const std::string broken = "\xEF\xBF\xBD";
    const std::string guess = FoldForGuess(typed);
    // An empty guess is refused here, so it cannot match an answer that folds to nothing.
    if (guess.empty() || guess.find(broken) != std::string::npos) return false;
    return std::any_of(answers.begin(), answers.end(),
                       [&](const std::string& answer) { return FoldForGuess(answer) == guess; });
}

// The entries of kAnswers get only the exact comparison of the two-argument overload; folding
// applies to the language tables alone.
bool IsRightGuess(const std::string& picture, const std::string& typed, const std::vector<std::string>& uiLanguages) {
    if (IsRightGuess(picture, typed)) return true;
    for (const answers::LanguageAnswers* table : tablesFor(uiLanguages))
        if (GuessMatches(typed, answersOf(*table, picture))) return true;
    return false;
}

}  // namespace pairlet
