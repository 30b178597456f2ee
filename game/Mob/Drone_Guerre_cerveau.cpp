/*
 * Steers a shooting drone towards an exit instead of towards the hero. seek() picks the exit and
 * process() flies to it every frame, with random detours when the way is blocked; the hero's lock
 * only feeds the bursts and the light. Teleporting drops the current exit and switches to the
 * second group of exits. A flower destroys the drone at once through BOUM(), while other contacts
 * need it to be short-circuited first.
 */
#include "game/Mob/Drone_Guerre_cerveau.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

void Drone_Guerre_cerveau::ready() {
    DroneBase::ready();
    util::report_missing(this, {"zone_crash_fleur"});
    util::connect_method(this, "Zone_Follow", "body_entered", "_on_Zone_Follow_body_entered");
    util::connect_method(this, "Zone_Follow", "body_exited", "_on_Zone_Follow_body_exited");
    util::connect_method(this, "zone_crash", "body_entered", "_on_zone_crash_entered");
    util::connect_method(this, "zone_crash", "area_entered", "_on_zone_crash_entered");
    util::connect_method(this, "zone_crash_fleur", "body_entered", "_on_zone_crash_fleur_entered");
    util::connect_method(this, "zone_crash_fleur", "area_entered", "_on_zone_crash_fleur_entered");
    // Movement does not use this value; it raises the aim of the predictive shots in shoot().
    FOLLOW_HEIGHT = rng_.randf_range(7, 96);
    seek();
}

// Does nothing while the exit is still there, so "activation" is called once per exit found. When
// none exists yet, process() tries again on the next frame.
void Drone_Guerre_cerveau::seek() {
    if (dead || target.get() || !get_tree()) return;
    Node* exit = get_tree()->get_first_node_in_group(teleporte ? names::kSecondExits : names::kFirstExits);
    if (!exit) return;
    target = NodeRef(exit);
    util::call_if_has(exit, "activation");
}

void Drone_Guerre_cerveau::process(double dt) {
    if (dead) return;
    seek();
    if (auto* t = dynamic_cast<Node2D*>(target.get())) {
        Vector2 heading = (t->get_global_position() - get_global_position()).normalized();
        // A detour while its moves keep touching something: every full second of contact a
        // random heading for one second, then the exit again.
        if (detour_left_ > 0) {
            heading = detour_;
            detour_left_ -= dt;
        }
        velocity = move_and_slide(heading * kFlight);
        // Time is added only on frames with a contact and is not reset by free ones: 0.6 s now and
        // 0.4 s later also make a full second.
        if (get_slide_count() > 0 && (reorientation_timer += dt) >= max_reorientation_time) {
            reorientation_timer = 0;
            // An angle over the whole circle gives a unit vector, so the detour is as fast as the
            // normal flight.
            const double a = rng_.randf_range(0, 2 * std::numbers::pi);
            detour_ = Vector2{std::cos(a), std::sin(a)};
            detour_left_ = max_reorientation_time;
        }
    }
    // Not held back by a pause or a short circuit; a broken drone fires nothing because shoot()
    // refuses.
    burst_step(dt);
    // "tir" must not replace a running "explosion", whose end is what frees the node.
    if (shooting && !drone_explose) play("tir");
}

void Drone_Guerre_cerveau::_on_Zone_Follow_body_entered(Node* body) {
    if (drone_casse || dead || !body || !body->is_in_group(names::kPlayer)) return;
    light("Lumiere", "trouve");
    player = NodeRef(body);
    arm_first_wait();
}

void Drone_Guerre_cerveau::_on_Zone_Follow_body_exited(Node* body) {
    if (drone_casse || dead || !body || body != player.get()) return;
    lose_target();
}

// A flower sets it off in any condition; everything else goes to the base rule for broken drones.
void Drone_Guerre_cerveau::_on_zone_crash_entered(Node* what) {
    if (what && what->is_in_group(names::kFlowers)) BOUM();
    else explode_on_crash();
}

void Drone_Guerre_cerveau::_on_zone_crash_fleur_entered(Node* what) {
    if (!what || !what->is_in_group(names::kFlowers)) return;
    // Stops flight, search, lock-on and teleport, so the explosion stays where the flower was met.
    dead = true;
    BOUM();
}

// Skips the need for a short circuit by setting `drone_casse` itself, which also stops shots and
// new locks. Both crash zones may report the same flower; the first call wins.
void Drone_Guerre_cerveau::BOUM() {
    if (drone_explose) return;
    drone_casse = true;
    drone_explose = true;
    if (!play("explosion")) queue_free();
}

void Drone_Guerre_cerveau::teleport(Vector2 to) {
    if (dead) return;
    // Both lines must come before seek(): it returns early while an exit is held, and `teleporte`
    // tells it which group to search.
    target = NodeRef();
    teleporte = true;
    seek();
    if (auto* v = get_node_as<Node2D>("VisibilityEnabler2D")) {
        v->set_process(false);
        v->hide();
    }
    set_global_position(to);
}

MIR_REGISTER_SCRIPT(Drone_Guerre_cerveau, names::kBrainDrone) {
    c.property("teleporte", &Drone_Guerre_cerveau::teleporte);
    c.property("dead", &Drone_Guerre_cerveau::dead);
    c.method("BOUM", &Drone_Guerre_cerveau::BOUM);
    c.method("teleport", &Drone_Guerre_cerveau::teleport);
    c.method("_on_Zone_Follow_body_entered", &Drone_Guerre_cerveau::_on_Zone_Follow_body_entered);
    c.method("_on_Zone_Follow_body_exited", &Drone_Guerre_cerveau::_on_Zone_Follow_body_exited);
    c.method("_on_zone_crash_entered", &Drone_Guerre_cerveau::_on_zone_crash_entered);
    c.method("_on_zone_crash_fleur_entered", &Drone_Guerre_cerveau::_on_zone_crash_fleur_entered);
}

}  // namespace mir::game
