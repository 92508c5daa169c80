#pragma once
// A set of the player's own: a folder of sound files, optional pictures and
// an optional set.ini (SetDescription.h). Read with plain POSIX calls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sets/SetDescription.h"

namespace pairlet {

// Distinct sounds a board needs: one a pair.
constexpr int kSoundsFor12 = 6;
constexpr int kSoundsFor48 = 24;

struct SoundSet {
    std::string folder;      // as found, without a trailing '/'
    std::string folderName;  // its last part
    std::vector<std::string> sounds;    // file names, sorted
    std::vector<std::string> pictures;  // file names, sorted
    SetDescription description;
    // What was left out, each naming its file, and the description's own
    // problems.
    std::vector<SetProblem> problems;

    // The name in the player's language, else set.ini's, else the folder's.
    std::string name(std::string_view language) const;
    std::string soundPath(std::size_t i) const { return folder + "/" + sounds[i]; }
    std::string picturePath(std::size_t i) const { return folder + "/" + pictures[i]; }
    // A picture's accepted answers and clues in the player's language.
    std::vector<std::string> answers(const std::string& picture, std::string_view language) const;
    std::vector<std::string> clues(const std::string& picture, std::string_view language) const;

    static constexpr std::size_t kMaxFiles = 2000;                        // sounds and pictures each
    static constexpr std::int64_t kMaxSoundBytes = 200LL * 1024 * 1024;  // a file; the decoder caps its length
    static constexpr std::int64_t kMaxPictureBytes = 50LL * 1024 * 1024;
};

bool IsSoundFile(std::string_view name);    // .wav .flac .ogg .oga .opus .mp3, any case
bool IsPictureFile(std::string_view name);  // .png .jpg .jpeg .bmp, any case

// Reads the folder; false with why (naming the folder) when it cannot be
// listed. A set with too few sounds still reads: DealableBoards says so.
bool ReadSoundSet(const std::string& folder, SoundSet& set, std::string& error);

// Which boards a number of distinct sounds can deal.
struct Dealable {
    bool twelve = false;
    bool fortyEight = false;
};
Dealable DealableWith(int distinctSounds);

// The sets in these places (each a folder of set folders), each place's
// sorted by folder name, in the places' order. A place that is not there
// holds none; a subfolder without a sound file is not a set.
std::vector<SoundSet> ListSets(const std::vector<std::string>& places);

// Where sets are looked for: the data folder's sets/, then the player's
// own <userDataDir>/sets/ (left out without a home). Both end in '/'.
std::vector<std::string> SetPlaces(const std::string& dataDir, const std::string& userDataDir);

// The listed set a command line names: its folder name, else its name in
// any language. -1 when none matches (the caller then tries it as a folder).
int FindSet(const std::vector<SoundSet>& sets, std::string_view nameOrFolder);

// Where a set's own champions are kept: <userDataDir>champions/<folder
// name, cut to safe letters>-<hash of the folder's path>.ini; empty
// without a home.
std::string SetChampionsFile(const std::string& userDataDir, const SoundSet& set);

}  // namespace pairlet
