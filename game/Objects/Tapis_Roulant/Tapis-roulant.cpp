/*
 * Plays the belt animation and turns up to five rollers, if turns_rollers_ allows it.
 */
#include "game/Objects/Tapis_Roulant/Tapis-roulant.h"

#include "game/common/node_util.h"

namespace mir::game {

void Tapis_roulant::ready() { util::play_animation(this, "AnimationPlayer", "droite"); }

void Tapis_roulant::process(double) {
    if (!turns_rollers_) return;
    // The angle is added per frame without scaling by elapsed time; a missing roller is skipped.
    for (int i = 1; i <= 5; ++i)
        if (auto* r = get_node_as<Node2D>("Rouleau" + std::to_string(i)))
            r->set_rotation(r->get_rotation() + vitesse_rotation);
}

MIR_REGISTER_SCRIPT(Tapis_roulant, "Objects/Tapis_Roulant/Tapis-roulant") {
    c.property("vitesse_rotation", &Tapis_roulant::vitesse_rotation).exported();
}

}  // namespace mir::game
