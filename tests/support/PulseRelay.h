#pragma once
// A hostile sound server: a relay in front of a real one (the tests' private
// server, the bench's) that passes both ways whole frames and puts the
// server's unasked news between them as fast as the client's socket takes
// it, or at a given rate: requests for more, starts, underflows,
// subscription events and kills of streams that are not the client's. It
// can also send one frame header of any length. Every frame the client
// sends is stamped with the time it arrived. Plain POSIX and PulseProtocol,
// so the bench builds it too (bench/sound/run.sh).
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/PulseProtocol.h"

namespace pairlet::test {

class PulseRelay {
public:
    using Clock = std::chrono::steady_clock;
    // A frame from the client as it reached the relay.
    struct Arrived {
        Clock::time_point at;
        std::uint32_t channel = pulse::kNone;  // kNone: a control packet
        std::uint32_t command = 0;             // of a control packet
        unsigned connection = 0;
    };
    static constexpr double kAsFastAsItGoes = -1;

    // Listens at `path`; each client is relayed to the server at `upstream`.
    PulseRelay(std::string path, std::string upstream) : upstream_(std::move(upstream)) {
        listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        path.copy(addr.sun_path, sizeof addr.sun_path - 1);
        ::unlink(path.c_str());
        ok_ = listen_ >= 0 && ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::listen(listen_, 4) == 0 && ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) == 0;
        path_ = path;
        if (ok_) thread_ = std::thread([this] { run(); });
    }
    ~PulseRelay() {
        quit_ = true;
        poke();
        if (thread_.joinable()) thread_.join();
        closeClient();
        if (listen_ >= 0) ::close(listen_);
        for (int f : wake_)
            if (f >= 0) ::close(f);
        ::unlink(path_.c_str());
    }
    PulseRelay(const PulseRelay&) = delete;
    PulseRelay& operator=(const PulseRelay&) = delete;

    bool ok() const { return ok_; }
    // News packets a second put between the server's frames; 0: none,
    // kAsFastAsItGoes: whenever the client's socket takes more.
    void flood(double packetsPerSecond) {
        std::lock_guard<std::mutex> lock(m_);
        rate_ = packetsPerSecond;
        credit_ = 0;
        last_ = Clock::now();
        poke();
    }
    // The header of one control frame of `length` bytes, and its first
    // `body` bytes, to the client at the next frame boundary.
    void sendHeader(std::uint32_t length, std::size_t body) {
        std::lock_guard<std::mutex> lock(m_);
        extra_ += pulse::frameHeader(length, pulse::kNone) + std::string(body, '\0');
        poke();
    }
    std::vector<Arrived> arrived() const {
        std::lock_guard<std::mutex> lock(m_);
        return arrived_;
    }
    unsigned connections() const { return connections_; }
    // The client has closed (or dropped) its last connection.
    bool clientGone() const { return gone_; }
    std::size_t floodedPackets() const { return flooded_; }

    // News packets that name no stream of the client's, as a server would
    // send them at protocol 35; each a whole frame.
    static std::string news(std::size_t count, std::uint32_t seed = 0) {
        using namespace pulse;
        std::string out;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t channel = 4000000 + std::uint32_t((seed + i) % 1000);
            switch ((seed + i) % 5) {
            case 0: out += TagWriter(kRequest, kNone).u32(channel).u32(4096).framed(); break;
            case 1: out += TagWriter(kStarted, kNone).u32(channel).framed(); break;
            case 2: {
                TagWriter w(kUnderflow, kNone);
                w.u32(channel);
                // An s64 field: tag 'r', eight bytes.
                const char position[9] = {'r', 0, 0, 0, 0, 0, 0, 0x10, 0};
                std::string f = w.framed();
                f.append(position, 9);
                // The header's length counts the field too.
                out += frameHeader(std::uint32_t(f.size() - kHeader), kNone) + f.substr(kHeader);
                break;
            }
            case 3: out += TagWriter(kSubscribeEvent, kNone).u32(0x12).u32(channel).framed(); break;
            case 4: out += TagWriter(kPlaybackStreamKilled, kNone).u32(channel).framed(); break;
            }
        }
        return out;
    }

private:
    void poke() {
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(wake_[1], &c, 1);
    }
    void closeClient() {
        if (client_ >= 0) ::close(client_);
        if (server_ >= 0) ::close(server_);
        client_ = server_ = -1;
        toClient_.clear();
        toServer_.clear();
        fromServer_.clear();
        fromClient_.clear();
    }
    bool accept() {
        const int c = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (c < 0) return false;
        closeClient();
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        upstream_.copy(addr.sun_path, sizeof addr.sun_path - 1);
        if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) {
            if (s >= 0) ::close(s);
            ::close(c);
            return false;
        }
        ::fcntl(s, F_SETFL, O_NONBLOCK);
        client_ = c;
        server_ = s;
        ++connections_;
        gone_ = false;
        return true;
    }
    // Reads what `from` has; false once it has closed.
    static bool take(int from, std::string& into) {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                into.append(buffer, std::size_t(n));
                if (into.size() > (1u << 20)) return true;
                continue;
            }
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        }
    }
    // Writes what `to` takes; false once it is gone.
    static bool give(int to, std::string& what) {
        while (!what.empty()) {
            const ssize_t n = ::send(to, what.data(), what.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) {
                what.erase(0, std::size_t(n));
                continue;
            }
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        }
        return true;
    }
    void run() {
        using namespace pulse;
        std::uint32_t seed = 0;
        while (!quit_) {
            double rate;
            {
                std::lock_guard<std::mutex> lock(m_);
                rate = rate_;
            }
            const bool flooding = client_ >= 0 && rate != 0;
            pollfd fds[4] = {{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}, {-1, 0, 0}, {-1, 0, 0}};
            if (client_ >= 0) {
                fds[2] = {client_, short(POLLIN | (toClient_.empty() && rate >= 0 ? 0 : POLLOUT)), 0};
                fds[3] = {server_, short(POLLIN | (toServer_.empty() ? 0 : POLLOUT)), 0};
            }
            const int timeout = flooding && rate > 0 ? 2 : -1;
            if (::poll(fds, 4, timeout) < 0 && errno != EINTR) return;
            if (fds[0].revents & POLLIN) {
                char b[64];
                while (::read(wake_[0], b, sizeof b) > 0) {
                }
            }
            if (fds[1].revents & POLLIN) accept();
            if (client_ < 0) continue;
            bool alive = true;
            if (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) {
                alive = take(client_, fromClient_);
                std::size_t at = 0;
                Frame frame;
                const auto now = Clock::now();
                while (takeFrame(fromClient_, at, frame) == Take::Frame) {
                    Arrived a{now, frame.channel, 0, connections_};
                    if (frame.channel == kNone && frame.body.size() >= 5) a.command = be32(frame.body.data() + 1);
                    std::lock_guard<std::mutex> lock(m_);
                    arrived_.push_back(a);
                }
                toServer_.append(fromClient_, 0, at);
                fromClient_.erase(0, at);
            }
            if (alive && fds[3].revents & (POLLIN | POLLHUP | POLLERR)) {
                alive = take(server_, fromServer_);
                std::size_t at = 0;
                Frame frame;
                while (takeFrame(fromServer_, at, frame) == Take::Frame) {
                }
                toClient_.append(fromServer_, 0, at);
                fromServer_.erase(0, at);
            }
            {
                std::lock_guard<std::mutex> lock(m_);
                toClient_ += extra_;
                extra_.clear();
                if (rate_ > 0) {
                    const auto now = Clock::now();
                    credit_ += rate_ * std::chrono::duration<double>(now - last_).count();
                    last_ = now;
                    const std::size_t n = std::size_t(credit_);
                    credit_ -= double(n);
                    toClient_ += news(n, seed);
                    seed += std::uint32_t(n);
                    flooded_ += n;
                }
            }
            // As fast as it goes: topped up while the client's socket takes it.
            if (rate < 0 && toClient_.size() < 65536) {
                const std::string more = news(2048, seed);
                seed += 2048;
                flooded_ += 2048;
                toClient_ += more;
            }
            if (alive) alive = give(client_, toClient_) && give(server_, toServer_);
            if (!alive) {
                closeClient();
                gone_ = true;
            }
        }
    }

    std::string path_, upstream_;
    int listen_ = -1, client_ = -1, server_ = -1;
    int wake_[2] = {-1, -1};
    bool ok_ = false;
    std::thread thread_;
    std::atomic<bool> quit_{false};
    std::atomic<unsigned> connections_{0};
    std::atomic<bool> gone_{false};
    std::atomic<std::size_t> flooded_{0};
    mutable std::mutex m_;
    double rate_ = 0, credit_ = 0;
    Clock::time_point last_ = Clock::now();
    std::string extra_;
    std::vector<Arrived> arrived_;
    // The relay thread's own.
    std::string toClient_, toServer_, fromServer_, fromClient_;
};

}  // namespace pairlet::test
