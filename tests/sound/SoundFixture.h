#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <string>

#include "sound/SoundPlayers.h"
#include "sound/SoundStack.h"

namespace pairlet {

// A 16-bit PCM WAV file of a sawtooth, `frames` long.
inline void writeWav(const QString& path, int rate, int channels, int frames) {
    // Counts samples, not frames, so every channel gets its own values.
    QByteArray data;
    for (int i = 0; i < frames * channels; ++i) {
        qint16 v = qint16((i % 100) * 100);
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    // The 36 is what follows the size field before the samples: 4 for WAVE, 24 for the format
    // chunk, 8 for the data header. Half a second of mono at 22050 has 22050 data bytes, giving
    // 22086.
    QByteArray wav = "RIFF" + u32(36 + quint32(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(quint16(channels)) +
                     u32(quint32(rate)) + u32(quint32(rate * channels * 2)) + u16(quint16(channels * 2)) + u16(16) +
                     "data" + u32(quint32(data.size())) + data;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// The sound as the program builds it, one for the test's process (each case
// runs in a process of its own), chosen from the environment when first used.
inline SoundQueue& programSound() {
    static SoundStack stack;
    return stack.queue();
}

// Seconds a synchronous sound takes to play.
inline double secondsToPlay(OutputSoundPlayer& player, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    player.playToEnd(path);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace pairlet
