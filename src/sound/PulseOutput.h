#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace pairlet {

// Plays straight to a PulseAudio (or PipeWire) sound server. Each sound gets
// a stream of its own and goes to the server whole as soon as that stream is
// ready: the server then plays it to the end even when its own main thread
// waits for a CPU, and a stream that is replaced or stopped is dropped with
// what the server still held of it. A stream ends itself once played out, so
// nothing wakes while nothing plays. libpulse is loaded on connect().
// Not thread-safe: one thread calls it.
class PulseOutput {
public:
    PulseOutput();
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    enum class Reached {
        Ready,
        None,        // no server, or no libpulse
        Unanswered,  // a server took the connection but did not answer in time
    };
    // Reaches the server, waiting no longer than `wait` for it; then the
    // attempt is given up as if there were none. A first connection may have
    // libpulse start a server; a later one only finds one already running.
    Reached connect(std::chrono::milliseconds wait, bool mayStartServer);
    // Starts reaching a server already running and returns at once; a
    // connection that holds, or an attempt still under way, is left as it is.
    // connected() tells when it is there.
    void reconnect();
    // The connection holds: the server is there and answers.
    bool connected() const;
    // Replaces what plays with these samples (16-bit mono at the given rate;
    // copied). False if the server cannot be reached.
    bool play(const std::int16_t* samples, std::size_t count, int rate);
    // Silent at once.
    void stop();

    // What the server is asked to hold in its output buffer; the rest of a
    // sound waits in the stream's queue there.
    static constexpr int kLatencyMs = 20;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace pairlet
