/*
 * Moves a sprite's scale for the jump, the fall and the recovery: the jump pose is set directly,
 * one step per call, while the other two hand a timed move to a tween.
 */
#include "game/Player/squash.h"

#include "engine/anim/tween.h"
#include "engine/scene/node2d.h"

namespace mir::game::squash {

namespace {
const Vector2 kJumpSquash{1.18, 0.85};
const Vector2 kFallStretch{0.85, 1.18};
}  // namespace

// Each call halves the gap: from (1, 1) the first gives (1.09, 0.925), the second (1.135, 0.8875).
void squash_up(Node2D& sprite) { sprite.set_scale(sprite.get_scale() + (kJumpSquash - sprite.get_scale()) * 0.5); }

void stretch_down(Tween& tween, Node2D& sprite) {
    tween.remove(&sprite, "scale");
    tween.interpolate_property(&sprite, "scale", Value(), kFallStretch, 0.35, Trans::Sine, Ease::Out);
    tween.start();
}

void spring_back(Tween* tween, Node2D& sprite, bool replace) {
    if (!tween) {
        sprite.set_scale({1, 1});
        return;
    }
    if (replace) tween->remove(&sprite, "scale");
    tween->interpolate_property(&sprite, "scale", Value(), Vector2{1, 1}, 0.2, Trans::Back, Ease::Out);
    tween->start();
}

}  // namespace mir::game::squash
