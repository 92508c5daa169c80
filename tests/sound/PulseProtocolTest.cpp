// The sound server's protocol on bytes recorded from real servers (see
// pulse/README.md): every answer and piece of news they sent is read, and
// every command the client sent is written again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sound/PulseProtocol.h"

namespace pairlet::pulse {
namespace {

const char* const kServers[] = {"pulseaudio-16.1", "pipewire-0.3.65"};
const std::uint32_t kVersions[] = {13, 14, 15, 17, 18, 21, 34};

struct Recorded {
    bool fromClient = false;
    std::uint32_t channel = kNone;
    std::string frame;  // header and body (a sample frame only its start)
    std::string body() const { return frame.substr(kHeader); }
};

struct Exchange {
    std::vector<Recorded> frames;
    std::vector<Recorded> client() const { return pick(true); }
    std::vector<Recorded> server() const { return pick(false); }
    std::vector<Recorded> pick(bool fromClient) const {
        std::vector<Recorded> out;
        for (const Recorded& f : frames)
            if (f.fromClient == fromClient) out.push_back(f);
        return out;
    }
    // The control packet of this command and tag sent by one side.
    std::optional<Recorded> packet(bool fromClient, std::uint32_t command, std::uint32_t tag) const {
        for (const Recorded& f : pick(fromClient)) {
            if (f.channel != kNone) continue;
            const std::string body = f.body();
            TagReader r(body);
            const auto p = readPacket(r);
            if (p && p->command == command && p->tag == tag) return f;
        }
        return std::nullopt;
    }
};

std::string unhex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

Exchange load(const std::string& server, const std::string& name) {
    Exchange e;
    std::ifstream in(std::string(PULSE_FIXTURES) + "/" + server + "/" + name + ".hex");
    EXPECT_TRUE(in) << server << "/" << name;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 3 || (line[0] != '>' && line[0] != '<')) continue;
        Recorded f;
        f.fromClient = line[0] == '>';
        f.frame = unhex(line.substr(2));
        f.channel = be32(f.frame.data() + 4);
        e.frames.push_back(f);
    }
    return e;
}

std::string hex(const std::string& bytes) {
    std::ostringstream out;
    for (unsigned char c : bytes) out << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
    return out.str();
}

// The stream the client asks for: made ahead corked, or for a sound at once.
PlaybackStream gameStream(bool corked) {
    PlaybackStream s;
    s.rate = 22050;
    s.startCorked = corked;
    s.targetLength = 882;  // 20 ms
    s.adjustLatency = true;
    s.mediaName = "Game sound";
    return s;
}

std::string versionName(std::uint32_t v) { return "version-" + std::to_string(v); }

// The recorded sessions of a server, each with the version it spoke: the
// whole session at the newest, then one per older version (and any extra).
std::vector<std::pair<std::string, std::uint32_t>> sessions(std::vector<std::pair<std::string, std::uint32_t>> cases = {
                                                                {"session", 35}}) {
    for (std::uint32_t v : kVersions) cases.push_back({versionName(v), v});
    return cases;
}

// What the server answered to a command of the client's, read as a reply.
TagReader replyTo(const Exchange& e, std::uint32_t tag, std::string& body) {
    const auto reply = e.packet(false, kReply, tag);
    EXPECT_TRUE(reply) << "no reply to tag " << tag;
    body = reply ? reply->body() : std::string();
    TagReader r(body);
    readPacket(r);
    return r;
}

// Frames come off the stream whole however the socket cuts them.
TEST(PulseProtocol, FramesComeWholeFromAnyCut) {
    for (const char* server : kServers) {
        const Exchange e = load(server, "session");
        std::string stream;
        std::vector<Recorded> sent;
        for (const Recorded& f : e.server()) {
            if (f.channel != kNone) continue;
            stream += f.frame;
            sent.push_back(f);
        }
        for (std::size_t cut : {1u, 7u, 20u, 4096u}) {
            std::string in;
            std::vector<Frame> got;
            Frame frame;
            for (std::size_t at = 0; at < stream.size(); at += cut) {
                in.append(stream, at, cut);
                while (takeFrame(in, frame) == Take::Frame) got.push_back(frame);
            }
            ASSERT_EQ(got.size(), sent.size()) << server << " cut " << cut;
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].channel, kNone);
                EXPECT_EQ(got[i].body, sent[i].body()) << server << " frame " << i;
            }
            EXPECT_TRUE(in.empty());
        }
    }
    std::string huge = frameHeader(kFrameLimit + 1, kNone);
    Frame frame;
    EXPECT_EQ(takeFrame(huge, frame), Take::Bad);
}

// Taken in place, frame after frame, with a limit told by the header alone:
// a frame over it is refused before its body has come.
TEST(PulseProtocol, FramesTakenInPlaceStopAtTheLimitByTheirHeader) {
    for (const char* server : kServers) {
        const Exchange e = load(server, "session");
        std::string stream;
        std::size_t longest = 0, count = 0;
        for (const Recorded& f : e.server()) {
            stream += f.frame;
            longest = std::max(longest, f.body().size());
            ++count;
        }
        EXPECT_LT(longest, kControlFrameMax / 64) << server << ": the longest answer, far under the limit";
        std::size_t at = 0, taken = 0;
        Frame frame;
        while (takeFrame(stream, at, frame, kControlFrameMax) == Take::Frame) ++taken;
        EXPECT_EQ(taken, count) << server;
        EXPECT_EQ(at, stream.size());
    }
    struct Case {
        std::uint32_t length;
        std::size_t bodyThere;
        Take expected;
    };
    const Case cases[] = {
        {kControlFrameMax, kControlFrameMax, Take::Frame},
        {kControlFrameMax, 10, Take::More},
        {kControlFrameMax + 1, 0, Take::Bad},
        {kFrameLimit, 0, Take::Bad},
        {0xffffffffu, 0, Take::Bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string before = TagWriter(kRequest, kNone).u32(1).u32(2).framed();
        const std::string bytes = before + frameHeader(c.length, kNone) + std::string(c.bodyThere, 'x');
        std::size_t at = 0;
        Frame frame;
        ASSERT_EQ(takeFrame(bytes, at, frame, kControlFrameMax), Take::Frame);
        EXPECT_EQ(at, before.size());
        EXPECT_EQ(takeFrame(bytes, at, frame, kControlFrameMax), c.expected);
        if (c.expected == Take::Frame) {
            EXPECT_EQ(frame.body.size(), c.length);
        }
        EXPECT_EQ(at, c.expected == Take::Frame ? bytes.size() : before.size()) << "moved only past a whole frame";
    }
}

// The hello: the server's version and the client's index, at every version spoken.
TEST(PulseProtocol, ReadsTheHelloAnswers) {
    for (const char* server : kServers) {
        for (const auto& [name, version] : sessions()) {
            SCOPED_TRACE(std::string(server) + "/" + name);
            const Exchange e = load(server, name);
            std::string body;
            TagReader auth = replyTo(e, 0, body);
            const auto reply = readAuthReply(auth);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->version, version);
            EXPECT_FALSE(reply->sharedMemory) << "not offered to a client that cannot take it";
            EXPECT_EQ(negotiate(reply->version), version);
            EXPECT_TRUE(auth.atEnd());
            TagReader named = replyTo(e, 1, body);
            EXPECT_TRUE(readSetClientNameReply(named));
            EXPECT_TRUE(named.atEnd());
        }
    }
    EXPECT_EQ(negotiate(40), 35u);
    EXPECT_EQ(negotiate(12), std::nullopt);
}

// The stream made ahead: its answer read to the last field at every version.
TEST(PulseProtocol, ReadsTheNewStreamAnswerAtEveryVersion) {
    for (const char* server : kServers) {
        for (const auto& [name, version] : sessions()) {
            SCOPED_TRACE(std::string(server) + "/" + name);
            const Exchange e = load(server, name);
            std::string body;
            TagReader r = replyTo(e, 2, body);
            const auto made = readCreateReply(r, version);
            ASSERT_TRUE(made);
            EXPECT_TRUE(r.atEnd()) << hex(body);
            EXPECT_NE(made->channel, kNone);
            EXPECT_EQ(made->format.rate, 22050u);
            EXPECT_EQ(made->format.channels, 1);
            EXPECT_EQ(made->format.format, 3);
            EXPECT_GT(made->targetLength, 0u);
            EXPECT_FALSE(made->sinkName.empty());
            EXPECT_GT(made->sinkLatencyUsec, 0u);
            EXPECT_EQ(made->encoding, version >= 21 ? 1 : 0) << "plain samples";
            // The first sound then goes on it, by its channel.
            const auto frames = e.client();
            bool written = false;
            for (const Recorded& f : frames) written = written || f.channel == made->channel;
            EXPECT_TRUE(written);
        }
    }
}

// Refusals: the client's stream at no rate, and the end of a stream already gone.
TEST(PulseProtocol, ReadsTheServersRefusals) {
    for (const char* server : kServers) {
        SCOPED_TRACE(server);
        const Exchange e = load(server, "session");
        std::map<std::uint32_t, std::uint32_t> refused;  // tag, code
        for (const Recorded& f : e.server()) {
            const std::string body = f.body();
            TagReader r(body);
            const auto p = readPacket(r);
            ASSERT_TRUE(p);
            if (p->command != kError) continue;
            const auto code = readError(r);
            ASSERT_TRUE(code);
            EXPECT_TRUE(r.atEnd());
            refused[p->tag] = *code;
        }
        // The last command the client sent asked for a stream at rate 0.
        std::uint32_t zeroRate = kNone;
        for (const Recorded& f : e.client()) {
            const std::string body = f.body();
            TagReader r(body);
            const auto p = readPacket(r);
            SampleFormat format;
            if (f.channel == kNone && p && p->command == kCreatePlaybackStream && r.sampleFormat(format) && format.rate == 0)
                zeroRate = p->tag;
        }
        ASSERT_TRUE(refused.count(zeroRate));
        // Each server in its own words.
        EXPECT_STREQ(errorName(refused[zeroRate]),
                     std::string(server).rfind("pipewire", 0) == 0 ? "not supported" : "invalid argument");
        // A drain cut short by the stream's removal.
        bool drainRefused = false;
        for (const auto& [tag, code] : refused)
            drainRefused = drainRefused || (e.packet(true, kDrainPlaybackStream, tag) && code == 5);
        EXPECT_TRUE(drainRefused);
        EXPECT_STREQ(errorName(5), "no such entity");
    }
    EXPECT_STREQ(errorName(9999), "unknown error");
}

// Every piece of news the servers sent is read to its last field.
TEST(PulseProtocol, ReadsEveryPieceOfNews) {
    std::map<std::string, std::map<std::uint32_t, int>> seen;  // server, command, count
    for (const char* server : kServers) {
        for (const auto& [name, version] : sessions({{"session", 35}, {"subscribe", 35}})) {
            const Exchange e = load(server, name);
            for (const Recorded& f : e.server()) {
                const std::string body = f.body();
                TagReader r(body);
                const auto p = readPacket(r);
                ASSERT_TRUE(p);
                if (p->command == kReply || p->command == kError) continue;
                EXPECT_EQ(p->tag, kNone);
                const auto event = readEvent(p->command, r, version);
                ASSERT_TRUE(event) << server << "/" << name << ": " << commandName(p->command) << " " << hex(body);
                ++seen[server][p->command];
                // Of these two only the leading fields are read.
                if (p->command != kPlaybackStreamMoved && p->command != kPlaybackBufferAttrChanged) {
                    EXPECT_TRUE(r.atEnd()) << server << "/" << name << ": " << describe(*event);
                }
            }
        }
    }
    for (const char* server : kServers)
        for (std::uint32_t command : {kRequest, kStarted, kSubscribeEvent}) EXPECT_GT(seen[server][command], 0) << server << " " << command;
    EXPECT_GT(seen["pulseaudio-16.1"][kUnderflow], 0);
    EXPECT_GT(seen["pulseaudio-16.1"][kPlaybackStreamKilled], 0);
    EXPECT_GT(seen["pipewire-0.3.65"][kPlaybackStreamMoved], 0);
    EXPECT_GT(seen["pipewire-0.3.65"][kPlaybackBufferAttrChanged], 0);
}

// What the news says, read from known frames.
TEST(PulseProtocol, ReadsWhatTheNewsSays) {
    const Exchange pa = load("pulseaudio-16.1", "session");
    std::map<std::uint32_t, std::string> first;
    for (const Recorded& f : pa.server()) {
        const std::string body = f.body();
        TagReader r(body);
        const auto p = readPacket(r);
        if (!p || p->command == kReply || p->command == kError || first.count(p->command)) continue;
        const auto event = readEvent(p->command, r, 35);
        ASSERT_TRUE(event);
        first[p->command] = describe(*event);
    }
    EXPECT_EQ(first[kStarted], "started on stream 0");
    EXPECT_EQ(first[kRequest], "request on stream 0, 220 bytes");
    EXPECT_EQ(first[kUnderflow], "underflow on stream 0 at 4410") << "after the whole sound, 4410 bytes";
    // The sink went with the stream made ahead on it.
    EXPECT_EQ(first[kPlaybackStreamKilled], "stream killed on stream 2");
    // Version 14 has no position in an underflow.
    const Exchange old = load("pulseaudio-16.1", "version-14");
    bool underflow = false;
    for (const Recorded& f : old.server()) {
        const std::string body = f.body();
        TagReader r(body);
        const auto p = readPacket(r);
        if (!p || p->command != kUnderflow) continue;
        const auto event = readEvent(p->command, r, 14);
        ASSERT_TRUE(event);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(event->position, 0);
        underflow = true;
    }
    EXPECT_TRUE(underflow);
    const Exchange sub = load("pipewire-0.3.65", "subscribe");
    std::vector<std::string> news;
    for (const Recorded& f : sub.server()) {
        const std::string body = f.body();
        TagReader r(body);
        const auto p = readPacket(r);
        if (p && p->command == kSubscribeEvent) news.push_back(describe(*readEvent(p->command, r, 35)));
    }
    ASSERT_FALSE(news.empty());
    EXPECT_EQ(news.front(), "subscription event: new client #129");
}

// The client's hello, as recorded: its cookie and process are taken from the recording.
TEST(PulseProtocol, WritesTheHelloAsRecorded) {
    for (const char* server : kServers) {
        SCOPED_TRACE(server);
        const Exchange e = load(server, "session");
        const auto auth = e.packet(true, kAuth, 0);
        ASSERT_TRUE(auth);
        const std::string cookie = auth->frame.substr(auth->frame.size() - kCookieLength);
        EXPECT_EQ(hex(authCommand(0, kProtocolVersion, cookie)), hex(auth->frame));
        const auto name = e.packet(true, kSetClientName, 1);
        ASSERT_TRUE(name);
        const std::string body = name->body();
        TagReader r(body);
        readPacket(r);
        std::map<std::string, std::string> props;
        ASSERT_TRUE(r.properties(props));
        EXPECT_EQ(props["application.name"], "Pairlet");
        EXPECT_EQ(hex(setClientNameCommand(1, {{"application.name", "Pairlet"},
                                              {"application.icon_name", "pairlet"},
                                              {"media.role", "game"},
                                              {"application.process.id", props["application.process.id"].c_str()},
                                              {"application.process.binary",
                                               props["application.process.binary"].c_str()}})),
                  hex(name->frame));
    }
}

// The stream made ahead, written at every version as the client wrote it
// then, and taken by both servers.
TEST(PulseProtocol, WritesTheNewStreamAsRecordedAtEveryVersion) {
    for (const char* server : kServers) {
        for (const auto& [name, version] : sessions()) {
            SCOPED_TRACE(std::string(server) + "/" + name);
            const Exchange e = load(server, name);
            const auto create = e.packet(true, kCreatePlaybackStream, 2);
            ASSERT_TRUE(create);
            EXPECT_EQ(hex(createPlaybackStreamCommand(2, gameStream(true), version)), hex(create->frame));
            EXPECT_TRUE(e.packet(false, kReply, 2)) << "the server made it";
        }
    }
    // The versions in between: each adds its fields, none takes one away.
    std::size_t last = 0;
    for (std::uint32_t v = kOldestVersion; v <= kProtocolVersion; ++v) {
        const std::size_t size = createPlaybackStreamCommand(2, gameStream(true), v).size();
        EXPECT_GE(size, last) << v;
        last = size;
    }
    EXPECT_EQ(createPlaybackStreamCommand(2, gameStream(true), 22), createPlaybackStreamCommand(2, gameStream(true), 35));
}

// A sound, as the client wrote it: on the stream made ahead (started, its
// samples in a short first frame, then played out), on a new stream when no
// stream was ready, replaced, and stopped.
TEST(PulseProtocol, WritesASoundsCommandsAsRecorded) {
    for (const char* server : kServers) {
        SCOPED_TRACE(server);
        const Exchange e = load(server, "session");
        std::vector<Recorded> sent;
        for (const Recorded& f : e.client()) sent.push_back(f);
        // The recorded sound: a tenth of a second of a sawtooth.
        std::vector<std::int16_t> samples(2205);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t((i % 100) * 100);
        std::string raw(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
        std::string body;
        TagReader madeAhead = replyTo(e, 2, body);
        const auto ahead = readCreateReply(madeAhead, 35);
        ASSERT_TRUE(ahead);
        const std::uint32_t channel = ahead->channel;
        // The first sound: on the stream made ahead, at tags 3 and 4.
        std::vector<std::string> expected = {corkCommand(3, channel, false)};
        const std::string frames = sampleFrames(channel, raw.data(), raw.size());
        ASSERT_EQ(frames.size(), 2 * kHeader + raw.size());
        expected.push_back(frames.substr(0, kHeader + 16));
        expected.push_back(frames.substr(kHeader + kFirstFrame, kHeader + 16));
        expected.push_back(drainCommand(4, channel));
        PlaybackStream next = gameStream(true);
        next.syncGroup = 1;
        expected.push_back(createPlaybackStreamCommand(5, next, 35));
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(hex(sent[3 + i].frame), hex(expected[i])) << i;
        EXPECT_EQ(be32(frames.data()), kFirstFrame);
        // Later: a stream replaced (deleted), and a stream asked for uncorked.
        const auto removed = e.packet(true, kDeletePlaybackStream, 6);
        ASSERT_TRUE(removed);
        EXPECT_EQ(hex(deleteStreamCommand(6, channel)), hex(removed->frame));
        const auto fresh = e.packet(true, kCreatePlaybackStream, 11);
        ASSERT_TRUE(fresh);
        PlaybackStream now = gameStream(false);
        now.syncGroup = 3;
        EXPECT_EQ(hex(createPlaybackStreamCommand(11, now, 35)), hex(fresh->frame));
    }
}

// Fields of the wrong kind or cut short are not read.
TEST(PulseProtocol, RefusesWhatIsCutShortOrOfAnotherKind) {
    const Exchange e = load("pulseaudio-16.1", "session");
    const auto reply = e.packet(false, kReply, 2);
    ASSERT_TRUE(reply);
    const std::string whole = reply->body();
    for (std::size_t cut : {std::size_t(3), std::size_t(12), std::size_t(20)}) {
        const std::string body = whole.substr(0, cut);
        TagReader r(body);
        EXPECT_FALSE(readPacket(r) && readCreateReply(r, 35)) << cut;
    }
    const std::string text = "t" + std::string("no end");
    TagReader unterminated(text);
    std::optional<std::string> s;
    EXPECT_FALSE(unterminated.string(s));
    const std::string number = "B\x05";
    TagReader other(number);
    std::uint32_t v = 0;
    EXPECT_FALSE(other.u32(v));
    std::uint8_t b = 0;
    EXPECT_TRUE(other.u8(b));
    EXPECT_EQ(b, 5);
    const std::string longer = std::string("x\0\0\0\x10", 5) + "abc";
    TagReader arbitrary(longer);
    std::string bytes;
    EXPECT_FALSE(arbitrary.arbitrary(bytes));
}

}  // namespace
}  // namespace pairlet::pulse
