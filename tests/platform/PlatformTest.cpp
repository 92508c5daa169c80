#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>

#include "platform/Bitmap.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Pause.h"
#include "platform/Random.h"
#include "platform/SdlSound.h"
#include "platform/Ui.h"
#include "platform/Widgets.h"
#include "platform/SoundFixture.h"

namespace pairlet {
namespace {

TEST(Numbers, TwoDigits) {
    for (auto [n, text] : {std::pair{1, "01"}, {7, "07"}, {9, "09"}, {10, "10"}, {12, "12"}, {25, "25"}})
        EXPECT_EQ(TwoDigits(n), text) << n;
}

TEST(Numbers, RoundHalfEven) {
    for (auto [x, n] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {12.5, 12}, {23.5, 24}, {1.49, 1}, {1.51, 2}, {24.0, 24}})
        EXPECT_EQ(roundHalfEven(x), n) << x;
}

TEST(Numbers, ClockRandomStaysBelowOne) {
    ClockRandom r;
    for (int i = 0; i < 100000; ++i) {
        float v = r.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

// A 4 x 4 source whose every pixel differs, so a shifted copy shows.
Bitmap numbered(int w, int h, std::uint32_t base) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, base + std::uint32_t(y * w + x));
    return b;
}

// Pauses on a timeline end at the start plus the pauses so far, whatever
// happened between them; off a timeline each is as long as asked.
TEST(Pause, TimelineDeadlines) {
    using Clock = PauseTimeline::Clock;
    using std::chrono::microseconds;
    const Clock::time_point t0{std::chrono::seconds(100)};
    struct Step {
        int askedAtUs;    // when the pause is asked for, after t0
        double seconds;   // its length
        int deadlineUs;   // when it must end, after t0
    };
    struct Case {
        const char* what;
        bool timeline;
        std::vector<Step> steps;
    } cases[] = {
        {"drawing is absorbed", true, {{300, 0.01, 10000}, {10400, 0.01, 20000}, {20700, 0.02, 40000}}},
        {"a late wake-up is made up", true, {{0, 0.01, 10000}, {10900, 0.01, 20000}}},
        {"a short stall is made up", true, {{0, 0.01, 10000}, {80000, 0.01, 20000}, {80100, 0.1, 120000}}},
        {"a long stall starts the timeline afresh", true, {{0, 0.01, 10000}, {300000, 0.01, 310000}, {310100, 0.01, 320000}}},
        {"off a timeline each pause counts from its call", false, {{300, 0.01, 10300}, {10400, 0.01, 20400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PauseTimeline timeline;
        if (c.timeline) timeline.begin(t0);
        for (const Step& s : c.steps)
            EXPECT_EQ(timeline.deadline(s.seconds, t0 + microseconds(s.askedAtUs)), t0 + microseconds(s.deadlineUs));
        timeline.end();
        EXPECT_EQ(timeline.deadline(0.01, t0), t0 + microseconds(10000));
    }
}

TEST(Bitmap, BlockCopyCases) {
    struct Case { int sx, sy, w, h, dx, dy; std::vector<std::pair<int, int>> copied; };  // dest px -> src index
    const Bitmap src = numbered(4, 4, 100);
    const Case cases[] = {
        {0, 0, 0, 4, 0, 0, {}},                                    // no width: nothing
        {0, 0, 4, 0, 0, 0, {}},                                    // no height: nothing
        {1, 2, 2, 1, 0, 3, {{0 + 3 * 4, 9}, {1 + 3 * 4, 10}}},     // in place rectangle
        {2, 0, 4, 1, 3, 0, {{3, 2}}},                              // clipped by source and destination
        {0, 0, 1, 1, -1, 0, {}},                                   // wholly outside
    };
    for (const Case& c : cases) {
        Bitmap dst(4, 4, 0);
        dst.copyFrom(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        Bitmap expected(4, 4, 0);
        for (auto [d, s] : c.copied) expected.setPixel(d % 4, d / 4, 100 + std::uint32_t(s));
        EXPECT_EQ(dst, expected) << c.sx << "," << c.sy << " " << c.w << "x" << c.h;
    }
}

TEST(Widgets, PanelReadsBackItsColourExactly) {
    SSPanel panel;
    panel.setForeColour(kRed);
    EXPECT_EQ(panel.foreColour(), QColor(255, 0, 0));
    panel.setForeColour(windowTextColour());
    EXPECT_NE(panel.foreColour(), kRed);
}

TEST(Widgets, CaptionFontShrinksOnlyUntilEveryLineFits) {
    struct Case {
        QString text;
        int width;
    };
    const Case cases[] = {
        {"Player No.1", 57}, {"Player No.2", 57}, {"0 ", 57},
        {"Clicks: 0", 160},  {"Pairlet\nVersion 3.2", 50},
    };
    const QFont base = uiFont();
    for (const Case& c : cases) {
        const QFont fitted = FitCaptionFont(base, c.text, c.width);
        EXPECT_TRUE(fitted.bold());
        EXPECT_LE(fitted.pixelSize(), base.pixelSize());
        for (const QString& line : c.text.split('\n'))
            EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(line), c.width) << line.toStdString();
        // One pixel larger would not fit, unless it is the font's own size.
        if (fitted.pixelSize() < base.pixelSize()) {
            QFont larger = fitted;
            larger.setPixelSize(fitted.pixelSize() + 1);
            int widest = 0;
            for (const QString& line : c.text.split('\n'))
                widest = std::max(widest, QFontMetrics(larger).horizontalAdvance(line));
            EXPECT_GT(widest, c.width) << c.text.toStdString();
        }
    }
    EXPECT_EQ(FitCaptionFont(base, "0 ", 57).pixelSize(), base.pixelSize());
}

// Enter presses the default button and Escape the cancel button from the
// text box; Space and Enter press the focused button; a disabled one is dead.
TEST(Widgets, DialogButtonsAnswerTheirKeys) {
    QDialog dialog;
    auto* text = new QLineEdit(&dialog);
    auto* cancel = new DialogButton("Cancel", &dialog);
    auto* ok = new DialogButton("OK", &dialog);
    cancel->setCancel(true);
    ok->setDefault(true);
    int oks = 0, cancels = 0;
    QObject::connect(ok, &SSCommand::clicked, [&] { ++oks; });
    QObject::connect(cancel, &SSCommand::clicked, [&] { ++cancels; });
    dialog.show();
    struct Case {
        QWidget* focus;
        Qt::Key key;
        int oks, cancels;
    };
    const Case cases[] = {
        {text, Qt::Key_Return, 1, 0}, {text, Qt::Key_Enter, 1, 0}, {text, Qt::Key_Escape, 0, 1},
        {cancel, Qt::Key_Space, 0, 1}, {cancel, Qt::Key_Return, 0, 1}, {ok, Qt::Key_Space, 1, 0},
        {text, Qt::Key_Space, 0, 0},
    };
    for (const Case& c : cases) {
        oks = cancels = 0;
        QTest::keyClick(c.focus, c.key);
        EXPECT_EQ(oks, c.oks) << c.focus->metaObject()->className() << " " << c.key;
        EXPECT_EQ(cancels, c.cancels) << c.focus->metaObject()->className() << " " << c.key;
    }
    EXPECT_TRUE(dialog.isVisible());  // the buttons, not the dialog, took Escape
    ok->setEnabled(false);
    oks = 0;
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(oks, 0);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
}

TEST(Placement, CentredAcrossAndAThirdDown) {
    struct Case {
        QRect screen;
        QSize outer;
        QPoint at;
    };
    const Case cases[] = {
        {{0, 0, 1024, 768}, {345, 395}, {339, 124}},
        {{0, 0, 1024, 768}, {283, 115}, {370, 217}},
        {{1920, 0, 1280, 1024}, {259, 113}, {1920 + 510, 303}},
    };
    for (const Case& c : cases) EXPECT_EQ(ModalPosition(c.screen, c.outer), c.at);
}

TEST(Widgets, HeldButtonShowsCopiesAndReleaseRestoresItsPicture) {
    SSCommand button;
    button.resize(40, 40);
    QPixmap pic(32, 32);
    pic.fill(QColor(10, 20, 30));
    button.setPicture(pic);
    button.show();
    QImage before = button.faceImage();
    EXPECT_EQ(before.pixel(20, 20), qRgb(10, 20, 30));
    {
        auto surface = button.acquireSurface();
        Bitmap black(32, 32, 0xff000000u);
        surface->copyFrom(black, 0, 0, 8, 8, 4, 4);
        QImage held = button.faceImage();
        EXPECT_EQ(held.pixel(4, 4), qRgb(0, 0, 0));
        EXPECT_EQ(held.pixel(11, 11), qRgb(0, 0, 0));
        EXPECT_EQ(held.pixel(12, 12), qRgb(10, 20, 30));
        EXPECT_EQ(held.pixel(3, 3), before.pixel(3, 3));
    }
    EXPECT_EQ(button.faceImage(), before);
}

TEST(Pointer, CustomPointerIsALargeTwoColourArrow) {
    QCursor cursor = customPointer();
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    QImage img = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(32, 32));
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << "," << y;
            white += c == qRgb(255, 255, 255);
        }
    EXPECT_GT(white, 100);
    EXPECT_NE(qAlpha(img.pixel(0, 0)), 0);  // the tip is the hot spot
}

TEST(Sound, LoadsWaveFilesAndRefusesOthers) {
    QTemporaryDir dir;
    writeWav(dir.filePath("a.wav"), 22050, 1, 11025);
    auto sound = loadWav(dir.filePath("a.wav").toStdString());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_NEAR(sound->seconds(), 0.5, 1e-6);
    QFile junk(dir.filePath("junk.wav"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a wave file");
    junk.close();
    EXPECT_FALSE(loadWav(dir.filePath("junk.wav").toStdString()));
    EXPECT_FALSE(loadWav(dir.filePath("missing.wav").toStdString()));
}

TEST(Sound, MissingFilePlaysTheDefaultSoundToItsEnd) {
    SdlSoundPlayer player;
    const double took = secondsToPlay(player, "/nonexistent/x.wav");  // the built-in sound, about 0.17 s
    EXPECT_GT(took, 0.1);
    EXPECT_FALSE(AudioOutput::instance().playing());
}

TEST(Sound, ANewSoundCutsOffTheOnePlaying) {
    QTemporaryDir dir;
    writeWav(dir.filePath("long.wav"), 22050, 1, 22050 * 5);
    SdlSoundPlayer player;
    player.playSoundFile(dir.filePath("long.wav").toStdString(), 1);
    EXPECT_TRUE(AudioOutput::instance().playing());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // it has started
    const double took = secondsToPlay(player, "/nonexistent/x.wav");
    EXPECT_LT(took, 2.0);  // the five-second sound did not hold it
    EXPECT_GT(took, 0.1);  // and the new one played to its end
}

// A sound driver that cannot start (no server, or one that refuses us)
// leaves the game silent but with every sound's length kept: a synchronous
// sound still waits, and the intro does not race through its tunes.
TEST(Sound, ADriverThatFailsFallsBackToSilenceOfTheSameLength) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: SDL starts only once per process
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            SdlSoundPlayer player;
            const double took = secondsToPlay(player, "/nonexistent/x.wav");  // the built-in sound, about 0.17 s
            std::fprintf(stderr, "took %.3f s\n", took);
            std::_Exit(took > 0.1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
}

// Sound waits for the first window to be shown, so that starting it does not
// hold the window up; it must not wait longer than that.
TEST(Sound, HeldBackOnlyUntilTheFirstWindowIsShown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the hold applies to the sound's start
    EXPECT_EXIT(
        {
            SoundAfterFirstWindow gate;
            SdlSoundPlayer player;
            player.playSoundFile("/nonexistent/x.wav", 1);  // asked for before the window, as the intro does
            QWidget window;
            window.show();
            const bool exposed = QTest::qWaitForWindowExposed(&window);
            const double took = secondsToPlay(player, "/nonexistent/x.wav");  // about 0.17 s
            std::fprintf(stderr, "exposed %d, took %.3f s\n", int(exposed), took);
            std::_Exit(exposed && took < 0.6 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
    EXPECT_EXIT(
        {
            SoundAfterFirstWindow gate;  // and no window ever comes
            SdlSoundPlayer player;
            const double took = secondsToPlay(player, "/nonexistent/x.wav");
            std::fprintf(stderr, "took %.3f s\n", took);
            std::_Exit(took > 0.9 && took < 3.0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
}

}  // namespace
}  // namespace pairlet
