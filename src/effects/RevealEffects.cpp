// The 29 reveal effects: each turns the icon area from the face-down icon into
// the given icon. A copy reads {source, sx, sy, w, h, dx, dy}.
#include "effects/EffectKit.h"

namespace pairlet::effects {

using enum Source;

const std::array<Effect, 29>& revealEffects() {
    static const std::array<Effect, 29> table = {
        // 0 to 3: the icon slides in over the face-down icon from the left, top, right, bottom.
        slide([](int s) { return Copies{whole(down), {icon, W - s, 0, s, H, 0, 0}}; }),
        slide([](int s) { return Copies{whole(down), {icon, 0, H - s, W, s, 0, 0}}; }),
        slide([](int s) { return Copies{whole(down), {icon, 0, 0, s, H, W - s, 0}}; }),
        slide([](int s) { return Copies{whole(down), {icon, 0, 0, W, s, 0, H - s}}; }),

        // 4 to 7: black grows from a corner (top left, bottom right, top right, bottom
        // left), then the icon uncovers from that corner.
        cornerSquare([](int s) { return Copies{{black, 0, 0, s, s, 0, 0}}; },
                     [](int s) { return Copies{whole(icon), {black, s, s, W - s, H - s, s, s}}; }),
        cornerSquare([](int s) { return Copies{{black, W - s, H - s, s, s, W - s, H - s}}; },
                     [](int s) { return Copies{whole(icon), {black, 0, 0, W - s, H - s, 0, 0}}; }),
        cornerSquare([](int s) { return Copies{{black, W - s, 0, s, s, W - s, 0}}; },
                     [](int s) { return Copies{whole(icon), {black, 0, s, W - s, H - s, 0, s}}; }),
        cornerSquare([](int s) { return Copies{{black, 0, H - s, s, s, 0, H - s}}; },
                     [](int s) { return Copies{whole(icon), {black, s, 0, W - s, H - s, s, 0}}; }),

        // 8 to 11: black wipes in from the left, top, right, bottom, then the icon.
        doubleWipe(counted(0, 32, 2),
                   [](int s) { return Copies{{black, 0, 0, s, H, 0, 0}}; },
                   [](int s) { return Copies{{icon, 0, 0, s, H, 0, 0}}; }),
        doubleWipe(counted(0, 32, 2),
                   [](int s) { return Copies{{black, 0, 0, W, s, 0, 0}}; },
                   [](int s) { return Copies{{icon, 0, 0, W, s, 0, 0}}; }),
        doubleWipe(counted(32, 0, -2),
                   [](int s) { return Copies{{black, 0, 0, W - s, H, s, 0}}; },
                   [](int s) { return Copies{{icon, s, 0, W - s, H, s, 0}}; }),
        doubleWipe(counted(32, 0, -2),
                   [](int s) { return Copies{{black, 0, 0, W, H - s, 0, s}}; },
                   [](int s) { return Copies{{icon, 0, s, W, H - s, 0, s}}; }),

        // 12 to 15: the icon pushes the face-down icon out; it enters from the left,
        // top, bottom, right.
        push(counted(0, 32, 2), [](int s) { return Copies{{icon, W - s, 0, s, H, 0, 0}, {down, 0, 0, W - s, H, s, 0}}; }),
        push(counted(0, 32, 2), [](int s) { return Copies{{icon, 0, H - s, W, s, 0, 0}, {down, 0, 0, W, H - s, 0, s}}; }),
        push(counted(32, 0, -2), [](int s) { return Copies{{down, 0, H - s, W, s, 0, 0}, {icon, 0, 0, W, H - s, 0, s}}; }),
        push(counted(32, 0, -2), [](int s) { return Copies{{down, W - s, 0, s, H, 0, 0}, {icon, 0, 0, W - s, H, s, 0}}; }),

        // 16, 17: 8 x 8 tiles, black along the spiral, then the icon back along it; and
        // the other way round.
        tileSpiral(spiralOrder(), icon, reversed(spiralOrder())),
        tileSpiral(reversed(spiralOrder()), icon, spiralOrder()),

        // 18 to 21: black curtains close from the left and right, then the icon opens from
        // a vertical slit; the same from top and bottom; a closing black frame and a
        // growing icon square; a black square growing from the centre and shrinking back
        // into it over the icon.
        curtain(counted(0, 16, 1), Frame::composed,
                [](int s) { return Copies{whole(down), {black, 0, 0, s, H, 0, 0}, {black, W - s, 0, s, H, W - s, 0}}; },
                counted(16, 0, -1),
                [](int s) { return Copies{whole(black), {icon, s, 0, W - 2 * s, H, s, 0}}; }),
        curtain(counted(0, 16, 1), Frame::composed,
                [](int s) { return Copies{whole(down), {black, 0, 0, W, s, 0, 0}, {black, 0, H - s, W, s, 0, H - s}}; },
                counted(16, 0, -1),
                [](int s) { return Copies{whole(black), {icon, 0, s, W, H - 2 * s, 0, s}}; }),
        curtain(counted(0, 16, 1), Frame::composed,
                [](int s) {
                    return Copies{whole(down), {black, 0, 0, s, H, 0, 0}, {black, W - s, 0, s, H, W - s, 0},
                                  {black, 0, 0, W, s, 0, 0}, {black, 0, H - s, W, s, 0, H - s}};
                },
                counted(16, 0, -1),
                [](int s) { return Copies{whole(black), {icon, s, s, W - 2 * s, H - 2 * s, s, s}}; }),
        curtain(counted(16, 0, -1), Frame::direct,
                [](int s) { return Copies{{black, s, s, W - 2 * s, H - 2 * s, s, s}}; },
                counted(0, 16, 1),
                [](int s) { return Copies{whole(icon), {black, s, s, W - 2 * s, H - 2 * s, s, s}}; }),

        // 22, 23: vertical, then horizontal blinds over the face-down icon.
        blinds(down,
               [](int s, int t) { return Copies{{black, s, 0, 2, H, s, 0}, {black, t, 0, 2, H, t, 0}}; },
               [](int s, int t) { return Copies{{icon, s, 0, 2, H, s, 0}, {icon, t, 0, 2, H, t, 0}}; }),
        blinds(down,
               [](int s, int t) { return Copies{{black, 0, s, W, 2, 0, s}, {black, 0, t, W, 2, 0, t}}; },
               [](int s, int t) { return Copies{{icon, 0, s, W, 2, 0, s}, {icon, 0, t, W, 2, 0, t}}; }),

        // 24 to 27: checkerboard sweeps by rows top to bottom, bottom to top, by columns
        // left to right, right to left.
        checkerboard(Lines::rows, counted(0, 9, 1), icon),
        checkerboard(Lines::rows, counted(9, 0, -1), icon),
        checkerboard(Lines::columns, counted(0, 9, 1), icon),
        checkerboard(Lines::columns, counted(9, 0, -1), icon),

        // 28: black rings close in over the face-down icon, the icon rings open out.
        rings(down, icon),
    };
    return table;
}

}  // namespace pairlet::effects
