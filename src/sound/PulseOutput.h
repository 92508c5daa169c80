#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sound/Priority.h"

namespace pairlet {

// Plays straight to a PulseAudio (or PipeWire) sound server, speaking its
// protocol over the local socket itself: libpulse would bring ten libraries
// and a shared-memory pool to a game that only sends short sounds. Each sound
// gets a stream of its own and goes to the server whole: the server then
// plays it to the end even when its own main thread waits for a CPU, and a
// stream that is replaced or stopped is dropped with what the server still
// held of it. The stream is made ahead, corked, so a sound asked for is only
// written and the stream uncorked, with no round trip to the server on the
// way; a sound asked for before the next one is ready gets a stream of its
// own, written once the server has made it. A stream ends itself once played
// out, and a corked one asks nothing, so nothing wakes while nothing plays.
// One thread of its own (the carrier) reads the server's answers, writes
// what the socket would not take at once and, once a connection has held,
// looks for the server again when it goes; every call may come from any
// thread. The protocol itself is PulseProtocol's; what the server refuses or
// tells unasked is logged under pairlet.sound.pulse, silent unless enabled.
class PulseOutput {
public:
    PulseOutput();
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    enum class Reached {
        Ready,
        None,        // no server on a local socket
        Unanswered,  // a server took the connection but did not answer in time
    };
    // Reaches the server, waiting no longer than `wait` for it; then the
    // attempt is given up as if there were none. The server is found where
    // libpulse would look first: PULSE_SERVER naming a local socket, else the
    // user's runtime folder. One named elsewhere is left to SDL.
    Reached connect(std::chrono::milliseconds wait);
    // The local socket to look for the server on; empty where there is none
    // to look for (a server named on another machine, no runtime folder).
    static std::string serverSocket();
    // Starts reaching a server already running and returns at once; a
    // connection that holds, or an attempt still under way, is left as it is.
    // connected() tells when it is there.
    void reconnect();
    // The connection holds: the server is there and answers. Once one has
    // held, a lost server is looked for again by the carrier itself (every
    // quarter second while its socket is not there), and connected() turns
    // true again, with the next sound's stream made ahead, once it is back.
    bool connected() const;
    // Called on the carrier thread, with no lock held, each time a connection
    // comes to hold (the first, and each one after a loss); it must not block.
    void setOnReady(std::function<void()> callback);
    // Replaces what plays with these samples (16-bit at the given rate, in
    // `channels`: 1, or 2 interleaved left and right; shared, not copied,
    // until written). False if the server cannot be reached.
    bool play(std::shared_ptr<const std::vector<std::int16_t>> samples, int rate, int channels = 1);
    // Silent at once.
    void stop();
    // Makes the stream for the next sound ahead (at this rate and in these
    // channels); one made ahead otherwise is let go.
    void prepare(int rate, int channels = 1);
    // Raises the thread that carries every sound to the server (see
    // raiseThread); blocks meanwhile.
    Raised raiseCarrier();

    // What the server is asked to hold in its output buffer; the rest of a
    // sound waits in the stream's queue there.
    static constexpr int kLatencyMs = 20;

    // The carrier's share of the lock the callers need: it reads and parses
    // the server's bytes without it, takes at most kReadPerWake bytes a wake
    // and applies at most kApplyPerHold packets each time it holds the lock.
    // A server that says more than a client of short sounds ever hears
    // (kFloodPackets or kFloodBytes within a second, or a frame over
    // pulse::kControlFrameMax) is dropped and looked for again a second later.
    static constexpr std::size_t kReadPerWake = 64 * 1024;
    static constexpr std::size_t kApplyPerHold = 32;
    static constexpr std::size_t kFloodPackets = 2048;
    static constexpr std::size_t kFloodBytes = 256 * 1024;
    // What the carrier has done so far, for the tests and the bench.
    struct Load {
        std::size_t wakes = 0;
        std::size_t mostReadInAWake = 0;     // bytes
        std::size_t mostAppliedInAHold = 0;  // packets
        std::size_t packets = 0;             // control packets read
        std::size_t dropped = 0;             // servers dropped for what they said
    };
    Load load() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace pairlet
