// Loading a set of long MP3 files beside a Qt event loop: how late a 10 ms
// timer on the main thread gets while the loader works (the window keeps
// answering), the first load's time and the cached second load's time.
//
// Usage: sets_bench [files [seconds]]   (default 24 files of 180 s)
// Makes its files with ffmpeg in a temporary folder.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "sound/SetSounds.h"

using pairlet::SetClip;
using pairlet::SetSoundLoader;

namespace {

// Finds the kernel's high-water mark of resident memory, which stol reads up to the unit that
// follows the number. Returns -1 when the line is absent.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Different music-like sounds: a chord over noise, stereo 44.1 kHz, 128 kb/s.
bool makeFiles(const QString& dir, int count, int seconds, std::vector<std::string>& paths) {
    std::vector<QProcess*> running;
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const QString out = dir + QString("/%1.mp3").arg(i, 2, 10, QChar('0'));
        const double f = 110.0 * (1 + i % 12) * (i < 12 ? 1.0 : 1.5);
        const QString source = QString("sine=frequency=%1:duration=%2:sample_rate=44100").arg(f).arg(seconds);
        const QString noise = QString("anoisesrc=color=pink:amplitude=0.05:duration=%1:sample_rate=44100").arg(seconds);
        auto* p = new QProcess;
        p->start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-f", "lavfi", "-i",
                            noise, "-filter_complex", "amix=inputs=2,volume=0.5", "-ac", "2", "-c:a", "libmp3lame",
                            "-b:a", "128k", out});
        running.push_back(p);
        paths.push_back(out.toStdString());
        // At most three encoders run at once, and the last file flushes a partial batch: 7 files
        // run as 3, 3 and 1.
        if (running.size() == 3 || i == count - 1) {
            for (QProcess* r : running) {
                // The wait stands before ok in the condition, so after a failure the remaining
                // processes are still waited for before they are deleted. With -1 there is no time
                // limit; an ffmpeg that cannot start makes the wait return false.
                ok = r->waitForFinished(-1) && r->exitCode() == 0 && ok;
                delete r;
            }
            running.clear();
        }
    }
    return ok;
}

// Ticks and readings both happen on the main thread, so nothing here is locked.
struct Lateness {
    QElapsedTimer clock;
    qint64 last = 0;
    double worst = 0;
    std::vector<double> all;
    void tick() {
        const qint64 now = clock.nsecsElapsed();
        // The first tick after a reset has no predecessor and only sets the starting point.
        if (last) {
            // Ticks 12.5 ms apart count as 2.5 ms late. A tick that comes early gives a negative
            // value, which enters the median but never lowers worst below 0.
            const double late = double(now - last) / 1e6 - 10.0;
            worst = std::max(worst, late);
            all.push_back(late);
        }
        last = now;
    }
    // Leaves the clock running. Clearing last keeps the time between two measured phases from
    // counting as a late tick.
    void reset() {
        last = 0;
        worst = 0;
        all.clear();
    }
    // Sorts the samples in place, so their time order is lost. For an even count it takes the
    // upper middle one: index 2 of 4.
    double median() {
        if (all.empty()) return 0;
        std::sort(all.begin(), all.end());
        return all[all.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 24;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 180;
    QTemporaryDir dir;
    std::vector<std::string> paths;
    std::printf("making %d MP3 files of %d s...\n", count, seconds);
    if (!makeFiles(dir.path(), count, seconds, paths)) {
        std::fprintf(stderr, "ffmpeg failed\n");
        return 1;
    }
    // Lies inside the temporary folder, so it starts out empty and is removed with it.
    const std::string cache = (dir.path() + "/cache/").toStdString();

    Lateness lateness;
    lateness.clock.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] { lateness.tick(); });
    timer.start(10);

    int exitCode = 0;
    // Each run builds a new loader, so only the cache folder carries over from one run to the
    // next.
    auto runLoad = [&](const char* what) {
        SetSoundLoader loader(cache);
        QElapsedTimer took;
        lateness.reset();
        took.start();
        std::vector<SetClip> clips;
        loader.load(paths, nullptr, [&](std::vector<SetClip> done) {
            // Queued, so the clips are handed over and the loop is ended on the main thread from
            // inside exec(). An exit() called before exec() had started would be lost and the loop
            // would not end.
            QMetaObject::invokeMethod(
                &app, [&, done = std::move(done)]() mutable {
                    clips = std::move(done);
                    app.exit(0);
                },
                Qt::QueuedConnection);
        });
        app.exec();
        const double ms = double(took.nsecsElapsed()) / 1e6;
        int good = 0;
        for (const SetClip& c : clips) {
            if (c.error.empty()) ++good;
            else std::fprintf(stderr, "  %s: %s\n", c.file.c_str(), c.error.c_str());
        }
        // Clips missing from the result count as failures too, as good then stays below count.
        if (good != count) exitCode = 1;
        std::printf("%-12s %8.0f ms  (%d of %d good, %d decoded)  10 ms timer: worst %.2f ms late, median %.2f ms\n",
                    what, ms, good, count, loader.decoded(), lateness.worst, lateness.median());
    };
    // Idle first: what the timer alone gets on this machine.
    QTimer::singleShot(2000, &app, [&] { app.exit(0); });
    app.exec();
    std::printf("%-12s %8s     10 ms timer: worst %.2f ms late, median %.2f ms\n", "idle 2 s", "", lateness.worst,
                lateness.median());
    // Must come first: it fills the cache that the second call measures.
    runLoad("first load");
    runLoad("cached load");
    std::printf("peak resident: %ld KiB\n", peakKiB());
    return exitCode;
}
