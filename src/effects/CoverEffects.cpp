// The 29 cover effects: each turns the icon area from the face-up icon back
// into the face-down icon. A copy reads {source, sx, sy, w, h, dx, dy}.
#include "effects/EffectKit.h"

namespace pairlet::effects {

using enum Source;

const std::array<Effect, 29>& coverEffects() {
    static const std::array<Effect, 29> table = {
        // 0 to 3: the face-up icon slides out through the left, top, right, bottom edge,
        // uncovering the face-down icon.
        slide([](int s) { return Copies{whole(down), {up, s, 0, W - s, H, 0, 0}}; }),
        slide([](int s) { return Copies{whole(down), {up, 0, s, W, H - s, 0, 0}}; }),
        slide([](int s) { return Copies{whole(down), {up, 0, 0, W - s, H, s, 0}}; }),
        slide([](int s) { return Copies{whole(down), {up, 0, 0, W, H - s, 0, s}}; }),

        // 4 to 7: black grows from a corner (bottom right, top left, bottom left, top
        // right), then shrinks into the opposite corner over the face-down icon.
        cornerSquare([](int s) { return Copies{{black, W - s, H - s, s, s, W - s, H - s}}; },
                     [](int s) { return Copies{whole(down), {black, 0, 0, W - s, H - s, 0, 0}}; }),
        cornerSquare([](int s) { return Copies{{black, 0, 0, s, s, 0, 0}}; },
                     [](int s) { return Copies{whole(down), {black, s, s, W - s, H - s, s, s}}; }),
        cornerSquare([](int s) { return Copies{{black, 0, H - s, s, s, 0, H - s}}; },
                     [](int s) { return Copies{whole(down), {black, s, 0, W - s, H - s, s, 0}}; }),
        cornerSquare([](int s) { return Copies{{black, W - s, 0, s, s, W - s, 0}}; },
                     [](int s) { return Copies{whole(down), {black, 0, s, W - s, H - s, 0, s}}; }),

        // 8 to 11: black wipes in from the right, bottom, left, top, then the face-down
        // icon from the same side.
        doubleWipe(counted(32, 0, -2),
                   [](int s) { return Copies{{black, 0, 0, W - s, H, s, 0}}; },
                   [](int s) { return Copies{{down, s, 0, W - s, H, s, 0}}; }),
        doubleWipe(counted(32, 0, -2),
                   [](int s) { return Copies{{black, 0, 0, W, H - s, 0, s}}; },
                   [](int s) { return Copies{{down, 0, s, W, H - s, 0, s}}; }),
        doubleWipe(counted(0, 32, 2),
                   [](int s) { return Copies{{black, 0, 0, s, H, 0, 0}}; },
                   [](int s) { return Copies{{down, 0, 0, s, H, 0, 0}}; }),
        doubleWipe(counted(0, 32, 2),
                   [](int s) { return Copies{{black, 0, 0, W, s, 0, 0}}; },
                   [](int s) { return Copies{{down, 0, 0, W, s, 0, 0}}; }),

        // 12 to 15: the face-down icon pushes the face-up icon out; it enters from the
        // right, bottom, top, left.
        push(counted(32, 0, -2), [](int s) { return Copies{{up, W - s, 0, s, H, 0, 0}, {down, 0, 0, W - s, H, s, 0}}; }),
        push(counted(32, 0, -2), [](int s) { return Copies{{up, 0, H - s, W, s, 0, 0}, {down, 0, 0, W, H - s, 0, s}}; }),
        push(counted(0, 32, 2), [](int s) { return Copies{{down, 0, H - s, W, s, 0, 0}, {up, 0, 0, W, H - s, 0, s}}; }),
        push(counted(0, 32, 2), [](int s) { return Copies{{down, W - s, 0, s, H, 0, 0}, {up, 0, 0, W - s, H, s, 0}}; }),

        // 16, 17: 8 x 8 tiles, black along the spiral, then the face-down icon back along
        // it; and the other way round.
        tileSpiral(spiralOrder(), down, reversed(spiralOrder())),
        tileSpiral(reversed(spiralOrder()), down, spiralOrder()),

        // 18 to 21: black curtains close over the face-up icon from the left and right,
        // then the face-down icon opens from a vertical slit; the same from top and
        // bottom; a closing black frame and a growing square; a black square growing
        // from the centre and shrinking back into it over the face-down icon.
        curtain(counted(0, 16, 1), Frame::composed,
                [](int s) { return Copies{whole(up), {black, 0, 0, s, H, 0, 0}, {black, W - s, 0, s, H, W - s, 0}}; },
                counted(16, 0, -1),
                [](int s) { return Copies{whole(black), {down, s, 0, W - 2 * s, H, s, 0}}; }),
        curtain(counted(0, 16, 1), Frame::composed,
                [](int s) { return Copies{whole(up), {black, 0, 0, W, s, 0, 0}, {black, 0, H - s, W, s, 0, H - s}}; },
                counted(16, 0, -1),
                [](int s) { return Copies{whole(black), {down, 0, s, W, H - 2 * s, 0, s}}; }),
        curtain(counted(0, 16, 1), Frame::composed,
                [](int s) {
                    return Copies{whole(up), {black, 0, 0, s, H, 0, 0}, {black, W - s, 0, s, H, W - s, 0},
                                  {black, 0, 0, W, s, 0, 0}, {black, 0, H - s, W, s, 0, H - s}};
                },
                counted(16, 0, -1),
                [](int s) { return Copies{whole(black), {down, s, s, W - 2 * s, H - 2 * s, s, s}}; }),
        curtain(counted(16, 0, -1), Frame::direct,
                [](int s) { return Copies{{black, s, s, W - 2 * s, H - 2 * s, s, s}}; },
                counted(0, 16, 1),
                [](int s) { return Copies{whole(down), {black, s, s, W - 2 * s, H - 2 * s, s, s}}; }),

        // 22, 23: vertical, then horizontal blinds over the face-up icon.
        blinds(up,
               [](int s, int t) { return Copies{{black, s, 0, 2, H, s, 0}, {black, t, 0, 2, H, t, 0}}; },
               [](int s, int t) { return Copies{{down, s, 0, 2, H, s, 0}, {down, t, 0, 2, H, t, 0}}; }),
        blinds(up,
               [](int s, int t) { return Copies{{black, 0, s, W, 2, 0, s}, {black, 0, t, W, 2, 0, t}}; },
               [](int s, int t) { return Copies{{down, 0, s, W, 2, 0, s}, {down, 0, t, W, 2, 0, t}}; }),

        // 24 to 27: checkerboard sweeps by rows bottom to top, top to bottom, by columns
        // right to left, left to right.
        checkerboard(Lines::rows, counted(9, 0, -1), down),
        checkerboard(Lines::rows, counted(0, 9, 1), down),
        checkerboard(Lines::columns, counted(9, 0, -1), down),
        checkerboard(Lines::columns, counted(0, 9, 1), down),

        // 28: black rings close in over the face-up icon, the face-down rings open out.
        rings(up, down),
    };
    return table;
}

}  // namespace pairlet::effects
