/*
 * Starts the sun's animation on entry and offers the two calls that end the scene and send the
 * titmice. Leaving relies on the timer `Load`, started here alongside the closing wipe.
 */
#include "game/World/Usine_Fin.h"

#include "engine/anim/animation_player.h"
#include "engine/scene/timer.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/titmice.h"

namespace mir::game {

void Usine_Fin::quitter() {
    if (Transition* t = level::transition_of(this)) t->close(1.0);
    if (auto* load = get_node_as<Timer>("Load")) load->start();
}

void Usine_Fin::mesanges() { titmice::send(this); }

void Usine_Fin::after_wipe() {
    // The sun node may itself be the player; otherwise its first direct child that is one gets
    // used.
    Node* sun = get_node_or_null("Fond_Ciel/Ciel/soleil");
    auto* player = dynamic_cast<AnimationPlayer*>(sun);
    for (size_t i = 0; sun && !player && i < sun->get_child_count(); ++i)
        player = dynamic_cast<AnimationPlayer*>(sun->get_child(i));
    if (player) player->play();
}

MIR_REGISTER_SCRIPT(Usine_Fin, "World/Usine_Fin") {
    c.method("quitter", &Usine_Fin::quitter);
    c.method("mesanges", &Usine_Fin::mesanges);
}

}  // namespace mir::game
