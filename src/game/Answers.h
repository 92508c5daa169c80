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

}  // namespace pairlet
