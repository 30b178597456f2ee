/*
 * Spends the portal on the first player body to enter; `used_` shuts out a second entry in the
 * frame before the queued free takes effect.
 */
#include "game/Objects/Lumieres/BouleBlancheSPeedLimbe.h"

#include "game/common/node_util.h"

namespace mir::game {

void BouleBlancheSPeedLimbe::ready() {
    util::play_animation(this, "AnimationPlayer", "blanche");
    if (Node* area = get_node_or_null("Area2D"))
        area->connect("body_entered", Callable(this, "_on_Area2D_body_entered"));
}

void BouleBlancheSPeedLimbe::_on_Area2D_body_entered(Node* body) {
    if (used_ || !body || !body->is_in_group("player")) return;
    // A player body without this method gets no boost but still uses the portal up.
    if (body->has_method("Speed_player")) body->call("Speed_player");
    used_ = true;  // one boost: the portal goes at the end of the frame
    queue_free();
}

MIR_REGISTER_SCRIPT(BouleBlancheSPeedLimbe, "Objects/Lumieres/BouleBlancheSPeedLimbe") {
    c.method("_on_Area2D_body_entered", &BouleBlancheSPeedLimbe::_on_Area2D_body_entered);
}

}  // namespace mir::game
