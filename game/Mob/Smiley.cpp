/*
 * Grows and spins a randomly chosen face while the `Projectile` base flies it to its target, and
 * pushes what it touches. It stays still until `has_target` is set.
 */
#include "game/Mob/Smiley.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Smiley::ready() {
    util::connect_method(this, "Touche", "body_entered", "_on_Touche_body_entered");
    set_scale({0.2, 0.2});
    auto* face = get_node_as<Sprite>("Smiley");
    // The range includes both ends, hence `FACES - 1`: frames 0 to 10.
    if (face) face->set_frame(int(rng_.randi_range(0, FACES - 1)));
    if (auto* tween = get_node_as<Tween>("Tween")) {
        tween->interpolate_property(this, "scale", Vector2{0.2, 0.2}, Vector2{0.7, 0.7}, 1.0);
        if (face) tween->interpolate_property(face, "rotation_degrees", 0.0, 360.0, 20.0);
        tween->start();
    }
}

void Smiley::physics_process(double dt) {
    if (has_target) fly(double(speed), dt);
}

void Smiley::_on_Touche_body_entered(Node* body) {
    if (!body || !get_tree()) return;
    // Called for any body, before the push; a body without `impact` does not use the smiley up.
    returned_touch(body);
    if (body->has_method("impact")) {
        body->call("impact", {push()});
        queue_free();
    }
}

MIR_REGISTER_SCRIPT(Smiley, names::kSmiley) {
    c.property("speed", &Smiley::speed).exported();
    c.property("impact_force", &Smiley::impact_force).exported();
    c.method("_on_Touche_body_entered", &Smiley::_on_Touche_body_entered);
}

}  // namespace mir::game
