#pragma once
// A board button that records what an effect shows on it: after every pause,
// the picture in the 32 x 32 icon area and the pause itself.
#include "core/Bitmap.h"
#include "core/Pause.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace pairlet::test {

// One pause of an effect and the icon area as it stood when the pause began.
struct Shot {
    Bitmap picture;
    float pause = 0;
    int copies = 0;  // copies that reached the button since the pause before
};

// Plays the role of every board button (one face is enough: a test plays one
// effect on one button) and of the pauser.
class RecordingButton : public ButtonSurfaces, public Pauser {
public:
    // side is 80 on the 12-button board, 40 on the 48-button board.
    RecordingButton(int side, int offset, std::uint32_t background)
        : face_(side, side, background), offset_(offset) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) face_.setPixel(x, y, background | (y << 8) | x);
    }

    void showInArea(const Bitmap& picture) { face_.copyFrom(picture, 0, 0, 32, 32, offset_, offset_); }
    Bitmap iconArea() const {
        Bitmap area(32, 32);
        area.copyFrom(face_, offset_, offset_, 32, 32, 0, 0);
        return area;
    }
    const Bitmap& face() const { return face_; }

    std::unique_ptr<DrawSurface> acquire(int index) override {
        ++acquires;
        acquiredIndex = index;
        held = true;
        return std::make_unique<Surface>(*this);
    }

    void pause(float seconds) override {
        if (!held) ++pausesWhileReleased;
        if (!inTimeline) ++pausesOffTimeline;
        shots.push_back({iconArea(), seconds, copiesSincePause});
        copiesSincePause = 0;
    }

    void beginTimeline() override {
        ++timelines;
        inTimeline = true;
    }
    void endTimeline() override { inTimeline = false; }

    std::vector<Shot> shots;
    int timelines = 0;
    bool inTimeline = false;
    int pausesOffTimeline = 0;
    int acquires = 0;
    int releases = 0;
    int acquiredIndex = -1;
    bool held = false;
    int pausesWhileReleased = 0;
    int copiesOutsideArea = 0;
    int copiesSincePause = 0;

private:
    class Surface : public DrawSurface {
    public:
        explicit Surface(RecordingButton& b) : b_(b) {}
        ~Surface() override {
            ++b_.releases;
            b_.held = false;
        }
        void copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) override {
            // The rectangle that actually lands, clipped as the block copy clips it.
            if (sx < 0) { w += sx; dx -= sx; sx = 0; }
            if (sy < 0) { h += sy; dy -= sy; sy = 0; }
            if (dx < 0) { w += dx; sx -= dx; dx = 0; }
            if (dy < 0) { h += dy; sy -= dy; dy = 0; }
            w = std::min({w, src.width() - sx, b_.face_.width() - dx});
            h = std::min({h, src.height() - sy, b_.face_.height() - dy});
            if (w <= 0 || h <= 0) return;
            const int o = b_.offset_;
            if (dx < o || dy < o || dx + w > o + 32 || dy + h > o + 32) ++b_.copiesOutsideArea;
            ++b_.copiesSincePause;
            b_.face_.copyFrom(src, sx, sy, w, h, dx, dy);
        }

    private:
        RecordingButton& b_;
    };

    Bitmap face_;
    int offset_;
};

}  // namespace pairlet::test
