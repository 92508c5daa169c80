// The board's sounds as a real sound server plays them to a stereo sink,
// recorded from its monitor: each column from its place, as loud as the same
// sound with the places off.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "sound/PulseOutput.h"
#include "sound/ServerOutput.h"
#include "sound/SoundFixture.h"
#include "sound/SoundQueue.h"
#include "sound/WavCache.h"
#include "support/PrivatePulse.h"

namespace pairlet {
namespace {

using namespace std::chrono_literals;

class StereoServer : public test::PrivatePulseTest {
protected:
    static void SetUpTestSuite() { up_ = setUpServer(2); }
};

// One sound as recorded: each side's power, summed over its samples.
struct Heard {
    double left = 0, right = 0;
    std::size_t frames = 0;
    std::size_t at = 0;
    bool sidesEqual = true;  // every frame the same on both sides
    double balanceDb() const { return 10 * std::log10(right / left); }
    double loudnessDb() const { return 10 * std::log10((left + right) / double(frames)); }
};

// The sounds in a stereo recording, apart where 50 ms of silence lie between.
std::vector<Heard> soundsIn(const QByteArray& raw) {
    const auto* s = reinterpret_cast<const std::int16_t*>(raw.constData());
    const std::size_t frames = std::size_t(raw.size()) / 4;
    std::vector<Heard> heard;
    std::size_t quiet = 1 << 20;
    for (std::size_t f = 0; f < frames; ++f) {
        const int l = s[2 * f], r = s[2 * f + 1];
        if (l == 0 && r == 0) {
            ++quiet;
            continue;
        }
        if (quiet > std::size_t(kPlayRate / 20)) {
            heard.emplace_back();
            heard.back().at = f;
        }
        quiet = 0;
        Heard& h = heard.back();
        h.left += double(l) * l;
        h.right += double(r) * r;
        ++h.frames;
        h.sidesEqual = h.sidesEqual && l == r;
    }
    return heard;
}

// In the middle first, then the eight columns of the large board from left
// to right, then with the positions off: the balance moves right column by
// column, and every placed sound is within 0.5 dB of the same sound played
// with the places off, where the server plays the one channel on both sides
// alike (the sum of both sides' power, as EBU R128 counts a stereo signal;
// one tone throughout, so its filter would change each figure alike). The
// middle is the mono sound itself on both sides, as with the places off.
TEST_F(StereoServer, EachColumnIsHeardFromItsPlaceAsLoudAsWithThePlacesOff) {
    QTemporaryDir dir;
    const QString wav = dir.filePath("tone.wav");
    writeWav(wav, kPlayRate, 1, kPlayRate / 4);
    QProcess parec;
    parec.start(QStandardPaths::findExecutable("parec"), {"-d", "test.monitor", "--raw", "--format=s16le",
                                                          "--rate=22050", "--channels=2", "--latency-msec=10"});
    ASSERT_TRUE(parec.waitForStarted(5000));
    QByteArray raw;
    auto listen = [&](std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            parec.waitForReadyRead(20);
            raw += parec.readAll();
        }
    };
    // Recording already: a tenth of a second of the sink's silence is in.
    for (int i = 0; i < 250 && raw.size() < 4 * kPlayRate / 10; ++i) listen(20ms);
    ASSERT_GE(raw.size(), 4 * kPlayRate / 10) << "parec recorded nothing";
    {
        PulseOutput pulse;
        ServerOutput server(pulse);
        WavCache cache;
        SoundQueue queue(server, cache);
        queue.setStereo(true);
        auto play = [&](Pan pan) {
            queue.start(wav.toStdString(), pan);
            listen(600ms);
        };
        play(Pan{});
        for (int column = 0; column < 8; ++column) play(Pan::ofColumn(column, 8));
        queue.setStereo(false);
        play(Pan{0.7});
        queue.finish(std::chrono::steady_clock::now() + 1s);
    }
    parec.kill();
    parec.waitForFinished();

    const std::vector<Heard> heard = soundsIn(raw);
    ASSERT_EQ(heard.size(), 10u) << "the middle, eight columns, off";
    const Heard& middle = heard[0];
    const Heard& off = heard[9];
    EXPECT_TRUE(off.sidesEqual) << "off: one channel, in the middle";
    EXPECT_NEAR(off.balanceDb(), 0, 1e-9);
    EXPECT_NEAR(middle.balanceDb(), 0, 0.1);
    EXPECT_TRUE(middle.sidesEqual) << "the middle: the mono sound on both sides";
    EXPECT_NEAR(middle.loudnessDb(), off.loudnessDb(), 0.1);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(heard[i].frames, std::size_t(kPlayRate / 4 * 9 / 10)) << "played whole";
        if (i >= 1 && i <= 8) {
            const Pan pan = Pan::ofColumn(int(i) - 1, 8);
            EXPECT_NEAR(heard[i].balanceDb(), 20 * std::log10(pan.right() / pan.left()), 0.2);
            EXPECT_NEAR(heard[i].loudnessDb(), off.loudnessDb(), 0.5) << "as loud as with the places off";
            EXPECT_FALSE(heard[i].sidesEqual);
        }
        if (i >= 2 && i <= 8) {
            EXPECT_GT(heard[i].balanceDb(), heard[i - 1].balanceDb() + 1) << "further right";
        }
    }
}

}  // namespace
}  // namespace pairlet
