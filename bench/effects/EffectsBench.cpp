// What drawing costs next to the pauses that pace an effect.
//
//   BM_FrameDrawing: one effect of each kind with pauses that return at once;
//     reports the drawing time per frame.
//   BM_EffectWallTime: every effect under the real sleeping pauser; reports the
//     pause sum, the time spent drawing (wall time outside the pauses) and the
//     time the sleeps overran, each as a share of the pause sum.
//   The same two on a real board button widget of each board, whose every
//   copy is repainted at once, as on screen. Run it under Xvfb with
//   QT_QPA_PLATFORM=xcb to include the trip to the X server (offscreen by
//   default). Effects keep to one timeline (see Pause.h), so drawing_pct
//   and oversleep_pct cancel out but for the last frame; total_pct is what
//   the player sees.
#include "effects/Effects.h"
#include "core/Pause.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace pairlet;
using Clock = std::chrono::steady_clock;

// A button face in memory, 80 x 80 as on the 12-button board.
class MemoryButtons : public ButtonSurfaces {
public:
    static constexpr int kOffset = 24;
    std::unique_ptr<DrawSurface> acquire(int) override { return std::make_unique<Surface>(face_); }

private:
    class Surface : public DrawSurface {
    public:
        explicit Surface(Bitmap& face) : face_(face) {}
        void copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) override {
            face_.copyFrom(src, sx, sy, w, h, dx, dy);
        }

    private:
        Bitmap& face_;
    };
    Bitmap face_{80, 80, 0xffc0c0c0u};
};

// One real board button, shown: 80 x 80 on the 12-button board, 40 x 40 on
// the 48-button board.
template <int Side>
class WidgetButtons : public ButtonSurfaces {
public:
    static constexpr int kOffset = Side == 80 ? 24 : 4;
    WidgetButtons() {
        button_.resize(Side, Side);
        button_.show();
        // Until the window is exposed a repaint draws nothing, and frames look free.
        QElapsedTimer waited;
        waited.start();
        while (!(button_.windowHandle() && button_.windowHandle()->isExposed()) && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<DrawSurface> acquire(int) override { return button_.acquireSurface(); }

private:
    SSCommand button_;
};

// Counts the frames and adds up the pauses; waits not at all.
class CountingPauser : public Pauser {
public:
    void pause(float seconds) override {
        ++frames;
        sum += seconds;
    }
    long frames = 0;
    double sum = 0;
};

// Sleeps like the program does and measures the time spent inside the pauses.
class TimedSleepPauser : public Pauser {
public:
    void pause(float seconds) override {
        const auto start = Clock::now();
        sleeper_.pause(seconds);
        inside += std::chrono::duration<double>(Clock::now() - start).count();
        sum += seconds;
    }
    // PAIRLET_BENCH_RELATIVE_PAUSES=1 shows the old pacing: every pause from its own call.
    void beginTimeline() override {
        if (qEnvironmentVariableIsEmpty("PAIRLET_BENCH_RELATIVE_PAUSES")) sleeper_.beginTimeline();
    }
    void endTimeline() override { sleeper_.endTimeline(); }
    double inside = 0;
    double sum = 0;

private:
    SleepPauser sleeper_;
};

EffectSurfaces makeSurfaces() {
    EffectSurfaces s;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            s.blkNotes.setPixel(x, y, 0xff000000u | (y << 8) | x);
            s.redNotes.setPixel(x, y, 0xffff0000u | (y << 8) | x);
        }
    return s;
}

void play(EffectPlayer& player, EffectSurfaces& s, bool reveal, int effect) {
    if (reveal)
        player.playRevealEffect(0, effect, s.redNotes);
    else
        player.playCoverEffect(0, effect);
}

template <class Buttons>
void BM_FrameDrawing(benchmark::State& state) {
    const bool reveal = state.range(0) == 0;
    const int effect = static_cast<int>(state.range(1));
    EffectSurfaces surfaces = makeSurfaces();
    Buttons buttons;
    CountingPauser pauser;
    EffectPlayer player(surfaces, buttons, pauser);
    player.setIconOffset(Buttons::kOffset);
    for (auto _ : state) play(player, surfaces, reveal, effect);
    // Pauses between phases count as frames that draw nothing.
    state.counters["frames"] = static_cast<double>(pauser.frames) / state.iterations();
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(pauser.frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The first effect of each kind, reveal (0) and cover (1).
BENCHMARK_TEMPLATE(BM_FrameDrawing, MemoryButtons)
    ->ArgNames({"cover", "effect"})
    ->ArgsProduct({{0, 1}, {0, 4, 8, 12, 16, 18, 22, 24, 28}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrameDrawing, WidgetButtons<80>)
    ->ArgNames({"cover", "effect"})
    ->ArgsProduct({{0, 1}, {0, 4, 8, 12, 16, 18, 22, 24, 28}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrameDrawing, WidgetButtons<40>)
    ->ArgNames({"cover", "effect"})
    ->ArgsProduct({{0, 1}, {0, 4, 8, 12, 16, 18, 22, 24, 28}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

template <class Buttons>
void BM_EffectWallTime(benchmark::State& state) {
    const bool reveal = state.range(0) == 0;
    const int effect = static_cast<int>(state.range(1));
    EffectSurfaces surfaces = makeSurfaces();
    Buttons buttons;
    TimedSleepPauser pauser;
    EffectPlayer player(surfaces, buttons, pauser);
    player.setIconOffset(Buttons::kOffset);
    double wall = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        play(player, surfaces, reveal, effect);
        wall += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pause_sum_s"] = pauser.sum / n;
    state.counters["drawing_pct"] = 100 * (wall - pauser.inside) / pauser.sum;
    state.counters["oversleep_pct"] = 100 * (pauser.inside - pauser.sum) / pauser.sum;
    state.counters["total_pct"] = 100 * (wall - pauser.sum) / pauser.sum;
}
BENCHMARK_TEMPLATE(BM_EffectWallTime, MemoryButtons)
    ->ArgNames({"cover", "effect"})
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, 28, 1)})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EffectWallTime, WidgetButtons<80>)
    ->ArgNames({"cover", "effect"})
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, 28, 1)})
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EffectWallTime, WidgetButtons<40>)
    ->ArgNames({"cover", "effect"})
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, 28, 1)})
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
