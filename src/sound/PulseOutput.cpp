#include "sound/PulseOutput.h"

#include "sound/Priority.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pairlet {

namespace {

// The sound server's own protocol, spoken directly: the few commands one
// short sound needs. libpulse would bring ten libraries (codecs among them)
// and a shared-memory pool for what is a socket and some small packets.
enum Command : std::uint32_t {
    kError = 0,
    kReply = 2,
    kCreatePlaybackStream = 3,
    kDeletePlaybackStream = 4,
    kAuth = 8,
    kSetClientName = 9,
    kDrainPlaybackStream = 12,
    kCorkPlaybackStream = 41,
    kPlaybackStreamKilled = 64,
};

constexpr std::uint32_t kNone = 0xffffffffu;      // no index, no tag, server's default
constexpr std::uint32_t kProtocolVersion = 35;   // what this client can write
constexpr std::uint32_t kOldestVersion = 13;     // streams named by a property list
constexpr std::size_t kCookieLength = 256;
constexpr std::size_t kFrameMax = 64 * 1024;     // as the server's memory blocks
// The server takes a frame only once it has read all of it: the first is
// short, so the sound starts while the rest is still on its way.
constexpr std::size_t kFirstFrame = 2048;
constexpr std::size_t kHeader = 20;              // length, channel, offset (2), flags

void appendBe32(std::string& to, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) to += char((v >> shift) & 0xff);
}

std::uint32_t be32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(p[i]);
    return v;
}

// A command's fields, in the server's tagged form (big-endian numbers).
class Packet {
public:
    Packet(std::uint32_t command, std::uint32_t tag) : tag_(tag) {
        u32(command);
        u32(tag);
    }
    std::uint32_t tag() const { return tag_; }
    Packet& u32(std::uint32_t v) {
        bytes_ += 'L';
        raw32(v);
        return *this;
    }
    Packet& u8(std::uint8_t v) {
        bytes_ += 'B';
        bytes_ += char(v);
        return *this;
    }
    Packet& boolean(bool v) {
        bytes_ += v ? '1' : '0';
        return *this;
    }
    Packet& string(const char* s) {
        if (!s) {
            bytes_ += 'N';
            return *this;
        }
        bytes_ += 't';
        bytes_.append(s, std::strlen(s) + 1);
        return *this;
    }
    Packet& arbitrary(const void* data, std::size_t n) {
        bytes_ += 'x';
        raw32(std::uint32_t(n));
        bytes_.append(static_cast<const char*>(data), n);
        return *this;
    }
    // Sixteen-bit mono at this rate.
    Packet& format(std::uint32_t rate) {
        bytes_ += 'a';
        bytes_ += char(3);  // signed 16 bit, little endian
        bytes_ += char(1);
        raw32(rate);
        bytes_ += 'm';
        bytes_ += char(1);
        bytes_ += char(0);  // mono
        return *this;
    }
    Packet& fullVolume() {
        bytes_ += 'v';
        bytes_ += char(1);
        raw32(0x10000u);
        return *this;
    }
    // Text properties, each stored with its closing NUL.
    Packet& properties(std::initializer_list<std::pair<const char*, const char*>> list) {
        bytes_ += 'P';
        for (const auto& [key, value] : list) {
            string(key);
            u32(std::uint32_t(std::strlen(value) + 1));
            arbitrary(value, std::strlen(value) + 1);
        }
        string(nullptr);
        return *this;
    }
    // Framed for the socket, as a control packet.
    std::string framed() const {
        std::string out = header(std::uint32_t(bytes_.size()), kNone);
        out += bytes_;
        return out;
    }
    static std::string header(std::uint32_t length, std::uint32_t channel) {
        std::string h;
        for (std::uint32_t v : {length, channel, 0u, 0u, 0u}) appendBe32(h, v);
        return h;
    }

private:
    void raw32(std::uint32_t v) { appendBe32(bytes_, v); }
    std::uint32_t tag_;
    std::string bytes_;
};

// Reads the leading fields of a packet from the server.
class Reader {
public:
    explicit Reader(const std::string& bytes) : p_(bytes) {}
    bool u32(std::uint32_t& v) {
        if (at_ + 5 > p_.size() || p_[at_] != 'L') return false;
        v = be32(p_.data() + at_ + 1);
        at_ += 5;
        return true;
    }

private:
    const std::string& p_;
    std::size_t at_ = 0;
};

// Where the server listens: PULSE_SERVER when it names a local socket, else
// the user's runtime folder. Empty where this client cannot go (a server on
// another machine): SDL's own way is taken there.
std::string socketPath() {
    if (const char* named = std::getenv("PULSE_SERVER"); named && *named) {
        std::string first = named;
        first = first.substr(0, first.find_first_of(" \t"));
        if (!first.empty() && first[0] == '{') {
            const std::size_t close = first.find('}');
            first = close == std::string::npos ? std::string() : first.substr(close + 1);
        }
        if (first.rfind("unix:", 0) == 0) return first.substr(5);
        return !first.empty() && first[0] == '/' ? first : std::string();
    }
    if (const char* runtime = std::getenv("PULSE_RUNTIME_PATH"); runtime && *runtime)
        return std::string(runtime) + "/native";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/pulse/native";
    return {};
}

// The shared secret, where the user has one; a server of the same user
// accepts the connection by its credentials anyway.
std::string cookie() {
    std::string files[3];
    if (const char* named = std::getenv("PULSE_COOKIE"); named && *named) files[0] = named;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (config && *config) files[1] = std::string(config) + "/pulse/cookie";
    else if (home && *home) files[1] = std::string(home) + "/.config/pulse/cookie";
    if (home && *home) files[2] = std::string(home) + "/.pulse-cookie";
    for (const std::string& file : files) {
        if (file.empty()) continue;
        std::FILE* in = std::fopen(file.c_str(), "rb");
        if (!in) continue;
        std::string bytes(kCookieLength, '\0');
        const std::size_t n = std::fread(bytes.data(), 1, kCookieLength, in);
        std::fclose(in);
        if (n == kCookieLength) return bytes;
    }
    return std::string(kCookieLength, '\0');
}

}  // namespace

struct PulseOutput::Impl {
    // One stream on the server, for one sound.
    struct Stream {
        std::uint32_t channel = kNone;  // known once the server has made it
        bool spare = false;             // made ahead, corked, for a sound not yet asked for
        bool dropped = false;           // replaced or stopped before the server had made it
        int rate = 0;
        std::shared_ptr<const std::vector<std::int16_t>> samples;  // to write once made
    };
    enum class Pending { Auth, Name, Create, Drain, Other };

    std::mutex m;
    std::condition_variable answered;
    int fd = -1;
    bool ready = false;          // authorised and named
    std::uint32_t version = kProtocolVersion;
    std::uint32_t nextTag = 0;
    std::uint32_t nextSync = 0;
    std::string out;             // what the socket would not take at once, in order
    std::map<std::uint32_t, std::pair<Pending, std::shared_ptr<Stream>>> pending;  // by tag
    std::map<std::uint32_t, std::shared_ptr<Stream>> live;                          // by channel
    std::shared_ptr<Stream> current;
    std::shared_ptr<Stream> spare;

    std::thread carrier;         // reads the server's answers and writes what waited
    int wake[2] = {-1, -1};
    std::atomic<bool> quit{false};
    std::atomic<pid_t> carrierThread{0};

    std::string in;              // bytes read, not yet a whole frame

    ~Impl() {
        if (carrier.joinable()) {
            quit = true;
            poke();
            carrier.join();
        }
        if (fd >= 0) ::close(fd);
        for (int f : wake)
            if (f >= 0) ::close(f);
    }

    void poke() {
        if (wake[1] >= 0) {
            const char c = 0;
            [[maybe_unused]] const ssize_t n = ::write(wake[1], &c, 1);
        }
    }

    // Queues bytes for the server in order, writing what the socket takes now.
    void send(std::string bytes) {
        if (fd < 0) return;
        if (out.empty()) {
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n == ssize_t(bytes.size())) return;
            if (n > 0) bytes.erase(0, std::size_t(n));
            else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                lost();
                return;
            }
        }
        out += bytes;
        poke();
    }

    Packet start(std::uint32_t cmd) { return Packet(cmd, nextTag++); }

    void request(const Packet& packet, Pending what, std::shared_ptr<Stream> stream = {}) {
        pending[packet.tag()] = {what, std::move(stream)};
        send(packet.framed());
    }

    void simple(std::uint32_t cmd, std::uint32_t channel) {
        Packet p = start(cmd);
        p.u32(channel);
        request(p, Pending::Other);
    }

    // The connection is gone: every stream with it.
    void lost() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        ready = false;
        out.clear();
        in.clear();
        pending.clear();
        live.clear();
        current.reset();
        spare.reset();
        answered.notify_all();
    }

    void hello() {
        Packet auth = start(kAuth);
        const std::string secret = cookie();
        auth.u32(kProtocolVersion).arbitrary(secret.data(), secret.size());
        request(auth, Pending::Auth);
        Packet name = start(kSetClientName);
        name.properties({{"application.name", "Pairlet"},
                         {"application.icon_name", "pairlet"},
                         {"media.role", "game"},
                         {"application.process.id", std::to_string(::getpid()).c_str()},
                         // Servers match their per-program rules on it.
                         {"application.process.binary", program_invocation_short_name}});
        request(name, Pending::Name);
    }

    // Opens the socket and says hello; the answers come to the carrier.
    bool open() {
        const std::string path = socketPath();
        sockaddr_un addr{};
        if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (s < 0) return false;
        addr.sun_family = AF_UNIX;
        path.copy(addr.sun_path, path.size());
        if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 && errno != EINPROGRESS &&
            errno != EAGAIN) {
            ::close(s);
            return false;
        }
        fd = s;
        ready = false;
        version = kProtocolVersion;
        hello();
        if (!carrier.joinable()) {
            if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) < 0) {
                lost();
                return false;
            }
            carrier = std::thread([this] { carry(); });
        } else {
            poke();
        }
        return fd >= 0;
    }

    // Asks the server for a stream at this rate; written to once it is made.
    std::shared_ptr<Stream> newStream(int rate, bool corked) {
        auto stream = std::make_shared<Stream>();
        stream->rate = rate;
        stream->spare = corked;
        Packet p = start(kCreatePlaybackStream);
        p.format(std::uint32_t(rate))
            .u32(kNone)           // any sink
            .string(nullptr)      // the default one
            .u32(kNone)           // longest queue: the server's own
            .boolean(corked)
            .u32(std::uint32_t(rate * 2 * kLatencyMs / 1000))  // in the output buffer
            .u32(kNone)           // starts once that much is there
            .u32(kNone)
            .u32(nextSync++)      // a group of its own
            .fullVolume();
        p.boolean(false).boolean(false).boolean(false).boolean(false).boolean(false).boolean(false).boolean(false);
        p.boolean(false).boolean(true).properties({{"media.name", "Game sound"}});  // not muted; latency asked for
        if (version >= 14) p.boolean(false).boolean(false);
        if (version >= 15) p.boolean(false).boolean(false).boolean(false);
        if (version >= 17) p.boolean(false);
        if (version >= 18) p.boolean(false);
        if (version >= 21) p.u8(0);  // plain samples
        request(p, Pending::Create, stream);
        return stream;
    }

    // The sound goes to the server whole, then it is to be played out.
    void write(Stream& stream) {
        if (!stream.samples) return;
        const auto* bytes = reinterpret_cast<const char*>(stream.samples->data());
        const std::size_t total = stream.samples->size() * sizeof(std::int16_t);
        std::string frames;
        frames.reserve(total + (total / kFrameMax + 2) * kHeader);
        for (std::size_t at = 0; at < total;) {
            const std::size_t n = std::min(at == 0 ? kFirstFrame : kFrameMax, total - at);
            frames += Packet::header(std::uint32_t(n), stream.channel);
            frames.append(bytes + at, n);
            at += n;
        }
        stream.samples.reset();
        send(std::move(frames));
    }

    void drain(const std::shared_ptr<Stream>& stream) {
        Packet p = start(kDrainPlaybackStream);
        p.u32(stream->channel);
        request(p, Pending::Drain, stream);
    }

    // The stream goes, with what the server still holds of it; one not yet
    // made goes when it is.
    void end(const std::shared_ptr<Stream>& stream) {
        if (stream->channel == kNone) {
            stream->dropped = true;
            return;
        }
        // A late answer may name a channel the server has since given to another stream.
        const auto it = live.find(stream->channel);
        if (it == live.end() || it->second != stream) return;
        live.erase(it);
        simple(kDeletePlaybackStream, stream->channel);
    }

    void made(const std::shared_ptr<Stream>& stream, std::uint32_t channel) {
        stream->channel = channel;
        live[channel] = stream;
        if (stream->dropped) {
            end(stream);
        } else if (!stream->spare) {
            write(*stream);
            drain(stream);
        }
    }

    void answer(const std::string& packet) {
        Reader r(packet);
        std::uint32_t cmd = 0, tag = 0;
        if (!r.u32(cmd) || !r.u32(tag)) return lost();
        if (cmd == kPlaybackStreamKilled) {
            std::uint32_t channel = 0;
            if (!r.u32(channel)) return;
            live.erase(channel);
            if (spare && spare->channel == channel) spare.reset();
            return;
        }
        if (cmd != kReply && cmd != kError) return;  // requests for more, and news: not needed
        const auto it = pending.find(tag);
        if (it == pending.end()) return;
        const auto [what, stream] = it->second;
        pending.erase(it);
        if (cmd == kError) {
            // Refused to connect: given up. A stream refused: its sound is lost.
            if (what == Pending::Auth || what == Pending::Name) return lost();
            if (stream && current == stream) current.reset();
            if (stream && spare == stream) spare.reset();
            return;
        }
        switch (what) {
        case Pending::Auth: {
            std::uint32_t server = 0;
            if (!r.u32(server)) return lost();
            version = std::min(kProtocolVersion, server & 0xffffu);
            if (version < kOldestVersion) return lost();
            answered.notify_all();
            return;
        }
        case Pending::Name:
            ready = true;
            answered.notify_all();
            return;
        case Pending::Create: {
            std::uint32_t channel = 0;
            if (!r.u32(channel)) return lost();
            made(stream, channel);
            return;
        }
        case Pending::Drain:
            // Played out: the stream goes, and with it the server's wake-ups for it.
            if (current == stream) current.reset();
            end(stream);
            return;
        case Pending::Other:
            return;
        }
    }

    // Whole frames from what was read; control packets are answered.
    void frames() {
        while (in.size() >= kHeader) {
            const std::uint32_t length = be32(in.data());
            const std::uint32_t channel = be32(in.data() + 4);
            if (length > 16u * 1024 * 1024) return lost();
            if (in.size() < kHeader + length) return;
            const std::string body = in.substr(kHeader, length);
            in.erase(0, kHeader + length);
            if (channel == kNone) answer(body);
            if (fd < 0) return;
        }
    }

    // The carrier's loop: sleeps in poll until the server says something,
    // the socket takes what waited, or it is poked.
    void carry() {
        carrierThread = currentThread();
        char buffer[16384];
        while (!quit) {
            pollfd fds[2] = {{wake[0], POLLIN, 0}, {-1, 0, 0}};
            {
                std::lock_guard<std::mutex> lock(m);
                if (fd >= 0) fds[1] = {fd, short(POLLIN | (out.empty() ? 0 : POLLOUT)), 0};
            }
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
            if (fds[0].revents & POLLIN)
                while (::read(wake[0], buffer, sizeof buffer) > 0) {
                }
            std::lock_guard<std::mutex> lock(m);
            if (fd < 0 || fds[1].fd != fd) continue;
            if (fds[1].revents & POLLOUT && !out.empty()) {
                const ssize_t n = ::send(fd, out.data(), out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                if (n > 0) out.erase(0, std::size_t(n));
                else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    lost();
                    continue;
                }
            }
            if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n > 0) {
                    in.append(buffer, std::size_t(n));
                    frames();
                } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    lost();
                }
            }
        }
    }

    // A spare for the next sound, unless there is one.
    void makeSpare(int rate) {
        if (!spare && ready) spare = newStream(rate, true);
    }

    // The spare, if the server has made it at this rate; it is taken.
    std::shared_ptr<Stream> takeSpare(int rate) {
        if (!spare || spare->channel == kNone || spare->rate != rate || !live.count(spare->channel)) return {};
        std::shared_ptr<Stream> stream = std::move(spare);
        spare.reset();
        stream->spare = false;
        return stream;
    }
};

PulseOutput::PulseOutput() : d_(std::make_unique<Impl>()) {}

PulseOutput::~PulseOutput() = default;

std::string PulseOutput::serverSocket() { return socketPath(); }

PulseOutput::Reached PulseOutput::connect(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(d_->m);
    d_->lost();
    if (!d_->open()) return Reached::None;
    // A server that takes the connection and never answers (stopped, or
    // hung) would otherwise hold the sound.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    d_->answered.wait_until(lock, deadline, [this] { return d_->ready || d_->fd < 0; });
    if (d_->ready) return Reached::Ready;
    const bool took = d_->fd >= 0;
    d_->lost();
    return took ? Reached::Unanswered : Reached::None;
}

void PulseOutput::reconnect() {
    std::lock_guard<std::mutex> lock(d_->m);
    if (d_->fd >= 0) return;  // holds, or an attempt is under way
    d_->open();
}

bool PulseOutput::connected() const {
    std::lock_guard<std::mutex> lock(d_->m);
    return d_->ready;
}

bool PulseOutput::play(std::shared_ptr<const std::vector<std::int16_t>> samples, int rate) {
    std::lock_guard<std::mutex> lock(d_->m);
    if (!d_->ready) return false;
    if (d_->current) d_->end(d_->current);
    d_->current.reset();
    if (auto stream = d_->takeSpare(rate)) {
        stream->samples = std::move(samples);
        // Running first: it plays as soon as the first frame is there.
        Packet uncork = d_->start(kCorkPlaybackStream);
        uncork.u32(stream->channel).boolean(false);
        d_->request(uncork, Impl::Pending::Other);
        d_->write(*stream);
        d_->drain(stream);
        d_->current = std::move(stream);
    } else {
        // Written once the server has made it.
        d_->current = d_->newStream(rate, false);
        d_->current->samples = std::move(samples);
    }
    const bool ok = d_->ready;
    d_->makeSpare(rate);
    return ok;
}

void PulseOutput::prepare(int rate) {
    std::lock_guard<std::mutex> lock(d_->m);
    d_->makeSpare(rate);
}

Raised PulseOutput::raiseCarrier() {
    const pid_t thread = d_->carrierThread;
    return thread ? raiseThread(thread) : Raised::No;
}

void PulseOutput::stop() {
    std::lock_guard<std::mutex> lock(d_->m);
    if (d_->current) d_->end(d_->current);
    d_->current.reset();
}

}  // namespace pairlet
