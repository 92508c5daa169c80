#pragma once
// The app's side of the players' sets: loading a set's sounds off the main
// thread behind a small interface (so tests load with a fake), finding the
// set a command line or a remembered choice names, and the texts the set
// window and the messages show.
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sets/SoundSet.h"

namespace pairlet {

class SetSoundLoader;
class WavCache;

// One sound file of a set as loaded: the key it plays by (files with the
// same sound share one), or why it cannot be played.
struct LoadedClip {
    std::string file;
    std::string error;
    std::string soundKey;
};

class ClipLoader {
public:
    using Progress = std::function<void(int done, int total)>;  // on the loader's thread
    using Done = std::function<void(std::vector<LoadedClip>)>;  // on the loader's thread, once, in the paths' order
    virtual ~ClipLoader() = default;
    // A new load cancels the one under way, whose Done is not called.
    virtual void load(std::vector<std::string> paths, Progress progress, Done done) = 0;
    virtual void cancel() = 0;
};

// A set's sounds decoded and shaped by the sound side (SetSoundLoader, with
// its per-user cache) and put into the players' cache under a key of their
// own, "set-sound:<hash>", so a click plays them from memory: the set's
// folder may go away while it is played.
class SetSoundClipLoader final : public ClipLoader {
public:
    SetSoundClipLoader(std::string cacheDir, WavCache& cache);
    ~SetSoundClipLoader() override;
    void load(std::vector<std::string> paths, Progress progress, Done done) override;
    void cancel() override;

private:
    std::unique_ptr<SetSoundLoader> loader_;
    WavCache& cache_;
};

// The distinct sound keys of the loaded clips, in the files' order.
std::vector<std::string> DistinctSoundKeys(const std::vector<LoadedClip>& clips);

// The set a name or folder means: a folder path (it holds a '/', or names
// a folder here) read as a set, else a listed set by its folder name or
// name. False with the message to show when there is none.
bool ResolveSet(const std::vector<SoundSet>& listed, const std::string& nameOrFolder, SoundSet& set, QString& why);

// The player's ui language, as set.ini's tags are written ("de", "pt_BR").
std::string PlayerLanguage();

// "26 sound files, 3 pictures. Boards: 12 and 48 buttons." for the set window.
QString SetDetail(const SoundSet& set);
// One problem of a set's folder or set.ini, in the player's language and
// naming the file ("set.ini line 7: ...", "huge.flac: is larger than ...").
QString SetProblemText(const SetProblem& problem);
// Why this many distinct sounds cannot deal a board of so many buttons.
QString TooFewSounds(const QString& setName, int sounds, int buttons);

}  // namespace pairlet
