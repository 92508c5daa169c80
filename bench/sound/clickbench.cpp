// Measures the real program from outside, under Xvfb and a private
// PulseAudio with a null sink (bench/sound/run.sh sets both up):
//
//   clickbench sound PROGRAM DATA_DIR GAMES
//     Records the null sink's monitor with timestamps, plays GAMES games of
//     ten board clicks each on the real program, and finds every click's
//     sound in the recording by cross-correlation with the WAV files.
//     Reports click release to first sample at the sink, less the server
//     path's own loop-back delay (measured here with a low-latency stream),
//     and gaps inside sounds (silence the stream inserted). Beside it, in the
//     same run, two references play the same WAVs as the same user: a bare
//     libpulse client (connect, new stream, whole WAV at once) and paplay.
//     Then idle CPU and wake-ups of every thread on the board, 3 to 13 s and
//     13 to 48 s after the last click.
//   clickbench startup PROGRAM BARE RUNS
//     Start to first window mapped and peak memory (VmHWM) then and 2 s
//     later, PROGRAM against BARE (a bare Qt window), interleaved, RUNS each.
//   clickbench bare DATA_DIR RUNS
//     The bare client itself (run by `sound` as the program's user): prints
//     when it began each sound.
//   clickbench flood PROGRAM DATA_DIR GAMES
//     As `sound`, with the program reaching the server through a relay
//     (tests/support/PulseRelay.h) that floods it with the server's news in
//     every other game (BENCH_FLOOD_RATE packets a second, default 1500, or
//     "max": as fast as the program's socket takes them). Also reports click
//     to the sound's first samples reaching the relay, in the games without
//     the flood and in those with it.
//
// Run as root with BENCH_USER set, the recorder keeps real-time priority
// while the program and the references run as that user, as a player would.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <grp.h>
#include <pthread.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifdef CLICKBENCH_FLOOD
#include "support/PulseRelay.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 22050;

double now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
void sleepFor(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Nearest rank.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    size_t rank = size_t(std::ceil(p / 100.0 * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// "median M, p90 P, worst W ms (N)"
std::string spread(const std::vector<double>& ms) {
    if (ms.empty()) return "none found";
    char out[160];
    std::snprintf(out, sizeof out, "median %.2f, p90 %.2f, worst %.2f ms (%zu)", median(ms), percentile(ms, 90),
                  *std::max_element(ms.begin(), ms.end()), ms.size());
    return out;
}

std::string readFileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// 16-bit mono 22050 Hz WAV samples; empty if the file is in another format.
std::vector<int16_t> readWav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(f)), {});
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return {};
    size_t p = 12;
    int channels = 0, rate = 0, bits = 0;
    while (p + 8 <= b.size()) {
        uint32_t len;
        std::memcpy(&len, &b[p + 4], 4);
        if (!std::memcmp(&b[p], "fmt ", 4)) {
            channels = *reinterpret_cast<const uint16_t*>(&b[p + 10]);
            rate = *reinterpret_cast<const int32_t*>(&b[p + 12]);
            bits = *reinterpret_cast<const uint16_t*>(&b[p + 22]);
        } else if (!std::memcmp(&b[p], "data", 4)) {
            if (channels != 1 || rate != kRate || bits != 16) return {};
            len = std::min<uint32_t>(len, b.size() - p - 8);
            std::vector<int16_t> s(len / 2);
            std::memcpy(s.data(), &b[p + 8], s.size() * 2);
            return s;
        }
        p += 8 + len + (len & 1);
    }
    return {};
}

// The sounds a set plays, as the program's loader shaped them and keeps them
// (BENCH_CLIPS: its cache folder, NAME.vN.pcm: "PLTSOUND", version, count,
// then count 16-bit samples). These are the samples the program hands the
// server, so the recording is compared with them, not with the files they
// were made from: trimming and fading move a sound's first sample. A name
// list (BENCH_CLIP_NAMES, "HASH  PATH" lines as sha256sum prints them) names
// each by its file.
void readClips(const std::string& dir, std::vector<std::vector<int16_t>>& out, std::vector<std::string>& names) {
    std::map<std::string, std::string> byHash;
    if (const char* list = getenv("BENCH_CLIP_NAMES")) {
        std::istringstream in(readFileBytes(list));
        for (std::string hash, path; in >> hash >> path;) byHash[hash] = path.substr(path.rfind('/') + 1);
    }
    FILE* ls = popen(("ls " + dir).c_str(), "r");
    if (!ls) return;
    char line[512];
    while (fgets(line, sizeof line, ls)) {
        const std::string file(line, strcspn(line, "\n"));
        const std::string b = readFileBytes(dir + "/" + file);
        if (b.size() < 16 || b.compare(0, 8, "PLTSOUND") != 0) continue;
        uint32_t count;
        std::memcpy(&count, b.data() + 12, 4);
        if (b.size() != 16 + size_t(count) * 2 || count == 0) continue;
        std::vector<int16_t> s(count);
        std::memcpy(s.data(), b.data() + 16, size_t(count) * 2);
        const std::string hash = file.substr(0, file.find('.'));
        out.push_back(std::move(s));
        names.push_back("clip " + (byHash.count(hash) ? byHash[hash] : hash.substr(0, 8)));
    }
    pclose(ls);
}

// The recording against what was sent, sample by sample from the matched
// start: where the recording first holds the sound exactly (32 samples in a
// row within 2 of it) against the sound's first nonzero sample, and how many
// samples differ from there on. The null sink at the sounds' own rate and
// format passes them bit for bit.
struct Exact {
    long head = 0;           // samples of the sound's start the recording lacks (0: none)
    size_t differ = 0, compared = 0;
};
Exact exactness(const std::vector<int16_t>& rec, size_t at, const std::vector<int16_t>& ref, size_t limit) {
    Exact e;
    limit = std::min(limit, rec.size());
    const size_t n = at < limit ? std::min(ref.size(), limit - at) : 0;
    size_t nz = 0;
    while (nz < n && ref[nz] == 0) ++nz;
    size_t from = nz, run = 0;
    for (size_t k = nz; k < n && run < 32; ++k) {
        run = std::abs(int(rec[at + k]) - int(ref[k])) <= 2 ? run + 1 : 0;
        if (run == 1) from = k;
    }
    e.head = long(from) - long(nz);
    for (size_t k = from; k < n; ++k, ++e.compared)
        if (std::abs(int(rec[at + k]) - int(ref[k])) > 2) ++e.differ;
    return e;
}

// The monitor of the null sink, sample by sample, with the time each sample
// reached the recorder.
class Recorder {
public:
    void start() {
        pa_sample_spec ss{PA_SAMPLE_S16LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = kChunk * 2;
        int err = 0;
        pa_ = pa_simple_new(nullptr, "clickbench", PA_STREAM_RECORD, "bench.monitor", "monitor", &ss, nullptr, &attr,
                            &err);
        if (!pa_) {
            std::fprintf(stderr, "record: %s\n", pa_strerror(err));
            std::exit(1);
        }
        thread_ = std::thread([this] { loop(); });
        // The timestamps must not suffer from the load the program is measured under.
        sched_param sp{};
        sp.sched_priority = 20;
        if (pthread_setschedparam(thread_.native_handle(), SCHED_FIFO, &sp) != 0)
            std::fprintf(stderr, "recorder runs without real-time priority: timestamps under load are rough\n");
    }
    void stop() {
        running_ = false;
        thread_.join();
        pa_simple_free(pa_);
    }
    // Time of sample i (end of the chunk it came in, less the samples after it).
    double timeOf(size_t i) {
        std::lock_guard<std::mutex> lock(m_);
        size_t c = std::min(i / kChunk, chunkEnd_.size() - 1);
        return chunkEnd_[c] - double((c + 1) * kChunk - 1 - i) / kRate;
    }
    // First sample recorded at or after time t.
    size_t indexAt(double t) {
        std::lock_guard<std::mutex> lock(m_);
        size_t c = std::lower_bound(chunkEnd_.begin(), chunkEnd_.end(), t) - chunkEnd_.begin();
        if (c >= chunkEnd_.size()) return samples_.size();
        double start = chunkEnd_[c] - double(kChunk - 1) / kRate;
        long off = std::lround((t - start) * kRate);
        return c * kChunk + size_t(std::clamp<long>(off, 0, kChunk - 1));
    }
    std::vector<int16_t> samples() {
        std::lock_guard<std::mutex> lock(m_);
        return samples_;
    }

private:
    static constexpr size_t kChunk = 32;
    void loop() {
        int16_t buf[kChunk];
        while (running_) {
            int err = 0;
            if (pa_simple_read(pa_, buf, sizeof buf, &err) < 0) break;
            double t = now();
            std::lock_guard<std::mutex> lock(m_);
            samples_.insert(samples_.end(), buf, buf + kChunk);
            chunkEnd_.push_back(t);
        }
    }
    pa_simple* pa_ = nullptr;
    std::thread thread_;
    std::atomic<bool> running_{true};
    std::mutex m_;
    std::vector<int16_t> samples_;
    std::vector<double> chunkEnd_;
};

struct Match {
    int wav = -1;
    size_t at = 0;  // recorded index of the WAV's first sample
    double score = 0;
};

// Finds which WAV starts near `from` (within `span` samples) and where.
// With `anywhere`, every start in the span is tried (another sound may be playing).
Match findSound(const std::vector<int16_t>& rec, size_t from, size_t span, const std::vector<std::vector<int16_t>>& wavs,
                bool anywhere = false) {
    // The null sink is digital silence between sounds: the first nonzero sample is the onset.
    size_t first = from;
    while (!anywhere && first < std::min(rec.size(), from + span) && rec[first] == 0) ++first;
    Match best;
    if (first >= std::min(rec.size(), from + span)) return best;
    constexpr size_t n = 2048;
    for (size_t w = 0; w < wavs.size(); ++w) {
        const auto& s = wavs[w];
        if (s.size() < n) continue;
        size_t lead = 0;
        while (lead < s.size() && s[lead] == 0) ++lead;
        const long lo = anywhere ? long(from) : long(first) - long(lead) - 40;
        const long hi = anywhere ? long(from + span) : long(first) - long(lead) + 40;
        for (long at = lo; at <= hi; ++at) {
            if (at < 0 || size_t(at) + n > rec.size()) continue;
            double xy = 0, xx = 0, yy = 0;
            for (size_t k = 0; k < n; ++k) {
                double x = rec[size_t(at) + k], y = s[k];
                xy += x * y, xx += x * x, yy += y * y;
            }
            double score = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
            if (score > best.score) best = {int(w), size_t(at), score};
        }
    }
    return best;
}

// Silence inserted into a sound: how much later its last sample came than it
// should have, and the longest run of zeros inside it that the WAV lacks.
struct Gap {
    double extraMs = 0, longestMs = 0;
};
Gap gapsIn(const std::vector<int16_t>& rec, const Match& m, const std::vector<int16_t>& wav, size_t limit) {
    size_t wavLast = wav.size();
    while (wavLast > 0 && wav[wavLast - 1] == 0) --wavLast;
    size_t recLast = std::min(limit, rec.size());
    while (recLast > m.at && rec[recLast - 1] == 0) --recLast;
    auto longestZeros = [](const int16_t* p, size_t n) {
        size_t best = 0, run = 0;
        for (size_t i = 0; i < n; ++i) {
            run = p[i] == 0 ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    };
    Gap g;
    g.extraMs = 1000.0 * (double(recLast - m.at) - double(wavLast)) / kRate;
    size_t inRec = longestZeros(rec.data() + m.at, recLast - m.at);
    size_t inWav = longestZeros(wav.data(), wavLast);
    // Silence put into a sound delays its end; a longer pause the WAV already had does not.
    g.longestMs = inRec > inWav + 22 && g.extraMs > 1.0 ? 1000.0 * double(inRec) / kRate : 0;
    return g;
}

// --- X -----------------------------------------------------------------
Display* dpy = nullptr;

// Waits for a top-level window of `pid` (any window if pid is 0) to be mapped;
// returns it, or 0 after `timeout` seconds.
Window waitMapped(double timeout, double* mappedAt = nullptr) {
    double end = now() + timeout;
    while (now() < end) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                const double t = now();
                // Only a titled window that is still there counts.
                char* name = nullptr;
                XWindowAttributes a;
                if (XGetWindowAttributes(dpy, e.xmap.window, &a) && a.map_state == IsViewable &&
                    XFetchName(dpy, e.xmap.window, &name) && name) {
                    XFree(name);
                    if (mappedAt) *mappedAt = t;
                    return e.xmap.window;
                }
            }
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        timeval tv{0, 1000};
        select(ConnectionNumber(dpy) + 1, &fds, nullptr, nullptr, &tv);
    }
    return 0;
}

void windowOrigin(Window w, int& x, int& y) {
    Window child;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
}

// Presses and releases the left button at (x, y); returns the release time.
double click(int x, int y) {
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XSync(dpy, False);
    sleepFor(0.04);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    double t = now();
    XSync(dpy, False);
    return t;
}

// In a child: becomes BENCH_USER when set (and the bench runs as root).
void becomeUser() {
    const char* name = getenv("BENCH_USER");
    if (!name || !*name || getuid() != 0) return;
    const passwd* user = getpwnam(name);
    if (!user || initgroups(name, user->pw_gid) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0) {
        std::fprintf(stderr, "cannot become %s\n", name);
        _exit(126);
    }
    setenv("HOME", user->pw_dir, 1);
    setenv("USER", name, 1);
}

// Runs argv as the bench's user; stdout to outFd when given.
// Where the program (alone) finds its server, when not where the bench's own clients do.
std::string programServer;

pid_t spawnArgs(std::vector<std::string> args, int outFd = -1, bool program = false) {
    pid_t pid = fork();
    if (pid == 0) {
        if (program && !programServer.empty()) setenv("PULSE_SERVER", programServer.c_str(), 1);
        // BENCH_PROGRAM_ENV="NAME=VALUE ...": variables for the program alone (not the recorder), split at blanks.
        if (const char* e = getenv("BENCH_PROGRAM_ENV")) {
            std::istringstream vars(e);
            for (std::string v; vars >> v;) putenv(strdup(v.c_str()));
        }
        if (outFd >= 0) dup2(outFd, 1);
        // The bench's own real-time priority is not the program's.
        sched_param normal{};
        sched_setscheduler(0, SCHED_OTHER, &normal);
        becomeUser();
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// BENCH_PROGRAM_ARGS: the program's arguments, split at blanks (run.sh's
// BENCH_SET gives "--set FOLDER").
pid_t spawn(const std::string& program) {
    std::vector<std::string> args{program};
    if (const char* extra = getenv("BENCH_PROGRAM_ARGS")) {
        std::istringstream words(extra);
        for (std::string w; words >> w;) args.push_back(w);
    }
    return spawnArgs(args, -1, true);
}

void end(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string readFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

long statusField(const std::string& status, const char* name) {
    auto p = status.find(name);
    return p == std::string::npos ? -1 : std::atol(status.c_str() + p + std::strlen(name));
}

// Context switches of the main thread: it wakes only to handle something.
long mainSwitches(pid_t pid) {
    std::string s = readFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
    return statusField(s, "voluntary_ctxt_switches:") + statusField(s, "nonvoluntary_ctxt_switches:");
}

// Waits until the program's main thread has not woken for `quiet` seconds.
void waitIdle(pid_t pid, double quiet, double timeout) {
    double end = now() + timeout, since = now();
    long last = mainSwitches(pid);
    while (now() < end) {
        sleepFor(0.02);
        long n = mainSwitches(pid);
        if (n != last) last = n, since = now();
        else if (now() - since >= quiet) return;
    }
}

struct ThreadUse {
    std::string name;
    long switches;
};
std::map<std::string, long> threadSwitches(pid_t pid, double* cpu) {
    std::map<std::string, long> out;
    std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (cpu) {
        std::string st = readFile("/proc/" + std::to_string(pid) + "/stat");
        std::istringstream in(st.substr(st.rfind(')') + 2));
        std::string f;
        long ut = 0, stime = 0;
        for (int i = 3; i <= 15 && in >> f; ++i) {
            if (i == 14) ut = std::atol(f.c_str());
            if (i == 15) stime = std::atol(f.c_str());
        }
        *cpu = double(ut + stime) / sysconf(_SC_CLK_TCK);
    }
    FILE* ls = popen(("ls " + dir).c_str(), "r");
    char line[64];
    while (fgets(line, sizeof line, ls)) {
        std::string tid(line, strcspn(line, "\n"));
        std::string s = readFile(dir + "/" + tid + "/status");
        std::string name = s.substr(6, s.find('\n') - 6);
        out[name + "#" + tid] =
            statusField(s, "voluntary_ctxt_switches:") + statusField(s, "nonvoluntary_ctxt_switches:");
    }
    pclose(ls);
    return out;
}

// --- references --------------------------------------------------------
// A playback stream's buffer asking for `samples` of latency.
pa_buffer_attr playbackAttr(uint32_t samples) {
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.tlength = samples * 2;
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    return attr;
}

// The server path's own delay: a low-latency stream, connected first, written
// at a known time, and found in the monitor the same way as the program's
// sounds. Subtracted from every figure.
double loopBack(Recorder& rec, const std::vector<std::vector<int16_t>>& wavs, int runs) {
    pa_sample_spec ss{PA_SAMPLE_S16LE, kRate, 1};
    const pa_buffer_attr attr = playbackAttr(128);
    std::vector<double> delays;
    for (int r = 0; r < runs; ++r) {
        const auto& w = wavs[size_t(r) % wavs.size()];
        int err = 0;
        pa_simple* p = pa_simple_new(nullptr, "loopback", PA_STREAM_PLAYBACK, "bench", "loopback", &ss, nullptr, &attr, &err);
        sleepFor(0.2);
        const double t0 = now();
        pa_simple_write(p, w.data(), std::min<size_t>(w.size(), kRate / 2) * 2, &err);
        pa_simple_drain(p, &err);
        pa_simple_free(p);
        sleepFor(0.2);
        auto s = rec.samples();
        Match m = findSound(s, rec.indexAt(t0 - 0.005), kRate / 5, {w});
        if (m.wav >= 0 && m.score > 0.9) delays.push_back(rec.timeOf(m.at) - t0);
    }
    return median(delays);
}

// The bare client, as the bench's user: connects, makes a stream and writes
// the whole WAV at once, RUNS times; prints when it began each.
int bareClient(const std::string& data, int runs) {
    std::vector<std::vector<int16_t>> wavs;
    for (int i = 1; i <= 25; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "%02d.wav", i);
        wavs.push_back(readWav(data + "/" + n));
    }
    pa_sample_spec ss{PA_SAMPLE_S16LE, kRate, 1};
    const pa_buffer_attr attr = playbackAttr(256);
    for (int r = 0; r < runs; ++r) {
        const int k = (r * 7) % 25;
        const auto& w = wavs[size_t(k)];
        if (w.empty()) continue;
        int err = 0;
        const double t0 = now();
        pa_simple* p = pa_simple_new(nullptr, "bare", PA_STREAM_PLAYBACK, "bench", "bare", &ss, nullptr, &attr, &err);
        if (!p) return 1;
        pa_simple_write(p, w.data(), std::min<size_t>(w.size(), kRate / 4) * 2, &err);
        pa_simple_drain(p, &err);
        pa_simple_free(p);
        std::printf("%.6f %d\n", t0, k);
        std::fflush(stdout);
        sleepFor(0.4);
    }
    return 0;
}

// Where each begun sound was heard, less the loop-back: ms.
std::vector<double> heard(Recorder& rec, const std::vector<std::vector<int16_t>>& wavs,
                          const std::vector<std::pair<double, int>>& begun, double loop, double within) {
    auto s = rec.samples();
    std::vector<double> ms, heads;
    for (auto [t0, k] : begun) {
        Match m = findSound(s, rec.indexAt(t0 - 0.002), size_t(within * kRate), {wavs[size_t(k)]});
        if (m.wav >= 0 && m.score > 0.9) {
            ms.push_back(1000 * (rec.timeOf(m.at) - t0 - loop));
            // Sent as the WAV's first part (the bare client) or the whole WAV (paplay).
            heads.push_back(double(exactness(s, m.at, wavs[size_t(k)], m.at + kRate / 4).head));
        }
    }
    size_t lacking = 0;
    for (double h : heads) lacking += h != 0;
    std::printf("  sample by sample: %zu of %zu lack their first samples (median %.0f, most %.0f samples)\n", lacking,
                heads.size(), median(heads), heads.empty() ? 0.0 : *std::max_element(heads.begin(), heads.end()));
    return ms;
}

std::vector<double> bareReference(Recorder& rec, const std::vector<std::vector<int16_t>>& wavs, const std::string& self,
                                  const std::string& data, int runs, double loop) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = spawnArgs({self, "bare", data, std::to_string(runs)}, fds[1]);
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    sleepFor(0.3);
    std::vector<std::pair<double, int>> begun;
    std::istringstream in(out);
    double t;
    int k;
    while (in >> t >> k) begun.push_back({t, k});
    return heard(rec, wavs, begun, loop, 0.5);
}

// paplay of the same files, as the bench's user: process start included.
std::vector<double> paplayReference(Recorder& rec, const std::vector<std::vector<int16_t>>& wavs,
                                    const std::string& data, int runs, double loop) {
    std::vector<std::pair<double, int>> begun;
    for (int r = 0; r < runs; ++r) {
        const int k = (r * 7) % 25;
        char n[16];
        std::snprintf(n, sizeof n, "/%02d.wav", k + 1);
        const double t0 = now();
        pid_t pid = spawnArgs({"/usr/bin/paplay", data + n});
        waitpid(pid, nullptr, 0);
        begun.push_back({t0, k});
        sleepFor(0.3);
    }
    sleepFor(0.3);
    return heard(rec, wavs, begun, loop, 0.5);
}

// Wake-ups by thread between two snapshots.
void printWakeUps(const std::map<std::string, long>& before, const std::map<std::string, long>& after) {
    long total = 0;
    for (auto& [name, n] : after) {
        auto it = before.find(name);
        long d = n - (it != before.end() ? it->second : 0);
        total += d;
        if (d) std::printf(" %s %ld", name.c_str(), d);
    }
    for (auto& [name, n] : before)
        if (!after.count(name)) std::printf(" %s ended", name.c_str());
    std::printf(" (total %ld)\n", total);
}

#ifdef CLICKBENCH_FLOOD
pairlet::test::PulseRelay* relay = nullptr;
double floodRate = 1500;
#endif

int soundBench(const std::string& self, const std::string& program, const std::string& data, int games) {
    std::vector<std::vector<int16_t>> wavs;
    std::vector<std::string> names;
    for (int i = 1; i <= 25; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "%02d.wav", i);
        auto s = readWav(data + "/" + n);
        if (!s.empty()) wavs.push_back(std::move(s)), names.push_back(n);
    }
    // Each click waits for its sound's end: the game's own last 1.9 s at
    // most, a set's up to kSetClipSeconds (its shaped sounds are in the cache
    // once a first start has loaded it).
    double soundWait = 2.1;
    if (const char* dir = getenv("BENCH_CLIPS")) {
        std::vector<std::vector<int16_t>> clips;
        std::vector<std::string> clipNames;
        readClips(dir, clips, clipNames);
        for (const auto& c : clips) soundWait = std::max(soundWait, double(c.size()) / kRate + 0.2);
    }
    if (soundWait > 2.1) std::printf("each click waits %.1f s for its sound's end\n", soundWait);
    Recorder rec;
    rec.start();
    sleepFor(0.5);
    const double loop = loopBack(rec, wavs, 9);
    std::printf("loop-back delay of the server path (median of 9): %.2f ms\n", loop * 1000);
    const int refRuns = getenv("BENCH_REF_RUNS") ? std::atoi(getenv("BENCH_REF_RUNS")) : 40;
    const auto bare = bareReference(rec, wavs, self, data, refRuns, loop);
    std::printf("reference, bare libpulse client (connect, new stream, whole WAV): %s\n", spread(bare).c_str());
    const auto paplay = paplayReference(rec, wavs, data, refRuns, loop);
    std::printf("reference, paplay (process start included): %s\n", spread(paplay).c_str());

    struct Click {
        double at;
        double until = 0;  // the next click, or the end of the game
        size_t limit = 0;
    };
    std::vector<Click> clicks;
    struct Cut {
        double a, b, until = 0;
    };
    std::vector<Cut> cuts;
    pid_t lastPid = 0;
    std::vector<double> introMapped;
    std::vector<int> flooded;  // by click: 1 in a flooded game
    for (int g = 0; g < games; ++g) {
#ifdef CLICKBENCH_FLOOD
        if (relay) relay->flood(0);
#endif
        pid_t pid = spawn(program);
        Window intro = waitMapped(10);
        if (!intro) { std::fprintf(stderr, "no intro window\n"); return 1; }
        introMapped.push_back(now());
        sleepFor(1.0);
        int x, y;
        windowOrigin(intro, x, y);
        click(x + 24 + 144, y + 85 + 16);  // CONTINUE
        Window board = waitMapped(5);
        if (!board) { std::fprintf(stderr, "no board window\n"); return 1; }
        waitIdle(pid, 0.5, 5);
        sleepFor(2.0);  // the intro's sound has ended
#ifdef CLICKBENCH_FLOOD
        // Every other game floods, from the board's first click on.
        if (relay && g % 2) relay->flood(floodRate);
#endif
        windowOrigin(board, x, y);
        // Ten clicks in five disjoint pairs: never six matches, so never a won game.
        for (int b = 0; b < 10; ++b) {
            const int cx = x + 8 + 40 + 80 * (b / 3), cy = y + 25 + 56 + 40 + 80 * (b % 3);
            clicks.push_back({click(cx, cy)});
            flooded.push_back(g % 2);
            sleepFor(soundWait);      // the sound has ended
            waitIdle(pid, 0.4, 10);   // the effects have ended
        }
        // A click while a sound plays: the later sound must cut off the one playing.
        {
            const int ax = x + 8 + 40 + 80 * 3, bx = ax, ay = y + 25 + 56 + 40 + 80 * 1, by = ay + 80;
            const double a = click(ax, ay);
            // Once its effect has ended (the program takes no click before), while its sound plays.
            sleepFor(0.2);
            waitIdle(pid, 0.12, 3);
            cuts.push_back({a, click(bx, by)});
            sleepFor(soundWait);
            waitIdle(pid, 0.4, 10);
            cuts.back().until = now();
        }
        clicks.back().until = cuts.back().a;
        if (g + 1 < games) end(pid);
        else lastPid = pid;
    }

    // Idle on the board: CPU and wake-ups 3 to 13 s after the last click,
    // then on to 48 s, past any clean-up timers and idle threads' ends.
    sleepFor(3.0);
    double cpu0 = 0, cpu1 = 0, cpu2 = 0;
    auto before = threadSwitches(lastPid, &cpu0);
    double t0 = now();
    sleepFor(10.0);
    auto mid = threadSwitches(lastPid, &cpu1);
    double t1 = now();
    std::printf("idle on the board, 3 to 13 s: CPU %.2f %%; wake-ups by thread:", 100 * (cpu1 - cpu0) / (t1 - t0));
    printWakeUps(before, mid);
    sleepFor(35.0);
    auto after = threadSwitches(lastPid, &cpu2);
    std::printf("idle on the board, 13 to 48 s: CPU %.2f %%; wake-ups by thread:", 100 * (cpu2 - cpu1) / (now() - t1));
    printWakeUps(mid, after);
    end(lastPid);

    sleepFor(0.3);
    rec.stop();
    sched_param normal{};
    sched_setscheduler(0, SCHED_OTHER, &normal);
    auto s = rec.samples();
    for (size_t i = 0; i < clicks.size(); ++i)
        clicks[i].limit = rec.indexAt(clicks[i].until > 0 ? clicks[i].until : clicks[i + 1].at);
    std::vector<double> lat;
    int gaps = 0, missing = 0, missingByFile = 0, headless = 0, inexact = 0;
    double worstGap = 0;
    // A set's clicks are matched with what the program sends (its loader's
    // cache); how the files themselves would have matched is shown beside.
    std::vector<std::vector<int16_t>> clips;
    std::vector<std::string> clipNames;
    if (const char* dir = getenv("BENCH_CLIPS")) {
        readClips(dir, clips, clipNames);
        std::printf("matched with the %zu sounds the program's loader shaped (%s)\n", clips.size(), dir);
    }
    const auto& refs = clips.empty() ? wavs : clips;
    const auto& refNames = clips.empty() ? names : clipNames;
    for (auto& c : clicks) {
        const size_t from = rec.indexAt(c.at - 0.002);
        Match m = findSound(s, from, kRate / 3, refs);
        Match byFile = clips.empty() ? m : findSound(s, from, kRate / 3, wavs);
        if (!clips.empty() && (byFile.wav < 0 || byFile.score < 0.9)) ++missingByFile;
        if (m.wav < 0 || m.score < 0.9) {
            ++missing;
            // Late or lost: looked for up to the next click.
            const size_t upTo = std::min(c.limit, s.size());
            Match later = upTo > from ? findSound(s, from, upTo - from, refs) : Match{};
            if (later.wav >= 0 && later.score >= 0.9)
                std::printf("  click: no sound within 333 ms; %s came %.1f ms after the click (match %.3f)\n",
                            refNames[size_t(later.wav)].c_str(), 1000 * (rec.timeOf(later.at) - c.at - loop), later.score);
            else
                std::printf("  click: no sound found up to the next click (best %s, match %.3f)\n",
                            m.wav < 0 ? "none" : refNames[size_t(m.wav)].c_str(), m.score);
            continue;
        }
        double ms = 1000 * (rec.timeOf(m.at) - c.at - loop);
        lat.push_back(ms);
        const auto& ref = refs[size_t(m.wav)];
        Gap g = gapsIn(s, m, ref, c.limit);
        if (g.extraMs > 1.0 || g.longestMs > 0) {
            ++gaps;
            worstGap = std::max({worstGap, g.extraMs, g.longestMs});
        }
        const Exact e = exactness(s, m.at, ref, c.limit);
        if (e.head != 0) ++headless;
        if (e.differ) ++inexact;
        std::printf("  click: %s %.2f ms (match %.3f); as sent: %s, %zu of %zu samples differ", refNames[size_t(m.wav)].c_str(),
                    ms, m.score, e.head ? ("first " + std::to_string(e.head) + " samples missing").c_str() : "whole start",
                    e.differ, e.compared);
        if (!clips.empty())
            std::printf("; by its file: %s", byFile.wav < 0 || byFile.score < 0.9
                                                 ? ("NOT FOUND (best match " + std::to_string(byFile.score).substr(0, 5) + ")").c_str()
                                                 : (names[size_t(byFile.wav)] + " " +
                                                    std::to_string(1000.0 * (double(byFile.at) - double(m.at)) / kRate).substr(0, 6) +
                                                    " ms from the sent start")
                                                       .c_str());
        if (g.extraMs > 1.0 || g.longestMs > 0) std::printf(" GAP: %.1f ms late end, longest silence %.1f ms", g.extraMs, g.longestMs);
        std::printf("\n");
    }
    auto sorted = lat;
    std::sort(sorted.begin(), sorted.end());
    std::printf("click to first sample, program's part: %s, best %.2f ms\n", spread(lat).c_str(),
                sorted.empty() ? NAN : sorted.front());
    std::printf("  the references again: bare client %s; paplay %s\n", spread(bare).c_str(), spread(paplay).c_str());
    std::printf("sounds with gaps: %d of %zu (longest %.1f ms); clicks with no sound found: %d\n", gaps, lat.size(),
                worstGap, missing);
    std::printf("as sent, sample by sample: %d of %zu sounds lack their first samples, %d differ anywhere after\n", headless,
                lat.size(), inexact);
    if (!clips.empty())
        std::printf("matched with the set's files instead of what was sent: %d of %zu clicks not found\n", missingByFile,
                    clicks.size());
#ifdef CLICKBENCH_FLOOD
    if (relay) {
        // Click to the sound's first samples reaching the relay (the server's door).
        const auto arrived = relay->arrived();
        std::vector<double> atDoor[2];
        int lost[2] = {0, 0};
        for (size_t i = 0; i < clicks.size(); ++i) {
            double found = -1;
            for (const auto& a : arrived) {
                if (a.channel == pairlet::pulse::kNone) continue;
                const double t = std::chrono::duration<double>(a.at.time_since_epoch()).count();
                if (t >= clicks[i].at && t < clicks[i].at + 0.5) {
                    found = 1000 * (t - clicks[i].at);
                    break;
                }
            }
            if (found < 0) ++lost[flooded[i]];
            else atDoor[flooded[i]].push_back(found);
        }
        std::printf("click to the sound's first samples at the server, normal server: %s; %d with none\n",
                    spread(atDoor[0]).c_str(), lost[0]);
        std::printf("click to the sound's first samples at the server, flooding server (%s packets/s): %s; %d with none\n",
                    floodRate < 0 ? "max" : std::to_string(int(floodRate)).c_str(), spread(atDoor[1]).c_str(), lost[1]);
        std::printf("news packets put in by the relay: %zu; connections through it: %u\n", relay->floodedPackets(),
                    relay->connections());
    }
#endif

    // The intro's first sound against its window: asked for before the window
    // is shown, it may be heard before or after it is mapped.
    {
        std::vector<double> intro;
        for (double t : introMapped) {
            Match m = findSound(s, rec.indexAt(t - 0.3), kRate, wavs);
            if (m.wav >= 0 && m.score > 0.9) intro.push_back(1000 * (rec.timeOf(m.at) - t - loop));
        }
        if (!intro.empty())
            std::printf("intro window mapped to its first sound: %zu of %zu found, median %.1f ms, latest %.1f ms\n",
                        intro.size(), introMapped.size(), median(intro), *std::max_element(intro.begin(), intro.end()));
    }

    // The cut-off sound still heard: whatever the recording holds beyond the new sound.
    std::vector<double> cutLat, tails;
    for (auto& c : cuts) {
        // While the first sound plays, the onset is not the first nonzero sample: correlate over the window.
        // A set's sounds as sent: the files' own samples differ from them by the loudness change.
        Match m = findSound(s, rec.indexAt(c.b - 0.002), kRate / 5, refs, true);
        if (m.wav < 0 || m.score < 0.5) continue;
        const auto& w = refs[size_t(m.wav)];
        // Two buttons of one pair: the cut-off sound is the same file, so what is left cannot be told apart.
        Match first = findSound(s, rec.indexAt(c.a - 0.002), kRate / 3, refs);
        if (first.wav == m.wav) {
            std::printf("  click while a sound plays: %s twice (a pair), not measured\n", refNames[size_t(m.wav)].c_str());
            continue;
        }
        const size_t limit = std::min(rec.indexAt(c.until), s.size());
        size_t last = 0;
        for (size_t k = 0; k < w.size() && m.at + k < limit; ++k)
            if (std::abs(int(s[m.at + k]) - int(w[k])) > 2) last = k;
        cutLat.push_back(1000 * (rec.timeOf(m.at) - c.b - loop));
        tails.push_back(1000.0 * double(last) / kRate);
        std::printf("  click while a sound plays: %s %.2f ms; the cut-off sound went on %.1f ms (match %.3f)\n",
                    refNames[size_t(m.wav)].c_str(), cutLat.back(), tails.back(), m.score);
    }
    if (!cutLat.empty()) {
        std::printf("click while a sound plays: %zu clicks, median %.2f ms, worst %.2f ms; the cut-off sound went on "
                    "median %.1f ms, at most %.1f ms\n",
                    cutLat.size(), median(cutLat), *std::max_element(cutLat.begin(), cutLat.end()), median(tails),
                    *std::max_element(tails.begin(), tails.end()));
    }
    return missing ? 1 : 0;
}

// Which of a set's decoding libraries the program has mapped (/proc/PID/maps):
// they are loaded only when a file is not in the cache.
std::string setLibrariesMapped(pid_t pid) {
    const std::string maps = readFile("/proc/" + std::to_string(pid) + "/maps");
    std::string out;
    for (const char* lib : {"libsndfile.so", "libsamplerate.so", "libebur128.so"})
        if (maps.find(lib) != std::string::npos) out += std::string(out.empty() ? "" : ", ") + lib;
    return out.empty() ? "none of libsndfile, libsamplerate, libebur128" : out;
}

// Whether the program's window answers while a set loads, from outside: the
// File menu opened with a press on its title (XTest) and closed with Escape,
// over and over; each answer is the time from the press to the menu's popup
// mapped on the X server, which the main thread's event loop does. (Qt 6.4
// under Xvfb answers no _NET_WM_PING without a window manager.)
struct MenuProbe {
    Window board;
    int x, y;  // the File menu's title, on the screen
    KeyCode escape = XKeysymToKeycode(dpy, XK_Escape);
    std::vector<std::pair<double, double>> answers;  // pressed at, ms to the popup
    // Waits for an override-redirect window to be mapped (true) or unmapped; gives up after `timeout` s.
    bool waitPopup(bool mapped, double timeout, const std::function<void()>& meanwhile) {
        const double end = now() + timeout;
        while (now() < end) {
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (mapped && e.type == MapNotify && e.xmap.override_redirect) return true;
                if (!mapped && e.type == UnmapNotify) return true;
            }
            meanwhile();
            sleepFor(0.0002);
        }
        return false;
    }
    // One opening: false when the menu did not open within 10 s.
    bool probe(const std::function<void()>& meanwhile) {
        XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XSync(dpy, False);
        const double t0 = now();
        const bool opened = waitPopup(true, 10, meanwhile);
        if (opened) answers.push_back({t0, 1000 * (now() - t0)});
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XTestFakeKeyEvent(dpy, escape, True, CurrentTime);
        XTestFakeKeyEvent(dpy, escape, False, CurrentTime);
        XSync(dpy, False);
        waitPopup(false, 2, meanwhile);
        // The menu bar may keep the keyboard after Escape: once more puts it back.
        XTestFakeKeyEvent(dpy, escape, True, CurrentTime);
        XTestFakeKeyEvent(dpy, escape, False, CurrentTime);
        XSync(dpy, False);
        return opened;
    }
};

// How many of the set's files the program holds open.
int openSetFiles(pid_t pid, const std::string& setDir) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/fd/";
    int n = 0;
    for (int fd = 0; fd < 64; ++fd) {
        char target[4096];
        const ssize_t len = readlink((dir + std::to_string(fd)).c_str(), target, sizeof target - 1);
        if (len > 0 && std::string(target, size_t(len)).compare(0, setDir.size(), setDir) == 0) ++n;
    }
    return n;
}

int loadBench(const std::string& program, const std::string& setDir, int runs) {
    for (int r = 0; r < runs; ++r) {
        const double start = now();
        pid_t pid = spawn(program);
        Window intro = waitMapped(10);
        if (!intro) { std::fprintf(stderr, "no intro window\n"); return 1; }
        sleepFor(1.0);
        int x, y;
        windowOrigin(intro, x, y);
        click(x + 24 + 144, y + 85 + 16);  // CONTINUE: the set starts loading with the board
        double boardAt = 0;
        Window board = waitMapped(5, &boardAt);
        if (!board) { std::fprintf(stderr, "no board window\n"); return 1; }
        int bx, by;
        windowOrigin(board, bx, by);
        MenuProbe p{board, bx + 18, by + 10};
        double firstOpen = 0, lastOpen = 0;
        auto watch = [&] {
            if (openSetFiles(pid, setDir) > 0) {
                if (!firstOpen) firstOpen = now();
                lastOpen = now();
            }
        };
        // The menu opened every 20 ms or so; the load is over once no set file has been open for 1.5 s.
        int unanswered = 0;
        while (now() - boardAt < 120) {
            watch();
            if (!p.probe(watch)) ++unanswered;
            sleepFor(0.02);
            watch();
            if (lastOpen && now() - lastOpen > 1.5) break;
            if (!lastOpen && now() - boardAt > 10) break;  // nothing read at all
        }
        const double loadEnd = lastOpen;
        // The same for 2 s more with nothing loading, for comparison.
        const double quietFrom = now();
        while (now() - quietFrom < 2) {
            if (!p.probe([] {})) ++unanswered;
            sleepFor(0.02);
        }
        std::vector<double> during, quiet;
        for (auto [at, ms] : p.answers) (at <= loadEnd ? during : quiet).push_back(ms);
        const std::string libs = setLibrariesMapped(pid);
        end(pid);
        if (!firstOpen) {
            std::printf("start %d: the program read none of the set's files\n", r + 1);
            continue;
        }
        std::printf("start %d (%s): board mapped %.0f ms after the start; set files read from %.0f to %.0f ms after the "
                    "board: load %.0f ms\n",
                    r + 1, r == 0 ? "first load, empty cache" : "cached", 1000 * (boardAt - start),
                    1000 * (firstOpen - boardAt), 1000 * (loadEnd - boardAt), 1000 * (loadEnd - firstOpen));
        std::printf("  the File menu opened, press to popup mapped, while loading: %s; after, idle: %s; never opened: %d\n",
                    spread(during).c_str(), spread(quiet).c_str(), unanswered);
        std::printf("  mapped once loaded: %s\n", libs.c_str());
        sleepFor(0.5);
    }
    return 0;
}

int startupBench(const std::string& program, const std::string& bare, int runs) {
    std::vector<double> t[2], mem[2], later[2];
    const std::string progs[2] = {bare, program};
    for (int r = 0; r < runs; ++r)
        for (int k = 0; k < 2; ++k) {
            double start = now(), mapped = 0;
            pid_t pid = spawn(progs[k]);
            Window w = waitMapped(10, &mapped);
            std::string st = readFile("/proc/" + std::to_string(pid) + "/status");
            sleepFor(2.0);
            std::string st2 = readFile("/proc/" + std::to_string(pid) + "/status");
            if (k == 1 && r == 0) std::printf("program's set libraries mapped 2 s after its window: %s\n", setLibrariesMapped(pid).c_str());
            end(pid);
            if (!w) { std::fprintf(stderr, "no window from %s\n", progs[k].c_str()); return 1; }
            t[k].push_back(1000 * (mapped - start));
            mem[k].push_back(statusField(st, "VmHWM:") / 1024.0);
            later[k].push_back(statusField(st2, "VmHWM:") / 1024.0);
            sleepFor(0.3);
        }
    const double tb = median(t[0]), tp = median(t[1]), mb = median(mem[0]), mp = median(mem[1]);
    std::printf("start to window mapped, median of %d: bare %.1f ms, program %.1f ms, ratio %.2fx\n", runs, tb, tp, tp / tb);
    std::printf("peak memory then, median of %d: bare %.1f MiB, program %.1f MiB, ratio %.2fx\n", runs, mb, mp, mp / mb);
    const double lb = median(later[0]), lp = median(later[1]);
    std::printf("peak memory 2 s later, median of %d: bare %.1f MiB, program %.1f MiB, ratio %.2fx\n", runs, lb, lp, lp / lb);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: clickbench sound PROGRAM DATA_DIR GAMES | startup PROGRAM BARE RUNS | bare DATA_DIR RUNS\n");
        return 2;
    }
    if (std::string(argv[1]) == "bare") return bareClient(argv[2], std::atoi(argv[3]));
    if (argc < 5) return 2;
    // Everything the bench does itself (recording, clicking, the loop-back)
    // runs at real-time priority where it may, so its timestamps hold beside
    // the load; what it starts runs as it would for a player.
#ifdef CLICKBENCH_FLOOD
    // The relay's thread is made before the bench turns real-time: it runs as the server would.
    if (std::string(argv[1]) == "flood") {
        const char* server = getenv("PULSE_SERVER");
        const char* at = getenv("BENCH_RELAY");
        if (!server || std::strncmp(server, "unix:", 5) || !at) {
            std::fprintf(stderr, "flood: PULSE_SERVER=unix:... and BENCH_RELAY=PATH needed\n");
            return 2;
        }
        if (const char* r = getenv("BENCH_FLOOD_RATE"))
            floodRate = std::string(r) == "max" ? pairlet::test::PulseRelay::kAsFastAsItGoes : std::atof(r);
        relay = new pairlet::test::PulseRelay(at, server + 5);
        if (!relay->ok()) { std::fprintf(stderr, "flood: no relay at %s\n", at); return 1; }
        chmod(at, 0777);  // the program runs as the bench's user
        programServer = std::string("unix:") + at;
        std::printf("the program reaches the server through a relay at %s\n", at);
    }
#endif
    sched_param rt{};
    rt.sched_priority = 20;
    if (sched_setscheduler(0, SCHED_FIFO, &rt) != 0)
        std::fprintf(stderr, "the bench runs without real-time priority: timestamps under load are rough\n");
    dpy = XOpenDisplay(nullptr);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (!dpy) { std::fprintf(stderr, "no X display\n"); return 1; }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    const std::string mode = argv[1];
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
    if (mode == "sound") return soundBench(self, argv[2], argv[3], std::atoi(argv[4]));
#ifdef CLICKBENCH_FLOOD
    if (mode == "flood") {
        if (!relay) { std::fprintf(stderr, "no relay\n"); return 1; }
        return soundBench(self, argv[2], argv[3], std::atoi(argv[4]));
    }
#endif
    if (mode == "startup") return startupBench(argv[2], argv[3], std::atoi(argv[4]));
    if (mode == "load") return loadBench(argv[2], argv[3], std::atoi(argv[4]));
    return 2;
}
