// A sound server that takes the connection and never answers, as a stopped
// or hung one does: the sound falls back as with no server, and no sound
// holds the game longer than its length and a small margin.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "sound/ServerOutput.h"
#include "sound/SoundFixture.h"

namespace pairlet {
namespace {

class HungServer : public ::testing::Test {
protected:
    // One per process: each case runs in a process of its own, as the sound does.
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        const std::string socketPath = dir_->filePath("pulse.sock").toStdString();
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
        socketPath.copy(addr.sun_path, socketPath.size());
        ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        // Connections wait in the queue, taken and never answered.
        ASSERT_EQ(::listen(listener_, 64), 0);
        setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
        unsetenv("SDL_AUDIODRIVER");
        writeWav(dir_->filePath("half.wav"), 22050, 1, 22050 / 2);
        writeWav(dir_->filePath("long.wav"), 22050, 1, 22050 * 5);
    }
    static void TearDownTestSuite() {
        ::close(listener_);
        delete dir_;
    }
    static std::string path(const char* name) { return dir_->filePath(name).toStdString(); }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline int listener_ = -1;
};

// The first sound waits out the connection's second at most; every one after
// plays its length, as with no server.
TEST_F(HungServer, SynchronousSoundsTakeTheirLength) {
    OutputSoundPlayer player(programSound());
    const double first = secondsToPlay(player, path("half.wav"));
    EXPECT_GT(first, 0.45);
    EXPECT_LT(first, 0.5 + ServerOutput::kConnectWait.count() / 1000.0 + 0.4);
    std::printf("a 0.5 s sound took %.3f s", first);
    for (int i = 0; i < 3; ++i) {
        const double took = secondsToPlay(player, path("half.wav"));
        std::printf(", %.3f s", took);
        EXPECT_GT(took, 0.45) << i;
        EXPECT_LT(took, 0.5 + 0.25) << i;
    }
    std::printf("\n");
}

// Asked for before the connection is given up, a sound and the intro's
// player still keep their time; nothing waits on the server.
TEST_F(HungServer, TheIntroPlayerHearsEachEndInTime) {
    OutputWavePlayer intro(programSound());
    int ends = 0;
    intro.setOnFinished([&] { ++ends; });
    const auto start = std::chrono::steady_clock::now();
    intro.open(path("half.wav"));
    intro.play();
    while (ends == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(ends, 1);
    EXPECT_LT(took, 0.5 + ServerOutput::kConnectWait.count() / 1000.0 + 0.4);
}

// An ending from outside stops the wait for a synchronous sound at once.
TEST_F(HungServer, AnEndingAskedForStopsTheWait) {
    OutputSoundPlayer warmUp(programSound());
    secondsToPlay(warmUp, path("half.wav"));
    std::atomic<bool> asked{false};
    OutputSoundPlayer player(programSound(), &asked);
    std::thread signal([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        asked = true;
    });
    const double took = secondsToPlay(player, path("long.wav"));
    signal.join();
    EXPECT_GT(took, 0.15);
    EXPECT_LT(took, 0.5);
}

}  // namespace
}  // namespace pairlet
