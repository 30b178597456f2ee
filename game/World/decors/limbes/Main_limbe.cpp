/*
 * Plays the hand's animations as bodies touch it. The child area and the hand's own area both lead
 * to "attrape", but only the child's handler tests the group and calls back into the body.
 */
#include "game/World/decors/limbes/Main_limbe.h"

#include "game/common/node_util.h"

namespace mir::game {

void Main_limbe::ready() {
    util::play_animation(this, "AnimationPlayer", "idle");
    util::connect_method(this, "Attrape", "body_entered", "_on_Attrape_body_entered");
    // The path "." is the node itself, so this listens to the hand's own area.
    util::connect_method(this, ".", "body_entered", "_on_body_entered");
}

void Main_limbe::_on_Attrape_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    util::play_animation(this, "AnimationPlayer", "attrape");
    util::call_if_has(body, "slow_down_player");
}

void Main_limbe::_on_body_entered(Node* body) {
    if (body) util::play_animation(this, "AnimationPlayer", "attrape");
}

MIR_REGISTER_SCRIPT(Main_limbe, "World/decors/limbes/Main_limbe") {
    c.method("_on_Attrape_body_entered", &Main_limbe::_on_Attrape_body_entered);
    c.method("_on_body_entered", &Main_limbe::_on_body_entered);
}

}  // namespace mir::game
