/*
 * Swaps a body's collision plane at each entry into the passage, with the body's own mask bits as
 * the record of its side. The gate's animation plays no part in this: the swap does not ask
 * whether `ouvre_porte` has run.
 */
#include "game/Objects/Porte/Porte_Prison.h"

#include "engine/physics/collision_object_2d.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Porte_Prison::ready() { util::connect_method(this, "zone_amis", "body_entered", "_on_zone_amis_body_entered"); }

void Porte_Prison::ouvre_porte() { util::play_animation(this, "AnimationPlayer", "ouvre"); }

void Porte_Prison::_on_zone_amis_body_entered(Node* body) {
    auto* b = dynamic_cast<CollisionObject2D*>(body);
    if (!b || !(b->is_in_group("amis") || b->is_in_group("player"))) return;
    // Bit 2 is tested first, so a body with both bits goes to plane 3, and one with neither is
    // left unchanged.
    if (b->get_collision_mask_bit(2)) {
        b->set_collision_mask_bit(2, false);
        b->set_collision_mask_bit(3, true);
        b->z_index = -1;
        if (b->is_in_group("fugitif")) b->remove_from_group("fugitif");
    } else if (b->get_collision_mask_bit(3)) {
        b->set_collision_mask_bit(3, false);
        b->set_collision_mask_bit(2, true);
        b->z_index = 1;
        b->add_to_group("fugitif");
    }
}

MIR_REGISTER_SCRIPT(Porte_Prison, "Objects/Porte/Porte_Prison") {
    c.method("ouvre_porte", &Porte_Prison::ouvre_porte);
    c.method("_on_zone_amis_body_entered", &Porte_Prison::_on_zone_amis_body_entered);
}

}  // namespace mir::game
