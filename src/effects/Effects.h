#pragma once
#include "core/Bitmap.h"
#include "core/Pause.h"

#include <string>

namespace pairlet {

// The four 32 x 32 off-screen surfaces the effects draw from and compose in.
struct EffectSurfaces {
    Bitmap work{32, 32};      // picWork: frames are composed here
    Bitmap blkNotes{32, 32};  // picBlkNotes: face-down icon
    Bitmap redNotes{32, 32};  // picRedNotes: face-up icon
    Bitmap allBlk{32, 32};    // picAllBlk: solid black
};

// Animates board buttons face up and face down, frame by frame, on the
// button's own drawing surface. Nothing outside the 32 x 32 icon area at
// (offset, offset) of the button is ever drawn.
class EffectPlayer {
public:
    EffectPlayer(EffectSurfaces& surfaces, ButtonSurfaces& buttons, Pauser& pauser);

    // offset is 24 on the 12-button board and 4 on the 48-button board.
    void setIconOffset(int offset) { offset_ = offset; }
    int iconOffset() const { return offset_; }

    // Ends with `icon` filling the icon area; effect outside 0..28 draws nothing.
    void playRevealEffect(int index, int effect, const Bitmap& icon);
    // Ends with the face-down icon; effect outside 0..28 draws nothing.
    void playCoverEffect(int index, int effect);

private:
    EffectSurfaces& surfaces_;
    ButtonSurfaces& buttons_;
    Pauser& pauser_;
    int offset_ = 4;
};

}  // namespace pairlet
