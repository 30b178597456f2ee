/*
 * Moves the tentacle in and out on its area's signals, with `tentacule_sorti` recording which of
 * the two was ordered last.
 */
#include "game/Mob/TentaculeCovid.h"

#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

void TentaculeCovid::ready() {
    util::report_missing(this, {"Collision", "AnimationPlayer", "Son"});
    util::connect_method(this, "Collision", "body_entered", "_on_Collision_body_entered");
    util::connect_method(this, "Collision", "body_exited", "_on_Collision_body_exited");
    new_pitch();
}

// Called at the start too, so the first sound already has a random pitch between 0.6 and 3.
void TentaculeCovid::new_pitch() {
    if (Node* s = get_node_or_null("Son")) s->set("pitch_scale", Value(rng_.randf_range(min_pitch, max_pitch)));
}

// The guard keeps a second body from restarting "rentree" while the tentacle is already in. The
// body is not examined: any one counts.
void TentaculeCovid::_on_Collision_body_entered(Node* /*body*/) {
    if (!tentacule_sorti) return;
    util::play_animation(this, "AnimationPlayer", "rentree");
    tentacule_sorti = false;
}

void TentaculeCovid::_on_Collision_body_exited(Node* /*body*/) {
    util::play_animation(this, "AnimationPlayer", "ouvert");
    new_pitch();
    tentacule_sorti = true;
}

MIR_REGISTER_SCRIPT(TentaculeCovid, names::kVirusTentacle) {
    c.property("tentacule_sorti", &TentaculeCovid::tentacule_sorti);
    c.method("_on_Collision_body_entered", &TentaculeCovid::_on_Collision_body_entered);
    c.method("_on_Collision_body_exited", &TentaculeCovid::_on_Collision_body_exited);
}

}  // namespace mir::game
