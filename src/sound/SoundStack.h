#pragma once
#include <chrono>
#include <memory>

#include "sound/SoundQueue.h"

namespace pairlet {

// The program's sound, chosen at start-up from what the machine offers:
// where a local sound server is wanted, its protocol spoken here
// (ServerOutput), with SDL loaded only while that server does not play;
// else SDL; silence where neither plays. main.cpp builds one and hands its
// queue to the players.
class SoundStack {
public:
    SoundStack();
    // Stops the sound and its threads, giving them kExitWait; one held by a
    // server or driver that does not answer leaves everything as it is, for
    // the process's end to take, rather than hold the program's end.
    ~SoundStack();
    SoundStack(const SoundStack&) = delete;
    SoundStack& operator=(const SoundStack&) = delete;

    SoundQueue& queue();
    // Where the players read their sounds: a set's are put there.
    WavCache& cache();

    static constexpr std::chrono::milliseconds kExitWait{200};

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pairlet
