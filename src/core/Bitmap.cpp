/*
 * Copies pixel blocks between images after trimming the rectangle to both. Rows lie end to end in
 * one vector, so an x past the right edge would land in the next row; clipping therefore comes
 * before any indexing.
 */
#include "core/Bitmap.h"

#include <algorithm>

namespace pairlet {

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill) {}

bool clipCopy(int srcW, int srcH, int dstW, int dstH, int& sx, int& sy, int& w, int& h, int& dx, int& dy) {
    if (w <= 0 || h <= 0) return false;
    // With sx = -3, w = 10 and dx = 0 this leaves sx = 0, w = 7 and dx = 3.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, srcW - sx, dstW - dx});
    h = std::min({h, srcH - sy, dstH - dy});
    return w > 0 && h > 0;
}

void Bitmap::copyFrom(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) {
    if (!clipCopy(src.w_, src.h_, w_, h_, sx, sy, w, h, dx, dy)) return;
    if (&src == this) {
        // When the areas overlap, rows already written would otherwise be read again as source.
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
