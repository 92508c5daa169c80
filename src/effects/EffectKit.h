#pragma once
// The machinery every reveal and cover effect is built from: copies named by
// the surface they read, frames, loops, tile orders and one builder per kind
// of effect. The effect tables (RevealEffects.cpp, CoverEffects.cpp) describe
// each effect in a line or two with these.
#include "effects/Effects.h"

#include <array>
#include <cassert>
#include <functional>
#include <initializer_list>
#include <vector>

namespace pairlet::effects {

// Side of the icon and of the four effect surfaces.
inline constexpr int W = 32;
inline constexpr int H = 32;

// The surface a copy reads from. `icon` is the icon a reveal was given; `up`
// is the face-up icon, `down` the face-down icon, `black` the black field.
enum class Source { icon, up, down, black };

// Copy w x h from (sx, sy) of src to (dx, dy) of the frame's destination:
// the work surface in a composed frame, the icon area in a direct one.
struct Copy {
    Source src = Source::black;
    int sx = 0, sy = 0, w = 0, h = 0, dx = 0, dy = 0;
};

// The whole of a surface, in place.
constexpr Copy whole(Source src) { return {src, 0, 0, W, H, 0, 0}; }

// Tile (i, j): column i, row j of a grid of square tiles.
struct Tile {
    int i = 0, j = 0;
    bool operator==(const Tile&) const = default;
};

// Tile t of side c, in place.
constexpr Copy tile(Source src, int c, Tile t) { return {src, c * t.i, c * t.j, c, c, c * t.i, c * t.j}; }

// The copies of one frame; no frame needs more than six.
class Copies {
public:
    Copies() = default;
    Copies(std::initializer_list<Copy> copies) {
        for (const Copy& c : copies) add(c);
    }
    void add(const Copy& c) {
        assert(n_ < static_cast<int>(copies_.size()));
        copies_[n_++] = c;
    }
    const Copy* begin() const { return copies_.data(); }
    const Copy* end() const { return copies_.data() + n_; }
    int size() const { return n_; }

private:
    std::array<Copy, 6> copies_{};
    int n_ = 0;
};

enum class Frame {
    direct,    // the copies go straight to the icon area
    composed,  // the copies go to the work surface, then all of it to the icon area
};

// The frame loops. A step loop adds 2 to s before drawing and stops once s
// reaches 32: s = 2, 4, ..., 32. A counted loop draws first, first + step, ...,
// last, both ends included; a frame that copies nothing still pauses.
struct Loop {
    bool stepLoop = false;
    int first = 0, last = 0, step = 0;
};
inline constexpr Loop stepLoop{true, 0, 32, 2};
constexpr Loop counted(int first, int last, int step) { return {false, first, last, step}; }

// One phase: a loop of frames of one kind, each followed by the same pause.
using FrameFn = std::function<Copies(int s)>;
struct Phase {
    Loop loop;
    Frame kind = Frame::direct;
    float pause = 0;
    FrameFn frame;
};

// One call of an effect on one button: the surfaces it reads, the work
// surface, the icon area at offset o of the button and the pauser.
class Run {
public:
    Run(const Bitmap& icon, EffectSurfaces& surfaces, DrawSurface& button, int offset, Pauser& pauser);

    // Fills the work surface once, before the first frame.
    void fillWork(Source src);
    // Draws one frame and pauses after it.
    void frame(Frame kind, float pause, const Copies& copies);
    void play(const Phase& phase);
    void pause(float seconds) { pauser_.pause(seconds); }

private:
    const Bitmap& surface(Source src) const;
    void toArea(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy);

    const Bitmap& icon_;
    EffectSurfaces& surfaces_;
    DrawSurface& button_;
    int offset_;
    Pauser& pauser_;
};

using Effect = std::function<void(Run&)>;

// Tile orders.
// The 4 x 4 grid of 8 x 8 tiles, clockwise along the outer ring from the top
// left tile, then along the inner ring from its top left tile.
std::vector<Tile> spiralOrder();
// A ring group of the 8 x 8 grid of 4 x 4 tiles: one tile and its quarter,
// half and three-quarter turns about the centre.
using RingGroup = std::array<Tile, 4>;
RingGroup ringGroup(int k, int j);
// Outermost ring first, all four sides at once, ending at the centre.
std::vector<RingGroup> ringOrder();
template <class T>
std::vector<T> reversed(std::vector<T> v) {
    return {v.rbegin(), v.rend()};
}

// The kinds of effect. Every reveal and cover effect is one of these.
// One step loop of composed frames, 0.02 s a frame.
Effect slide(FrameFn frame);
// A step loop of direct frames, then at once a step loop of composed frames; 0.02 s.
Effect cornerSquare(FrameFn phase1, FrameFn phase2);
// Two counted loops of direct frames over the same range, 0.02 s, none between.
Effect doubleWipe(Loop loop, FrameFn phase1, FrameFn phase2);
// One counted loop of composed frames, 0.02 s.
Effect push(Loop loop, FrameFn frame);
// 8 x 8 tiles in place, black in one order, 0.2 s, then `second` in another; 0.02 s.
Effect tileSpiral(const std::vector<Tile>& blackOrder, Source second, const std::vector<Tile>& secondOrder);
// Two phases of 1-px steps, 0.01 s a frame, 0.1 s between them.
Effect curtain(Loop loop1, Frame kind1, FrameFn phase1, Loop loop2, FrameFn phase2);
// The work surface filled from `fill`, then 2-px strips from both sides, s
// from 0 to 28 by 4 and t = 30 - s; 0.1 s a frame, 0.2 s between the phases.
using StripFn = std::function<Copies(int s, int t)>;
Effect blinds(Source fill, StripFn phase1, StripFn phase2);
// A checkerboard sweep of 4 x 4 tiles along rows or columns: black, then
// `second`, the same tiles in the same order; 0.01 s.
enum class Lines { rows, columns };
Effect checkerboard(Lines lines, Loop r, Source second);
// The work surface filled from `fill`, black ring groups in ring order, 0.2 s,
// then `second` in reverse ring order; 0.05 s.
Effect rings(Source fill, Source second);

// The 29 reveal and the 29 cover effects, by number.
const std::array<Effect, 29>& revealEffects();
const std::array<Effect, 29>& coverEffects();

}  // namespace pairlet::effects
