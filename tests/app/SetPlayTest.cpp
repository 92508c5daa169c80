// A player's set played end to end: FLAC (48 kHz stereo), Ogg (44.1 kHz)
// and MP3 (32 kHz mono) files made with sox at very different levels, loaded
// by the real loader, played by the real main window through the real sound
// stack to a private sound server, and recorded from its null sink: every
// button sounds its own file, each at the game's loudness, without a click
// at its start or end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ebur128.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Sets.h"
#include "sound/SetSounds.h"
#include "sound/SoundPlayers.h"
#include "sound/SoundStack.h"
#include "sound/WavCache.h"
#include "support/PrivatePulse.h"
#include "system/Choices.h"

namespace pairlet {
namespace {

using Samples = std::vector<std::int16_t>;

struct Made {
    const char* file;
    const char* format;  // sox's options for the output
    double hz;
    double lufs;  // the level it is made at, roughly
};

// Distinct tones, so each recorded sound tells its file.
const Made kSet[] = {
    {"a.flac", "-r 48000 -c 2 -b 16", 330, -35},
    {"b.flac", "-r 48000 -c 2 -b 24", 470, -12},
    {"c.ogg", "-r 44100 -c 1", 610, -28},
    {"d.ogg", "-r 44100 -c 2", 790, -8},
    {"e.mp3", "-r 32000 -c 1", 1010, -22},
    {"f.mp3", "-r 32000 -c 1", 1310, -16},
};

double loudnessOf(const Samples& s) {
    ebur128_state* st = ebur128_init(1, kPlayRate, EBUR128_MODE_I);
    ebur128_add_frames_short(st, s.data(), s.size());
    double l = -HUGE_VAL;
    ebur128_loudness_global(st, &l);
    ebur128_destroy(&st);
    return l;
}

// The tone's frequency from its zero crossings.
double frequencyOf(const Samples& s) {
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    return crossings / 2.0 / (double(s.size()) / kPlayRate);
}

class SetPlay : public test::PrivatePulseTest {
protected:
    static void SetUpTestSuite() {
        up_ = setUpServer();
        unsetenv("SDL_AUDIODRIVER");  // the server is the game's output, as on a desktop
    }
};

TEST_F(SetPlay, EveryButtonSoundsItsOwnFileAtTheGamesLoudnessWithoutClicks) {
    if (QStandardPaths::findExecutable("sox").isEmpty() || QStandardPaths::findExecutable("parec").isEmpty())
        GTEST_SKIP() << "needs sox (with libsox-fmt-mp3) and parec";
    QTemporaryDir user;
    const QString setDir = user.filePath("sets/tones");
    QDir().mkpath(setDir);
    for (const Made& m : kSet) {
        // A sine of amplitude A measures about 20 log10(A) - 3 LUFS.
        const double amplitude = std::pow(10.0, (m.lufs + 3.0) / 20.0);
        QStringList args{"-n"};
        args << QString::fromLatin1(m.format).split(' ') << setDir + "/" + m.file << "synth" << "0.8" << "sine"
             << QString::number(m.hz) << "vol" << QString::number(amplitude) << "fade" << "t" << "0.01" << "0.8"
             << "0.01";
        QProcess sox;
        sox.start(QStandardPaths::findExecutable("sox"), args);
        ASSERT_TRUE(sox.waitForFinished(20000));
        ASSERT_EQ(sox.exitCode(), 0) << m.file << ": " << sox.readAllStandardError().toStdString();
    }

    QByteArray ini = test::defaultIni("beginner");
    test::Folder folder(&ini);
    SoundStack stack;
    OutputSoundPlayer player(stack.queue());
    test::ScriptedRandom random{{}, 0.37f};
    test::NoPause pauser;
    FakeMessages messages;
    Choices choices(user.filePath("choices.ini").toStdString());
    SetSoundClipLoader loader(user.filePath("cache").toStdString(), stack.cache());
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowPeer window(Services{folder.appDir(), player, random, pauser, messages, {}, [] {}, {}, {}, {}, nullptr,
                                   user.path().toStdString() + "/", "tones", &choices, &loader});
    ASSERT_TRUE(window.startUp());
    window.show();
    QElapsedTimer loading;
    loading.start();
    while (window.game().dealSource().sounds != 6 && loading.elapsed() < 30000) QCoreApplication::processEvents();
    ASSERT_EQ(window.game().dealSource().sounds, 6) << "the set was not loaded";
    for (const auto& m : messages.shown) ADD_FAILURE() << m.text.toStdString();

    // The sound server reached before the board, as the intro's sound does in the game.
    auto warmUp = std::make_shared<Samples>(kPlayRate / 10, std::int16_t(0));
    stack.cache().put("warm-up", warmUp);
    player.playToEnd("warm-up");

    QProcess parec;
    parec.start(QStandardPaths::findExecutable("parec"), {"-d", "test.monitor", "--raw", "--format=s16le",
                                                          "--rate=22050", "--channels=1", "--latency-msec=10"});
    ASSERT_TRUE(parec.waitForStarted(5000));
    QByteArray recorded;
    auto recordFor = [&](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            parec.waitForReadyRead(20);
            recorded += parec.readAll();
            QCoreApplication::processEvents();
        }
    };
    recordFor(1500);  // parec is recording
    // Every button but the last pair, one at a time (the game is not won), each
    // heard to its end before the next.
    const auto pairs = test::PairsOnBoard(window.game().board());
    std::vector<int> order;
    for (size_t p = 0; p + 1 < pairs.size(); ++p) order.insert(order.end(), pairs[p].begin(), pairs[p].end());
    order.push_back(pairs.back()[0]);
    std::vector<std::string> expected, keys;
    for (int i : order) {
        const int sound = window.game().board()[size_t(i)].sound;
        expected.push_back(kSet[sound - 1].file);
        keys.push_back(window.setClips().at(size_t(sound - 1)));
        window.game().clickButton(i);
        recordFor(1300);
    }
    // parec writes its pipe in blocks of about 1.5 s: silence pushes the last sound through.
    recordFor(2500);
    parec.kill();
    parec.waitForFinished();

    // The recording split at its silences: one sound a click.
    const auto* data = reinterpret_cast<const std::int16_t*>(recorded.constData());
    const size_t n = size_t(recorded.size() / 2);
    std::vector<Samples> sounds;
    size_t i = 0;
    while (i < n) {
        while (i < n && data[i] == 0) ++i;
        if (i >= n) break;
        size_t end = i, quiet = 0;
        while (end < n && quiet < 2205) quiet = data[end++] == 0 ? quiet + 1 : 0;
        sounds.emplace_back(data + i, data + end - quiet);
        i = end;
    }
    int loudest = 0;
    for (size_t k = 0; k < n; ++k) loudest = std::max(loudest, std::abs(int(data[k])));
    std::string lengths;
    for (const Samples& s : sounds) lengths += std::to_string(s.size()) + "/" + std::to_string(int(frequencyOf(s))) + " ";
    for (const auto& e : expected) lengths += e + " ";
    ASSERT_EQ(sounds.size(), expected.size()) << n << " samples recorded, the loudest " << loudest << "; sounds: " << lengths;
    for (size_t k = 0; k < sounds.size(); ++k) {
        SCOPED_TRACE(expected[k]);
        const Samples& s = sounds[k];
        ASSERT_GT(s.size(), size_t(kPlayRate / 2));
        const Made* heard = nullptr;
        const double hz = frequencyOf(s);
        for (const Made& m : kSet)
            if (std::abs(hz - m.hz) < 40) heard = &m;
        ASSERT_NE(heard, nullptr) << hz << " Hz";
        EXPECT_EQ(heard->file, expected[k]);
        EXPECT_NEAR(loudnessOf(s), kSetClipLoudness, 1.0);
        // Faded out as heard: the last samples are near silence. Its start
        // is judged as handed to the server (a null sink's monitor may miss
        // a stream's first milliseconds as the sink rewinds for it).
        int peak = 0, edge = 0, startEdge = 0;
        for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        for (size_t e = 0; e < 8; ++e) edge = std::max(edge, std::abs(int(s[s.size() - 1 - e])));
        EXPECT_LT(edge, peak / 20) << "a click at the end: " << edge << " of " << peak;
        const auto sent = stack.cache().samplesOf(keys[k]);
        ASSERT_TRUE(sent && sent->size() > 16);
        for (size_t e = 0; e < 8; ++e)
            startEdge = std::max({startEdge, std::abs(int((*sent)[e])), std::abs(int((*sent)[sent->size() - 1 - e]))});
        EXPECT_LT(startEdge, peak / 20) << "a click at the start of what is played: " << startEdge;
    }
    window.close();
}

}  // namespace
}  // namespace pairlet
