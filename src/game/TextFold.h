#pragma once
// The folding that lets a guess typed in any of the game's languages meet
// its answer however the keyboard wrote it.
#include <string>

namespace pairlet {

// A typed guess or an answer (UTF-8) as the translated answers are judged:
// outer blanks removed, blanks inside kept, and then
// - Latin letters in capitals without their accents (Latin-1 Supplement and
//   Latin Extended-A, the pinyin tone vowels): "Żółw" is "ZOLW", "ß" is "SS",
//   "Æ" is "AE", combining accents are dropped;
// - Arabic without its vowel marks and tatweel, with one alef for أ إ آ ٱ,
//   and ه for ة, ي for ى at the end of a word (ی and ک as ي and ك);
// - full-width ASCII as ASCII, the ideographic space as a blank, the curly
//   apostrophe as the straight one, a hyphen as a blank;
// - every other character as typed (Chinese characters among them).
// A byte that is not part of well-formed UTF-8 becomes U+FFFD, which no
// answer holds, so a broken guess never matches.
std::string FoldForGuess(const std::string& text);

}  // namespace pairlet
