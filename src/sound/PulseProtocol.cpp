/*
 * Turns PulseAudio's native protocol into bytes and back, without touching a socket or keeping any
 * state between calls. Going out, a command builder fills a TagWriter with a command, a tag and
 * typed values, and framed() puts a frame header before them; samples get the same header but name
 * a stream's channel. Coming in, takeFrame cuts one frame off the received bytes, readPacket reads
 * its command and tag, and the same TagReader then goes on to the reader for that kind of answer
 * or event. Values carry a type byte but no name, so both sides depend on exact order, and on the
 * version negotiate settles, which decides the fields that exist.
 */
#include "sound/PulseProtocol.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace pairlet::pulse {

// Goes from the highest byte to the lowest whatever the machine's own byte order: 258 is appended
// as 0, 0, 1, 2.
void appendBe32(std::string& to, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) to += char((v >> shift) & 0xff);
}

// The caller must have checked that four bytes are there.
std::uint32_t be32(const char* p) {
    std::uint32_t v = 0;
    // Without the cast a byte of 0x80 or more would be sign-extended where char is signed, and its
    // ones would overwrite the bytes already shifted in.
    for (int i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(p[i]);
    return v;
}

// Five words of four bytes each, the last three zero. takeFrame steps over kHeader bytes, so that
// constant and this list have to agree.
std::string frameHeader(std::uint32_t length, std::uint32_t channel) {
    std::string h;
    h.reserve(kHeader);
    for (std::uint32_t v : {length, channel, 0u, 0u, 0u}) appendBe32(h, v);
    return h;
}

// Takes one frame off the front of a buffer that owns its bytes. On More or Bad the buffer stays
// as it was, so more bytes can be appended and the call repeated. Each erase moves what is left;
// to walk through many frames, the form with a cursor below avoids that.
Take takeFrame(std::string& in, Frame& frame) {
    std::size_t at = 0;
    const Take took = takeFrame(in, at, frame);
    if (took == Take::Frame) in.erase(0, at);
    return took;
}

// Moves the cursor and fills the frame only when a whole frame is there. With a 20-byte header and
// a length of 10, it answers More until 30 bytes lie past the cursor, then moves the cursor by 30.
Take takeFrame(std::string_view in, std::size_t& at, Frame& frame, std::uint32_t limit) {
    // Testing the cursor against the size first keeps the unsigned subtraction from wrapping round
    // to a huge number.
    if (at > in.size() || in.size() - at < kHeader) return Take::More;
    const std::uint32_t length = be32(in.data() + at);
    // Judged from the header alone, before waiting for the body: otherwise a huge length would
    // keep the caller collecting bytes for a frame it is going to refuse.
    if (length > limit || length > kFrameLimit) return Take::Bad;
    if (in.size() - at - kHeader < length) return Take::More;
    frame.channel = be32(in.data() + at + 4);
    frame.body.assign(in.data() + at + kHeader, length);
    at += kHeader + length;
    return Take::Frame;
}

// --- TagWriter ---------------------------------------------------------------

TagWriter::TagWriter(std::uint32_t command, std::uint32_t tag) {
    // These two open every control packet, in the order readPacket expects them.
    u32(command);
    u32(tag);
}

// Five bytes in all: 1 becomes 'L', 0, 0, 0, 1.
TagWriter& TagWriter::u32(std::uint32_t v) {
    bytes_ += 'L';
    appendBe32(bytes_, v);
    return *this;
}

TagWriter& TagWriter::u8(std::uint8_t v) {
    bytes_ += 'B';
    bytes_ += char(v);
    return *this;
}

// The type byte is itself the value, so nothing follows it.
TagWriter& TagWriter::boolean(bool v) {
    bytes_ += v ? '1' : '0';
    return *this;
}

// A null pointer and an empty string stay distinct on the wire: the first is a lone 'N', the
// second a 't' followed by its NUL.
TagWriter& TagWriter::string(const char* s) {
    if (!s) {
        bytes_ += 'N';
        return *this;
    }
    bytes_ += 't';
    // The closing NUL has to go along, as no length is sent and the reader finds the end by it.
    bytes_.append(s, std::strlen(s) + 1);
    return *this;
}

// The length goes first, so the data may hold NUL bytes. It is sent as 32 bits, and n must fit in
// them.
TagWriter& TagWriter::arbitrary(const void* data, std::size_t n) {
    bytes_ += 'x';
    appendBe32(bytes_, std::uint32_t(n));
    bytes_.append(static_cast<const char*>(data), n);
    return *this;
}

// One type byte covers all three values, seven bytes together; the format and channels carry no
// 'B' of their own.
TagWriter& TagWriter::sampleFormat(std::uint8_t format, std::uint8_t channels, std::uint32_t rate) {
    bytes_ += 'a';
    bytes_ += char(format);
    bytes_ += char(channels);
    appendBe32(bytes_, rate);
    return *this;
}

// A count, then one position byte per channel. The count has to match the channels given to
// sampleFormat and volume in the same command.
TagWriter& TagWriter::monoMap() {
    bytes_ += 'm';
    bytes_ += char(1);
    bytes_ += char(0);  // mono
    return *this;
}

TagWriter& TagWriter::stereoMap() {
    bytes_ += 'm';
    bytes_ += char(2);
    bytes_ += char(1);  // front left
    bytes_ += char(2);  // front right
    return *this;
}

// Gives every channel the same level; for two channels that is ten bytes, the type, the count and
// two words.
TagWriter& TagWriter::volume(std::uint8_t channels, std::uint32_t each) {
    bytes_ += 'v';
    bytes_ += char(channels);
    for (std::uint8_t i = 0; i < channels; ++i) appendBe32(bytes_, each);
    return *this;
}

// Each entry is a key, the value's length and the value as arbitrary data, which carries that
// length once more; the reader checks that both agree. For the value "x" the length is 2, as its
// NUL counts. Neither keys nor values may be null: a null key would read as the end of the list.
TagWriter& TagWriter::properties(std::initializer_list<std::pair<const char*, const char*>> list) {
    bytes_ += 'P';
    for (const auto& [key, value] : list) {
        string(key);
        u32(std::uint32_t(std::strlen(value) + 1));
        arbitrary(value, std::strlen(value) + 1);
    }
    // The null string ends the list, so an empty list is still sent as 'P' and 'N'.
    string(nullptr);
    return *this;
}

// The length is known only once everything is written, so the header is made here. kNone in the
// channel's place marks a control packet, where sampleFrames puts a stream's channel.
std::string TagWriter::framed() const {
    std::string out = frameHeader(std::uint32_t(bytes_.size()), kNone);
    out += bytes_;
    return out;
}

// --- TagReader ---------------------------------------------------------------

bool TagReader::tag(char t) {
    if (at_ >= p_.size() || p_[at_] != t) return false;
    ++at_;
    return true;
}

// Reads a bare word with no type byte; callers that have already taken the type byte put the
// cursor back themselves when this fails.
bool TagReader::raw32(std::uint32_t& v) {
    if (at_ + 4 > p_.size()) return false;
    v = be32(p_.data() + at_);
    at_ += 4;
    return true;
}

bool TagReader::raw64(std::uint64_t& v) {
    std::uint32_t high = 0, low = 0;
    // Checking for all eight bytes here means neither half can fail below, so their results need
    // no test.
    if (at_ + 8 > p_.size()) return false;
    raw32(high);
    raw32(low);
    v = (std::uint64_t(high) << 32) | low;
    return true;
}

// On failure the cursor returns to the type byte and v keeps its value, so a caller may give up or
// try another type at the same place.
bool TagReader::u32(std::uint32_t& v) {
    const std::size_t start = at_;
    if (tag('L') && raw32(v)) return true;
    at_ = start;
    return false;
}

bool TagReader::u8(std::uint8_t& v) {
    if (at_ + 2 > p_.size() || p_[at_] != 'B') return false;
    v = std::uint8_t(p_[at_ + 1]);
    at_ += 2;
    return true;
}

bool TagReader::boolean(bool& v) {
    if (at_ >= p_.size() || (p_[at_] != '1' && p_[at_] != '0')) return false;
    v = p_[at_++] == '1';
    return true;
}

// Returns true with an empty optional for a null string, so callers must tell that apart from a
// failed read. For 't', 'a', 'b', NUL at the cursor it gives "ab" and moves on by four.
bool TagReader::string(std::optional<std::string>& v) {
    if (tag('N')) {
        v.reset();
        return true;
    }
    if (at_ >= p_.size() || p_[at_] != 't') return false;
    const std::size_t end = p_.find('\0', at_ + 1);
    if (end == std::string_view::npos) return false;
    v = std::string(p_.substr(at_ + 1, end - at_ - 1));
    at_ = end + 1;
    return true;
}

bool TagReader::arbitrary(std::string& v) {
    const std::size_t start = at_;
    std::uint32_t n = 0;
    // The length is compared with what is left rather than added to the cursor, so a length near
    // the 32-bit limit cannot wrap past the check.
    if (!tag('x') || !raw32(n) || n > p_.size() - at_) {
        at_ = start;
        return false;
    }
    v = std::string(p_.substr(at_, n));
    at_ += n;
    return true;
}

// Sent as the same 64 bits as an unsigned number: all ones read back as -1.
bool TagReader::s64(std::int64_t& v) {
    const std::size_t start = at_;
    std::uint64_t raw = 0;
    if (tag('r') && raw64(raw)) {
        v = std::int64_t(raw);
        return true;
    }
    at_ = start;
    return false;
}

bool TagReader::usec(std::uint64_t& v) {
    const std::size_t start = at_;
    if (tag('U') && raw64(v)) return true;
    at_ = start;
    return false;
}

bool TagReader::sampleFormat(SampleFormat& v) {
    if (at_ + 7 > p_.size() || p_[at_] != 'a') return false;
    v.format = std::uint8_t(p_[at_ + 1]);
    v.channels = std::uint8_t(p_[at_ + 2]);
    v.rate = be32(p_.data() + at_ + 3);
    at_ += 7;
    return true;
}

// The position bytes are returned as they came, one per channel, in a string used as a plain byte
// container.
bool TagReader::channelMap(std::string& positions) {
    if (at_ + 2 > p_.size() || p_[at_] != 'm') return false;
    const std::size_t n = std::uint8_t(p_[at_ + 1]);
    if (at_ + 2 + n > p_.size()) return false;
    positions = std::string(p_.substr(at_ + 2, n));
    at_ += 2 + n;
    return true;
}

// A failure puts the cursor back but not the map, which was cleared at the start and may hold the
// entries read before the bad one. If a key comes twice, the later value stays.
bool TagReader::properties(std::map<std::string, std::string>& v) {
    const std::size_t start = at_;
    v.clear();
    if (!tag('P')) return false;
    for (;;) {
        std::optional<std::string> key;
        std::uint32_t length = 0;
        std::string value;
        if (!string(key)) break;
        if (!key) return true;
        // The lengths are compared before the NUL is taken off, since the sender counts it.
        if (!u32(length) || !arbitrary(value) || value.size() != length) break;
        // Text values keep their closing NUL on the wire.
        if (!value.empty() && value.back() == '\0') value.pop_back();
        v[*key] = value;
    }
    at_ = start;
    return false;
}

// May have set encoding and some properties even when it returns false; only the cursor is
// restored.
bool TagReader::formatInfo(std::uint8_t& encoding, std::map<std::string, std::string>& props) {
    const std::size_t start = at_;
    if (tag('f') && u8(encoding) && properties(props)) return true;
    at_ = start;
    return false;
}

// --- Commands ----------------------------------------------------------------

std::string authCommand(std::uint32_t tag, std::uint32_t version, const std::string& cookie) {
    TagWriter p(kAuth, tag);
    // The cookie's own size is used rather than strlen, because it may contain zero bytes.
    p.u32(version).arbitrary(cookie.data(), cookie.size());
    return p.framed();
}

std::string setClientNameCommand(std::uint32_t tag,
                                 std::initializer_list<std::pair<const char*, const char*>> properties) {
    TagWriter p(kSetClientName, tag);
    p.properties(properties);
    return p.framed();
}

// The order below is the wire layout, so a field added, left out or swapped makes the server
// misread what follows. The version must be the one negotiate returned.
std::string createPlaybackStreamCommand(std::uint32_t tag, const PlaybackStream& s, std::uint32_t version) {
    TagWriter p(kCreatePlaybackStream, tag);
    // Any channel count but 2 is sent as mono; the format, map and volume all follow this one
    // choice, so their counts agree.
    const bool stereo = s.channels == 2;
    p.sampleFormat(3, stereo ? 2 : 1, s.rate);  // signed 16 bit, little endian
    if (stereo) p.stereoMap();
    else p.monoMap();
    p.u32(s.sinkIndex)
        .string(s.sinkName)
        .u32(s.maxLength)
        .boolean(s.startCorked)
        .u32(s.targetLength)
        .u32(s.prebuffer)
        .u32(s.minimumRequest)
        .u32(s.syncGroup)
        .volume(stereo ? 2 : 1, s.volume);
    // Versions below 13 are not spoken (negotiate): what 12 added always goes.
    p.boolean(s.noRemapChannels)
        .boolean(s.noRemixChannels)
        .boolean(s.fixFormat)
        .boolean(s.fixRate)
        .boolean(s.fixChannels)
        .boolean(s.dontMove)
        .boolean(s.variableRate);
    p.boolean(s.startMuted).boolean(s.adjustLatency);
    if (s.mediaName) p.properties({{"media.name", s.mediaName}});
    else p.properties({});
    // Later versions add their fields at the end, so the tests build on each other: version 16
    // sends the groups for 14 and 15, five booleans, and stops there.
    if (version >= 14) p.boolean(s.volumeSet).boolean(s.earlyRequests);
    if (version >= 15) p.boolean(s.muteSet).boolean(s.dontInhibitAutoSuspend).boolean(s.failOnSuspend);
    if (version >= 17) p.boolean(s.relativeVolume);
    if (version >= 18) p.boolean(s.passthrough);
    if (version >= 21) p.u8(0);
    return p.framed();
}

namespace {
// For commands whose only argument is one number. subscribeCommand uses it too, with its mask
// where the others put a channel.
std::string onStream(std::uint32_t command, std::uint32_t tag, std::uint32_t channel) {
    TagWriter p(command, tag);
    p.u32(channel);
    return p.framed();
}
}  // namespace

// The same command works both ways: false lets a corked stream play.
std::string corkCommand(std::uint32_t tag, std::uint32_t channel, bool corked) {
    TagWriter p(kCorkPlaybackStream, tag);
    p.u32(channel).boolean(corked);
    return p.framed();
}

std::string drainCommand(std::uint32_t tag, std::uint32_t channel) {
    return onStream(kDrainPlaybackStream, tag, channel);
}

std::string deleteStreamCommand(std::uint32_t tag, std::uint32_t channel) {
    return onStream(kDeletePlaybackStream, tag, channel);
}

std::string subscribeCommand(std::uint32_t tag, std::uint32_t mask) { return onStream(kSubscribe, tag, mask); }

// Cuts the samples into frames, the first of at most kFirstFrame bytes and the rest of at most
// kFrameMax, each with its own header. No samples give an empty string.
std::string sampleFrames(std::uint32_t channel, const char* bytes, std::size_t total) {
    std::string frames;
    // Room for one header on the first frame, one per full kFrameMax and one for a remainder, so
    // the string does not have to grow while it is filled.
    frames.reserve(total + (total / kFrameMax + 2) * kHeader);
    for (std::size_t at = 0; at < total;) {
        const std::size_t n = std::min(at == 0 ? kFirstFrame : kFrameMax, total - at);
        frames += frameHeader(std::uint32_t(n), channel);
        frames.append(bytes + at, n);
        at += n;
    }
    return frames;
}

// --- Answers -----------------------------------------------------------------

std::optional<Packet> readPacket(TagReader& r) {
    Packet p;
    if (!r.u32(p.command) || !r.u32(p.tag)) return std::nullopt;
    return p;
}

std::optional<AuthReply> readAuthReply(TagReader& r) {
    std::uint32_t v = 0;
    if (!r.u32(v)) return std::nullopt;
    // One word holds both the version and two flags: the low 16 bits are the version, the top two
    // bits the flags. 0x80000023 gives version 35, the first flag set and the second clear.
    return AuthReply{v & 0xffffu, (v & 0x80000000u) != 0, (v & 0x40000000u) != 0};
}

// Settles on the lower of both versions, or on nothing if that is older than kOldestVersion.
std::optional<std::uint32_t> negotiate(std::uint32_t server) {
    const std::uint32_t version = std::min(kProtocolVersion, server);
    if (version < kOldestVersion) return std::nullopt;
    return version;
}

std::optional<std::uint32_t> readSetClientNameReply(TagReader& r) {
    std::uint32_t index = 0;
    if (!r.u32(index)) return std::nullopt;
    return index;
}

// Only the first three values are required. Whatever cannot be read after them ends the reading,
// and the fields not reached keep their defaults.
std::optional<CreatedStream> readCreateReply(TagReader& r, std::uint32_t version) {
    CreatedStream s;
    if (!r.u32(s.channel) || !r.u32(s.index) || !r.u32(s.missing)) return std::nullopt;
    // The rest only informs; a short answer still made the stream.
    if (!r.u32(s.maxLength) || !r.u32(s.targetLength) || !r.u32(s.prebuffer) || !r.u32(s.minimumRequest)) return s;
    std::string map;
    std::optional<std::string> sink;
    if (!r.sampleFormat(s.format) || !r.channelMap(map) || !r.u32(s.sinkIndex) || !r.string(sink) ||
        !r.boolean(s.sinkSuspended))
        return s;
    // Set only once the whole group has been read, with a null name turned into an empty one.
    s.sinkName = sink.value_or("");
    if (version < 13 || !r.usec(s.sinkLatencyUsec)) return s;
    std::map<std::string, std::string> props;
    // The result is not checked, as this is the last field and the stream is returned either way;
    // the properties are read only to get through the format and are then dropped.
    if (version >= 21) r.formatInfo(s.encoding, props);
    return s;
}

std::optional<std::uint32_t> readError(TagReader& r) {
    std::uint32_t code = 0;
    if (!r.u32(code)) return std::nullopt;
    return code;
}

// The code is the index, so the order of the names must not change: 3 gives "invalid argument". A
// code past the end gets a general name.
const char* errorName(std::uint32_t code) {
    static const char* const names[] = {
        "ok", "access denied", "unknown command", "invalid argument", "entity exists", "no such entity",
        "connection refused", "protocol error", "timeout", "no authentication key", "internal error",
        "connection terminated", "entity killed", "invalid server", "module initialisation failed", "bad state",
        "no data", "incompatible protocol version", "too large", "not supported", "unknown error code",
        "no such extension", "obsolete functionality", "missing implementation", "client forked", "input/output error",
        "device or resource busy"};
    return code < std::size(names) ? names[code] : "unknown error";
}

// Fills one Event for all kinds, so value means something different in each: bits saying what
// changed, bytes asked for, a sink's index or a target length. Nothing is returned both for a
// packet cut short and for a command that is not an event handled here.
std::optional<Event> readEvent(std::uint32_t command, TagReader& r, std::uint32_t version) {
    Event e;
    e.command = command;
    switch (command) {
    case kSubscribeEvent:
        if (!r.u32(e.value) || !r.u32(e.index)) return std::nullopt;
        return e;
    case kRequest:
        if (!r.u32(e.channel) || !r.u32(e.value)) return std::nullopt;
        return e;
    case kUnderflow:
        if (!r.u32(e.channel)) return std::nullopt;
        // Older servers send no position, so asking for one there would reject a good packet; the
        // field then keeps its default.
        if (version >= 23 && !r.s64(e.position)) return std::nullopt;
        return e;
    case kOverflow:
    case kPlaybackStreamKilled:
    case kStarted:
        if (!r.u32(e.channel)) return std::nullopt;
        return e;
    case kPlaybackStreamSuspended:
        if (!r.u32(e.channel) || !r.boolean(e.flag)) return std::nullopt;
        return e;
    case kPlaybackStreamMoved: {
        std::optional<std::string> sink;
        if (!r.u32(e.channel) || !r.u32(e.value) || !r.string(sink) || !r.boolean(e.flag)) return std::nullopt;
        e.name = sink.value_or("");
        return e;
    }
    case kPlaybackStreamEvent: {
        std::optional<std::string> name;
        if (!r.u32(e.channel) || !r.string(name)) return std::nullopt;
        e.name = name.value_or("");
        return e;
    }
    case kPlaybackBufferAttrChanged:
        // The new target length is what matters here.
        if (!r.u32(e.channel) || !r.u32(e.index) || !r.u32(e.value)) return std::nullopt;
        return e;
    default:
        return std::nullopt;
    }
}

const char* commandName(std::uint32_t command) {
    switch (command) {
    case kError: return "error";
    case kReply: return "reply";
    case kCreatePlaybackStream: return "create playback stream";
    case kDeletePlaybackStream: return "delete playback stream";
    case kAuth: return "auth";
    case kSetClientName: return "set client name";
    case kDrainPlaybackStream: return "drain";
    case kSubscribe: return "subscribe";
    case kCorkPlaybackStream: return "cork";
    case kRequest: return "request";
    case kOverflow: return "overflow";
    case kUnderflow: return "underflow";
    case kPlaybackStreamKilled: return "stream killed";
    case kSubscribeEvent: return "subscription event";
    case kPlaybackStreamSuspended: return "stream suspended";
    case kPlaybackStreamMoved: return "stream moved";
    case kStarted: return "started";
    case kPlaybackStreamEvent: return "stream event";
    case kPlaybackBufferAttrChanged: return "buffer changed";
    default: return "command";
    }
}

// Expects an Event as readEvent fills it, since it reads value by the same meanings.
std::string describe(const Event& e) {
    std::string text = commandName(e.command);
    if (e.command == kSubscribeEvent) {
        static const char* const facilities[] = {"sink", "source", "sink input", "source output", "module",
                                                 "client", "sample", "server", "", "card"};
        static const char* const kinds[] = {"new", "change", "remove", "?"};
        // The low four bits say what kind of object, the next two what happened to it: 0x12 with
        // index 7 reads "subscription event: change sink input #7". A number the table has no name
        // for becomes "object".
        const std::uint32_t facility = e.value & 0xfu;
        text += std::string(": ") + kinds[(e.value >> 4) & 3u] + " " +
                (facility < std::size(facilities) && *facilities[facility] ? facilities[facility] : "object") + " #" +
                std::to_string(e.index);
        return text;
    }
    // Subscription events have returned by now; the other events readEvent accepts all carry a
    // channel.
    text += " on stream " + std::to_string(e.channel);
    switch (e.command) {
    case kRequest: text += ", " + std::to_string(e.value) + " bytes"; break;
    case kUnderflow: text += " at " + std::to_string(e.position); break;
    case kPlaybackStreamSuspended: text += e.flag ? ": suspended" : ": resumed"; break;
    case kPlaybackStreamMoved: text += " to sink #" + std::to_string(e.value) + " " + e.name; break;
    case kPlaybackStreamEvent: text += ": " + e.name; break;
    case kPlaybackBufferAttrChanged: text += ": holds " + std::to_string(e.value) + " bytes"; break;
    default: break;
    }
    return text;
}

}  // namespace pairlet::pulse
