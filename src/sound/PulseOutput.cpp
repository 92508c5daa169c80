#include "sound/PulseOutput.h"

#include "sound/Priority.h"
#include "sound/PulseProtocol.h"

#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pairlet {

Q_LOGGING_CATEGORY(lcPulse, "pairlet.sound.pulse", QtCriticalMsg)

namespace {

using namespace pulse;
using Clock = std::chrono::steady_clock;

// A lost server is looked for again at these steps: its socket file is
// looked at, and connected to once it is there.
constexpr auto kFirstRetry = std::chrono::milliseconds(100);
constexpr auto kRetryEvery = std::chrono::milliseconds(250);
// A server found that does not answer is given this long, then left as long.
constexpr auto kAttemptWait = std::chrono::milliseconds(1000);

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
        int channels = 1;
        std::shared_ptr<const std::vector<std::int16_t>> samples;  // to write once made
    };
    enum class Pending { Auth, Name, Create, Drain, Cork, Delete };
    // A line for the log, written by the carrier once it has let go of the lock.
    struct Note {
        QtMsgType type;
        std::string text;
    };

    std::mutex m;
    std::condition_variable answered;
    int fd = -1;
    unsigned connection = 0;     // counts sockets opened: an fd number comes back
    bool ready = false;          // authorised and named
    bool readyNews = false;      // ready since the carrier last told onReady
    std::uint32_t version = kProtocolVersion;
    std::uint32_t nextTag = 0;
    std::uint32_t nextSync = 0;
    std::string out;             // what the socket would not take at once, in order
    std::map<std::uint32_t, std::pair<Pending, std::shared_ptr<Stream>>> pending;  // by tag
    std::map<std::uint32_t, std::shared_ptr<Stream>> live;                          // by channel
    std::shared_ptr<Stream> current;
    std::shared_ptr<Stream> spare;
    int rate = 0;                // of the last sound or stream asked for: the next spare's
    int channels = 1;            // the same

    // A connection that held is kept: once lost, the carrier looks for the
    // server again by itself, and a spare is made once it is back.
    bool watching = false;
    Clock::time_point retryAt;     // when to look for the lost server next
    Clock::time_point attemptEnds; // when a server found and not answering is left
    std::function<void()> onReady;

    std::thread carrier;         // reads the server's answers and writes what waited
    int wake[2] = {-1, -1};
    std::atomic<bool> quit{false};
    std::atomic<pid_t> carrierThread{0};

    std::vector<Note> notes;
    // Sockets let go of, closed by the carrier: it may be reading one
    // without the lock, and its number must not come back meanwhile.
    std::vector<int> closing;

    // The carrier's counts (PulseOutput::Load).
    std::atomic<std::size_t> wakes{0}, mostRead{0}, mostApplied{0}, packets{0}, dropped{0};

    ~Impl() {
        if (carrier.joinable()) {
            quit = true;
            poke();
            carrier.join();
        }
        if (fd >= 0) ::close(fd);
        for (int f : closing) ::close(f);
        for (int f : wake)
            if (f >= 0) ::close(f);
    }

    void poke() {
        if (wake[1] >= 0) {
            const char c = 0;
            [[maybe_unused]] const ssize_t n = ::write(wake[1], &c, 1);
        }
    }

    // Logged only where the category is enabled; the text is made only then.
    template <typename Text>
    void note(QtMsgType type, Text&& text) {
        if (lcPulse().isEnabled(type)) {
            notes.push_back({type, text()});
            poke();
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
                const int error = errno;
                note(QtInfoMsg, [&] { return std::string("writing to the server failed: ") + std::strerror(error); });
                lost();
                return;
            }
        }
        out += bytes;
        poke();
    }

    std::uint32_t tag() { return nextTag++; }

    void request(std::uint32_t tag, std::string packet, Pending what, std::shared_ptr<Stream> stream = {}) {
        pending[tag] = {what, std::move(stream)};
        send(std::move(packet));
    }

    // The connection is gone: every stream with it. A connection that held
    // is looked for again.
    void lost() {
        if (fd >= 0 && carrier.joinable()) {
            // Ends a read under way; the carrier closes it between reads.
            ::shutdown(fd, SHUT_RDWR);
            closing.push_back(fd);
            poke();
        } else if (fd >= 0) {
            ::close(fd);
        }
        fd = -1;
        ready = false;
        out.clear();
        pending.clear();
        live.clear();
        current.reset();
        spare.reset();
        answered.notify_all();
        if (watching) {
            retryAt = Clock::now() + kFirstRetry;
            poke();
        }
    }

    void hello() {
        std::uint32_t t = tag();
        request(t, authCommand(t, kProtocolVersion, cookie()), Pending::Auth);
        t = tag();
        request(t,
                setClientNameCommand(t, {{"application.name", "Pairlet"},
                                         {"application.icon_name", "pairlet"},
                                         {"media.role", "game"},
                                         {"application.process.id", std::to_string(::getpid()).c_str()},
                                         // Servers match their per-program rules on it.
                                         {"application.process.binary", program_invocation_short_name}}),
                Pending::Name);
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
        ++connection;
        ready = false;
        version = kProtocolVersion;
        attemptEnds = Clock::now() + kAttemptWait;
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
    std::shared_ptr<Stream> newStream(int streamRate, int streamChannels, bool corked) {
        auto stream = std::make_shared<Stream>();
        stream->rate = streamRate;
        stream->channels = streamChannels;
        stream->spare = corked;
        PlaybackStream s;
        s.rate = std::uint32_t(streamRate);
        s.channels = std::uint8_t(streamChannels);
        s.startCorked = corked;
        s.targetLength = std::uint32_t(streamRate * 2 * streamChannels * kLatencyMs / 1000);  // in the output buffer
        s.syncGroup = nextSync++;  // a group of its own
        s.adjustLatency = true;
        s.mediaName = "Game sound";
        const std::uint32_t t = tag();
        request(t, createPlaybackStreamCommand(t, s, version), Pending::Create, stream);
        return stream;
    }

    // The sound goes to the server whole, then it is to be played out.
    void write(Stream& stream) {
        if (!stream.samples) return;
        std::string frames = sampleFrames(stream.channel, reinterpret_cast<const char*>(stream.samples->data()),
                                          stream.samples->size() * sizeof(std::int16_t));
        stream.samples.reset();
        send(std::move(frames));
    }

    void drain(const std::shared_ptr<Stream>& stream) {
        const std::uint32_t t = tag();
        request(t, drainCommand(t, stream->channel), Pending::Drain, stream);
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
        const std::uint32_t t = tag();
        request(t, deleteStreamCommand(t, stream->channel), Pending::Delete);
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

    static const char* asked(Pending what) {
        switch (what) {
        case Pending::Auth: return "the hello";
        case Pending::Name: return "the client's name";
        case Pending::Create: return "a new stream";
        case Pending::Drain: return "a stream's end";
        case Pending::Cork: return "a stream's start";
        case Pending::Delete: return "a stream's removal";
        }
        return "a command";
    }

    void answer(const std::string& body) {
        TagReader r(body);
        const std::optional<Packet> packet = readPacket(r);
        if (!packet) {
            note(QtWarningMsg, [] { return std::string("the server sent a packet without a command"); });
            return lost();
        }
        // Named, not bound: clang 14's lambdas cannot take structured bindings.
        const std::uint32_t cmd = packet->command, tag = packet->tag;
        if (cmd == kPlaybackStreamKilled) {
            const std::optional<Event> killed = readEvent(cmd, r, version);
            if (!killed) return;
            note(QtWarningMsg, [&] { return describe(*killed); });
            live.erase(killed->channel);
            if (spare && spare->channel == killed->channel) spare.reset();
            if (current && current->channel == killed->channel) current.reset();
            return;
        }
        if (cmd != kReply && cmd != kError) {
            // Requests for more, and news: not needed, the sound went whole.
            note(QtDebugMsg, [&] {
                TagReader rest(body);
                readPacket(rest);
                const std::optional<Event> event = readEvent(cmd, rest, version);
                return event ? describe(*event) : std::string(commandName(cmd)) + " " + std::to_string(cmd);
            });
            return;
        }
        const auto it = pending.find(tag);
        if (it == pending.end()) {
            note(QtWarningMsg, [&] { return "an answer to nothing asked (tag " + std::to_string(tag) + ")"; });
            return;
        }
        const Pending what = it->second.first;
        const std::shared_ptr<Stream> stream = it->second.second;
        pending.erase(it);
        if (cmd == kError) {
            note(QtWarningMsg, [&] {
                const std::optional<std::uint32_t> code = readError(r);
                return std::string("the server refused ") + asked(what) + ": " +
                       (code ? errorName(*code) : "no reason given");
            });
            // Refused to connect: given up. A stream refused: its sound is lost.
            if (what == Pending::Auth || what == Pending::Name) return lost();
            if (stream && current == stream) current.reset();
            if (stream && spare == stream) spare.reset();
            return;
        }
        switch (what) {
        case Pending::Auth: {
            const std::optional<AuthReply> auth = readAuthReply(r);
            const std::optional<std::uint32_t> spoken = auth ? negotiate(auth->version) : std::nullopt;
            if (!spoken) {
                note(QtWarningMsg, [&] {
                    return auth ? "the server speaks too old a protocol: " + std::to_string(auth->version)
                                : std::string("the server's hello is not understood");
                });
                return lost();
            }
            version = *spoken;
            answered.notify_all();
            return;
        }
        case Pending::Name:
            ready = true;
            readyNews = true;
            note(QtInfoMsg, [&] { return "connected, protocol " + std::to_string(version); });
            // Back after a loss: the next sound's stream is made ahead again.
            if (rate) makeSpare(rate, channels);
            answered.notify_all();
            return;
        case Pending::Create: {
            const std::optional<CreatedStream> created = readCreateReply(r, version);
            if (!created) {
                note(QtWarningMsg, [] { return std::string("a new stream's answer is not understood"); });
                return lost();
            }
            made(stream, created->channel);
            return;
        }
        case Pending::Drain:
            // Played out: the stream goes, and with it the server's wake-ups for it.
            if (current == stream) current.reset();
            end(stream);
            return;
        case Pending::Cork:
        case Pending::Delete:
            return;
        }
    }

    // How long the carrier may sleep: for ever, but while a lost server is looked for.
    int sleepMs() const {
        if (!watching || ready) return -1;
        const Clock::time_point due = fd < 0 ? retryAt : attemptEnds;
        const auto now = Clock::now();
        if (due <= now) return 0;
        return int(std::chrono::ceil<std::chrono::milliseconds>(due - now).count());
    }

    // Looks for a lost server, when it is time to.
    void lookAgain() {
        if (!watching || ready) return;
        const auto now = Clock::now();
        if (fd >= 0) {
            if (now < attemptEnds) return;
            note(QtInfoMsg, [] { return std::string("the server found does not answer"); });
            lost();
            retryAt = now + kAttemptWait;
            return;
        }
        if (now < retryAt) return;
        // Only a socket file there is tried: a server starting makes it last.
        struct stat st {};
        const std::string path = socketPath();
        if (!path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && open()) return;
        retryAt = now + kRetryEvery;
    }

    static void logNotes(std::vector<Note>& toLog) {
        for (const Note& n : toLog) {
            if (n.type == QtDebugMsg) qCDebug(lcPulse, "%s", n.text.c_str());
            else if (n.type == QtInfoMsg) qCInfo(lcPulse, "%s", n.text.c_str());
            else qCWarning(lcPulse, "%s", n.text.c_str());
        }
        toLog.clear();
    }

    static void most(std::atomic<std::size_t>& at, std::size_t n) {
        if (n > at.load(std::memory_order_relaxed)) at.store(n, std::memory_order_relaxed);
    }

    // What the server said within the last second, against what a client
    // of short sounds ever hears (a handful of answers and news a sound).
    struct Rate {
        Clock::time_point since{};
        std::size_t packets = 0, bytes = 0;
        void reset() { *this = Rate(); }
        // False once the server has said too much.
        bool count(std::size_t frameBytes) {
            const auto now = Clock::now();
            if (packets == 0 || now - since >= std::chrono::seconds(1)) {
                since = now;
                packets = 0;
                bytes = 0;
            }
            ++packets;
            bytes += frameBytes;
            return packets <= kFloodPackets && bytes <= kFloodBytes;
        }
    };

    // Drops the connection the carrier read from, unless it is gone already.
    void drop(unsigned polled, std::string why) {
        std::lock_guard<std::mutex> lock(m);
        if (fd < 0 || polled != connection) return;
        ++dropped;
        note(QtWarningMsg, [&] { return std::move(why); });
        lost();
        // Left as long as one that does not answer: it may well do it again.
        retryAt = Clock::now() + kAttemptWait;
    }

    // The carrier's loop: sleeps in poll until the server says something,
    // the socket takes what waited, or it is poked; and, while a lost server
    // is looked for, until it is time to look again. What the server says is
    // read and taken apart without the lock the callers need; the lock is
    // taken only to apply the answers, a few at a time.
    void carry() {
        carrierThread = currentThread();
        char buffer[16384];
        std::vector<Note> toLog;
        std::vector<int> toClose;
        // The carrier's own: bytes read from the connection it counts, not yet whole frames.
        std::string inbox;
        unsigned inboxOf = 0;
        Rate rate;
        std::vector<std::string> toApply;
        Frame frame;
        while (!quit) {
            pollfd fds[2] = {{wake[0], POLLIN, 0}, {-1, 0, 0}};
            int timeout = -1;
            unsigned polled = 0;
            std::uint32_t spoken = kProtocolVersion;
            bool tell = false;
            std::function<void()> told;
            {
                std::lock_guard<std::mutex> lock(m);
                toLog.insert(toLog.end(), std::make_move_iterator(notes.begin()), std::make_move_iterator(notes.end()));
                notes.clear();
                toClose.swap(closing);
                if (fd >= 0) fds[1] = {fd, short(POLLIN | (out.empty() ? 0 : POLLOUT)), 0};
                polled = connection;
                spoken = version;
                timeout = sleepMs();
                tell = readyNews && ready && onReady;
                readyNews = false;
                if (tell) told = onReady;
            }
            // Nobody else uses these numbers any more.
            for (int f : toClose) ::close(f);
            toClose.clear();
            logNotes(toLog);
            if (tell) told();
            if (polled != inboxOf) {
                inbox.clear();
                inboxOf = polled;
                rate.reset();
            }
            if (::poll(fds, 2, timeout) < 0 && errno != EINTR) break;
            ++wakes;
            if (fds[0].revents & POLLIN)
                while (::read(wake[0], buffer, sizeof buffer) > 0) {
                }
            {
                std::lock_guard<std::mutex> lock(m);
                lookAgain();
                if (fd < 0 || fds[1].fd != fd || polled != connection) continue;
                if (fds[1].revents & POLLOUT && !out.empty()) {
                    const ssize_t n = ::send(fd, out.data(), out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                    if (n > 0) out.erase(0, std::size_t(n));
                    else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                        const int error = errno;
                        note(QtInfoMsg, [&] { return std::string("writing to the server failed: ") + std::strerror(error); });
                        lost();
                        continue;
                    }
                }
            }
            if (!(fds[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            // The socket is this thread's to close, so it is read without the lock.
            const int readFd = fds[1].fd;
            std::size_t read = 0;
            bool closed = false;
            int error = 0;
            while (read < kReadPerWake) {
                const ssize_t n = ::recv(readFd, buffer, std::min(sizeof buffer, kReadPerWake - read), MSG_DONTWAIT);
                if (n > 0) {
                    inbox.append(buffer, std::size_t(n));
                    read += std::size_t(n);
                    continue;
                }
                if (n == 0) closed = true;
                else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) error = errno;
                break;
            }
            most(mostRead, read);
            std::size_t at = 0;
            bool bad = false;
            std::string why;
            for (;;) {
                const Take took = takeFrame(inbox, at, frame, kControlFrameMax);
                if (took == Take::More) break;
                if (took == Take::Bad) {
                    why = "the server sent a frame of " + std::to_string(be32(inbox.data() + at)) +
                          " bytes, far beyond any answer: dropped";
                    bad = true;
                    break;
                }
                ++packets;
                if (!rate.count(kHeader + frame.body.size())) {
                    why = "the server floods the connection (over " + std::to_string(kFloodPackets) + " packets or " +
                          std::to_string(kFloodBytes / 1024) + " KiB in a second): dropped";
                    bad = true;
                    break;
                }
                if (frame.channel != kNone) continue;  // samples: not for a client that only plays
                TagReader r(frame.body);
                const std::optional<Packet> packet = readPacket(r);
                if (packet && packet->command != kReply && packet->command != kError &&
                    packet->command != kPlaybackStreamKilled) {
                    // Requests for more, and news: not needed, the sound went whole.
                    if (lcPulse().isDebugEnabled()) {
                        const std::optional<Event> event = readEvent(packet->command, r, spoken);
                        toLog.push_back({QtDebugMsg, event ? describe(*event)
                                                           : std::string(commandName(packet->command)) + " " +
                                                                 std::to_string(packet->command)});
                    }
                    continue;
                }
                toApply.push_back(std::move(frame.body));
            }
            inbox.erase(0, at);
            // A few at a time, so a caller waits on no more than that.
            for (std::size_t i = 0; i < toApply.size();) {
                std::lock_guard<std::mutex> lock(m);
                if (fd < 0 || polled != connection) break;
                const std::size_t end = std::min(toApply.size(), i + kApplyPerHold);
                most(mostApplied, end - i);
                for (; i < end && fd >= 0; ++i) answer(toApply[i]);
            }
            toApply.clear();
            // A full share read: the others get the CPU before the next.
            if (read >= kReadPerWake) std::this_thread::yield();
            if (bad) {
                drop(polled, std::move(why));
            } else if (closed || error) {
                std::lock_guard<std::mutex> lock(m);
                if (fd >= 0 && polled == connection) {
                    note(QtInfoMsg, [&] {
                        return error ? std::string("reading from the server failed: ") + std::strerror(error)
                                     : std::string("the server closed the connection");
                    });
                    lost();
                }
            }
        }
    }

    // A spare for the next sound, unless there is one.
    // One of another kind goes first.
    void makeSpare(int streamRate, int streamChannels) {
        if (spare && (spare->rate != streamRate || spare->channels != streamChannels)) {
            end(spare);
            spare.reset();
        }
        if (!spare && ready) spare = newStream(streamRate, streamChannels, true);
    }

    // The spare, if the server has made it at this rate and in these
    // channels; it is taken.
    std::shared_ptr<Stream> takeSpare(int streamRate, int streamChannels) {
        if (!spare || spare->channel == kNone || spare->rate != streamRate || spare->channels != streamChannels ||
            !live.count(spare->channel))
            return {};
        std::shared_ptr<Stream> stream = std::move(spare);
        spare.reset();
        stream->spare = false;
        return stream;
    }
};

PulseOutput::PulseOutput() : d_(std::make_unique<Impl>()) {}

PulseOutput::~PulseOutput() = default;

std::string PulseOutput::serverSocket() { return socketPath(); }

PulseOutput::Load PulseOutput::load() const {
    Load l;
    l.wakes = d_->wakes;
    l.mostReadInAWake = d_->mostRead;
    l.mostAppliedInAHold = d_->mostApplied;
    l.packets = d_->packets;
    l.dropped = d_->dropped;
    return l;
}

PulseOutput::Reached PulseOutput::connect(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(d_->m);
    d_->watching = false;
    d_->lost();
    if (!d_->open()) return Reached::None;
    // A server that takes the connection and never answers (stopped, or
    // hung) would otherwise hold the sound.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    d_->answered.wait_until(lock, deadline, [this] { return d_->ready || d_->fd < 0; });
    if (d_->ready) {
        d_->watching = true;
        return Reached::Ready;
    }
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

void PulseOutput::setOnReady(std::function<void()> callback) {
    std::lock_guard<std::mutex> lock(d_->m);
    d_->onReady = std::move(callback);
}

bool PulseOutput::play(std::shared_ptr<const std::vector<std::int16_t>> samples, int rate, int channels) {
    std::lock_guard<std::mutex> lock(d_->m);
    d_->rate = rate;
    d_->channels = channels;
    if (!d_->ready) return false;
    if (d_->current) d_->end(d_->current);
    d_->current.reset();
    if (auto stream = d_->takeSpare(rate, channels)) {
        stream->samples = std::move(samples);
        // Running first: it plays as soon as the first frame is there.
        const std::uint32_t t = d_->tag();
        d_->request(t, corkCommand(t, stream->channel, false), Impl::Pending::Cork);
        d_->write(*stream);
        d_->drain(stream);
        d_->current = std::move(stream);
    } else {
        // Written once the server has made it.
        d_->current = d_->newStream(rate, channels, false);
        d_->current->samples = std::move(samples);
    }
    const bool ok = d_->ready;
    d_->makeSpare(rate, channels);
    return ok;
}

void PulseOutput::prepare(int rate, int channels) {
    std::lock_guard<std::mutex> lock(d_->m);
    d_->rate = rate;
    d_->channels = channels;
    d_->makeSpare(rate, channels);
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
