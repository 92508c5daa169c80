// SDL alone, on its silent driver (SDL_AUDIODRIVER=dummy): nothing loaded
// before it is set up, and each sound's device closed once it has played.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <dirent.h>

#include "sound/PulseOutput.h"
#include "sound/SdlOutput.h"
#include "sound/ServerOutput.h"
#include "sound/WavCache.h"

namespace pairlet {
namespace {

using Clock = std::chrono::steady_clock;

bool sdlLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libSDL2") != std::string::npos) return true;
    return false;
}

int threads() {
    int n = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* e = readdir(dir)) n += e->d_name[0] != '.';
        closedir(dir);
    }
    return n;
}

const char* latency() { return std::getenv("PULSE_LATENCY_MSEC"); }

// Made at start-up, it loads and starts nothing; a sound server SDL would
// reach itself is told to hold more ahead, unless the program plays to the
// server itself or the user chose.
TEST(SdlOutput, MadeAtTheStartItLoadsNothingAndSetsTheServersLatency) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int before = threads();
    unsetenv("PULSE_LATENCY_MSEC");
    {
        PulseOutput pulse;
        ServerOutput server(pulse);
        SdlOutput sdl(&server);
        EXPECT_EQ(latency(), nullptr);
    }
    {
        SdlOutput sdl(nullptr);
        ASSERT_NE(latency(), nullptr);
        EXPECT_EQ(std::string(latency()), std::to_string(SdlOutput::kServerAheadMs));
    }
    setenv("PULSE_LATENCY_MSEC", "7", 1);
    SdlOutput sdl(nullptr);
    EXPECT_EQ(std::string(latency()), "7");
    EXPECT_EQ(threads(), before);
    EXPECT_FALSE(sdlLoaded());
    EXPECT_FALSE(sdl.ready());
    sdl.setUp();
    EXPECT_TRUE(sdl.ready());
    EXPECT_TRUE(sdlLoaded());
}

// Each sound gets a device of its own, closed once it has played out, so
// nothing is left open to wake; stopped, it is closed a little later too.
TEST(SdlOutput, EachSoundsDeviceIsClosedOnceItHasPlayedOut) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlOutput sdl(nullptr);
    sdl.setUp();
    ASSERT_TRUE(sdl.ready());
    auto samples = std::make_shared<const SoundOutput::Samples>(kPlayRate / 5, std::int16_t(1000));
    // Calls tidy as the worker does, until nothing is left to close; seconds.
    auto closed = [&] {
        const auto start = Clock::now();
        while (std::optional<Clock::time_point> next = sdl.tidy(Clock::now())) {
            if (Clock::now() - start > std::chrono::seconds(3)) break;
            std::this_thread::sleep_until(*next);
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(sdl.play(samples));
        EXPECT_TRUE(sdl.holds());
    }
    const double took = closed();
    EXPECT_FALSE(sdl.holds());
    EXPECT_GT(took, 0.2);
    EXPECT_LT(took, 1.0);

    ASSERT_TRUE(sdl.play(samples));
    sdl.stop();
    EXPECT_LT(closed(), 0.3);
    EXPECT_FALSE(sdl.holds());

    ASSERT_TRUE(sdl.play(samples));
    sdl.close();
    EXPECT_FALSE(sdl.holds());
    EXPECT_TRUE(sdl.finish(Clock::now() + std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace pairlet
