#pragma once
// The answers each translation of the game accepts, one table a language,
// kept in capitals as a child would write them; they are judged folded
// (game/TextFold.h), so accents, case and the form of the alef need no rows
// of their own. The English answers live in game/Answers.cpp and are
// accepted in every language.
#include <string>
#include <vector>

namespace pairlet::answers {

struct PictureAnswers {
    std::string picture;  // "05lib256"
    std::vector<std::string> accepted;
};

struct LanguageAnswers {
    std::string language;  // as the clue files name it: "de", "pt_BR"
    std::vector<PictureAnswers> pictures;
};

const LanguageAnswers& German();
const LanguageAnswers& French();
const LanguageAnswers& Spanish();
const LanguageAnswers& Italian();
const LanguageAnswers& BrazilianPortuguese();
const LanguageAnswers& Polish();
const LanguageAnswers& Arabic();
const LanguageAnswers& SimplifiedChinese();

}  // namespace pairlet::answers
