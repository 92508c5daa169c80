#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The sound server's own protocol, the part PulseOutput speaks: frames, the
// tagged fields inside control packets, the commands one short sound needs
// and the server's answers and news. Bytes in, bytes out; no socket here.
namespace pairlet::pulse {

enum Command : std::uint32_t {
    kError = 0,
    kReply = 2,
    kCreatePlaybackStream = 3,
    kDeletePlaybackStream = 4,
    kAuth = 8,
    kSetClientName = 9,
    kDrainPlaybackStream = 12,
    kSubscribe = 35,
    kCorkPlaybackStream = 41,
    // Told by the server, unasked.
    kRequest = 61,
    kOverflow = 62,
    kUnderflow = 63,
    kPlaybackStreamKilled = 64,
    kSubscribeEvent = 66,
    kPlaybackStreamSuspended = 76,
    kPlaybackStreamMoved = 78,
    kStarted = 86,
    kPlaybackStreamEvent = 92,
    kPlaybackBufferAttrChanged = 94,
};

constexpr std::uint32_t kNone = 0xffffffffu;     // no index, no tag, server's default
constexpr std::uint32_t kProtocolVersion = 35;  // what this client can write
constexpr std::uint32_t kOldestVersion = 13;    // streams named by a property list
constexpr std::size_t kCookieLength = 256;
constexpr std::size_t kHeader = 20;             // length, channel, offset (2), flags
constexpr std::size_t kFrameMax = 64 * 1024;    // as the server's memory blocks
// The server takes a frame only once it has read all of it: the first is
// short, so the sound starts while the rest is still on its way.
constexpr std::size_t kFirstFrame = 2048;
constexpr std::uint32_t kFrameLimit = 16u * 1024 * 1024;  // longer is not the server speaking
// What a client of short sounds takes from the server: control packets only,
// and the longest answer real servers give it is under 300 bytes.
constexpr std::uint32_t kControlFrameMax = 64 * 1024;

void appendBe32(std::string& to, std::uint32_t v);
std::uint32_t be32(const char* p);

// A frame's header: control packets go on channel kNone, samples on their stream's.
std::string frameHeader(std::uint32_t length, std::uint32_t channel);

struct Frame {
    std::uint32_t channel = kNone;
    std::string body;
};
enum class Take { Frame, More, Bad };
// Takes the first whole frame off `in`; More while it has not all arrived.
Take takeFrame(std::string& in, Frame& frame);
// The same from `at` on, moving `at` past the frame taken: a run of frames
// costs no copy of what follows each. Bad also for a frame over `limit`,
// told by its header before its body is waited for.
Take takeFrame(std::string_view in, std::size_t& at, Frame& frame, std::uint32_t limit = kFrameLimit);

// A command's fields in the server's tagged form (big-endian numbers).
class TagWriter {
public:
    TagWriter(std::uint32_t command, std::uint32_t tag);
    TagWriter& u32(std::uint32_t v);
    TagWriter& u8(std::uint8_t v);
    TagWriter& boolean(bool v);
    TagWriter& string(const char* s);  // null: none
    TagWriter& arbitrary(const void* data, std::size_t n);
    TagWriter& sampleFormat(std::uint8_t format, std::uint8_t channels, std::uint32_t rate);
    TagWriter& monoMap();
    TagWriter& stereoMap();
    TagWriter& volume(std::uint8_t channels, std::uint32_t each);
    // Text properties, each stored with its closing NUL.
    TagWriter& properties(std::initializer_list<std::pair<const char*, const char*>> list);
    // Framed for the socket, as a control packet.
    std::string framed() const;

private:
    std::string bytes_;
};

struct SampleFormat {
    std::uint8_t format = 0;  // 3: signed 16 bit, little endian
    std::uint8_t channels = 0;
    std::uint32_t rate = 0;
};

// Reads tagged fields in order; each read is false, and reads nothing, on a
// field of another kind or past the end.
class TagReader {
public:
    explicit TagReader(std::string_view bytes) : p_(bytes) {}
    bool u32(std::uint32_t& v);
    bool u8(std::uint8_t& v);
    bool boolean(bool& v);
    bool string(std::optional<std::string>& v);
    bool arbitrary(std::string& v);
    bool s64(std::int64_t& v);
    bool usec(std::uint64_t& v);
    bool sampleFormat(SampleFormat& v);
    bool channelMap(std::string& positions);
    bool properties(std::map<std::string, std::string>& v);
    bool formatInfo(std::uint8_t& encoding, std::map<std::string, std::string>& properties);
    bool atEnd() const { return at_ == p_.size(); }

private:
    bool tag(char t);
    bool raw32(std::uint32_t& v);
    bool raw64(std::uint64_t& v);
    std::string_view p_;
    std::size_t at_ = 0;
};

// --- What the client says ---------------------------------------------------

std::string authCommand(std::uint32_t tag, std::uint32_t version, const std::string& cookie);
std::string setClientNameCommand(std::uint32_t tag,
                                 std::initializer_list<std::pair<const char*, const char*>> properties);

// A playback stream to ask for: 16-bit samples at `rate`, mono or, in two
// channels, front left and right interleaved. Each flag is
// what the server's stream flags of the same name mean; the encoder sends
// those the negotiated version knows of.
struct PlaybackStream {
    std::uint32_t rate = 0;
    std::uint8_t channels = 1;         // 1 or 2
    std::uint32_t sinkIndex = kNone;   // any sink...
    const char* sinkName = nullptr;    // ...the default one
    std::uint32_t maxLength = kNone;   // longest queue: the server's own
    bool startCorked = false;
    std::uint32_t targetLength = kNone;  // bytes the server holds in its output buffer
    std::uint32_t prebuffer = kNone;     // starts once that much is there
    std::uint32_t minimumRequest = kNone;
    std::uint32_t syncGroup = 0;
    std::uint32_t volume = 0x10000;      // full
    // Since version 12.
    bool noRemapChannels = false;
    bool noRemixChannels = false;
    bool fixFormat = false;
    bool fixRate = false;
    bool fixChannels = false;
    bool dontMove = false;
    bool variableRate = false;
    // Since 13.
    bool startMuted = false;
    bool adjustLatency = false;          // targetLength is the latency, end to end
    const char* mediaName = nullptr;     // its one property
    // Since 14.
    bool volumeSet = false;              // `volume` is meant; else the server picks
    bool earlyRequests = false;
    // Since 15.
    bool muteSet = false;                // `startMuted` is meant
    bool dontInhibitAutoSuspend = false;
    bool failOnSuspend = false;
    // Since 17 and 18.
    bool relativeVolume = false;
    bool passthrough = false;
    // Since 21 a list of encoded formats follows; none here: plain samples.
};
std::string createPlaybackStreamCommand(std::uint32_t tag, const PlaybackStream& stream, std::uint32_t version);
std::string corkCommand(std::uint32_t tag, std::uint32_t channel, bool corked);
std::string drainCommand(std::uint32_t tag, std::uint32_t channel);
std::string deleteStreamCommand(std::uint32_t tag, std::uint32_t channel);
std::string subscribeCommand(std::uint32_t tag, std::uint32_t mask);
// Samples for a stream, framed: the first frame short, the rest the largest.
std::string sampleFrames(std::uint32_t channel, const char* bytes, std::size_t length);

// --- What the server says ---------------------------------------------------

struct Packet {
    std::uint32_t command = 0;
    std::uint32_t tag = 0;
};
// The command and tag a control packet starts with; the reader stands after them.
std::optional<Packet> readPacket(TagReader& reader);

struct AuthReply {
    std::uint32_t version = 0;  // the server's protocol version
    bool sharedMemory = false;  // offered, and not taken by this client
    bool memfd = false;
};
std::optional<AuthReply> readAuthReply(TagReader& reader);
// The protocol spoken with a server of this version; none below the oldest.
std::optional<std::uint32_t> negotiate(std::uint32_t server);
std::optional<std::uint32_t> readSetClientNameReply(TagReader& reader);  // the client's index

struct CreatedStream {
    std::uint32_t channel = kNone;
    std::uint32_t index = kNone;      // the sink input
    std::uint32_t missing = 0;        // bytes asked for at once
    std::uint32_t maxLength = 0, targetLength = 0, prebuffer = 0, minimumRequest = 0;
    SampleFormat format;
    std::uint32_t sinkIndex = kNone;
    std::string sinkName;
    bool sinkSuspended = false;
    std::uint64_t sinkLatencyUsec = 0;
    std::uint8_t encoding = 0;        // 1: plain samples
};
std::optional<CreatedStream> readCreateReply(TagReader& reader, std::uint32_t version);

std::optional<std::uint32_t> readError(TagReader& reader);
// The server's name for an error code.
const char* errorName(std::uint32_t code);

// News from the server about a stream or anything else.
struct Event {
    std::uint32_t command = 0;
    std::uint32_t channel = kNone;  // the stream's, where it is about one
    std::uint32_t value = 0;        // bytes asked for; sink moved to; subscription's kind
    std::uint32_t index = kNone;    // subscription's object
    std::int64_t position = 0;      // where an underflow happened
    bool flag = false;              // suspended
    std::string name;               // sink moved to, or the stream event's name
};
std::optional<Event> readEvent(std::uint32_t command, TagReader& reader, std::uint32_t version);
// One line for the logs.
std::string describe(const Event& event);
const char* commandName(std::uint32_t command);

}  // namespace pairlet::pulse
