// PulseOutput against a server that says far too much: a relay in front of
// the private server floods the client with news, or sends a frame header
// of a huge length. The carrier takes a bounded share each time it holds
// the lock the callers need, drops such a server and looks for it again
// with its usual calm, and every sound asked for meanwhile is either sent or
// refused at once.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/PulseOutput.h"
#include "sound/PulseProtocol.h"
#include "support/PrivatePulse.h"
#include "support/Samples.h"
#include "support/PulseRelay.h"

namespace pairlet {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 22050;

bool eventually(const std::function<bool()>& check, std::chrono::milliseconds within) {
    return test::Eventually(check, within, 5ms);
}

std::shared_ptr<const std::vector<std::int16_t>> blip(double seconds) { return test::Sawtooth(seconds, 50); }

// What the client logged under pairlet.sound.pulse.
class PulseLog {
public:
    PulseLog() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            lines_.clear();
        }
        QLoggingCategory::setFilterRules("pairlet.sound.pulse.warning=true\npairlet.sound.pulse.info=true");
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (context.category && std::string(context.category) == "pairlet.sound.pulse") {
                std::lock_guard<std::mutex> hold(lock_);
                lines_.push_back(message.toStdString());
            }
        });
    }
    ~PulseLog() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules("");
    }
    bool has(const char* text) const {
        std::lock_guard<std::mutex> hold(lock_);
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    QtMessageHandler previous_;
    static inline std::mutex lock_;
    static inline std::vector<std::string> lines_;
};

class PulseFlood : public test::PrivatePulseTest {
protected:
    static void SetUpTestSuite() { up_ = setUpServer(); }
    void SetUp() override {
        test::PrivatePulseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        relay_ = std::make_unique<test::PulseRelay>(dir_.filePath("relay.sock").toStdString(), socket().toStdString());
        ASSERT_TRUE(relay_->ok());
        setenv("PULSE_SERVER", ("unix:" + dir_.filePath("relay.sock").toStdString()).c_str(), 1);
    }
    void TearDown() override { relay_.reset(); }

    // Drains the client sent: one a sound.
    std::size_t soundsSent() const {
        std::size_t n = 0;
        for (const auto& a : relay_->arrived())
            if (a.channel == pulse::kNone && a.command == pulse::kDrainPlaybackStream) ++n;
        return n;
    }
    static void expectBounded(const PulseOutput::Load& load) {
        EXPECT_LE(load.mostAppliedInAHold, PulseOutput::kApplyPerHold) << "packets applied under one hold of the lock";
        EXPECT_LE(load.mostReadInAWake, PulseOutput::kReadPerWake) << "bytes read in one wake";
        std::printf("carrier: %zu wakes, %zu packets read, at most %zu bytes a wake and %zu packets a hold, "
                    "%zu servers dropped\n",
                    load.wakes, load.packets, load.mostReadInAWake, load.mostAppliedInAHold, load.dropped);
    }

    QTemporaryDir dir_;
    std::unique_ptr<test::PulseRelay> relay_;
};

// News at a rate no real server sends, but under the limit: the connection
// holds and every sound goes out, while the carrier applies at most a few
// packets each time it holds the lock.
TEST_F(PulseFlood, NewsBelowTheLimitKeepTheConnectionAndEverySoundGoesOut) {
    PulseOutput out;
    ASSERT_EQ(out.connect(1000ms), PulseOutput::Reached::Ready);
    out.prepare(kRate);
    relay_->flood(double(PulseOutput::kFloodPackets) * 3 / 4);
    constexpr int kSounds = 12;
    for (int i = 0; i < kSounds; ++i) {
        EXPECT_TRUE(out.play(blip(0.05), kRate)) << "sound " << i;
        std::this_thread::sleep_for(60ms);
    }
    EXPECT_TRUE(eventually([&] { return soundsSent() == kSounds; }, 2s)) << soundsSent() << " of " << kSounds;
    EXPECT_TRUE(out.connected());
    EXPECT_EQ(relay_->connections(), 1u);
    const PulseOutput::Load load = out.load();
    EXPECT_EQ(load.dropped, 0u);
    EXPECT_GT(relay_->floodedPackets(), 500u) << "news packets put in";
    expectBounded(load);
}

// A flood as fast as the socket goes: dropped, with the reason logged, and
// looked for again a second later, as a server that does not answer is;
// once it stops the client is back and the next sound goes out.
TEST_F(PulseFlood, AFloodIsDroppedAndTheServerLookedForAgainCalmly) {
    PulseLog log;
    PulseOutput out;
    ASSERT_EQ(out.connect(1000ms), PulseOutput::Reached::Ready);
    out.prepare(kRate);
    relay_->flood(test::PulseRelay::kAsFastAsItGoes);
    ASSERT_TRUE(eventually([&] { return out.load().dropped >= 1; }, 2s)) << "the flooding server is kept";
    const unsigned at = relay_->connections();
    // Asked for meanwhile: each either sent or refused at once; none waits on the carrier.
    for (int i = 0; i < 50; ++i) {
        out.play(blip(0.02), kRate);
        std::this_thread::sleep_for(50ms);
    }
    const unsigned again = relay_->connections() - at;
    EXPECT_GE(again, 1u) << "not looked for again";
    EXPECT_LE(again, 3u) << "looked for too busily";
    EXPECT_GE(out.load().dropped, again) << "each time it floods, dropped again";
    EXPECT_TRUE(log.has("the server floods the connection"));
    expectBounded(out.load());

    relay_->flood(0);
    ASSERT_TRUE(eventually([&] { return out.connected(); }, 3s)) << "not back once the flood ended";
    std::this_thread::sleep_for(100ms);
    const std::size_t before = soundsSent();
    EXPECT_TRUE(out.play(blip(0.05), kRate));
    EXPECT_TRUE(eventually([&] { return soundsSent() == before + 1; }, 2s));
}

// A frame far longer than any answer is refused on its header: the client
// neither waits for its body nor holds it.
TEST_F(PulseFlood, AFrameFarBeyondAnyAnswerIsDroppedOnItsHeader) {
    for (const std::uint32_t length : {pulse::kControlFrameMax + 1, pulse::kFrameLimit}) {
        SCOPED_TRACE(length);
        PulseLog log;
        PulseOutput out;
        ASSERT_EQ(out.connect(1000ms), PulseOutput::Reached::Ready);
        relay_->sendHeader(length, 1000);
        EXPECT_TRUE(eventually([&] { return out.load().dropped == 1; }, 1s));
        EXPECT_TRUE(eventually([&] { return relay_->clientGone(); }, 1s)) << "the connection is kept";
        EXPECT_TRUE(log.has("far beyond any answer"));
        EXPECT_TRUE(eventually([&] { return out.connected(); }, 2s)) << "not looked for again";
    }
}

}  // namespace
}  // namespace pairlet
