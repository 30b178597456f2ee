/*
 * Chains a delayed animation to a single sound through the sprite's finished signal, which is
 * connected before the animation starts so that its end is not missed.
 */
#include "game/Objects/Vide_Grenier/Costume_prison.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Costume_prison::ready() {
    util::connect_method(this, "AnimatedSprite", "animation_finished", "_on_AnimatedSprite_animation_finished");
    wait_seconds(0.01, [this] { util::play_animation(this, "AnimatedSprite", "default"); });
}

void Costume_prison::_on_AnimatedSprite_animation_finished() {
    // The flag is not reset in this class, so later ends of the animation stay silent.
    if (son_joue) return;
    son_joue = true;
    util::play_sound(this, "Son");
}

MIR_REGISTER_SCRIPT(Costume_prison, "Objects/Vide_Grenier/Costume_prison") {
    c.property("son_joue", &Costume_prison::son_joue);
    c.method("_on_AnimatedSprite_animation_finished", &Costume_prison::_on_AnimatedSprite_animation_finished);
}

}  // namespace mir::game
