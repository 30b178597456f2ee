#include "game/Objects/Porte/Porte.h"

#include "engine/input/input.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Porte::ready() {
    Ouvrable::ready();
    mech::hook(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    mech::hook(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
}

void Porte::physics_process(double) {
    SceneTree* tree = get_tree();
    if (!hero_in_zone || !tree || tree->is_paused() || Talker::dialog_running(tree)) return;
    if (Input::of(*tree).is_action_just_pressed("up")) Dialogue();
}

void Porte::_on_ZoneDialogue_body_entered(Node* body) {
    if (mech::is_player(body)) hero_in_zone = true;
}

void Porte::_on_ZoneDialogue_body_exited(Node* body) {
    if (mech::is_player(body)) hero_in_zone = false;
}

void Porte_Rurizizerizu::ready() {
    mech::hook(this, "Area2D", "body_entered", "_on_Area2D_body_entered");
    mech::hook(this, "Area2D", "body_exited", "_on_Area2D_body_exited");
}

void Porte_Rurizizerizu::_on_Area2D_body_entered(Node* body) {
    if (mech::is_player(body)) util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Porte_Rurizizerizu::_on_Area2D_body_exited(Node* body) {
    if (mech::is_player(body)) util::play_animation(this, "AnimationPlayer", "ferme");
}

void Porte_Prison::ready() { mech::hook(this, "zone_amis", "body_entered", "_on_zone_amis_body_entered"); }

void Porte_Prison::ouvre_porte() { util::play_animation(this, "AnimationPlayer", "ouvre"); }

void Porte_Prison::_on_zone_amis_body_entered(Node* body) {
    auto* b = dynamic_cast<CollisionObject2D*>(body);
    if (!b || !(b->is_in_group("amis") || b->is_in_group("player"))) return;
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

MIR_REGISTER_SCRIPT(Porte, "Objects/Porte/Porte") {
    register_talker_properties(c);
    c.property("hero_in_zone", &Porte::hero_in_zone);
    c.method("Dialogue", &Porte::Dialogue);
    c.method("dialog_listener", &Porte::dialog_listener);
    c.method("_on_ZoneDialogue_body_entered", &Porte::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Porte::_on_ZoneDialogue_body_exited);
}

MIR_REGISTER_SCRIPT(Porte_Rurizizerizu, "Objects/Porte/Porte_Rurizizerizu") {
    c.method("_on_Area2D_body_entered", &Porte_Rurizizerizu::_on_Area2D_body_entered);
    c.method("_on_Area2D_body_exited", &Porte_Rurizizerizu::_on_Area2D_body_exited);
}

MIR_REGISTER_SCRIPT(Porte_Prison, "Objects/Porte/Porte_Prison") {
    c.method("ouvre_porte", &Porte_Prison::ouvre_porte);
    c.method("_on_zone_amis_body_entered", &Porte_Prison::_on_zone_amis_body_entered);
}

}  // namespace mir::game
