/*
 * Stores a pixel block row by row and copies rectangles between bitmaps, trimming whatever falls
 * outside either one.
 */
#include "platform/Bitmap.h"

#include <algorithm>

namespace pairlet {

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill) {}

void Bitmap::copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) {
    if (w <= 0 || h <= 0) return;
    // Clip against the source, then the destination, keeping the offsets paired.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, src.w_ - sx, w_ - dx});
    h = std::min({h, src.h_ - sy, h_ - dy});
    if (w <= 0 || h <= 0) return;
    // A self-copy may overlap, so it reads from a snapshot, which ends the recursion after one
    // step.
    if (&src == this) {
        Bitmap tmp = src;
        copyFrom(tmp, sx, sy, w, h, dx, dy);
        return;
    }
    for (int y = 0; y < h; ++y) {
        const auto* from = &src.px_[static_cast<size_t>(sy + y) * src.w_ + sx];
        std::copy(from, from + w, &px_[static_cast<size_t>(dy + y) * w_ + dx]);
    }
}

}  // namespace pairlet
