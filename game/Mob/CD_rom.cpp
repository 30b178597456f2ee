/*
 * Flies a thrown disc toward its target, growing and turning it by its age, and ends it on a hit
 * or when the current scene is no longer the one noted in `ready()`.
 */
#include "game/Mob/CD_rom.h"

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

void CD_rom::ready() {
    util::report_missing(this, {"Detection", "AnimationPlayer", "Son_Vol"});
    util::connect_method(this, "Detection", "body_entered", "_on_Detection_body_entered");
    if (SceneTree* tree = get_tree()) level_ = NodeRef(tree->current_scene());
    util::play_sound(this, "Son_Vol");
    util::play_animation(this, "AnimationPlayer", "vole");
    set_scale({0.6, 0.6});
}

void CD_rom::physics_process(double dt) {
    SceneTree* tree = get_tree();
    if (!tree || !level_ || tree->current_scene() != level_.get()) {
        queue_free();  // its level is gone: it must not fly on into the next one
        return;
    }
    age_ += dt;
    // After 0.5 s the scale is 0.8; the age is capped, so growth ends at 1 s and the single turn
    // at 20 s.
    set_scale(Vector2{1, 1} * (0.6 + 0.4 * std::min(age_, 1.0)));
    set_rotation(2 * M_PI * std::min(age_, 20.0) / 20.0);
    if (has_target) fly(double(speed), dt);
}

void CD_rom::_on_Detection_body_entered(Node* body) {
    // `queue_free()` leaves the node alive for a while, so this test keeps a spent CD from hitting
    // a second body.
    if (!body || body == this || is_queued_for_deletion()) return;
    returned_touch(body);
    if (body->has_method("impact")) {
        util::call_if_has(body, "impact_cd");
        body->call("impact", {Value(push())});
        queue_free();
    }
}

MIR_REGISTER_SCRIPT(CD_rom, "Mob/CD_rom") {
    c.property("speed", &CD_rom::speed).exported();
    c.property("impact_force", &CD_rom::impact_force).exported();
    c.method("_on_Detection_body_entered", &CD_rom::_on_Detection_body_entered);
}

}  // namespace mir::game
