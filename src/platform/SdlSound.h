#pragma once
#include <QObject>
#include <QTimer>

#include <memory>

#include "platform/Sound.h"

namespace pairlet {

// The one SDL audio channel both players share: 22050 Hz, 16-bit mono,
// a small buffer so a sound starts within a few milliseconds.
class AudioOutput {
public:
    static AudioOutput& instance();
    // Replaces whatever is playing with the given file (or the default sound).
    void start(const std::string& path);
    void stop();
    bool playing() const;

private:
    AudioOutput();
    ~AudioOutput();
    unsigned device_ = 0;
};

class SdlSoundPlayer final : public SoundPlayer {
public:
    void playSoundFile(const std::string& path, int flags) override;
};

// Plays without blocking; a timer on the UI thread notices the end of play.
class SdlWavePlayer final : public QObject, public WavePlayer {
    Q_OBJECT
public:
    SdlWavePlayer();
    void open(const std::string& path) override;
    void play() override;
    void stop() override;
    void close() override;
    void setOnFinished(std::function<void()> callback) override;

private:
    void poll();
    std::string path_;
    std::function<void()> onFinished_;
    QTimer timer_;
};

}  // namespace pairlet
