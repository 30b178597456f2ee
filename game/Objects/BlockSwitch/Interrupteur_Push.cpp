/*
 * Turns the entry of a hero or ball into one `invert()` call on each member of a named group. The
 * switch's own `ouvert` chooses only its animation; blocks are told to flip, not which state to
 * take, so members that start in opposite states stay opposite.
 */
#include "game/Objects/BlockSwitch/Interrupteur_Push.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Interrupteur_Push::ready() {
    util::connect_method(this, "ZOne_detection", "body_entered", "_on_ZOne_detection_body_entered");
}

void Interrupteur_Push::_on_ZOne_detection_body_entered(Node* body) {
    if (!body || !(body->is_in_group("player") || body->is_in_group("balle"))) return;
    auto* cooldown = get_node_as<Timer>("Cooldown");
    if (cooldown && !cooldown->is_stopped()) return;
    util::play_sound(this, "Son");
    if (cooldown) cooldown->start();
    // The animation is chosen from the old value: with `ouvert` false it plays "ouvert", and the
    // next line makes the flag true.
    util::play_animation(this, "AnimationPlayer", ouvert ? "ferme" : "ouvert");
    ouvert = !ouvert;
    if (!get_tree()) return;
    for (Node* block : get_tree()->get_nodes_in_group(ouvre_quoi)) {
        if (!util::call_if_has(block, "invert")) print("Méthode invert non trouvée : ", block->get_path());
    }
}

MIR_REGISTER_SCRIPT(Interrupteur_Push, "Objects/BlockSwitch/Interrupteur_Push") {
    c.property("ouvre_quoi", &Interrupteur_Push::ouvre_quoi);
    c.property("ouvert", &Interrupteur_Push::ouvert);
    c.method("_on_ZOne_detection_body_entered", &Interrupteur_Push::_on_ZOne_detection_body_entered);
}

}  // namespace mir::game
