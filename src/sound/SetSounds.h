#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pairlet {

// A set's clip goes where the players read sounds with WavCache::put(key,
// clip.samples), so that starting a sound by that key plays it.

// One file of a player's sound set, read and shaped as the game's own sounds
// are: one channel at kPlayRate, at their loudness, silence trimmed, faded at
// both ends and at most kSetClipSeconds long.
struct SetClip {
    std::string file;   // the path as given
    // Empty when the clip is good; else why, in plain English for the player,
    // to follow the file's name (e.g. "cannot be decoded (not a sound file)").
    std::string error;
    std::shared_ptr<const std::vector<std::int16_t>> samples;  // mono at kPlayRate
    // Equal for two files that hold the same sound (a hash of the shaped
    // samples), to count distinct sounds.
    std::string soundKey;
};

// The longest a set's sound plays; a longer one is cut with a fade.
constexpr double kSetClipSeconds = 4.0;
// The loudness every sound is brought to: the game's own sounds' (EBU R128
// integrated, LUFS), and the highest (true) peak allowed, dBFS.
constexpr double kSetClipLoudness = -17.0;
constexpr double kSetClipPeak = -1.0;

// The libraries a set's sounds are read with, loaded only when a file is not
// in the cache. Named here so a test can name one that is not there.
struct SetSoundLibraries {
    std::string sndfile = "libsndfile.so.1";
    std::string samplerate = "libsamplerate.so.0";
    std::string ebur128 = "libebur128.so.1";
};

// Reads and shapes one file (no cache). cancelled, when given, is looked at
// between blocks; a cancelled read gives an error.
SetClip ReadSetClip(const std::string& path, const SetSoundLibraries& libraries = {},
                    const std::atomic<bool>* cancelled = nullptr);

// Reads a set's files on a thread of its own, each through a cache of shaped
// samples in cacheDir keyed by the file's bytes, so a set loaded again needs
// no decoder at all.
class SetSoundLoader {
public:
    // cacheDir: the per-user cache folder ("" for none), e.g. DefaultSoundCacheDir().
    explicit SetSoundLoader(std::string cacheDir);
    SetSoundLoader(std::string cacheDir, SetSoundLibraries libraries);
    ~SetSoundLoader();  // cancels and joins
    SetSoundLoader(const SetSoundLoader&) = delete;
    SetSoundLoader& operator=(const SetSoundLoader&) = delete;

    using Progress = std::function<void(int done, int total)>;  // called on the loader's thread
    // Called on the loader's thread, once, with the clips in the paths'
    // order; not called for a load that was cancelled (or replaced by
    // another load()).
    using Done = std::function<void(std::vector<SetClip>)>;
    // Returns at once; a load still running is cancelled first.
    void load(std::vector<std::string> paths, Progress progress, Done done);
    // Returns at once; the loader's thread stops at its next block.
    void cancel();

    // How many files were decoded rather than served from the cache, over
    // this loader's life.
    int decoded() const { return decoded_.load(); }

private:
    std::string cacheDir_;
    SetSoundLibraries libraries_;
    std::mutex threadMutex_;  // load() and the destructor
    // The running load's flag; never held while joining, so cancel() may be
    // called from the callbacks.
    std::mutex flagMutex_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    std::thread thread_;
    std::atomic<int> decoded_{0};
};

// $XDG_CACHE_HOME/pairlet/sounds/ or $HOME/.cache/pairlet/sounds/ (absolute
// paths only), "" without either.
std::string DefaultSoundCacheDir();

}  // namespace pairlet
