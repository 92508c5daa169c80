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
// by its number, the rest is still used. Problems are kept as data: the app
// words them in the player's language (app/Sets.h, SetProblemText).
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

// What was wrong in a set's folder or its set.ini, and where.
struct SetProblem {
    enum class Kind {
        // set.ini, by line (`line`); `detail` is the text at fault where there is one
        LineTooLong,                // longer than SetDescription::kMaxLine
        NotUtf8,
        ControlCharacter,
        SectionNotClosed,           // "[set" without ']'
        NotAPictureName,            // detail: the name in [picture NAME]
        TooManyPictureSections,     // over SetDescription::kMaxPictures
        UnknownSection,             // detail: what stood between the brackets
        NotKeyValue,
        BadLanguageTag,             // detail: the key as written, "name[d e]"
        KeyBeforeSection,           // detail: the key
        NoValue,                    // detail: the key
        NamedTwice,
        UnknownSetKey,              // detail: the key
        UnknownPictureKey,          // detail: the key
        TooManyOfKey,               // detail: "answer" or "clue"; over SetDescription::kMaxPerPicture
        // set.ini as a whole
        MoreLinesSkipped,           // count: how many past SetDescription::kMaxProblems
        DescriptionTooLarge,        // over SetDescription::kMaxBytes, not read
        DescriptionUnreadable,      // detail: why (the system's words)
        DescriptionNotAFile,
        DescriptionTooLargeToRead,  // over SetDescription::kMaxBytes when the folder was read
        PictureNotInSet,            // detail: the picture a [picture ...] section names
        // the folder's files (`file` is the file, or the folder's name)
        FileUnreadable,             // detail: why (the system's words)
        SoundTooLarge,              // over SoundSet::kMaxSoundBytes
        PictureTooLarge,            // over SoundSet::kMaxPictureBytes
        TooManySounds,              // over SoundSet::kMaxFiles; file: the folder's name
        TooManyPictures,            // over SoundSet::kMaxFiles; file: the folder's name
    };
    Kind kind{};
    std::string file{};         // "set.ini", a sound's or picture's file name, or the folder's name
    int line = 0;               // set.ini's line, from 1; 0 for the whole file
    std::string detail{};       // the value at fault, if any
    int count = 0;              // MoreLinesSkipped only

    bool operator==(const SetProblem&) const = default;
};

struct PictureDescription {
    Translated answers;
    Translated clues;
};

struct SetDescription {
    Translated name;  // one value per language
    std::string author;
    std::string licence;
    std::map<std::string, PictureDescription> pictures;  // by file name
    std::vector<SetProblem> problems;

    // Limits on what a description may hold.
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxLine = 2000;
    static constexpr std::size_t kMaxPictures = 1000;
    static constexpr std::size_t kMaxPerPicture = 20;  // answers or clues of one language
    static constexpr std::size_t kMaxProblems = 20;    // named; the rest counted in one MoreLinesSkipped
};

// Reads the text of a set.ini; `file` names it in the problems.
SetDescription ParseSetDescription(std::string_view text, const std::string& file = "set.ini");

}  // namespace pairlet
