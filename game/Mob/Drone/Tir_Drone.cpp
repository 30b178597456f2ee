/*
 * Flies a bullet frame by frame and ends it in one of three ways: a contact, a lost level or too
 * long off screen. The contact handlers go through stop_with(), which sets `impact`; process()
 * then holds the position until the burst or hit sound finishes and frees the node. Whoever fires
 * the bullet must set `level` before it enters the tree, because ready() looks at it once.
 */
#include "game/Mob/Drone/Tir_Drone.h"

#include "engine/render/visibility_notifier.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

// The push draws use the game's shared generator, so a seeded run repeats.
RandomNumberGenerator& Tir_Drone::rng() { return shared_rng(); }

void Tir_Drone::ready() {
    util::report_missing(this, {"Zone", "Son_Eclat", "Son_Impact"});
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "Zone", "area_entered", "_on_Zone_area_entered");
    util::connect_method(this, "Son_Eclat", "finished", "_on_sound_finished");
    util::connect_method(this, "Son_Impact", "finished", "_on_sound_finished");
    util::connect_method(this, "Son_Vol", "finished", "_on_Son_Vol_finished");
    util::play_sound(this, "Son_Vol");
    // Kept because an empty `level` alone is ambiguous: a bullet fired without a level flies on,
    // one whose level has gone is freed.
    had_level_ = level.get() != nullptr;
}

void Tir_Drone::process(double dt) {
    if (had_level_ && !util::is_kept(level.get())) {
        queue_free();
        return;
    }
    if (!impact) set_position(get_position() + direction * speed * dt);
    auto* seen = seen_.get(*this);
    // A missing notifier counts as off screen. One visible frame resets the sum, so it takes 3 s
    // in a row, or 1500 px of flight at 500 px/s. A stopped bullet is timed too.
    off_screen_ = seen && seen->is_on_screen() ? 0 : off_screen_ + dt;
    if (off_screen_ >= kOffScreenLife) queue_free();
}

void Tir_Drone::_on_Son_Vol_finished() {
    if (!impact) util::play_sound(this, "Son_Vol");
}

void Tir_Drone::stop_with(const char* sound, bool particles) {
    // Set before the flight sound is stopped, so that its finished handler cannot start it again.
    impact = true;
    if (Node* s = get_node_or_null("Son_Vol")) s->call("stop");
    util::play_sound(this, sound);
    if (particles) util::call_if_has(get_node_or_null("Particules"), "restart");
}

void Tir_Drone::_on_Zone_body_entered(Node* body) {
    if (!body) return;
    if (body->is_in_group("blob")) util::call_if_has(body, "desimplantation_rouge");
    if (body->is_in_group(names::kPlayer)) {
        // The draw comes before the method test, so a contact with the player uses up one number
        // even if he cannot be pushed.
        const bool pushes = rng().randi() % 4 == 3 && body->has_method("impact");
        if (pushes) {
            // The push follows one axis, x before y, and takes only the length of `impact_force`:
            // a direction of (0.6, -0.8) gives (4000, 0).
            Vector2 push = direction.x > 0   ? Vector2{1, 0}
                           : direction.x < 0 ? Vector2{-1, 0}
                           : direction.y > 0 ? Vector2{0, 1}
                                             : Vector2{0, -1};
            body->call("impact", {Value(push * impact_force.length())});
        }
        stop_with(pushes ? "Son_Impact" : "Son_Eclat", true);
    }
    if (body->is_in_group("sol")) stop_with("Son_Eclat", true);
}

void Tir_Drone::_on_Zone_area_entered(Node* area) {
    if (area && area->is_in_group("sol")) stop_with("Son_Eclat", false);
}

MIR_REGISTER_SCRIPT(Tir_Drone, names::kDroneBullet) {
    c.property("speed", &Tir_Drone::speed);
    c.property("direction", &Tir_Drone::direction);
    c.property("impact_force", &Tir_Drone::impact_force);
    c.property("impact", &Tir_Drone::impact);
    c.method("_on_Zone_body_entered", &Tir_Drone::_on_Zone_body_entered);
    c.method("_on_Zone_area_entered", &Tir_Drone::_on_Zone_area_entered);
    c.method("_on_sound_finished", &Tir_Drone::_on_sound_finished);
    c.method("_on_Son_Vol_finished", &Tir_Drone::_on_Son_Vol_finished);
}

}  // namespace mir::game
