/*
 * Checks which typed guesses name a picture. One test walks a table of pictures, compares the
 * accepted answers with it in both directions, then feeds each answer back as a sloppily typed
 * guess. The other tries single guesses against the rules for blanks, capitals, non-ASCII letters
 * and unknown pictures, and checks the normalised text directly. The table has to be kept in step
 * with the game's answers, as one missing on either side fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Answers.h"

namespace pairlet {
namespace {

struct PictureAnswers {
    const char* picture;
    std::vector<std::string> answers;
};

// The answer table: row NN gives the cartoon NNlib16 and the photograph NNlib256.
const PictureAnswers kTable[] = {
    {"01lib16", {"TURTLE"}},          {"01lib256", {"TIGER"}},
    {"02lib16", {"SEAHORSE"}},        {"02lib256", {"BIRD", "TOUCAN"}},
    {"03lib16", {"MOUSE"}},           {"03lib256", {"SATURN", "PLANET"}},
    {"04lib16", {"FISH"}},            {"04lib256", {"BUTTERFLY"}},
    {"05lib16", {"PLANE", "AIRPLANE"}}, {"05lib256", {"RACE CAR", "RACECAR"}},
    {"06lib16", {"SUN", "SUNSHINE"}}, {"06lib256", {"JET", "FIGHTER JET", "JET FIGHTER"}},
    {"07lib16", {"PYRAMIDS", "THREE PYRAMIDS"}}, {"07lib256", {"CASTLE", "TAJ MAHAL"}},
    {"08lib16", {"LIGHTHOUSE", "LIGHT HOUSE"}}, {"08lib256", {"FISH"}},
    {"09lib16", {"RACE CAR", "RACECAR"}}, {"09lib256", {"WOLF"}},
    {"10lib16", {"DUCK"}},            {"10lib256", {"FROG"}},
    {"11lib16", {"HORSE"}},           {"11lib256", {"BARN", "RED BARN"}},
    {"12lib16", {"BEETLE"}},          {"12lib256", {"GRASSHOPPER"}},
};

// The cast matters because std::tolower is undefined for a negative char other than EOF, which is
// what a byte above 0x7F becomes where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(GuessRules, EveryPictureAcceptsExactlyItsAnswers) {
    for (const PictureAnswers& row : kTable) {
        std::vector<std::string> got = AcceptedAnswers(row.picture);
        std::vector<std::string> want = row.answers;
        // Sorting both lists makes the order of the answers irrelevant, while a missing, extra or
        // repeated answer still fails.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << row.picture;
        for (const std::string& answer : row.answers) {
            // RACE CAR goes in as "  race car ", so a pass needs both the trimming and the
            // capitals.
            EXPECT_TRUE(IsRightGuess(row.picture, "  " + lower(answer) + " ")) << row.picture;
        }
    }
}

TEST(GuessRules, TypedGuessesAreJudgedAfterNormalising) {
    struct Case {
        const char* picture;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {"01lib256", "  tiger   ", true},
        {"01lib256", "TIGERS", false},
        {"01lib256", "\ttiger", false},  // only blanks are trimmed
        {"01lib256", "tiger\xC2\xA0", false},  // a no-break space is no blank
        {"05lib256", "Race Car", true},
        {"05lib256", "racecar", true},
        {"05lib256", "rAcE cAR", true},
        {"05lib256", "RACE  CAR", false},
        {"04lib16", "FISH", true},
        {"08lib256", "FISH", true},
        {"09lib16", "RACE CAR", true},
        {"01lib16", "TIGER", false},     // the other library's answer
        {"01lib256", "", false},
        {"01lib256", "   ", false},
        {"13lib16", "TURTLE", false},    // unknown pictures accept nothing
        {"01LIB256", "TIGER", false},
        {"", "", false},
        // Capitals by Unicode's full mapping: letters whose capitals are ASCII.
        {"04lib16", "\xEF\xAC\x81sh", true},                  // the fi ligature
        {"12lib256", "gra\xC3\x9Fhopper", true},              // sharp s: SS
        {"09lib256", "wolf", true},
        {"08lib16", "l\xC4\xB1ghthouse", true},               // dotless i
        {"04lib16", "fi\xC5\xBFh", true},                     // long s
        {"04lib16", "F\xC3\x8DSH", false},                    // an accented capital stays one
        {"01lib256", "t\xC3\xAFger", false},
        {"01lib256", "tiger\xFF", false},                     // not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRightGuess(c.picture, c.typed), c.right) << c.picture << " / '" << c.typed << "'";
    }
    // Only the outer blanks go; the two between the words stay, which is why RACE CAR typed with
    // two blanks is wrong above.
    EXPECT_EQ(NormaliseGuess("  race  car "), "RACE  CAR");
    // The accented letter's capital is not ASCII, so its two bytes come back as typed and only the
    // t changes.
    EXPECT_EQ(NormaliseGuess(" \xC3\xA9t\xC3\xA9 "), "\xC3\xA9T\xC3\xA9");
}

}  // namespace
}  // namespace pairlet
