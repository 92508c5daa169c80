#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace pairlet {

// A plain image of 0xAARRGGBB pixels, origin at the top left.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0xff000000u);

    int width() const { return w_; }
    int height() const { return h_; }
    std::uint32_t pixel(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    void setPixel(int x, int y, std::uint32_t v) { px_[static_cast<size_t>(y) * w_ + x] = v; }
    const std::vector<std::uint32_t>& pixels() const { return px_; }
    bool operator==(const Bitmap&) const = default;

    // Block copy: w x h from (sx, sy) of src to (dx, dy) of this image; the
    // source pixels replace the destination ones. Clipped to both images, so
    // a copy with w = 0 or h = 0 changes nothing.
    void copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy);

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<std::uint32_t> px_;
};

// Clips a w x h copy from a srcW x srcH image to a dstW x dstH one, moving
// the offsets along; false when nothing is left to copy.
bool clipCopy(int srcW, int srcH, int dstW, int dstH, int& sx, int& sy, int& w, int& h, int& dx, int& dy);

// A surface an effect draws on: the face of a board button while it is held.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;
    // Same semantics as Bitmap::copyFrom, in the surface's own pixels.
    virtual void copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) = 0;
};

// Hands out the drawing surface of a board button; releasing it (destroying
// the pointer) gives the button back to its own painting.
class ButtonSurfaces {
public:
    virtual ~ButtonSurfaces() = default;
    virtual std::unique_ptr<DrawSurface> acquire(int index) = 0;
};

}  // namespace pairlet
