/*
 * Plays picture effects on a button as timed frames made of block copies. Each builder returns a
 * closure that feeds phases or single frames to a Run, which looks up the source surface, draws
 * directly or through the work surface, and then pauses. The work surface keeps its content from
 * frame to frame, so effects that add to the picture fill it first, while the others have to
 * redraw all of it in every composed frame.
 */
#include "effects/EffectKit.h"

#include <algorithm>

namespace pairlet::effects {

using enum Source;

// Only references are kept, so the icon, surfaces, button and pauser must outlive the Run.
Run::Run(const Bitmap& icon, EffectSurfaces& surfaces, DrawSurface& button, int offset, Pauser& pauser)
    : icon_(icon), surfaces_(surfaces), button_(button), offset_(offset), pauser_(pauser) {}

const Bitmap& Run::surface(Source src) const {
    switch (src) {
    case icon: return icon_;
    case up: return surfaces_.redNotes;
    case down: return surfaces_.blkNotes;
    case black: break;
    }
    return surfaces_.allBlk;
}

void Run::fillWork(Source src) { surfaces_.work.copyFrom(surface(src), 0, 0, W, H, 0, 0); }

// Every copy to the button is kept inside the icon area: the rest of the
// button face belongs to the button's own painting.
void Run::toArea(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) {
    // A slightly negative dx can still fall inside the button once offset_ is added, so the
    // button's own bounds would not stop it. With dx = -4 and w = 8, the right 4 source columns
    // are drawn at dx = 0.
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min(w, W - dx);
    h = std::min(h, H - dy);
    if (w <= 0 || h <= 0) return;
    button_.copyFrom(src, sx, sy, w, h, offset_ + dx, offset_ + dy);
}

void Run::frame(Frame kind, float seconds, const Copies& copies) {
    if (kind == Frame::composed) {
        // Copies run in list order, so a later one covers an earlier one where they overlap.
        for (const Copy& c : copies) surfaces_.work.copyFrom(surface(c.src), c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        // The finished frame reaches the button in one copy, never half composed.
        toArea(surfaces_.work, 0, 0, W, H, 0, 0);
    } else {
        for (const Copy& c : copies) toArea(surface(c.src), c.sx, c.sy, c.w, c.h, c.dx, c.dy);
    }
    pauser_.pause(seconds);
}

void Run::play(const Phase& p) {
    if (p.loop.stepLoop) {
        // The loop ends on equality, so last must lie a whole number of steps from first; 0 to 32
        // by 2 draws 16 frames.
        int s = p.loop.first;
        do {
            s += p.loop.step;
            frame(p.kind, p.pause, p.frame(s));
        } while (s != p.loop.last);
        return;
    }
    // The sign of step picks the comparison. 32 to 0 by -2 draws 17 frames, the one at s = 0
    // included.
    for (int s = p.loop.first; p.loop.step > 0 ? s <= p.loop.last : s >= p.loop.last; s += p.loop.step)
        frame(p.kind, p.pause, p.frame(s));
}

std::vector<Tile> spiralOrder() {
    constexpr int n = 4;
    std::vector<Tile> order;
    for (int k = 0; k < n / 2; ++k) {
        const int last = n - 1 - k;
        // Each side starts one tile past the corner where the previous side ended, so no tile
        // repeats: 12 in the outer ring, then 4 in the inner.
        for (int i = k; i <= last; ++i) order.push_back({i, k});         // top row, rightwards
        for (int j = k + 1; j <= last; ++j) order.push_back({last, j});  // right column, down
        for (int i = last - 1; i >= k; --i) order.push_back({i, last});  // bottom row, leftwards
        for (int j = last - 1; j > k; --j) order.push_back({k, j});      // left column, up
    }
    return order;
}

RingGroup ringGroup(int k, int j) {
    constexpr int m = 8;
    // A quarter turn takes (i, j) to (7 - j, i): k = 0, j = 1 gives (1, 0), (7, 1), (6, 7) and (0,
    // 6).
    return {Tile{j, k}, Tile{m - 1 - k, j}, Tile{m - 1 - j, m - 1 - k}, Tile{k, m - 1 - j}};
}

std::vector<RingGroup> ringOrder() {
    constexpr int m = 8;
    std::vector<RingGroup> order;
    // j stops short of the ring's next corner, which is already a turn of the tile at j = k. The
    // rings give 7, 5, 3 and 1 groups, 16 in all for the 64 tiles.
    for (int k = 0; k <= 3; ++k)
        for (int j = k; j <= m - 2 - k; ++j) order.push_back(ringGroup(k, j));
    return order;
}

Effect slide(FrameFn frame) {
    // Captured by value, since the effect runs after the builder has returned.
    return [=](Run& e) { e.play({stepLoop, Frame::composed, 0.02f, frame}); };
}

Effect cornerSquare(FrameFn phase1, FrameFn phase2) {
    return [=](Run& e) {
        e.play({stepLoop, Frame::direct, 0.02f, phase1});
        e.play({stepLoop, Frame::composed, 0.02f, phase2});
    };
}

Effect doubleWipe(Loop loop, FrameFn phase1, FrameFn phase2) {
    return [=](Run& e) {
        e.play({loop, Frame::direct, 0.02f, phase1});
        e.play({loop, Frame::direct, 0.02f, phase2});
    };
}

Effect push(Loop loop, FrameFn frame) {
    return [=](Run& e) { e.play({loop, Frame::composed, 0.02f, frame}); };
}

Effect tileSpiral(const std::vector<Tile>& blackOrder, Source second, const std::vector<Tile>& secondOrder) {
    return [=](Run& e) {
        for (Tile t : blackOrder) e.frame(Frame::direct, 0.02f, {tile(black, 8, t)});
        e.pause(0.2f);
        for (Tile t : secondOrder) e.frame(Frame::direct, 0.02f, {tile(second, 8, t)});
    };
}

Effect curtain(Loop loop1, Frame kind1, FrameFn phase1, Loop loop2, FrameFn phase2) {
    return [=](Run& e) {
        e.play({loop1, kind1, 0.01f, phase1});
        e.pause(0.1f);
        e.play({loop2, Frame::composed, 0.01f, phase2});
    };
}

Effect blinds(Source fill, StripFn phase1, StripFn phase2) {
    return [=](Run& e) {
        // Phase 1 only adds strips, so the work surface must hold the start picture.
        e.fillWork(fill);
        // s gives 0, 4, ..., 28 and 30 - s gives 30, 26, ..., 2, so the 2-px strips never overlap
        // and fill all 32 pixels in 8 frames.
        e.play({counted(0, 28, 4), Frame::composed, 0.1f, [&](int s) { return phase1(s, 30 - s); }});
        e.pause(0.2f);
        e.play({counted(0, 28, 4), Frame::composed, 0.1f, [&](int s) { return phase2(s, 30 - s); }});
    };
}

Effect checkerboard(Lines lines, Loop r, Source second) {
    // Tile at position p along line l.
    auto at = [lines](int l, int p) { return lines == Lines::rows ? Tile{p, l} : Tile{l, p}; };
    const bool forward = r.step > 0;
    return [=](Run& e) {
        for (Source src : {black, second}) {
            for (int s = r.first; forward ? s <= r.last : s >= r.last; s += r.step) {
                // The even tiles of a line lead its odd tiles by two outer steps.
                const int evenLine = forward ? s : s - 2;
                const int oddLine = forward ? s - 2 : s;
                for (int q = 0; q < 4; ++q) {
                    Copies copies;
                    if (evenLine >= 0 && evenLine <= 7) copies.add(tile(src, 4, at(evenLine, 2 * q + evenLine % 2)));
                    if (oddLine >= 0 && oddLine <= 7) copies.add(tile(src, 4, at(oddLine, 2 * q + 1 - oddLine % 2)));
                    e.frame(Frame::direct, 0.01f, copies);
                }
            }
        }
    };
}

Effect rings(Source fill, Source second) {
    auto groupOf = [](Source src, const RingGroup& g) {
        return Copies{tile(src, 4, g[0]), tile(src, 4, g[1]), tile(src, 4, g[2]), tile(src, 4, g[3])};
    };
    return [=](Run& e) {
        // Each frame adds only one group, so the work surface must hold the start picture.
        e.fillWork(fill);
        // The 16 groups cover every tile, so the area is wholly black before the pause.
        for (const RingGroup& g : ringOrder()) e.frame(Frame::composed, 0.05f, groupOf(black, g));
        e.pause(0.2f);
        for (const RingGroup& g : reversed(ringOrder())) e.frame(Frame::composed, 0.05f, groupOf(second, g));
    };
}

}  // namespace pairlet::effects
