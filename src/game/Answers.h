#pragma once
// What the guess box accepts: each picture's answers, and the judging of a
// typed guess against them.
#include <string>
#include <vector>

namespace pairlet {

// The accepted answers for a picture ("05lib256"), in capitals; none for an
// unknown one.
const std::vector<std::string>& AcceptedAnswers(const std::string& picture);

// A typed guess (UTF-8) as it is judged: outer blanks removed (blanks only,
// not tabs), blanks inside kept, in capitals. Only the letters whose capital
// is plain ASCII are raised; any other is left as typed, which no answer holds.
std::string NormaliseGuess(const std::string& typed);

// Whether the normalised guess is one of the picture's answers.
bool IsRightGuess(const std::string& picture, const std::string& typed);

// The languages with answers of their own, as their clue files name them:
// "de", "fr", "es", "it", "pt_BR", "pl", "ar", "zh_CN".
std::vector<std::string> AnswerLanguages();

// One language's own answers for a picture ("de"; "en" gives the English
// ones), as its table writes them; none for an unknown language or picture.
const std::vector<std::string>& AnswersIn(const std::string& picture, const std::string& language);

// Every answer the guess box takes for the picture from a player with these
// ui languages ("de-DE", "pt_BR"; most preferred first): the English ones,
// then those of each language in the list (any country's table serves).
std::vector<std::string> AcceptedAnswersFor(const std::string& picture, const std::vector<std::string>& uiLanguages);

// Whether the typed guess is one of the answers, both folded (FoldForGuess):
// "zebre" is "ZÈBRE", "strasse" "STRAßE". An empty guess, or one that is
// not well-formed UTF-8, matches nothing.
bool GuessMatches(const std::string& typed, const std::vector<std::string>& answers);

// The guess box's judging for a player with these ui languages: the English
// answers exactly as the one-language IsRightGuess judges them, and the
// languages' own answers by GuessMatches.
bool IsRightGuess(const std::string& picture, const std::string& typed, const std::vector<std::string>& uiLanguages);

}  // namespace pairlet
