#include "sound/SetSounds.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <new>

#include "sound/DynamicLibrary.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#if PAIRLET_WITH_SET_SOUNDS
#include <ebur128.h>
#include <samplerate.h>
#include <sndfile.h>
#endif

namespace pairlet {

namespace {

// Bumped whenever the shaping changes, so the cache's old results are made again.
constexpr std::uint32_t kShapeVersion = 1;  // bump on any change below
constexpr char kCacheMagic[8] = {'P', 'L', 'T', 'S', 'O', 'U', 'N', 'D'};
constexpr std::size_t kCacheHeader = sizeof kCacheMagic + 4 + 4;
constexpr std::size_t kCapSamples = std::size_t(kSetClipSeconds * kPlayRate);

// What is read of a file at most: the cap and room for leading silence to
// trim. A header that claims hours gets no more than this.
constexpr double kReadSeconds = kSetClipSeconds + 8.0;
// A file claiming more is refused outright.
constexpr double kLongestSeconds = 3600.0;
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 768000;  // libsamplerate takes ratios to 1/256
constexpr int kMostChannels = 64;
constexpr long kBlockFrames = 4096;
constexpr int kLoaderNice = 5;

constexpr double kTrimBelowPeakDb = -50.0;
constexpr double kTrimKeepSeconds = 0.004;
constexpr double kFadeSeconds = 0.005;
constexpr double kCapFadeSeconds = 0.1;

// Marked with QT_TRANSLATE_NOOP at each call, so lupdate files them under SetSounds.
std::string said(const char* text) {
    return QCoreApplication::translate("SetSounds", text).toStdString();
}

// Why a file is refused, to follow its name in a message for the player.
std::string notOpened() {
    //: Follows a sound file's name where a set is loaded: the file could not be opened.
    return said(QT_TRANSLATE_NOOP("SetSounds", "cannot be opened"));
}
std::string isEmpty() {
    //: Follows a sound file's name where a set is loaded.
    return said(QT_TRANSLATE_NOOP("SetSounds", "is empty"));
}
std::string notSound() {
    //: Follows a sound file's name where a set is loaded: it is not in a format the game reads.
    return said(QT_TRANSLATE_NOOP("SetSounds", "cannot be decoded (not a sound file)"));
}
std::string noChannels() {
    //: Follows a sound file's name where a set is loaded.
    return said(QT_TRANSLATE_NOOP("SetSounds", "has no channels"));
}
std::string tooManyChannels() {
    //: Follows a sound file's name where a set is loaded.
    return said(QT_TRANSLATE_NOOP("SetSounds", "has too many channels"));
}
std::string badRate() {
    //: Follows a sound file's name where a set is loaded: its sample rate is not a real one.
    return said(QT_TRANSLATE_NOOP("SetSounds", "has an impossible sample rate"));
}
std::string tooLong() {
    //: Follows a sound file's name where a set is loaded.
    return said(QT_TRANSLATE_NOOP("SetSounds", "is longer than an hour"));
}
std::string noSound() {
    //: Follows a sound file's name where a set is loaded: the file holds no samples (or is cut short).
    return said(QT_TRANSLATE_NOOP("SetSounds", "holds no sound (it may be truncated)"));
}
std::string silent() {
    //: Follows a sound file's name where a set is loaded.
    return said(QT_TRANSLATE_NOOP("SetSounds", "is silent"));
}
std::string cancelledRead() {
    //: Follows a sound file's name where a set is loaded: the player stopped the loading.
    return said(QT_TRANSLATE_NOOP("SetSounds", "was not read (the loading was stopped)"));
}
std::string outOfMemory() {
    //: Follows a sound file's name where a set is loaded.
    return said(QT_TRANSLATE_NOOP("SetSounds", "cannot be read (not enough memory)"));
}
std::string missingLibrary(const std::string& soname) {
    //: Follows a sound file's name where a set is loaded; %1 is a library's file name, e.g. libsndfile.so.1.
    return QCoreApplication::translate("SetSounds", "cannot be decoded (%1 is not installed)")
        .arg(QString::fromStdString(soname))
        .toStdString();
}

// What a file's bytes alone make it refused for: kept in the cache like a
// sound, so a set loaded again needs no decoder for its bad files either.
// (A missing decoder, a stopped load or a lack of memory is not kept.)
using Refusal = std::string (*)();
constexpr Refusal kLastingRefusals[] = {nullptr,  notSound, noChannels, tooManyChannels,
                                        badRate, tooLong,  noSound,    silent};
constexpr std::size_t kLastingCount = sizeof kLastingRefusals / sizeof kLastingRefusals[0];

std::uint8_t lastingCodeOf(const std::string& error) {
    for (std::size_t code = 1; code < kLastingCount; ++code)
        if (error == kLastingRefusals[code]()) return std::uint8_t(code);
    return 0;
}

std::string hex(const QByteArray& bytes) { return bytes.toHex().toStdString(); }

std::string soundKeyOf(const std::vector<std::int16_t>& s) {
    return hex(QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(s.data()), qsizetype(s.size() * sizeof s[0])),
        QCryptographicHash::Sha256));
}

// ---- The shaping, on floats at kPlayRate -------------------------------

double peakOf(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

// Leading and trailing silence cut, relative to the sound's peak, keeping a
// few milliseconds either side so a soft start is not lost.
void trim(std::vector<float>& s, double peak, int rate) {
    const float floor = float(peak * std::pow(10.0, kTrimBelowPeakDb / 20));
    std::size_t first = 0;
    while (first < s.size() && std::fabs(s[first]) <= floor) ++first;
    std::size_t last = s.size();
    while (last > first && std::fabs(s[last - 1]) <= floor) --last;
    const std::size_t keep = std::size_t(kTrimKeepSeconds * rate);
    first = first > keep ? first - keep : 0;
    last = std::min(s.size(), last + keep);
    s = std::vector<float>(s.begin() + std::ptrdiff_t(first), s.begin() + std::ptrdiff_t(last));
}

// A long sound cannot hold the game: cut, its last part faded out.
void cap(std::vector<float>& s) {
    if (s.size() <= kCapSamples) return;
    s.resize(kCapSamples);
    const std::size_t n = std::size_t(kCapFadeSeconds * kPlayRate);
    for (std::size_t i = 0; i < n; ++i) s[kCapSamples - n + i] *= float(double(n - i) / n);
}

// Raised-cosine fades at both ends, the outermost samples zero: no click.
void fade(std::vector<float>& s) {
    const std::size_t n = std::min(std::size_t(kFadeSeconds * kPlayRate), s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float g = float(0.5 - 0.5 * std::cos(M_PI * double(i) / double(n)));
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

#if PAIRLET_WITH_SET_SOUNDS

#define PAIRLET_SNDFILE_FUNCTIONS(X) X(sf_open_fd) X(sf_readf_float) X(sf_close)
#define PAIRLET_SAMPLERATE_FUNCTIONS(X) X(src_simple)
#define PAIRLET_EBUR128_FUNCTIONS(X)                                                                  \
    X(ebur128_init) X(ebur128_destroy) X(ebur128_add_frames_float) X(ebur128_loudness_global)       \
    X(ebur128_loudness_window) X(ebur128_true_peak)

PAIRLET_FUNCTION_TABLE(SndFile, PAIRLET_SNDFILE_FUNCTIONS)
PAIRLET_FUNCTION_TABLE(SampleRate, PAIRLET_SAMPLERATE_FUNCTIONS)
PAIRLET_FUNCTION_TABLE(Ebur128, PAIRLET_EBUR128_FUNCTIONS)

// Loaded once per name, the first time a file is not in the cache:
// libsndfile brings the FLAC, Vorbis, Opus and MP3 libraries with it.
template <typename Table>
const Table& loaded(const std::string& soname) {
    static std::mutex mutex;
    static std::map<std::string, Table> tables;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = tables.find(soname);
    if (it == tables.end()) {
        Table t;
        t.bindAll(DynamicLibrary(soname.c_str()));
        it = tables.emplace(soname, t).first;
    }
    return it->second;
}

// The file's first kReadSeconds, mixed to one channel at its own rate.
std::string decode(const SndFile& sf, int fd, std::vector<float>& mono, int& rate,
                   const std::atomic<bool>* cancelled) {
    SF_INFO info{};
    SNDFILE* file = sf.sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    if (!file) return notSound();
    struct Closer {
        const SndFile& sf;
        SNDFILE* file;
        ~Closer() { sf.sf_close(file); }
    } closer{sf, file};
    if (info.channels <= 0) return noChannels();
    if (info.channels > kMostChannels) return tooManyChannels();
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) return badRate();
    if (info.frames > 0 && double(info.frames) / info.samplerate > kLongestSeconds) return tooLong();
    rate = info.samplerate;
    // Sized from what is read, never from what the header claims.
    const long most = long(kReadSeconds * rate);
    std::vector<float> block(std::size_t(kBlockFrames) * std::size_t(info.channels));
    mono.reserve(std::size_t(std::min<long>(most, info.frames > 0 ? long(info.frames) : most)));
    while (long(mono.size()) < most) {
        if (cancelled && cancelled->load()) return cancelledRead();
        const long want = std::min<long>(kBlockFrames, most - long(mono.size()));
        const sf_count_t got = sf.sf_readf_float(file, block.data(), want);
        if (got <= 0) break;
        for (sf_count_t f = 0; f < got; ++f) {
            double sum = 0;
            for (int c = 0; c < info.channels; ++c) sum += block[std::size_t(f) * info.channels + c];
            mono.push_back(float(sum / info.channels));
        }
        if (got < want) break;
    }
    if (mono.empty()) return noSound();
    return {};
}

std::vector<float> resample(const SampleRate& sr, const std::vector<float>& in, int rate, std::string& error) {
    if (rate == kPlayRate) return in;
    const double ratio = double(kPlayRate) / rate;
    std::vector<float> out(std::size_t(std::ceil(double(in.size()) * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = in.data();
    data.input_frames = long(in.size());
    data.data_out = out.data();
    data.output_frames = long(out.size());
    data.src_ratio = ratio;
    if (sr.src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1) != 0) {
        error = outOfMemory();  // its one failure with a ratio in range
        return {};
    }
    out.resize(std::size_t(data.output_frames_gen));
    return out;
}

struct Level {
    double loudness;  // LUFS
    double truePeak;  // linear
};

// EBU R128 integrated loudness needs a 400 ms block; a shorter sound is
// measured over its own length instead (its mean K-weighted power, as a
// momentary figure), one with no measurable power by its peak.
Level measure(const Ebur128& eb, const std::vector<float>& s) {
    ebur128_state* st = eb.ebur128_init(1, kPlayRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (!st) throw std::bad_alloc();
    eb.ebur128_add_frames_float(st, s.data(), s.size());
    double loudness = -HUGE_VAL;
    if (s.size() >= std::size_t(0.4 * kPlayRate)) eb.ebur128_loudness_global(st, &loudness);
    if (!std::isfinite(loudness)) {
        const unsigned long ms = std::max<unsigned long>(1, std::min<unsigned long>(400, s.size() * 1000 / kPlayRate));
        eb.ebur128_loudness_window(st, ms, &loudness);
    }
    double truePeak = 0;
    eb.ebur128_true_peak(st, 0, &truePeak);
    eb.ebur128_destroy(&st);
    // Too short or too quiet to gate: its peak as that of a typical sound
    // at the game's loudness.
    if (!std::isfinite(loudness)) loudness = 20 * std::log10(std::max(truePeak, 1e-9)) - 6.0;
    return {loudness, truePeak};
}

// A soft look-ahead limiter, as the game's own sounds had: the gain bends
// down smoothly over 1.5 ms before a peak and recovers over 80 ms after it,
// so no sample passes the ceiling and nothing is clipped.
void limit(std::vector<float>& s, double ceiling) {
    const std::size_t n = s.size(), radius = std::size_t(0.0015 * kPlayRate), width = 2 * radius + 1;
    std::vector<float> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::fabs(s[i]);
        need[i] = a > ceiling ? float(ceiling / a) : 1.0f;
    }
    // The least need within radius, then its moving average over the same
    // width: never above any need it covers.
    std::vector<float> low(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i > radius ? i - radius : 0, to = std::min(n, i + radius + 1);
        low[i] = *std::min_element(need.begin() + std::ptrdiff_t(from), need.begin() + std::ptrdiff_t(to));
    }
    const double release = std::exp(-1.0 / (0.08 * kPlayRate));
    const auto at = [&](std::ptrdiff_t j) { return double(low[std::size_t(std::clamp<std::ptrdiff_t>(j, 0, std::ptrdiff_t(n) - 1))]); };
    double sum = 0;
    for (std::size_t k = 0; k < width; ++k) sum += at(std::ptrdiff_t(k) - std::ptrdiff_t(radius));
    double g = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double smooth = sum / double(width);
        g = smooth < g ? smooth : smooth - (smooth - g) * release;
        s[i] = float(s[i] * g);
        sum += at(std::ptrdiff_t(i + radius + 1)) - at(std::ptrdiff_t(i) - std::ptrdiff_t(radius));
    }
}

// Brought to kSetClipLoudness with no true peak above kSetClipPeak: the
// gain found by measuring, the peaks it would push over the ceiling held
// by the limiter. A sound whose peaks stand very far above its loudness (a
// click, a drum) is limited by 9 dB at most and then left quieter rather
// than squashed; the last step only ever lowers the gain.
void level(const Ebur128& eb, std::vector<float>& s) {
    const double ceiling = std::pow(10.0, kSetClipPeak / 20);
    const Level start = measure(eb, s);
    const double mostGain = ceiling / std::max(start.truePeak, 1e-9) * std::pow(10.0, 9.0 / 20);
    double gain = std::min(std::pow(10.0, (kSetClipLoudness - start.loudness) / 20), mostGain);
    double hold = std::pow(10.0, (kSetClipPeak - 0.5) / 20);
    std::vector<float> out;
    Level now{};
    for (int pass = 0; pass < 6; ++pass) {
        out = s;
        for (float& x : out) x = float(x * gain);
        limit(out, hold);
        now = measure(eb, out);
        const bool loudOk = std::fabs(now.loudness - kSetClipLoudness) <= 0.1 || gain >= mostGain;
        if (loudOk && now.truePeak <= ceiling) break;
        if (now.truePeak > ceiling) hold *= ceiling / now.truePeak * 0.99;
        gain = std::min(gain * std::pow(10.0, (kSetClipLoudness - now.loudness) / 20), mostGain);
    }
    if (now.truePeak > ceiling)
        for (float& x : out) x = float(x * ceiling / now.truePeak);
    s = std::move(out);
}

#endif  // PAIRLET_WITH_SET_SOUNDS

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// SHA-256 of the file's bytes, read in blocks; "" with error set on failure.
std::string hashFile(int fd, std::string& error, const std::atomic<bool>* cancelled) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> block(1 << 16);
    long long total = 0;
    for (;;) {
        if (cancelled && cancelled->load()) {
            error = cancelledRead();
            return {};
        }
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = notOpened();
            return {};
        }
        if (got == 0) break;
        total += got;
        hash.addData(QByteArrayView(block.data(), got));
    }
    if (total == 0) {
        error = isEmpty();
        return {};
    }
    return hex(hash.result());
}

SetClip shape(const std::string& path, int fd, const SetSoundLibraries& libraries, const std::atomic<bool>* cancelled) {
    SetClip clip;
    clip.file = path;
#if PAIRLET_WITH_SET_SOUNDS
    const SndFile& sf = loaded<SndFile>(libraries.sndfile);
    const SampleRate& sr = loaded<SampleRate>(libraries.samplerate);
    const Ebur128& eb = loaded<Ebur128>(libraries.ebur128);
    if (!sf.ok) return clip.error = missingLibrary(libraries.sndfile), clip;
    if (!sr.ok) return clip.error = missingLibrary(libraries.samplerate), clip;
    if (!eb.ok) return clip.error = missingLibrary(libraries.ebur128), clip;
    if (::lseek(fd, 0, SEEK_SET) != 0) return clip.error = notOpened(), clip;
    std::vector<float> s;
    int rate = 0;
    clip.error = decode(sf, fd, s, rate, cancelled);
    if (!clip.error.empty()) return clip;
    // Trimmed and cut at the file's own rate first, so only what is kept is
    // resampled; then again at the play rate, where the resampler's ringing
    // may have moved the edges a little.
    const double sourcePeak = peakOf(s);
    if (!(sourcePeak >= 1.0 / 32768)) return clip.error = silent(), clip;  // NaN included
    trim(s, sourcePeak, rate);
    s.resize(std::min(s.size(), std::size_t((kSetClipSeconds + 0.05) * rate)));
    s = resample(sr, s, rate, clip.error);
    if (!clip.error.empty()) return clip;
    const double peak = peakOf(s);
    if (!(peak >= 1.0 / 32768)) return clip.error = silent(), clip;
    trim(s, peak, kPlayRate);
    cap(s);
    fade(s);
    level(eb, s);
    auto samples = std::make_shared<std::vector<std::int16_t>>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        (*samples)[i] = std::int16_t(std::lround(std::clamp(double(s[i]) * 32767.0, -32768.0, 32767.0)));
    clip.soundKey = soundKeyOf(*samples);
    clip.samples = std::move(samples);
#else
    (void)fd;
    (void)cancelled;
    clip.error = missingLibrary(libraries.sndfile);
#endif
    return clip;
}

// ---- The cache ---------------------------------------------------------

std::string cachePath(const std::string& dir, const std::string& fileHash) {
    return dir + fileHash + ".v" + std::to_string(kShapeVersion) + ".pcm";
}

// What the cache holds for the file: its shaped samples, or why it was
// refused, or nothing when the entry is missing or not exactly what was
// written (never trusted further than its sizes).
struct Cached {
    std::shared_ptr<const std::vector<std::int16_t>> samples;
    std::string error;
    bool found() const { return samples || !error.empty(); }
};

Cached readCached(const std::string& path) {
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
    if (f.fd < 0) return {};
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const std::size_t most = kCacheHeader + kCapSamples * 2;
    if (st.st_size < off_t(kCacheHeader) || std::size_t(st.st_size) > most) return {};
    std::vector<unsigned char> bytes(std::size_t(st.st_size));
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(f.fd, bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {};
        have += std::size_t(got);
    }
    if (std::memcmp(bytes.data(), kCacheMagic, sizeof kCacheMagic) != 0) return {};
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
               std::uint32_t(bytes[at + 3]) << 24;
    };
    const std::uint32_t version = u32(sizeof kCacheMagic);
    const std::uint32_t count = u32(sizeof kCacheMagic + 4);
    if (version != kShapeVersion || count > kCapSamples) return {};
    if (count == 0) {
        // A refusal: one byte, its code.
        if (bytes.size() != kCacheHeader + 1 || bytes[kCacheHeader] == 0 || bytes[kCacheHeader] >= kLastingCount)
            return {};
        return {nullptr, kLastingRefusals[bytes[kCacheHeader]]()};
    }
    if (bytes.size() != kCacheHeader + std::size_t(count) * 2) return {};
    auto samples = std::make_shared<std::vector<std::int16_t>>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kCacheHeader + i * 2;
        (*samples)[i] = std::int16_t(std::uint16_t(bytes[at] | bytes[at + 1] << 8));
    }
    return {std::move(samples), {}};
}

bool makeFolder(const std::string& dir) {
    // Each missing level made for the player alone.
    for (std::size_t at = 1; at <= dir.size(); ++at) {
        if (at != dir.size() && dir[at] != '/') continue;
        const std::string part = dir.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Written beside its place and renamed over it, so a reader meets either no
// entry or a whole one. A failure leaves no cache entry, nothing more.
void writeCached(const std::string& dir, const std::string& path, const std::vector<std::int16_t>& s,
                 std::uint8_t refusal) {
    if (!makeFolder(dir)) return;
    std::vector<unsigned char> bytes(kCacheHeader + (s.empty() ? 1 : s.size() * 2));
    if (s.empty()) bytes[kCacheHeader] = refusal;
    std::memcpy(bytes.data(), kCacheMagic, sizeof kCacheMagic);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = (v >> (8 * i)) & 0xff;
    };
    put32(sizeof kCacheMagic, kShapeVersion);
    put32(sizeof kCacheMagic + 4, std::uint32_t(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto v = std::uint16_t(s[i]);
        bytes[kCacheHeader + i * 2] = v & 0xff;
        bytes[kCacheHeader + i * 2 + 1] = v >> 8;
    }
    std::string temp = dir + ".new-XXXXXX";
    Fd f{::mkostemp(temp.data(), O_CLOEXEC)};  // O_EXCL, 0600
    if (f.fd < 0) return;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t put = ::write(f.fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        ok = put > 0;
        if (ok) done += std::size_t(put);
    }
    ok = ok && ::fsync(f.fd) == 0;
    ::close(f.fd);
    f.fd = -1;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) ::unlink(temp.c_str());
}

SetClip readOne(const std::string& path, const std::string& cacheDir, const SetSoundLibraries& libraries,
                const std::atomic<bool>* cancelled, std::atomic<int>* decoded) {
    SetClip clip;
    clip.file = path;
    try {
        // Not blocking on the open: a pipe named like a sound would hold the
        // thread (and the loader's end) until someone wrote to it.
        Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
        struct stat st {};
        if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return clip.error = notOpened(), clip;
        ::fcntl(f.fd, F_SETFL, ::fcntl(f.fd, F_GETFL) & ~O_NONBLOCK);
        const std::string fileHash = hashFile(f.fd, clip.error, cancelled);
        if (!clip.error.empty()) return clip;
        const std::string entry = cacheDir.empty() ? std::string() : cachePath(cacheDir, fileHash);
        if (!entry.empty()) {
            Cached cached = readCached(entry);
            if (cached.found()) {
                if (cached.samples) clip.soundKey = soundKeyOf(*cached.samples);
                clip.samples = std::move(cached.samples);
                clip.error = std::move(cached.error);
                return clip;
            }
        }
        if (decoded) ++*decoded;
        clip = shape(path, f.fd, libraries, cancelled);
        if (!entry.empty()) {
            if (clip.samples) {
                writeCached(cacheDir, entry, *clip.samples, 0);
            } else if (const std::uint8_t code = lastingCodeOf(clip.error)) {
                writeCached(cacheDir, entry, {}, code);
            }
        }
    } catch (const std::bad_alloc&) {
        clip = SetClip{path, outOfMemory(), nullptr, {}};
    } catch (const std::exception&) {
        clip = SetClip{path, notSound(), nullptr, {}};
    }
    return clip;
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

SetClip ReadSetClip(const std::string& path, const SetSoundLibraries& libraries, const std::atomic<bool>* cancelled) {
    return readOne(path, {}, libraries, cancelled, nullptr);
}

SetSoundLoader::SetSoundLoader(std::string cacheDir) : SetSoundLoader(std::move(cacheDir), SetSoundLibraries{}) {}

SetSoundLoader::SetSoundLoader(std::string cacheDir, SetSoundLibraries libraries)
    : cacheDir_(withSlash(std::move(cacheDir))), libraries_(std::move(libraries)) {}

SetSoundLoader::~SetSoundLoader() {
    std::lock_guard<std::mutex> lock(threadMutex_);
    cancel();
    for (Run& run : runs_) run.thread.join();
}

void SetSoundLoader::cancel() {
    std::lock_guard<std::mutex> lock(flagMutex_);
    if (cancelled_) cancelled_->store(true);
}

void SetSoundLoader::load(std::vector<std::string> paths, Progress progress, Done done) {
    std::lock_guard<std::mutex> lock(threadMutex_);
    cancel();
    // Those that have ended are joined now (at once); the one just
    // cancelled is left to end by itself.
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (it->over->load()) {
            it->thread.join();
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    auto flag = std::make_shared<std::atomic<bool>>(false);
    auto over = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard<std::mutex> flagLock(flagMutex_);
        cancelled_ = flag;
    }
    std::thread thread([this, cancelled = flag, over, paths = std::move(paths), progress = std::move(progress),
                        done = std::move(done)]() mutable {
        struct Over {
            std::atomic<bool>& over;
            ~Over() { over.store(true); }
        } atEnd{*over};
        // Below the game's threads: a set loads in the background while the
        // window and the sounds keep their time.
        ::setpriority(PRIO_PROCESS, id_t(::gettid()), std::min(19, ::getpriority(PRIO_PROCESS, 0) + kLoaderNice));
        std::vector<SetClip> clips;
        clips.reserve(paths.size());
        const int total = int(paths.size());
        if (progress) progress(0, total);
        for (const std::string& path : paths) {
            if (cancelled->load()) return;
            clips.push_back(readOne(path, cacheDir_, libraries_, cancelled.get(), &decoded_));
            if (cancelled->load()) return;
            if (progress) progress(int(clips.size()), total);
        }
        if (done && !cancelled->load()) done(std::move(clips));
    });
    runs_.push_back(Run{std::move(thread), std::move(over)});
}

std::string DefaultSoundCacheDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "pairlet/sounds/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withSlash(home) + ".cache/pairlet/sounds/";
    return {};
}

}  // namespace pairlet
