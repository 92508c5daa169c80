// A player's sound set: every format read to one channel at the play rate,
// brought to the game's loudness, trimmed, faded and capped; hostile files
// refused with a reason; the per-user cache; the loader's thread.
#include <gtest/gtest.h>

#include <ebur128.h>
#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "sound/SetSounds.h"
#include "sound/SoundTiming.h"
#include "sound/WavCache.h"

#include <sys/stat.h>

namespace pairlet {
namespace {

using Samples = std::vector<std::int16_t>;

// What a sound holds: a tone (mixed with a little noise so lossy codecs keep
// it loud), silence around it.
struct Sound {
    double seconds = 1.0;
    double amplitude = 0.3;
    double frequency = 440;
    double silenceBefore = 0, silenceAfter = 0;
};

std::vector<float> render(const Sound& s, int rate, int channels) {
    const auto before = std::size_t(s.silenceBefore * rate), body = std::size_t(s.seconds * rate),
               after = std::size_t(s.silenceAfter * rate);
    std::vector<float> out((before + body + after) * channels, 0.0f);
    for (std::size_t i = 0; i < body; ++i) {
        const float x = float(s.amplitude * std::sin(2 * M_PI * s.frequency * double(i) / rate));
        for (int c = 0; c < channels; ++c) out[(before + i) * channels + c] = x;
    }
    return out;
}

// Written by libsndfile itself: every format the loader reads.
std::string writeSound(const QString& path, int format, int rate, int channels, const Sound& s) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!f) return std::string("cannot write ") + sf_strerror(nullptr);
    const std::vector<float> data = render(s, rate, channels);
    sf_writef_float(f, data.data(), sf_count_t(data.size() / channels));
    sf_close(f);
    return {};
}

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Integrated loudness, or over the whole length when shorter than a block.
double loudnessOf(const Samples& s) {
    ebur128_state* st = ebur128_init(1, kPlayRate, EBUR128_MODE_I);
    ebur128_add_frames_short(st, s.data(), s.size());
    double l = -HUGE_VAL;
    if (s.size() >= std::size_t(0.4 * kPlayRate)) {
        ebur128_loudness_global(st, &l);
    } else {
        ebur128_loudness_window(st, std::max<unsigned long>(1, s.size() * 1000 / kPlayRate), &l);
    }
    ebur128_destroy(&st);
    return l;
}

int peakOf(const Samples& s) {
    int p = 0;
    for (auto x : s) p = std::max(p, std::abs(int(x)));
    return p;
}

SetClip read(const QString& path) { return ReadSetClip(path.toStdString()); }

// Every format, at its own rate and channels, comes out one channel at the
// play rate and as long as the sound (codecs' padding trimmed as silence).
TEST(SetSounds, ReadsEveryFormatToOneChannelAtThePlayRate) {
    struct Case {
        const char* name;
        int format, rate, channels;
    } cases[] = {
        {"a.wav", kWav, 44100, 2},
        {"a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2},
        {"a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1},
        {"a.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 2},
        {"a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 32000, 1},
        {"a22.wav", kWav, 22050, 1},
        {"a8.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8000, 6},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_EQ(writeSound(path, c.format, c.rate, c.channels, {.seconds = 1.5}), "");
        const SetClip clip = read(path);
        ASSERT_EQ(clip.error, "");
        ASSERT_TRUE(clip.samples);
        EXPECT_EQ(clip.file, path.toStdString());
        EXPECT_NEAR(double(clip.samples->size()) / kPlayRate, 1.5, 0.03);
        EXPECT_NEAR(loudnessOf(*clip.samples), kSetClipLoudness, 0.5);
    }
}

// Files from other encoders (an ID3 tag, libopus's own framing).
TEST(SetSounds, ReadsFilesFromOtherEncoders) {
    for (const char* name : {"tone.mp3", "tone.opus"}) {
        SCOPED_TRACE(name);
        const SetClip clip = ReadSetClip(std::string(PAIRLET_SET_FIXTURES) + "/" + name);
        ASSERT_TRUE(clip.samples) << clip.error;
        EXPECT_NEAR(double(clip.samples->size()) / kPlayRate, 0.8, 0.03);
        EXPECT_NEAR(loudnessOf(*clip.samples), kSetClipLoudness, 0.5);
    }
}

// Quiet, usual and loud inputs, long and short, all at the game's loudness;
// a peaky sound keeps under the ceiling rather than clip.
TEST(SetSounds, BringsEverySoundToTheGamesLoudness) {
    struct Case {
        double lufs, seconds, frequency;
    } cases[] = {{-35, 1.5, 997}, {-20, 1.5, 997}, {-8, 1.5, 997}, {-30, 0.25, 997}, {-8, 0.2, 3000}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lufs) + " LUFS, " + std::to_string(c.seconds) + " s");
        // A 997 Hz sine of amplitude 1 measures -3.01 LUFS.
        const double amplitude = std::pow(10.0, (c.lufs + 3.01) / 20);
        const QString path = dir.filePath("in.wav");
        ASSERT_EQ(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1,
                             {.seconds = c.seconds, .amplitude = amplitude, .frequency = c.frequency}),
                  "");
        const SetClip clip = read(path);
        ASSERT_TRUE(clip.samples) << clip.error;
        EXPECT_NEAR(loudnessOf(*clip.samples), kSetClipLoudness, 0.5);
        EXPECT_LE(peakOf(*clip.samples), int(32767 * std::pow(10.0, kSetClipPeak / 20)) + 1);
    }
    // Clicks far above their mean: quieter than the rest, never clipped.
    std::vector<float> clicks(44100, 0.0f);
    for (std::size_t i = 0; i < clicks.size(); i += 4410) clicks[i] = 0.9f;
    SF_INFO info{44100, 44100, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 0};
    const QString path = dir.filePath("clicks.wav");
    SNDFILE* f = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    sf_writef_float(f, clicks.data(), sf_count_t(clicks.size()));
    sf_close(f);
    const SetClip clip = read(path);
    ASSERT_TRUE(clip.samples) << clip.error;
    EXPECT_LE(peakOf(*clip.samples), int(32767 * std::pow(10.0, kSetClipPeak / 20)) + 1);
    EXPECT_GT(peakOf(*clip.samples), 20000);
}

// Silence around the sound is cut, a few milliseconds kept; both ends fade
// from and to nothing, without a step.
TEST(SetSounds, TrimsSilenceAndFadesBothEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("padded.wav");
    ASSERT_EQ(writeSound(path, kWav, 48000, 1, {.seconds = 1.0, .silenceBefore = 0.7, .silenceAfter = 1.2}), "");
    const SetClip clip = read(path);
    ASSERT_TRUE(clip.samples) << clip.error;
    const Samples& s = *clip.samples;
    EXPECT_NEAR(double(s.size()) / kPlayRate, 1.0, 0.012);
    EXPECT_LT(std::abs(int(s.front())), 50);
    EXPECT_LT(std::abs(int(s.back())), 50);
    // A click is a jump between neighbours: within the fades, the steps stay
    // below what the full tone makes.
    int tone = 0, edge = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const int step = std::abs(int(s[i]) - int(s[i - 1]));
        tone = std::max(tone, step);
        if (i < 30 || i > s.size() - 30) edge = std::max(edge, step);
    }
    EXPECT_LT(edge, tone / 2);
}

// A long file is cut at the cap, its end faded out.
TEST(SetSounds, CapsALongSoundWithAFade) {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.flac");
    ASSERT_EQ(writeSound(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, {.seconds = 30}), "");
    const SetClip clip = read(path);
    ASSERT_TRUE(clip.samples) << clip.error;
    const Samples& s = *clip.samples;
    ASSERT_EQ(s.size(), std::size_t(kSetClipSeconds * kPlayRate));
    const auto peakIn = [&](double from, double to) {
        return peakOf(Samples(s.begin() + std::ptrdiff_t(from * kPlayRate), s.begin() + std::ptrdiff_t(to * kPlayRate)));
    };
    const int full = peakIn(kSetClipSeconds - 0.2, kSetClipSeconds - 0.1);
    EXPECT_GT(full, 5000);
    EXPECT_LT(peakIn(kSetClipSeconds - 0.02, kSetClipSeconds), full / 4);
}

QByteArray wavHeader(quint16 channels, quint32 rate, quint16 bits, quint32 dataBytes) {
    QByteArray h;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) h.append(char(v >> (8 * i)));
    };
    auto u16 = [&](quint16 v) {
        h.append(char(v));
        h.append(char(v >> 8));
    };
    h.append("RIFF");
    u32(36 + dataBytes);
    h.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(quint16(channels * bits / 8));
    u16(bits);
    h.append("data");
    u32(dataBytes);
    return h;
}

QByteArray tone16(int frames) {
    QByteArray b;
    for (int i = 0; i < frames; ++i) {
        const auto v = qint16(8000 * std::sin(2 * M_PI * 440 * i / 8000.0));
        b.append(char(v));
        b.append(char(v >> 8));
    }
    return b;
}

// Files that are not sound, cut short, lying or impossible: each refused
// with its reason, or read as far as it holds sound, never more than the cap.
TEST(SetSounds, RefusesHostileFilesWithAReason) {
    QTemporaryDir dir;
    const QString flac = dir.filePath("whole.flac");
    ASSERT_EQ(writeSound(flac, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, {.seconds = 2}), "");
    QFile whole(flac);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray flacBytes = whole.readAll();
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;  // "" for a sound read as far as it goes
    } cases[] = {
        {"text.wav", "These are not the sounds you are looking for.\n", "cannot be decoded (not a sound file)"},
        {"empty.ogg", "", "is empty"},
        {"zero-channels.wav", wavHeader(0, 8000, 16, 16000) + tone16(8000), "cannot be decoded (not a sound file)"},
        {"absurd-rate.wav", wavHeader(1, 4000000000u, 16, 16000) + tone16(8000), "cannot be decoded (not a sound file)"},
        {"slow-rate.wav", wavHeader(1, 10, 16, 16000) + tone16(8000), "has an impossible sample rate"},
        {"silent.wav", wavHeader(1, 8000, 16, 16000) + QByteArray(16000, '\0'), "is silent"},
        {"header-only.wav", wavHeader(1, 8000, 16, 0), "holds no sound (it may be truncated)"},
        {"flac-head.flac", flacBytes.left(60), "cannot be decoded (not a sound file)"},
        // Claims 74 hours at 8 kHz and holds one second.
        {"claims-hours.wav", wavHeader(1, 8000, 16, 0xfffff000u) + tone16(8000), ""},
        {"cut-flac.flac", flacBytes.left(flacBytes.size() / 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        writeBytes(path, c.bytes);
        const SetClip clip = read(path);
        EXPECT_EQ(clip.error, c.error);
        if (*c.error) {
            EXPECT_FALSE(clip.samples);
        } else {
            ASSERT_TRUE(clip.samples);
            EXPECT_LE(clip.samples->size(), std::size_t(kSetClipSeconds * kPlayRate));
        }
    }
    // A folder, a missing file.
    EXPECT_EQ(read(dir.path()).error, "cannot be opened");
    EXPECT_EQ(read(dir.filePath("missing.wav")).error, "cannot be opened");
}

// A header claiming hours of sound in a long file: no more than the cap and
// the trim's room is read (the file is several times that).
TEST(SetSounds, ReadsALyingLongFileOnlyAsFarAsItNeeds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hours.wav");
    const int rate = 48000, seconds = 60;
    QByteArray bytes = wavHeader(2, rate, 16, 0xffffff00u);
    QByteArray frame(4, '\0');
    bytes.reserve(bytes.size() + rate * seconds * 4);
    for (int i = 0; i < rate * seconds; ++i) {
        const auto v = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        frame[0] = frame[2] = char(v);
        frame[1] = frame[3] = char(v >> 8);
        bytes.append(frame);
    }
    writeBytes(path, bytes);
    const SetClip clip = read(path);
    ASSERT_TRUE(clip.samples) << clip.error;
    EXPECT_EQ(clip.samples->size(), std::size_t(kSetClipSeconds * kPlayRate));
}

// The same file twice has one key; a different sound another.
TEST(SetSounds, KeysTellDistinctSounds) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.ogg"), copy = dir.filePath("copy.ogg"), b = dir.filePath("b.ogg");
    ASSERT_EQ(writeSound(a, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, {}), "");
    ASSERT_TRUE(QFile::copy(a, copy));
    ASSERT_EQ(writeSound(b, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, {.frequency = 660}), "");
    const SetClip ca = read(a), cc = read(copy), cb = read(b);
    ASSERT_FALSE(ca.soundKey.empty());
    EXPECT_EQ(ca.soundKey, cc.soundKey);
    EXPECT_NE(ca.soundKey, cb.soundKey);
}

std::vector<SetClip> loadAll(SetSoundLoader& loader, std::vector<std::string> paths, std::vector<int>* progress = nullptr) {
    std::promise<std::vector<SetClip>> result;
    loader.load(
        std::move(paths),
        [&](int done, int) {
            if (progress) progress->push_back(done);
        },
        [&](std::vector<SetClip> clips) { result.set_value(std::move(clips)); });
    return result.get_future().get();
}

std::vector<std::string> cacheEntries(const QString& dir) {
    std::vector<std::string> names;
    for (const QString& n : QDir(dir).entryList(QDir::Files | QDir::Hidden)) names.push_back(n.toStdString());
    return names;
}

// The second load of a set is served from the cache: nothing decoded, no
// decoder needed (the libraries named are not there). A damaged entry is
// not trusted but made again.
TEST(SetSoundLoader, ServesASecondLoadFromTheCache) {
    QTemporaryDir dir;
    const QString cache = dir.filePath("cache/pairlet/sounds");
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        const QString p = dir.filePath(QString("s%1.flac").arg(i));
        ASSERT_EQ(writeSound(p, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, {.frequency = 300.0 + 100 * i}), "");
        paths.push_back(p.toStdString());
    }
    paths.push_back(dir.filePath("missing.wav").toStdString());
    std::vector<SetClip> first;
    {
        SetSoundLoader loader(cache.toStdString());
        std::vector<int> progress;
        first = loadAll(loader, paths, &progress);
        EXPECT_EQ(loader.decoded(), 3);
        EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4}));
    }
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].error, "cannot be opened");
    ASSERT_EQ(cacheEntries(cache).size(), 3u);
    struct stat st {};
    ASSERT_EQ(::stat(cache.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const QString entry = QDir(cache).filePath(QString::fromStdString(cacheEntries(cache)[0]));
    ASSERT_EQ(::stat(entry.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    SetSoundLoader cached(cache.toStdString(), {"libnot-here-sndfile.so", "libnot-here-src.so", "libnot-here-r128.so"});
    const std::vector<SetClip> second = loadAll(cached, paths);
    EXPECT_EQ(cached.decoded(), 0);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(second[i].samples) << second[i].error;
        EXPECT_EQ(*second[i].samples, *first[i].samples);
        EXPECT_EQ(second[i].soundKey, first[i].soundKey);
    }

    // Each way of damage: cut short, a wrong count, garbage, empty.
    for (const auto& damage : {std::function<QByteArray(QByteArray)>([](QByteArray b) { return b.left(b.size() - 1); }),
                               std::function<QByteArray(QByteArray)>([](QByteArray b) {
                                   b[12] = char(b[12] + 1);
                                   return b;
                               }),
                               std::function<QByteArray(QByteArray)>([](QByteArray b) { return QByteArray(b.size(), 'x'); }),
                               std::function<QByteArray(QByteArray)>([](QByteArray) { return QByteArray(); })}) {
        QByteArray bytes;
        for (const std::string& name : cacheEntries(cache)) {
            QFile f(QDir(cache).filePath(QString::fromStdString(name)));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            bytes = f.readAll();
            f.resize(0);
            f.seek(0);
            f.write(damage(bytes));
        }
        SetSoundLoader again(cache.toStdString());
        const std::vector<SetClip> third = loadAll(again, paths);
        EXPECT_EQ(again.decoded(), 3);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(*third[i].samples, *first[i].samples);
        // Made again whole.
        for (const std::string& name : cacheEntries(cache)) {
            EXPECT_EQ(QFileInfo(QDir(cache).filePath(QString::fromStdString(name))).size(), bytes.size());
        }
    }
    EXPECT_EQ(cacheEntries(cache).size(), 3u);  // no temporary files left
}

// Without its decoder a set's sounds are refused, naming what is missing.
TEST(SetSoundLoader, RefusesSoundsWithoutTheDecoders) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.wav");
    ASSERT_EQ(writeSound(path, kWav, 44100, 1, {}), "");
    for (const SetSoundLibraries& libs :
         {SetSoundLibraries{"libnot-here-sndfile.so", "libsamplerate.so.0", "libebur128.so.1"},
          SetSoundLibraries{"libsndfile.so.1", "libnot-here-src.so", "libebur128.so.1"},
          SetSoundLibraries{"libsndfile.so.1", "libsamplerate.so.0", "libnot-here-r128.so"}}) {
        const SetClip clip = ReadSetClip(path.toStdString(), libs);
        EXPECT_FALSE(clip.samples);
        EXPECT_NE(clip.error.find("libnot-here"), std::string::npos) << clip.error;
        EXPECT_NE(clip.error.find("is not installed"), std::string::npos) << clip.error;
    }
}

// Cancelled from its own progress, a load stops without its results; the
// loader then loads again, and its end cancels whatever still runs.
TEST(SetSoundLoader, StopsWhenCancelled) {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    const QString p = dir.filePath("long.flac");
    ASSERT_EQ(writeSound(p, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, {.seconds = 12}), "");
    for (int i = 0; i < 20; ++i) paths.push_back(p.toStdString());
    SetSoundLoader loader("");
    std::promise<int> stoppedAt;
    std::atomic<bool> finished{false};
    loader.load(
        paths,
        [&](int done, int) {
            if (done == 1) {
                loader.cancel();
                stoppedAt.set_value(done);
            }
        },
        [&](std::vector<SetClip>) { finished = true; });
    EXPECT_EQ(stoppedAt.get_future().get(), 1);
    const std::vector<SetClip> clips = loadAll(loader, {p.toStdString()});
    EXPECT_FALSE(finished);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_TRUE(clips[0].samples);
    EXPECT_LE(loader.decoded(), 3);
    {
        SetSoundLoader ended("");
        ended.load(paths, nullptr, [&](std::vector<SetClip>) { finished = true; });
    }  // cancels and joins
    EXPECT_FALSE(finished);
}

// A clip put in the players' cache plays by its key, for its own length.
TEST(SetSounds, AClipPutInTheCachePlaysByItsKey) {
    WavCache cache;
    auto samples = std::make_shared<const Samples>(Samples(kPlayRate / 2, 1000));
    cache.put("/set/one.mp3", samples);
    EXPECT_EQ(cache.samplesOf("/set/one.mp3"), samples);
    EXPECT_DOUBLE_EQ(sound_timing::secondsOf("/set/one.mp3"), 0.5);
}

TEST(SetSounds, TheCacheFolderIsTheUsersOwn) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* want;
    } cases[] = {
        {"/x/cache", "/home/q", "/x/cache/pairlet/sounds/"},
        {"/x/cache/", "/home/q", "/x/cache/pairlet/sounds/"},
        {"relative", "/home/q", "/home/q/.cache/pairlet/sounds/"},
        {nullptr, "/home/q", "/home/q/.cache/pairlet/sounds/"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    const QByteArray oldXdg = qgetenv("XDG_CACHE_HOME"), oldHome = qgetenv("HOME");
    for (const Case& c : cases) {
        c.xdg ? qputenv("XDG_CACHE_HOME", c.xdg) : qunsetenv("XDG_CACHE_HOME");
        c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
        EXPECT_EQ(DefaultSoundCacheDir(), c.want);
    }
    qputenv("XDG_CACHE_HOME", oldXdg);
    if (oldXdg.isNull()) qunsetenv("XDG_CACHE_HOME");
    qputenv("HOME", oldHome);
}

// The loudness a set's sounds are brought to is that of the game's own.
TEST(SetSounds, TheGamesOwnSoundsAreAtTheSameLoudness) {
    for (int i = 1; i <= 25; ++i) {
        const std::string path = std::string(PAIRLET_SOURCE_DATA_DIR) + "/" + (i < 10 ? "0" : "") + std::to_string(i) + ".wav";
        SF_INFO info{};
        SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_TRUE(f) << path;
        std::vector<float> data(std::size_t(info.frames * info.channels));
        sf_readf_float(f, data.data(), info.frames);
        sf_close(f);
        ebur128_state* st = ebur128_init(unsigned(info.channels), unsigned(info.samplerate), EBUR128_MODE_I);
        ebur128_add_frames_float(st, data.data(), std::size_t(info.frames));
        double l = 0;
        ebur128_loudness_global(st, &l);
        ebur128_destroy(&st);
        EXPECT_NEAR(l, kSetClipLoudness, 0.2) << path;
    }
}

}  // namespace
}  // namespace pairlet
