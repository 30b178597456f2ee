/*
 * Moves a sheep by letting each physics step prepare the next one. A step first applies the
 * velocity already chosen, then refreshes the ray probes, handles a ledge, and lets follow() or
 * wander() choose the velocity for the following step. The idle tick works beside this at timer
 * pace, drawing a new state, direction or pause. `bougeable` links the two: without it the
 * velocity is thrown away. `direction` is the way of walking and the scale of `Visuel` the way of
 * looking; they can differ for a while during a pursuit.
 */
#include "game/Mob/Zeruzudod/Humain_Mouton.h"

#include <cmath>

#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/walk_util.h"

namespace mir::game {

// The base class keeps a reference to its kind, not a copy, so these rows have to outlive the
// sheep; hence static members.
const FreeHumanKind Humain_Mouton::kKind{"", names::kProtester};
const FreeHumanKind Humain_Mouton_Prison::kKind{"", names::kRobotMan};

void SheepHuman::ready() {
    // Not the free human's dance: the sheep walks through its own state machine.
    for (const char* p : {"Visuel/Avant", "SolGauche", "SolDroit"})
        if (auto* ray = get_node_as<RayCast2D>(p)) ray->add_exception(this);
    // The rays were told above to ignore the sheep itself, since a hit on its own body would read
    // as floor or as an obstacle.
    util::connect_method(this, "zone_retourne", "body_entered", "_on_zone_retourne_body_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    if (auto* t = get_node_as<Timer>("IdleTimer")) {
        t->connect("timeout", Callable(this, "_on_IdleTimer_timeout"));
        if (t->is_stopped()) t->start();
    }
    travel("Idle");
}

// A sheep with `ProPlus` still true hands on nothing, and the robot keeps its own default. The
// function captures nothing, so it does not depend on the sheep still existing when it is called.
std::function<void(Node&)> SheepHuman::hand_on() const {
    if (ProPlus) return {};
    return [](Node& n) { util::call_if_has(&n, "Pro_Plus"); };
}

std::string SheepHuman::state() const { return walk::tree_state(*this); }

void SheepHuman::travel(const std::string& s) { walk::tree_travel(*this, s); }

double SheepHuman::facing() const {
    const auto* v = get_node_as<Node2D>("Visuel");
    return v && v->get_scale().x < 0 ? -1.0 : 1.0;
}

void SheepHuman::set_facing(double sx) {
    if (auto* v = get_node_as<Node2D>("Visuel")) v->set_scale({sx, v->get_scale().y});
}

// facing() gives a sign and not a size, so the horizontal scale becomes exactly 1 or -1: a picture
// at scale 2 would turn to -1, not -2.
void SheepHuman::mirror() { set_facing(-facing()); }

// Travels to "rotation", reverses the direction and mirrors the picture.
void SheepHuman::turn_about() {
    travel("rotation");
    direction = -direction;
    mirror();
}

bool SheepHuman::probe(const char* path) const { return walk::ray_hits(*this, path); }

// The probes read where the sheep stands now, not where the last physics step left it.
void SheepHuman::update_probes() {
    for (const char* p : {"Visuel/Avant", "SolGauche", "SolDroit"})
        if (auto* ray = get_node_as<RayCast2D>(p)) ray->force_raycast_update();
}

// Both probes must hit, so one foot over the edge is enough to count as a ledge.
bool SheepHuman::on_floor() const { return probe("SolGauche") && probe("SolDroit"); }

// A hero waiting for deletion or out of the tree gives null, and the sheep goes back to wandering
// without `followed` being cleared.
Node2D* SheepHuman::hero() const {
    auto* h = dynamic_cast<Node2D*>(followed.get());
    return h && !h->is_queued_for_deletion() && h->is_inside_tree() ? h : nullptr;
}

bool SheepHuman::wall_ahead() const { return walk::wall_ahead(*this, direction); }

void SheepHuman::physics_process(double dt) {
    // wander() raises `bougeable` whenever the way is clear, even in "Idle". Lowering it again
    // before the move is what keeps an idle sheep in place.
    if (state() == "Idle") bougeable = false;
    velocity.y += kGravity * dt;
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
    else velocity = {};
    update_probes();
    if (!on_floor()) {
        // A ledge: turn, step back onto the floor at once, and stop following.
        turn_about();
        // turn_about() has just reversed `direction`, so a sheep walking right moves 8 px left.
        // Without the step a ground probe could still hang over the edge and turn the sheep round
        // again in the next step.
        translate({kLedgeStep * double(direction), 0});
        // A hero still followed would pull the sheep straight back to the ledge.
        followed = NodeRef();
        // The turn and the step moved the rays, and the choice below reads them.
        update_probes();
    }
    if (Node2D* h = hero()) follow(*h);
    else wander();
}

void SheepHuman::wander() {
    if (wall_ahead()) {
        turn_about();
        velocity = {};
    } else if (!probe("Visuel/Avant")) {
        bougeable = true;
        velocity = {kSpeed * double(direction), 0};
    }
}

// Stops within 32 px horizontally, whatever the height difference, so `u.x` is never zero further
// down. A hero 300 px to the right and 400 px below gives u.x = 0.6, hence 30 px/s.
void SheepHuman::follow(const Node2D& h) {
    const Vector2 to = h.get_global_position() - get_global_position();
    if (std::abs(to.x) <= kFollowStop) {
        velocity = {};
        travel("Idle");
        bougeable = false;
        return;
    }
    // Both axes count: a hero far above or below is followed more slowly.
    const Vector2 u = to.normalized();
    // The picture is not mirrored here; the next idle tick brings it in line with `direction`.
    direction = u.x > 0 ? 1 : -1;
    velocity.x = u.x * kSpeed;
    if (!probe("Visuel/Avant")) {
        if (on_floor()) {
            travel("Walk");
            bougeable = true;
        }
    } else {
        travel("Idle");
        bougeable = false;
        velocity = {};
    }
}

void SheepHuman::_on_zone_retourne_body_entered(Node* body) {
    if (!body || !body->is_in_group(names::kPlayer)) return;
    bougeable = true;
    mirror();
    direction = -direction;
    followed = NodeRef(body);
    travel("rotation");
}

// Following can leave `direction` and picture apart, so the direction is taken from what the
// picture shows.
void SheepHuman::_on_VisibilityNotifier2D_screen_exited() {
    followed = NodeRef();
    direction = facing() < 0 ? -1 : 1;
}

void SheepHuman::_on_VisibilityNotifier2D_screen_entered() {
    if (bougeable) velocity = {};
    direction = facing() < 0 ? -1 : 1;
    // Cleared before the tick, so that the tick sees a free sheep, restarts the timer and may use
    // each of its draws.
    followed = NodeRef();
    idle_tick();
}

void SheepHuman::_on_IdleTimer_timeout() { idle_tick(); }

// One draw in six each for cases 1 to 4, two in six for a turn. A sheep with a hero ignores the
// turns, which would fight follow(). Velocities set here last until follow() or wander() chooses
// another.
void SheepHuman::idle_tick() {
    if (state() == "Idle") bougeable = false;
    if (direction >= 1) set_facing(1);
    else if (direction <= -1) set_facing(-1);
    const bool free = hero() == nullptr;
    if (free)
        if (auto* t = get_node_as<Timer>("IdleTimer")) t->start();
    switch (rng_.randi_range(1, 6)) {
        case 1:
            bougeable = true;
            travel("Walk");
            velocity = {};
            if (free && rng_.randf() < 0.5) {
                direction = -direction;
                mirror();
            }
            break;
        case 2:
            bougeable = false;
            travel("Idle");
            velocity = {};
            break;
        case 3:
            bougeable = true;
            velocity = {rng_.randf_range(-kSpeed, kSpeed), 0};
            travel("Walk");
            break;
        case 4:
            bougeable = true;
            travel("Walk");
            velocity = {kSpeed, 0};
            break;
        default:  // 5 and 6
            if (!free) break;
            bougeable = false;
            turn_about();
            velocity = {};
            break;
    }
}

MIR_REGISTER_SCRIPT(SheepHuman, "Mob/Zeruzudod/SheepHuman") {
    using T = SheepHuman;
    c.property("ProPlus", &T::ProPlus).exported();
    c.property("velocity", &T::velocity);
    c.property("direction", &T::direction);
    c.property("bougeable", &T::bougeable);
    c.method("Pro_Plus", &T::Pro_Plus);
    c.method("state", &T::state);
    c.method("_on_zone_retourne_body_entered", &T::_on_zone_retourne_body_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &T::_on_VisibilityNotifier2D_screen_exited);
    c.method("_on_VisibilityNotifier2D_screen_entered", &T::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_IdleTimer_timeout", &T::_on_IdleTimer_timeout);
}

// Both sheep inherit their whole behaviour and differ in the kind row their constructor passes.
MIR_REGISTER_SCRIPT(Humain_Mouton, names::kSheepHuman) {}
MIR_REGISTER_SCRIPT(Humain_Mouton_Prison, names::kPrisonSheep) {}

}  // namespace mir::game
