#pragma once
#include <atomic>
#include <chrono>

#include "sound/PulseOutput.h"
#include "sound/SoundOutput.h"

namespace pairlet {

// Plays to the sound server itself, speaking its protocol (PulseOutput).
// Once the server is connected, a sound is written to its socket from the
// caller's thread (playAtOnce): one thread fewer between a click and its
// sound, each a wait for a CPU on a busy machine. Whether the server is
// there is PulseOutput's to say (connected()); one that is not is looked
// for again now and then, as sounds are asked for.
class ServerOutput final : public SoundOutput {
public:
    explicit ServerOutput(PulseOutput& pulse) : pulse_(pulse) {}

    // A sound server is played to directly, where SDL would be asked for
    // it: SDL would choose one itself (SDL_AUDIODRIVER unset or pulseaudio)
    // and it is on a local socket.
    static bool wanted();
    // How long the sound server has to answer a connection.
    static constexpr std::chrono::milliseconds kConnectWait{1000};
    // A sound server that is not there is looked for again this often, as
    // sounds are asked for.
    static constexpr std::chrono::seconds kRetryEvery{2};

    // The server took the connection at the start and did not answer.
    bool unanswered() const { return unanswered_; }

    void setUp() override;
    bool ready() override;
    void setChannels(int channels) override;
    bool play(std::shared_ptr<const Samples> samples) override;
    void stop() override { pulse_.stop(); }
    // Once the server has been reached: where it never was, a click's sound
    // goes to the worker as it would anyway, with nothing tried on the way.
    bool canPlayAtOnce() const override { return reached_.load(); }
    bool playAtOnce(std::shared_ptr<const Samples>& samples) override;
    bool stopAtOnce() override;
    bool raise() override;

private:
    PulseOutput& pulse_;
    std::atomic<bool> reached_{false};  // the server has been there since the start
    bool unanswered_ = false;
    std::atomic<int> channels_{1};  // set by the worker while no sound is handed over
    bool prepared_ = false;           // the worker's own: a stream is made ahead on this connection
    Clock::time_point lastReach_{};   // the worker's own
};

}  // namespace pairlet
