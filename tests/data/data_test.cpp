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
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace {

// The folder the build copies the data into, as the test run names it, or
// else as the build configured it.
QString outputDir() {
    const char* dir = std::getenv("PAIRLET_DATA_DIR");
    return dir && *dir ? QString::fromLocal8Bit(dir) : QString(PAIRLET_BUILD_DATA_DIR);
}

QString outputFile(const QString& name) { return outputDir() + "/" + name; }
QString sourceFile(const QString& name) { return QString(PAIRLET_SOURCE_DATA_DIR) + "/" + name; }

QString twoDigits(int n) { return QString::asprintf("%02d", n); }

// ---- pictures ----------------------------------------------------------------

struct BmpHeader {
    std::int32_t width = 0, height = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0xFFFFFFFF;
};

std::optional<BmpHeader> readBmpHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray b = f.read(54);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    auto u32 = [&](int at) {
        return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
    };
    BmpHeader h;
    h.width = std::int32_t(u32(18));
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
            ASSERT_TRUE(header) << "missing or not a BMP";
            EXPECT_EQ(header->width, 320);
            EXPECT_EQ(std::abs(header->height), 240);
            EXPECT_EQ(header->bitsPerPixel, lib.bitsPerPixel);
            EXPECT_EQ(header->compression, 0u) << "must not be RLE";

            const QImage img(outputFile(name));
            ASSERT_FALSE(img.isNull()) << "Qt cannot load it";
            EXPECT_EQ(img.size(), QSize(320, 240));
            EXPECT_EQ(img.format(), QImage::Format_Indexed8);
            EXPECT_LE(img.colorCount(), lib.maxColours);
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
            all.emplace_back(name, QImage(outputFile(name)).convertToFormat(QImage::Format_RGB32));
        }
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
    int stray = 0;
    QString first;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const QColor rgb(c.red(), c.green(), c.blue());
            if (c.alpha() != 255 || (rgb != ink && rgb != kGrey)) {
                if (!stray++) first = QString("%1,%2: %3").arg(x).arg(y).arg(c.name(QColor::HexArgb));
            }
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
        EXPECT_GT(inked, 32 * 32 / 8) << "too little drawing";
        EXPECT_LT(inked, 32 * 32 / 2) << "too little background";

        // the compiled-in surface shows exactly what the file shows
        const QImage png(sourceFile(icon.png));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), ico.convertToFormat(QImage::Format_RGB32));
        masks.push_back(mask);
    }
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
    EXPECT_GT(middle.red(), 200);
    EXPECT_GT(middle.green(), 180);
    EXPECT_LT(middle.blue(), 100);
}

// ---- sounds ------------------------------------------------------------------

std::vector<QString> allSoundNames() {
    std::vector<QString> names;
    for (int n = 1; n <= 25; ++n) names.push_back(twoDigits(n) + ".wav");
    names.push_back("goodbye.wav");
    return names;
}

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
        ASSERT_GT(wav->samples.size(), early);
        int loudestEarly = 0;
        for (size_t i = 0; i < early; ++i) loudestEarly = std::max(loudestEarly, std::abs(int(wav->samples[i])));
        EXPECT_GT(loudestEarly, 300);
        levels.push_back(rmsDb(wav->samples));
        EXPECT_GT(levels.back(), -26.0) << "too quiet";
        EXPECT_LT(levels.back(), -10.0) << "too loud";
    }
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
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
            const size_t len = std::min({a.size(), b.size(), head});
            double dot = 0, na = 0, nb = 0;
            for (size_t k = 0; k < len; ++k) {
                dot += double(a[k]) * b[k];
                na += double(a[k]) * a[k];
                nb += double(b[k]) * b[k];
            }
            EXPECT_LT(std::abs(dot) / std::sqrt(na * nb), 0.9)
                << twoDigits(int(i) + 1).toStdString() << ".wav and " << twoDigits(int(j) + 1).toStdString()
                << ".wav start alike";
        }
}

// ---- settings ----------------------------------------------------------------

TEST(Settings, DefaultFileIsWhatAResetWritesWithPhotographsAndTwelveButtons) {
    QByteArray expected = "lib256\r\nbeginner\r\n";
    for (int k = 1; k <= 20; ++k) expected += "Quib," + QByteArray::number(25 * k) + "\r\n";
    QFile f(sourceFile("pairlet.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);
    EXPECT_TRUE(QFile::exists(outputFile("pairlet.ini"))) << "not copied beside the program";
}

}  // namespace
