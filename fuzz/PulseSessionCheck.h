#pragma once
// One scripted session of the sound client against a server that says
// whatever the input says: the client connects, makes the next sound's
// stream, plays two sounds and stops. Shared by the fuzz target
// (PulseSessionFuzz.cpp) and the seeds' replay in ./test.
//
// The input, in chunks: a 16-bit big-endian length and that many bytes,
// each chunk written to the client by itself. The chunks before the first
// empty one are said while the client connects; the rest once it has asked
// for its sounds; then the server hangs up. A last chunk cut short is taken
// as it is.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLoggingCategory>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sound/PulseOutput.h"
#include "sound/PulseProtocol.h"

namespace pairlet {

struct PulseScript {
    std::vector<std::string> before, after;
};

inline PulseScript ReadPulseScript(std::string_view input) {
    PulseScript script;
    bool played = false;
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t length = std::uint8_t(input[at]) << 8;
        if (at + 1 < input.size()) length |= std::uint8_t(input[at + 1]);
        at += 2;
        if (at > input.size()) break;
        if (length == 0 && !played) {
            played = true;
            continue;
        }
        const std::string chunk(input.substr(at, length));
        at += chunk.size();
        (played ? script.after : script.before).push_back(chunk);
    }
    return script;
}

inline std::string WritePulseScript(const PulseScript& script) {
    std::string out;
    auto chunk = [&](const std::string& c) {
        out += char(c.size() >> 8);
        out += char(c.size() & 0xff);
        out += c;
    };
    for (const std::string& c : script.before) chunk(c);
    out += std::string(2, '\0');
    for (const std::string& c : script.after) chunk(c);
    return out;
}

// The server's side of one session, on a listening socket of its own.
class PulseScriptServer {
public:
    // Listens at `path` and names it to the client (PULSE_SERVER).
    explicit PulseScriptServer(const std::string& path) : path_(path) {
        listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        path.copy(addr.sun_path, sizeof addr.sun_path - 1);
        ::unlink(path.c_str());
        ok_ = listen_ >= 0 && path.size() < sizeof addr.sun_path &&
              ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(listen_, 16) == 0;
        setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);
    }
    ~PulseScriptServer() {
        if (listen_ >= 0) ::close(listen_);
        ::unlink(path_.c_str());
    }
    bool ok() const { return ok_; }
    // How the last session went.
    PulseOutput::Reached reached() const { return reached_; }
    const PulseOutput::Load& load() const { return load_; }

    // Runs one session; returns what went wrong, empty when nothing did.
    std::string session(std::string_view input) {
        const PulseScript script = ReadPulseScript(input);
        // Connections a client of an earlier session left are long closed.
        for (int c; (c = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) ::close(c);
        std::string said;  // by the client
        std::mutex m;
        std::condition_variable cv;
        bool go = false;
        std::thread server([&] {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) return;
            const int c = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (c < 0) return;
            bool open = true;
            auto hear = [&](int waitMs) {
                pollfd q{c, POLLIN, 0};
                char buffer[65536];
                while (open && ::poll(&q, 1, waitMs) > 0) {
                    const ssize_t n = ::recv(c, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (n <= 0) {
                        open = n < 0 && (errno == EAGAIN || errno == EINTR);
                        return;
                    }
                    said.append(buffer, std::size_t(n));
                    waitMs = 0;
                }
            };
            auto say = [&](const std::vector<std::string>& chunks) {
                for (const std::string& chunk : chunks) {
                    std::size_t at = 0;
                    while (open && at < chunk.size()) {
                        const ssize_t n = ::send(c, chunk.data() + at, chunk.size() - at, MSG_DONTWAIT | MSG_NOSIGNAL);
                        if (n > 0) {
                            at += std::size_t(n);
                        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                            pollfd q{c, POLLOUT, 0};
                            if (::poll(&q, 1, 200) <= 0) open = false;
                        } else {
                            open = false;
                        }
                        hear(0);
                    }
                    hear(0);
                }
            };
            say(script.before);
            {
                std::unique_lock<std::mutex> lock(m);
                cv.wait_for(lock, std::chrono::milliseconds(200), [&] { return go; });
            }
            hear(0);
            say(script.after);
            // Hung up: the client hears the end and lets go.
            ::shutdown(c, SHUT_WR);
            for (int i = 0; open && i < 20; ++i) hear(50);
            ::close(c);
        });
        std::string problem;
        {
            PulseOutput out;
            reached_ = out.connect(std::chrono::milliseconds(30));
            if (reached_ == PulseOutput::Reached::Ready) {
                out.prepare(22050);
                auto one = std::make_shared<std::vector<std::int16_t>>(2205, std::int16_t(3000));
                auto two = std::make_shared<std::vector<std::int16_t>>(4410, std::int16_t(-3000));
                out.play(one, 22050);
                out.play(two, 22050);
                out.stop();
            }
            {
                std::lock_guard<std::mutex> lock(m);
                go = true;
            }
            cv.notify_all();
            server.join();
            const PulseOutput::Load load = load_ = out.load();
            if (load.mostAppliedInAHold > PulseOutput::kApplyPerHold)
                problem = "the carrier applied " + std::to_string(load.mostAppliedInAHold) + " packets under one hold";
            if (load.mostReadInAWake > PulseOutput::kReadPerWake)
                problem = "the carrier read " + std::to_string(load.mostReadInAWake) + " bytes in one wake";
        }
        if (problem.empty()) problem = checkSaid(said);
        return problem;
    }

private:
    // What the client wrote is whole frames, every control packet with its
    // command and tag, the first its hello.
    static std::string checkSaid(const std::string& said) {
        using namespace pulse;
        std::size_t at = 0;
        pulse::Frame frame;
        bool first = true;
        for (;;) {
            const Take took = takeFrame(said, at, frame);
            if (took == Take::Bad) return "the client wrote a frame too long";
            if (took == Take::More) break;
            if (frame.channel != kNone) continue;
            TagReader r(frame.body);
            const std::optional<Packet> packet = readPacket(r);
            if (!packet) return "the client wrote a control packet without a command";
            if (first && (packet->command != kAuth || packet->tag != 0)) return "the client did not begin with its hello";
            first = false;
        }
        // The client may be cut off mid-frame only by the server's hang-up.
        return {};
    }

    std::string path_;
    int listen_ = -1;
    bool ok_ = false;
    PulseOutput::Reached reached_ = PulseOutput::Reached::None;
    PulseOutput::Load load_;
};

// The client's log, made and thrown away: its texts are made from what the
// server said, so they are run too.
inline void LogPulseQuietly() {
    QLoggingCategory::setFilterRules("pairlet.sound.pulse=true");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

}  // namespace pairlet
