// The data files beside the executable: every one the program opens must be
// there and load the way the program loads it.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "sound/WavFile.h"

namespace {

// The folder the build copies the data into, as the test run names it, or
// else as the build configured it.
QString outputDir() {
    const char* dir = std::getenv("PAIRLET_DATA_DIR");
    // A variable that is set but empty counts as not set; otherwise the files would be looked for
    // in the root folder.
    return dir && *dir ? QString::fromLocal8Bit(dir) : QString(PAIRLET_BUILD_DATA_DIR);
}

QString outputFile(const QString& name) { return outputDir() + "/" + name; }
// Reads from the source tree and not from the build's output: used for the PNG files and the
// default settings.
QString sourceFile(const QString& name) { return QString(PAIRLET_SOURCE_DATA_DIR) + "/" + name; }

QString twoDigits(int n) { return QString::asprintf("%02d", n); }

// ---- pictures ----------------------------------------------------------------

struct BmpHeader {
    std::int32_t width = 0, height = 0;
    std::uint16_t bitsPerPixel = 0;
    // Zero means uncompressed, so the default is a value that cannot pass for it.
    std::uint32_t compression = 0xFFFFFFFF;
};

std::optional<BmpHeader> readBmpHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // A BMP file begins with a 14-byte file header and a 40-byte info header, 54 bytes in all. The
    // offsets used below lie within them.
    const QByteArray b = f.read(54);
    // The size is tested first, so a short file is refused before any byte is indexed.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    auto u32 = [&](int at) {
        // Puts together a little-endian number on any machine: 40 01 00 00 (hex) gives 0x140 =
        // 320. The cast to uint8_t comes first because a plain char may be signed, and a byte from
        // 0x80 up would then fill the upper bits with ones.
        return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
    };
    BmpHeader h;
    h.width = std::int32_t(u32(18));
    // Signed, because a negative height is valid in a BMP: it says that the rows are stored from
    // the top down. The picture test takes the absolute value for that reason.
    h.height = std::int32_t(u32(22));
    h.bitsPerPixel = std::uint16_t(std::uint8_t(b[28]) | std::uint8_t(b[29]) << 8);
    h.compression = u32(30);
    return h;
}

struct Library {
    const char* suffix;
    int bitsPerPixel;
    int maxColours;
    int minColoursUsed;  // a real picture, not a blank or a few flat areas
};

// The colour limits follow from the depth: 4 bits give 16 colours, 8 bits give 256.
const Library kLibraries[] = {
    {"lib16", 4, 16, 6},
    {"lib256", 8, 256, 100},
};

TEST(Pictures, EveryPictureIs320x240UncompressedWithItsLibrarysColourDepth) {
    for (const Library& lib : kLibraries) {
        for (int n = 1; n <= 12; ++n) {
            const QString name = twoDigits(n) + lib.suffix + ".bmp";
            SCOPED_TRACE(name.toStdString());
            const auto header = readBmpHeader(outputFile(name));
            // A failed ASSERT ends the whole test, so the pictures after it are not examined in
            // that run.
            ASSERT_TRUE(header) << "missing or not a BMP";
            EXPECT_EQ(header->width, 320);
            EXPECT_EQ(std::abs(header->height), 240);
            EXPECT_EQ(header->bitsPerPixel, lib.bitsPerPixel);
            EXPECT_EQ(header->compression, 0u) << "must not be RLE";

            const QImage img(outputFile(name));
            ASSERT_FALSE(img.isNull()) << "Qt cannot load it";
            EXPECT_EQ(img.size(), QSize(320, 240));
            // Indexed8 only says that the image has a palette; Qt uses it for 4-bit files too. The
            // true depth is therefore taken from the file's header above.
            EXPECT_EQ(img.format(), QImage::Format_Indexed8);
            EXPECT_LE(img.colorCount(), lib.maxColours);
            // Counts the colours that appear in pixels. colorCount() gives the size of the
            // palette, which may hold entries no pixel uses.
            QSet<QRgb> used;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) used.insert(img.pixel(x, y));
            EXPECT_GE(used.size(), lib.minColoursUsed);
        }
    }
}

TEST(Pictures, NoTwoPicturesAreTheSame) {
    std::vector<std::pair<QString, QImage>> all;
    for (const Library& lib : kLibraries)
        for (int n = 1; n <= 12; ++n) {
            const QString name = twoDigits(n) + lib.suffix + ".bmp";
            // Brings both libraries to one format, so that pixel colours are compared and not
            // palettes or depths.
            all.emplace_back(name, QImage(outputFile(name)).convertToFormat(QImage::Format_RGB32));
        }
    // Compares across the libraries as well: 24 pictures make 276 pairs.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i].second, all[j].second) << all[i].first.toStdString() << " "
                                                    << all[j].first.toStdString();
}

// ---- icons -------------------------------------------------------------------

const QColor kGrey(192, 192, 192);

struct NoteIcon {
    const char* ico;
    const char* png;
    QColor ink;
};

const NoteIcon kNoteIcons[] = {
    {"blknotes.ico", "blknotes.png", QColor(0, 0, 0)},
    {"rednotes.ico", "rednotes.png", QColor(255, 0, 0)},
};

// Which pixels carry ink; every other pixel must be the opaque grey background.
std::vector<bool> inkMask(const QImage& img, const QColor& ink) {
    std::vector<bool> mask;
    // Wrong pixels are counted and reported once at the end, with the place of the first; a
    // message for each could run to a thousand.
    int stray = 0;
    QString first;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Rebuilt without its alpha, since QColor's comparison includes alpha and the ink and
            // grey constants are opaque. Transparency is tested separately below.
            const QColor rgb(c.red(), c.green(), c.blue());
            if (c.alpha() != 255 || (rgb != ink && rgb != kGrey)) {
                if (!stray++) first = QString("%1,%2: %3").arg(x).arg(y).arg(c.name(QColor::HexArgb));
            }
            // Every pixel adds one entry, row by row, also a stray one, so the masks of two icons
            // of equal size can be compared position by position.
            mask.push_back(rgb == ink);
        }
    EXPECT_EQ(stray, 0) << "pixels neither ink nor opaque grey, first at " << first.toStdString();
    return mask;
}

TEST(Icons, NoteIconsAreTheSameOpaqueDrawingInTheirInkOnGrey) {
    std::vector<std::vector<bool>> masks;
    for (const NoteIcon& icon : kNoteIcons) {
        SCOPED_TRACE(icon.ico);
        const QImage ico(outputFile(icon.ico));
        ASSERT_FALSE(ico.isNull());
        ASSERT_EQ(ico.size(), QSize(32, 32));
        const auto mask = inkMask(ico, icon.ink);
        const auto inked = std::count(mask.begin(), mask.end(), true);
        // Of the 1024 pixels, more than 128 and fewer than 512 must be ink.
        EXPECT_GT(inked, 32 * 32 / 8) << "too little drawing";
        EXPECT_LT(inked, 32 * 32 / 2) << "too little background";

        // the compiled-in surface shows exactly what the file shows
        const QImage png(sourceFile(icon.png));
        ASSERT_FALSE(png.isNull());
        // The two files may load in different formats, so both are converted before the pixels are
        // compared.
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), ico.convertToFormat(QImage::Format_RGB32));
        masks.push_back(mask);
    }
    // The masks ignore the ink's colour, so black and red drawings are equal if their shapes are.
    // Both entries exist here, because a failed ASSERT in the loop would have left the test.
    EXPECT_EQ(masks[0], masks[1]) << "the face-up icon is not the face-down drawing in red";
}

TEST(Icons, ProgramIconAndSmilingFaceAre32x32) {
    const QImage appIcon(sourceFile("pairlet.png"));
    ASSERT_FALSE(appIcon.isNull());
    EXPECT_EQ(appIcon.size(), QSize(32, 32));

    const QImage smile(sourceFile("smile.png"));
    ASSERT_FALSE(smile.isNull());
    ASSERT_EQ(smile.size(), QSize(32, 32));
    // yellow face in the middle of the icon, between the eyes and the mouth
    const QColor middle = smile.pixelColor(16, 18);
    EXPECT_EQ(middle.alpha(), 255);
    // High red and green with low blue make yellow; the limits leave room for the exact shade.
    EXPECT_GT(middle.red(), 200);
    EXPECT_GT(middle.green(), 180);
    EXPECT_LT(middle.blue(), 100);
}

// ---- sounds ------------------------------------------------------------------

std::vector<QString> allSoundNames() {
    std::vector<QString> names;
    // With the goodbye sound this makes 26 names. The tests that compare board sounds with each
    // other use 01 to 24 only.
    for (int n = 1; n <= 25; ++n) names.push_back(twoDigits(n) + ".wav");
    names.push_back("goodbye.wav");
    return names;
}

// Level relative to full scale: samples that all have the size 3277, a tenth of 32768, give about
// -20 dB. The list must not be empty, or the mean would be 0 / 0; the caller checks the size
// first.
double rmsDb(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (auto v : s) sum += double(v) * v;
    return 20 * std::log10(std::sqrt(sum / double(s.size())) / 32768.0);
}

TEST(Sounds, EverySoundIsShortMono16Bit22kHz) {
    for (const QString& name : allSoundNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto wav = pairlet::loadWav(outputFile(name).toStdString());
        ASSERT_TRUE(wav) << "missing or unreadable";
        EXPECT_EQ(wav->sampleRate, 22050);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bitsPerSample, 16);
        // 0.4 s is also the length of one block in the loudness measurement below, which finds
        // nothing in a shorter sound.
        EXPECT_GE(wav->seconds(), 0.4);
        EXPECT_LE(wav->seconds(), 2.0);
    }
}

TEST(Sounds, EverySoundStartsAtOnceAndLevelsAreEven) {
    std::vector<double> levels;
    for (const QString& name : allSoundNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto wav = pairlet::loadWav(outputFile(name).toStdString());
        ASSERT_TRUE(wav);
        // audible within the first 10 ms: no leading silence
        const size_t early = size_t(wav->sampleRate / 100);
        // Keeps the loop below inside the samples; at 22050 Hz `early` is 220.
        ASSERT_GT(wav->samples.size(), early);
        int loudestEarly = 0;
        for (size_t i = 0; i < early; ++i) loudestEarly = std::max(loudestEarly, std::abs(int(wav->samples[i])));
        EXPECT_GT(loudestEarly, 300);
        levels.push_back(rmsDb(wav->samples));
        EXPECT_GT(levels.back(), -26.0) << "too quiet";
        EXPECT_LT(levels.back(), -10.0) << "too loud";
    }
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    // Stricter than the limits for one sound, which alone would let two sounds lie almost 16 dB
    // apart.
    EXPECT_LT(*hi - *lo, 8.0) << "levels not evened out";
}

TEST(Sounds, TheBoardSoundsArePairwiseDifferent) {
    std::vector<std::vector<std::int16_t>> sounds;
    for (int n = 1; n <= 24; ++n) {
        const auto wav = pairlet::loadWav(outputFile(twoDigits(n) + ".wav").toStdString());
        ASSERT_TRUE(wav) << n;
        sounds.push_back(wav->samples);
    }
    // compared over their first half second, so that two sounds that only
    // differ in their tails count as the same
    const size_t head = 22050 / 2;
    for (size_t i = 0; i < sounds.size(); ++i)
        for (size_t j = i + 1; j < sounds.size(); ++j) {
            const auto& a = sounds[i];
            const auto& b = sounds[j];
            // The shortest of the three lengths, so neither sound is read past its end.
            const size_t len = std::min({a.size(), b.size(), head});
            double dot = 0, na = 0, nb = 0;
            for (size_t k = 0; k < len; ++k) {
                dot += double(a[k]) * b[k];
                na += double(a[k]) * a[k];
                nb += double(b[k]) * b[k];
            }
            // The normalised correlation is 1 for equal waveforms whatever their volume, and -1
            // for an inverted one, hence the absolute value. The sounds are compared without
            // shifting either against the other. A stretch of pure silence gives 0 / 0, and the
            // comparison with that NaN fails as well.
            EXPECT_LT(std::abs(dot) / std::sqrt(na * nb), 0.9)
                << twoDigits(int(i) + 1).toStdString() << ".wav and " << twoDigits(int(j) + 1).toStdString()
                << ".wav start alike";
        }
}

// Integrated loudness after EBU R128: K-weighting (a high shelf and a
// high-pass, designed for the file's rate), 400 ms blocks every 100 ms, an
// absolute gate at -70 LUFS and a relative gate 10 LU under the first mean.
double integratedLufs(const pairlet::WavSound& wav) {
    const double rate = wav.sampleRate;
    struct Biquad {
        // z1 and z2 carry the filter's memory from one sample to the next, so each sound needs
        // fresh filters starting at zero.
        double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
        double step(double x) {
            const double y = b0 * x + z1;
            // z1 takes the old z2, so it must be updated before z2 is.
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    const double pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q1 + k * k;
    // The values follow the member order b0, b1, b2, a1, a2; z1 and z2 keep their zeros. All are
    // divided by a0 here, so step() needs no division.
    Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q1 + k * k) / a0};
    // k and a0 are used again for the second filter, which is possible only because the shelf has
    // already been built from the old values.
    k = std::tan(pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1.0 + k / q2 + k * k;
    // The weights 1, -2, 1 add up to zero, so a constant offset in the samples does not count as
    // loudness.
    Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q2 + k * k) / a0};

    std::vector<double> squares;
    for (auto v : wav.samples) {
        const double y = highPass.step(shelf.step(v / 32768.0));
        squares.push_back(y * y);
    }
    // At 22050 Hz a block has 8820 samples and starts 2205 after the one before, so neighbours
    // share three quarters.
    const size_t block = size_t(rate * 0.4), hop = size_t(rate * 0.1);
    std::vector<double> blocks;
    // Only whole blocks count. A sound under 0.4 s has none, and the result is then -100.
    for (size_t at = 0; at + block <= squares.size(); at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i) sum += squares[i];
        blocks.push_back(sum / double(block));
    }
    auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
    // Averages the blocks' energies and not their LUFS values. The test b > 0 keeps zero away from
    // the logarithm; with no block over the gate the mean is 0.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (b > 0 && lufs(b) > gate) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    const double first = gatedMean(-70.0);
    if (first <= 0) return -100.0;
    // The second gate depends on the first mean: at -17 LUFS it lies at -27, so a fading tail at
    // -30 no longer pulls the result down. The loudest block is never under the first mean and so
    // passes, which keeps the logarithm's argument above zero.
    return lufs(gatedMean(lufs(first) - 10.0));
}

TEST(Sounds, EverySoundIsWithinOneLuOfTheSameLoudness) {
    // the files are made to -17 LUFS; a player hears no jumps within +-1 LU
    const double target = -17.0, band = 1.0;
    for (const QString& name : allSoundNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto wav = pairlet::loadWav(outputFile(name).toStdString());
        ASSERT_TRUE(wav);
        ASSERT_GE(wav->seconds(), 0.4) << "too short to measure";
        EXPECT_NEAR(integratedLufs(*wav), target, band);
    }
}

TEST(Sounds, EverySoundBeginsAndEndsOnSilence) {
    // a first or last sample far from zero clicks
    const int nearSilence = 32;  // -60 dBFS
    for (const QString& name : allSoundNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto wav = pairlet::loadWav(outputFile(name).toStdString());
        ASSERT_TRUE(wav);
        // front() and back() are undefined on an empty vector.
        ASSERT_FALSE(wav->samples.empty());
        EXPECT_LE(std::abs(int(wav->samples.front())), nearSilence);
        EXPECT_LE(std::abs(int(wav->samples.back())), nearSilence);
    }
}

// The tune as a player follows it: the strongest pitch, in semitones
// (MIDI numbers), in each 150 ms slot of the first 1.8 s; nullopt where
// the slot is silent or the sound is over.
std::vector<std::optional<double>> pitchContour(const pairlet::WavSound& wav) {
    // halved to 11025 Hz: the tunes' fundamentals lie far below 5 kHz
    std::vector<double> x;
    // Each pair of samples becomes their mean; an odd last sample is left out.
    for (size_t i = 0; i + 1 < wav.samples.size(); i += 2)
        x.push_back((double(wav.samples[i]) + wav.samples[i + 1]) / 2.0);
    const double rate = wav.sampleRate / 2.0;
    // A lag is a period in samples at the halved rate: 11025 / 160 is about 69 Hz, 11025 / 8 about
    // 1378 Hz. A frame lasts 46 ms and starts 23 ms after the one before.
    const size_t frame = 512, hop = 256, minLag = 8, maxLag = 160;  // 69 Hz to 1.4 kHz

    struct Frame {
        double seconds, energy, pitch;
    };
    std::vector<Frame> frames;
    double loudest = 0;
    // The extra maxLag samples are needed because the frame is compared with a copy shifted by up
    // to that many. A sound shorter than 672 halved samples, about 61 ms, gives no frames.
    for (size_t at = 0; at + frame + maxLag <= x.size(); at += hop) {
        double energy = 0;
        for (size_t i = at; i < at + frame; ++i) energy += x[i] * x[i];
        double best = -1;
        std::vector<double> r(maxLag + 1, 0.0);
        for (size_t lag = minLag; lag <= maxLag; ++lag) {
            double xy = 0, yy = 0;
            for (size_t i = at; i < at + frame; ++i) {
                xy += x[i] * x[i + lag];
                yy += x[i + lag] * x[i + lag];
            }
            // Dividing by both energies makes the match independent of volume, also where the
            // sound fades between the frame and its shifted copy. Silence gives 0 instead of a
            // division by zero.
            r[lag] = energy > 0 && yy > 0 ? xy / std::sqrt(energy * yy) : 0.0;
            best = std::max(best, r[lag]);
        }
        // the shortest period nearly as good as the best, against octave slips
        size_t lag = minLag;
        while (lag < maxLag && r[lag] < 0.9 * best) ++lag;
        // For example, a lag of 25 gives 441 Hz and so a pitch of 69.02 or so, where 69 is the A
        // at 440 Hz. A tone repeats after two periods as well as after one, so taking simply the
        // best lag could land an octave too low.
        const double hz = rate / double(lag);
        frames.push_back({double(at + frame / 2) / rate, energy, 69 + 12 * std::log2(hz / 440.0)});
        loudest = std::max(loudest, energy);
    }
    const int parts = 12;
    const double part = 0.15;
    std::vector<std::optional<double>> contour(parts);
    for (int s = 0; s < parts; ++s) {
        std::vector<double> pitches;
        // Uses frames whose middle falls in the slot and whose energy is over a thousandth (30 dB
        // below) of the loudest. Silent frames also carry a pitch, which means nothing, and this
        // test drops them.
        for (const Frame& f : frames)
            if (f.seconds >= s * part && f.seconds < (s + 1) * part && f.energy > loudest / 1000)
                pitches.push_back(f.pitch);
        if (pitches.empty()) continue;
        // The median, so one misjudged frame does not move the slot's pitch; with an even number
        // of frames it is the upper of the middle two.
        std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
        contour[s] = pitches[pitches.size() / 2];
    }
    return contour;
}

// Mean distance of two contours in semitones; a slot that sounds in one
// and is silent in the other counts an octave, and so does any wider gap.
double contourDistance(const std::vector<std::optional<double>>& a, const std::vector<std::optional<double>>& b) {
    // Both contours must have the same number of slots, as those from pitchContour do.
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Slots silent in both add nothing but still count in the divisor, so two short tunes need
        // larger differences where they sound.
        if (!a[i] && !b[i]) continue;
        sum += a[i] && b[i] ? std::min(12.0, std::abs(*a[i] - *b[i])) : 12.0;
    }
    return sum / double(a.size());
}

TEST(Sounds, NoTwoBoardSoundsFollowTheSamePitchContour) {
    // different keys, directions, rhythms or lengths all move the contour;
    // two tunes closer than this on average are near-twins to the ear (two
    // rising C-major arpeggios to a high C, of one length, came to 3.5)
    const double minSemitones = 4.0;
    std::vector<std::vector<std::optional<double>>> contours;
    for (int n = 1; n <= 24; ++n) {
        const auto wav = pairlet::loadWav(outputFile(twoDigits(n) + ".wav").toStdString());
        ASSERT_TRUE(wav) << n;
        contours.push_back(pitchContour(*wav));
    }
    for (size_t i = 0; i < contours.size(); ++i)
        for (size_t j = i + 1; j < contours.size(); ++j) {
            // Over 12 slots a mean of 4 needs differences that add up to 48 semitones, for example
            // four slots that count a full octave each.
            const double d = contourDistance(contours[i], contours[j]);
            // Setting this variable prints the distance of each pair, which helps when choosing a
            // new tune or limit.
            if (std::getenv("PAIRLET_PRINT_CONTOURS"))
                std::printf("%02zu %02zu %.2f\n", i + 1, j + 1, d);
            EXPECT_GE(d, minSemitones) << twoDigits(int(i) + 1).toStdString() << ".wav and "
                                       << twoDigits(int(j) + 1).toStdString() << ".wav follow one tune";
        }
}

// ---- settings ----------------------------------------------------------------

TEST(Settings, DefaultFileIsWhatAResetWritesWithPhotographsAndTwelveButtons) {
    QByteArray expected = "lib256\r\nbeginner\r\n";
    for (int k = 1; k <= 20; ++k) expected += "Quib," + QByteArray::number(25 * k) + "\r\n";
    QFile f(sourceFile("pairlet.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the comparison includes the CR LF line ends.
    EXPECT_EQ(f.readAll(), expected);
    EXPECT_TRUE(QFile::exists(outputFile("pairlet.ini"))) << "not copied beside the program";
}

}  // namespace
