#include "effects/Effects.h"

#include "effects/EffectKit.h"

namespace pairlet {

namespace {

// One effect is one timeline of pauses: drawing time is absorbed, not added.
class Timeline {
public:
    explicit Timeline(Pauser& pauser) : pauser_(pauser) { pauser_.beginTimeline(); }
    ~Timeline() { pauser_.endTimeline(); }

private:
    Pauser& pauser_;
};

}  // namespace

EffectPlayer::EffectPlayer(EffectSurfaces& surfaces, ButtonSurfaces& buttons, Pauser& pauser)
    : surfaces_(surfaces), buttons_(buttons), pauser_(pauser) {}

// Both entry points hold the button's surface for the whole effect and give it
// back when `button` goes out of scope. An unknown effect number draws nothing.
void EffectPlayer::playRevealEffect(int index, int effect, const Bitmap& icon) {
    std::unique_ptr<DrawSurface> button = buttons_.acquire(index);
    if (!button || effect < 0 || effect > 28) return;
    Timeline timeline(pauser_);
    effects::Run run(icon, surfaces_, *button, offset_, pauser_);
    effects::revealEffects()[effect](run);
}

void EffectPlayer::playCoverEffect(int index, int effect) {
    std::unique_ptr<DrawSurface> button = buttons_.acquire(index);
    if (!button || effect < 0 || effect > 28) return;
    // Covers have no given icon; they read the face-up icon as `up`.
    Timeline timeline(pauser_);
    effects::Run run(surfaces_.redNotes, surfaces_, *button, offset_, pauser_);
    effects::coverEffects()[effect](run);
}

}  // namespace pairlet
