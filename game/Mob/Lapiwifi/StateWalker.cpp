/*
 * Moves and animates walking pets: signals and timers choose a state, and the physics frame turns
 * it into motion. ready() connects the scene's timers and areas to the handlers, which share
 * bougeable, is_flat, velocity, direction and player_reference with the frame methods. Each frame
 * goes to gentle_frame or edge_frame by family; both follow the hero in player_reference, or
 * wander along direction without one. TimerFlat ends a stomp as well as a shock, and the StateKind
 * row decides which reactions a pet has.
 */
#include "game/Mob/Lapiwifi/StateWalker.h"

#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/walk_util.h"

namespace mir::game {

namespace {
constexpr double kSlowest = 7, kFastest = 96;  // the gentle pet's speed range
}

// kind is a reference, so the row must outlive the walker, as the static kKind rows do. The random
// speed is drawn in the body because rng_ is declared after speed and is not yet constructed when
// speed is initialized.
StateWalker::StateWalker(const StateKind& k) : kind(k), speed(k.speed) {
    if (k.random_speed) speed = rng_.randf_range(kSlowest, kFastest);
}

void StateWalker::ready() {
    const auto hook = [this](const char* child, const char* signal, const char* method) {
        util::connect_method(this, child, signal, method);
    };
    hook("IdleTimer", "timeout", "_on_IdleTimer_timeout");
    hook("TimerFlat", "timeout", "_on_TimerFlat_timeout");
    hook("Tete", "body_entered", "_on_Tete_body_entered");
    if (kind.follows) {
        hook("ZoneColle", "body_entered", "_on_ZoneColle_body_entered");
        hook("ZoneColle", "body_exited", "_on_ZoneColle_body_exited");
    }
    hook("ZoneElec", "body_entered", "_on_ZoneElec_body_entered");
    hook("zone_voiture", "body_entered", "_on_zone_voiture_body_entered");
    if (kind.family == StateKind::Family::EdgeTurning)
        pets::report_missing(*this, {"AnimationTree", "IdleTimer", "TimerFlat", "RayCastSol", "RayCastSol2"});
    else
        pets::report_missing(*this, {"AnimationTree", "IdleTimer", "TimerFlat"});
    travel(kind.first_state);
}

Node2D* StateWalker::followed() const {
    auto* hero = player_reference.as<Node2D>();
    return hero && hero->is_inside_tree() && !hero->is_queued_for_deletion() ? hero : nullptr;
}

std::string StateWalker::state() const { return walk::tree_state(*this); }

void StateWalker::travel(const std::string& s) { walk::tree_travel(*this, s); }

Timer* StateWalker::timer(const char* name) const { return get_node_as<Timer>(name); }

bool StateWalker::floor_ray(const char* name) const { return walk::ray_hits(*this, name); }

// Takes the size of the scale and sets its sign anew, so repeated calls do not toggle: an x scale
// of 2 gives -2 for true, however often it is asked.
void StateWalker::flip_h(bool value) {
    if (auto* s = get_node_as<Node2D>("Sprite")) {
        const double sx = std::abs(s->get_scale().x);
        s->set_scale({value ? -sx : sx, s->get_scale().y});
    }
}

bool StateWalker::touched_wall() const { return walk::wall_ahead(*this, direction); }

void StateWalker::mirror_sprite() { flip_h(velocity.x < 0); }

// Needs a non-null followed(). The unit vector spans both axes, so a difference in height slows
// the walk: a hero 30 to the right and 40 down gives u.x 0.6, and speed 50 becomes 30. With the
// hero straight above or below, direction is kept and velocity.x is 0.
void StateWalker::follow_step() {
    Node2D* hero = followed();
    const Vector2 u = (hero->get_global_position() - get_global_position()).normalized();
    if (u.x != 0) direction = u.x < 0 ? -1 : 1;
    velocity.x = u.x * speed;
}

// Acts just on the hero being followed; another body landing on the head is left to
// _on_Tete_body_entered.
void StateWalker::bounce() {
    Node2D* hero = followed();
    auto* tete = get_node_as<Area2D>("Tete");
    if (!hero || !tete || !tete->overlaps_body(hero) || !pets::is_falling(hero)) return;
    velocity = {};
    util::call_if_has(hero, "force_jump");
}

void StateWalker::physics_process(double dt) {
    if (kind.family == StateKind::Family::Gentle) gentle_frame(dt);
    else edge_frame(dt);
}

void StateWalker::edge_frame(double dt) {
    // This turn steers a wandering pet. While following, follow_step() below sets direction and
    // speed towards the hero again, so an edge does not hold the pet back.
    if (!(floor_ray("RayCastSol") && floor_ray("RayCastSol2"))) {
        travel("rotation");
        direction = -direction;
    }
    if (!is_flat) mirror_sprite();
    // _on_TimerFlat_timeout clears is_flat as it asks for "Grow", so the state is tested too, or
    // the pet would walk during that animation. The return also skips gravity and the move.
    if (is_flat || state() == "Grow") {
        velocity = {};
        return;
    }
    if (followed()) {
        follow_step();
    } else {
        if (touched_wall()) {
            travel("rotation");
            direction = -direction;
        } else {
            bougeable = true;
            velocity.x = speed * double(direction);
        }
        // Drawn anew each wandering frame, so at speed 50 the pet averages about 25. The fall
        // speed is zeroed as well, and gravity builds up from zero again.
        if (rng_.randf() < 0.5) velocity = {};
    }
    bounce();
    velocity.y += gravity * dt;
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
}

// bougeable decides whether this pet walks; is_flat is not consulted. A halted pet still gets
// gravity and a move each frame, so it can settle on the floor: 800 with a dt of 0.02 gives 16
// downwards.
void StateWalker::gentle_frame(double dt) {
    if (!bougeable) {
        velocity = {};
    } else if (followed()) {
        follow_step();
    } else {
        if (touched_wall()) direction = -direction;
        velocity.x = speed * double(direction);
    }
    mirror_sprite();
    velocity.y += gravity * dt;
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

void StateWalker::_on_IdleTimer_timeout() { behaviour_draw(); }

// Each number has one chance in six, and 6 lands in default. Draws 2 and 6 clear bougeable; just
// draw 1 picks a new direction, the others keep the old one.
void StateWalker::behaviour_draw() {
    const bool gentle = kind.family == StateKind::Family::Gentle;
    switch (rng_.randi_range(1, 6)) {
        case 1:
            bougeable = true;
            travel("Walk");
            direction = rng_.randf() < 0.5 ? -1 : 1;
            break;
        case 2:
            bougeable = false;
            travel("Idle");
            velocity = {};
            break;
        case 3:
            bougeable = true;
            travel("rotation");
            velocity.x = rng_.randf_range(-speed, speed);
            break;
        case 4:
            bougeable = true;
            travel("Walk");
            velocity.x = speed;
            break;
        case 5:
            bougeable = true;
            if (gentle) {
                travel("IdleFlat");
            } else {
                travel("rotation2");
                velocity.x = speed;
            }
            break;
        default:
            bougeable = false;
            if (gentle) {
                travel("Grow");
            } else {
                travel("IdleFlat");
                velocity = {};
            }
            break;
    }
}

void StateWalker::_on_Tete_body_entered(Node* body) {
    if (!body || body == this || !pets::is_falling(body)) return;
    if (kind.family == StateKind::Family::Gentle) {
        if (!pets::is_player(body)) return;
        if (kind.squash_sound) util::play_sound(this, "Son_Ecrase");
        travel("Flat");
        velocity.x = 0;
        is_flat = true;
        if (Timer* t = timer("TimerFlat")) t->start();
        return;
    }
    const bool hits = pets::is_player(body) || body->is_in_group("baril") ||
                      (kind.stomped_by_enemies && body->is_in_group("ennemis"));
    if (!hits) return;
    velocity = {};
    // A pet already flat is stopped again, but its TimerFlat is not started afresh, so repeated
    // landings do not prolong the flat time.
    if (is_flat) return;
    travel("Splatch");
    is_flat = true;
    if (Timer* t = timer("TimerFlat")) t->start();
}

void StateWalker::_on_TimerFlat_timeout() {
    travel(kind.family == StateKind::Family::Gentle ? "Idle" : "Grow");
    velocity = {};
    is_flat = false;
    if (Timer* t = timer("TimerFlat")) t->stop();
}

void StateWalker::shock(Node* body, const char* verb) {
    if (Timer* t = timer("IdleTimer")) t->stop();
    if (Timer* t = timer("TimerFlat")) t->start();
    travel("Electrise");
    util::call_if_has(body, verb);
}

void StateWalker::_on_ZoneElec_body_entered(Node* body) {
    if (!body || body == this) return;
    const bool target = pets::is_player(body) || (kind.shocks_enemies && body->is_in_group("ennemis"));
    if (!target) return;
    if (kind.family == StateKind::Family::Gentle) travel("IdleFlat");  // a harmless spark
    else shock(body, "electrocute");
}

void StateWalker::_on_zone_voiture_body_entered(Node* body) {
    if (body && body->is_in_group("bricoltou") && kind.family == StateKind::Family::EdgeTurning)
        shock(body, "ACCIDENT");
}

void StateWalker::_on_ZoneColle_body_entered(Node* body) {
    if (!pets::is_player(body)) return;
    player_reference = NodeRef(body);
    bougeable = true;
    follow_step();
}

void StateWalker::_on_ZoneColle_body_exited(Node* body) {
    if (!pets::is_player(body)) return;
    // Unless the kind forgets on any player, a "player" body other than the one held may leave
    // without ending the follow.
    if (!kind.forgets_on_any_player && player_reference.get() != body) return;
    player_reference = {};
    behaviour_draw();
}

void StateWalker::acide() {
    if (kind.answers_water) current_enemy.replace(*this, names::kFaultyPet);
}

// clang-format off
const StateKind Lapiwifi::kKind{
    .first_state = "rotation2", .stomped_by_enemies = true};
// Designated fields must stand in StateKind's declaration order; those left out keep its defaults,
// here speed 50 and first state "Idle".
const StateKind Lapiwifi_patrouille::kKind{
    .follows = false, .shocks_enemies = true};
const StateKind Lapiwifi_gentil::kKind{
    .family = StateKind::Family::Gentle, .random_speed = true, .forgets_on_any_player = true, .answers_water = true};
// clang-format on

MIR_REGISTER_SCRIPT(StateWalker, "Mob/Lapiwifi/StateWalker") { register_state_walker(c); }

MIR_REGISTER_SCRIPT(Lapiwifi, "Mob/Lapiwifi") { c.method("flip_h", &Lapiwifi::flip_h); }

MIR_REGISTER_SCRIPT(Lapiwifi_patrouille, "Mob/Lapiwifi_patrouille") { c.method("flip_h", &Lapiwifi_patrouille::flip_h); }

MIR_REGISTER_SCRIPT(Lapiwifi_gentil, "Mob/Lapiwifi_gentil") { register_state_water(c); }

}  // namespace mir::game
