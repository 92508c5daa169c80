/*
 * Builds the outputs and the queue over them as one block, which the destructor frees or, when a
 * thread does not end in time, abandons whole.
 */
#include "sound/SoundStack.h"

#include <optional>

#include "sound/PulseOutput.h"
#if PAIRLET_WITH_SDL
#include "sound/SdlOutput.h"
#endif
#include "sound/ServerOutput.h"
#include "sound/WavCache.h"

namespace pairlet {

// Members are built in declaration order and destroyed in reverse, so each refers only to those
// above it, and the queue goes first, while its output and cache still exist.
struct SoundStack::Parts {
    Parts()
        : pulse(ServerOutput::wanted() ? std::make_unique<PulseOutput>() : nullptr),
          server(pulse ? std::make_unique<ServerOutput>(*pulse) : nullptr),
#if PAIRLET_WITH_SDL
          sdl(server.get()),
#endif
          serverFirst(server ? std::make_unique<FallbackOutput>(*server, sdlOrSilence) : nullptr),
          queue(serverFirst ? static_cast<SoundOutput&>(*serverFirst) : sdlOrSilence, cache) {}

    WavCache cache;
    std::unique_ptr<PulseOutput> pulse;
    std::unique_ptr<ServerOutput> server;
    SilentOutput silence;
#if PAIRLET_WITH_SDL
    SdlOutput sdl;
    FallbackOutput sdlOrSilence{sdl, silence};
#else
    // Built without SDL's headers: silence where no server plays.
    SoundOutput& sdlOrSilence = silence;
#endif
    // Null when no server is wanted; the queue then plays straight to sdlOrSilence.
    std::unique_ptr<FallbackOutput> serverFirst;
    SoundQueue queue;
};

SoundStack::SoundStack() : parts_(std::make_unique<Parts>()) {}

SoundStack::~SoundStack() {
    if (parts_->queue.finish(std::chrono::steady_clock::now() + kExitWait)) return;
    // What a held thread may still use, kept to the process's end.
    [[maybe_unused]] static Parts* volatile left = nullptr;
    // Released so that parts_ frees nothing: a detached worker may still lock the queue's mutex.
    left = parts_.release();
}

SoundQueue& SoundStack::queue() { return parts_->queue; }

WavCache& SoundStack::cache() { return parts_->cache; }

}  // namespace pairlet
