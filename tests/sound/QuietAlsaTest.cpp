// SDL as the fallback while the program's own sound server is away, with
// ALSA's default device leading to that same server (PulseAudio's ALSA
// plugin): SDL's ALSA driver wrote to it, and once the server went away
// printed "ALSA write failed (unrecoverable)" for every device. SDL keeps
// off ALSA there, and nothing reaches the terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

#include "sound/PulseOutput.h"
#include "sound/SdlOutput.h"
#include "sound/ServerOutput.h"
#include "sound/WavCache.h"
#include "support/PrivatePulse.h"

namespace pairlet {
namespace {

using namespace std::chrono_literals;

// What the process writes to stderr while it lives, SDL's threads included.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() {
        if (saved_ >= 0) take();
        std::fclose(file_);
    }
    std::string take() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
        std::string text;
        std::rewind(file_);
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file_)) text.append(buffer, n);
        return text;
    }

private:
    std::FILE* file_;
    int saved_ = -1;
};

class QuietAlsa : public test::PrivatePulseTest {
protected:
    static void SetUpTestSuite() {
        if (!setUpServer()) return;
        unsetenv("SDL_AUDIODRIVER");
        up_ = true;
    }
};

TEST_F(QuietAlsa, AServerGoneMidSoundLeavesNothingOnTheTerminal) {
    void* plugin = dlopen("/usr/lib/x86_64-linux-gnu/alsa-lib/libasound_module_pcm_pulse.so", RTLD_LAZY | RTLD_LOCAL);
    if (!plugin) GTEST_SKIP() << "libasound2-plugins is not installed: ALSA's default device cannot lead to the server";
    dlclose(plugin);
    // The program's own way to the server, not connected: as once the server
    // has gone away and before it is back.
    PulseOutput pulse;
    ServerOutput server(pulse);
    SdlOutput sdl(&server);
    StderrCapture err;
    sdl.setUp();
    ASSERT_TRUE(sdl.ready());
    const auto tone = std::make_shared<const SoundOutput::Samples>(std::size_t(kPlayRate) * 3, std::int16_t(1000));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(sdl.play(tone)) << i;
        std::this_thread::sleep_for(100ms);
    }
    killServer();  // mid-sound
    std::this_thread::sleep_for(1s);
    sdl.close();
    EXPECT_TRUE(sdl.finish(std::chrono::steady_clock::now() + 2s));
    const std::string printed = err.take();
    EXPECT_EQ(printed, "");
}

}  // namespace
}  // namespace pairlet
