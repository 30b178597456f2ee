/*
 * Drives the pets through flags, timers and animation ends. The physics step moves the body, then
 * follows or wanders depending on whether `player_reference` still yields a hero; the front and
 * back areas set that reference, while distance, a shock, a long block or, for some kinds, an edge
 * clears it. `IdleTimer` leads to `behaviour_draw`, which picks the next pose or walk. Turns and
 * flattenings are begun by their triggers but completed in the animation-finished handler, so
 * their flags stay up until the right animation ends.
 */
#include "game/Mob/Lapiwifi/PetWalker.h"

#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/Lapiwifi/pet_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

// Only a reference to the row is kept, so the `PetKind` must outlive the walker; the static
// `kKind` rows do.
PetWalker::PetWalker(const PetKind& k) : kind(k) {}

void PetWalker::ready() {
    const auto hook = [this](const char* child, const char* signal, const char* method) {
        util::connect_method(this, child, signal, method);
    };
    hook("IdleTimer", "timeout", "_on_IdleTimer_timeout");
    hook("Timer_Bloque", "timeout", "_on_Timer_Bloque_timeout");
    hook("TimerFlat", "timeout", "_on_TimerFlat_timeout");
    hook("AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    hook("zone_devant", "body_entered", "_on_zone_devant_body_entered");
    hook("zone_retourne", "body_entered", "_on_zone_retourne_body_entered");
    hook("ZoneElec", "body_entered", "_on_ZoneElec_body_entered");
    hook("zone_voiture", "body_entered", "_on_zone_voiture_body_entered");
    hook("Tete", "body_entered", "_on_Tete_body_entered");
    pets::report_missing(*this, {"AnimationPlayer", "IdleTimer", "TimerFlat", "RayCastSol", "RayCastSol2", "RayCastMur"});
}

// A hero outside the tree counts as none, but the reference is kept, so following can resume if he
// returns.
Node2D* PetWalker::followed() const {
    auto* hero = player_reference.as<Node2D>();
    return hero && hero->is_inside_tree() ? hero : nullptr;
}

std::string PetWalker::animation() const { return util::current_animation(const_cast<PetWalker*>(this), "AnimationPlayer"); }

void PetWalker::play(const std::string& anim) {
    if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) p->play(anim);
}

// A missing ray reads as touching nothing: without floor rays the pet finds no edges.
bool PetWalker::ray(const char* name) const {
    auto* r = get_node_as<RayCast2D>(name);
    return r && r->is_colliding();
}

Timer* PetWalker::timer(const char* name) const { return get_node_as<Timer>(name); }

bool PetWalker::timer_running(const char* name) const {
    Timer* t = timer(name);
    return t && !t->is_stopped();
}

// Only marks and plays the turn; the scale and `direction` flip when "demi_tour" ends.
void PetWalker::start_turn() {
    demi_tour_en_cours = true;
    play("demi_tour");
}

// `zero_first` also drops the vertical speed; otherwise a fall in progress carries on.
void PetWalker::walk(bool zero_first) {
    bougeable = true;
    if (zero_first) velocity = {};
    play("Walk");
    velocity.x = speed * double(direction);
}

void PetWalker::stand(const std::string& anim) {
    bougeable = false;
    play(anim);
    velocity = {};
}

void PetWalker::physics_process(double dt) {
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
    else velocity = {};
    // A flat pet skips steering, floor test and gravity until "Grow" ends.
    if (is_is_flat) return;
    if (following()) follow_step();
    else wander_step();
    floor_test();
    // Wandering without a wall zeroes the vertical speed first, so each such move starts with one
    // frame of gravity: 2000 / 60, about 33 px/s.
    velocity.y += gravity * dt;
}

void PetWalker::wander_step() {
    if (ray("RayCastMur")) {
        // The wall ray keeps hitting until the body is mirrored; without this test the turn would
        // start afresh each frame.
        if (animation() != "demi_tour") start_turn();
        velocity = {};
        return;
    }
    velocity = {speed * double(direction), 0};
    // Started only when stopped, since restarting it each frame would keep the next draw from ever
    // coming.
    if (Timer* t = timer("IdleTimer"); t && t->is_stopped()) t->start();
}

void PetWalker::follow_step() {
    // Not null here: `physics_process` takes this step only when `following()` holds.
    Node2D* hero = followed();
    if (demi_tour_en_cours || hero->is_queued_for_deletion()) {
        wander_step();
        return;
    }
    const Vector2 d = hero->get_global_position() - get_global_position();
    const double h = std::abs(d.x);
    // Only the horizontal distance counts: a hero 250 px aside is still followed however high he
    // stands.
    if (h >= kForget) {
        player_reference = {};
        wander_step();
        return;
    }
    if (h <= kBeside) {
        velocity = {};
        play("rotation");
        bougeable = false;
        return;
    }
    const Vector2 u = d.normalized();
    direction = u.x < 0 ? -1 : 1;
    // `u` includes the height difference, so a hero well above slows the pet: an offset of (60,
    // -80) gives u.x = 0.6, and 0.6 * 40 * 1.5 = 36 px/s.
    velocity.x = u.x * speed * kind.follow_factor;
    if (!ray("RayCastMur")) {
        if ((velocity.x >= 1 && facing() < 0) || (velocity.x <= -1 && facing() > 0)) start_turn();
        if (on_floor) {
            if (animation() != "Walk") play("Walk");
            bougeable = true;
        }
        return;
    }
    // Blocked at a wall while following: a pose now and then, and in the end it gives up.
    if (Timer* t = timer("Timer_Bloque"); t && t->is_stopped()) t->start();
    Timer* colle = timer("TimerColle");
    // Holds the current pose while the timer runs; without that timer a new pose is drawn on each
    // blocked frame.
    if (colle && !colle->is_stopped()) return;
    // The friendly row has no electric poses and uses the four-entry table, hence 4. The patrol
    // row gives 2 + 2 = 4 picks, half of them "Electrise"; the faulty row gives 2 + 7 = 9, seven
    // of them "Electrise".
    const int poses = kind.electrise_poses > 0 ? 2 + kind.electrise_poses : 4;
    const int64_t pick = rng_.randi_range(0, poses - 1);
    static const char* const kFriendlyPoses[] = {"rotation", "rotation2", "Idle", "Idle2"};
    std::string pose;
    if (kind.electrise_poses == 0) pose = kFriendlyPoses[pick];
    else if (pick == 0) pose = "rotation";
    else if (pick == 1 || timer_running("Timer_apres_electrocution")) pose = "rotation2";
    else pose = "Electrise";
    play(pose);
    if (colle) colle->start();
    bougeable = false;
    velocity = {};
}

// Exactly one ray on the floor means an edge. Two mean solid ground and none means the air, and
// neither starts a turn.
void PetWalker::floor_test() {
    const int touching = int(ray("RayCastSol")) + int(ray("RayCastSol2"));
    on_floor = touching == 2;
    if (on_floor || touching != 1) return;
    if (following()) {
        if (!kind.edge_while_following) return;
        player_reference = {};
    }
    bougeable = false;
    if (animation() != "demi_tour") start_turn();
}

void PetWalker::_on_IdleTimer_timeout() { behaviour_draw(); }

void PetWalker::behaviour_draw() {
    // A turn or a flattening is not interrupted; restarting the timer merely puts the draw off.
    if (is_is_flat || demi_tour_en_cours) {
        if (Timer* t = timer("IdleTimer")) t->start();
        return;
    }
    for (int i = 1; i <= kind.sounds; ++i) util::stop_sound(this, "Son" + std::to_string(i));
    if (kind.particles)
        if (auto* p = get_node_as<CPUParticles2D>("Particules")) p->set_emitting(false);
    // The new pose may cut "Electrise" short, which would leave its electric shape switched on.
    pets::set_shape_off(this, "ZoneElec/CollisionShape2D2");
    const bool follows = following();
    if (Timer* t = timer("IdleTimer"); !follows && t && t->is_stopped()) t->start();

    // Both ends are included. With 15 draws, 9 to 15 reach the default, so they walk, as do 1 and
    // 4; a lower `draws` mainly makes plain walking rarer.
    const int64_t draw = rng_.randi_range(1, kind.draws);
    switch (draw) {
        case 1:
            if (kind.flat_draw_one) stand("IdleFlat");
            else walk(false);
            break;
        case 2: stand("Idle"); break;
        case 3:
            bougeable = true;
            velocity = {};
            play("Walk");
            velocity.x = rng_.randf_range(-speed, speed) * double(direction);
            break;
        case 4: walk(true); break;
        case 5:
            if (!follows) stand("rotation");
            break;
        // Unlike `start_turn`, this also holds the body still; the end of the animation sets it
        // moving again.
        case 6:
            if (!follows) {
                stand("demi_tour");
                demi_tour_en_cours = true;
            }
            break;
        case 7:
            if (!kind.patrol_draws) stand("Idle2");
            else stand(timer_running("Timer_apres_electrocution") ? "rotation" : "Electrise");
            break;
        case 8:
            if (!kind.patrol_draws) stand("rotation2");
            else walk(false);
            break;
        default: walk(false); break;
    }
}

void PetWalker::_on_Timer_Bloque_timeout() {
    // For the patrol and faulty rows, a wall cleared in the meantime cancels the giving up.
    if (kind.blocked_needs_wall && !ray("RayCastMur")) return;
    player_reference = {};
    behaviour_draw();
}

void PetWalker::_on_TimerFlat_timeout() { play("Grow"); }

void PetWalker::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "demi_tour") {
        set_scale({-get_scale().x, get_scale().y});
        // The rays turned with the body: what they saw before the turn no longer holds.
        for (const char* r : {"RayCastSol", "RayCastSol2", "RayCastMur"})
            if (auto* ray = get_node_as<RayCast2D>(r)) ray->force_raycast_update();
        direction = -direction;
        demi_tour_en_cours = false;
        bougeable = true;
        // `direction` is already flipped, so a pet with a floor ray over the void steps 5 px the
        // new way, back over its platform.
        if (!(ray("RayCastSol") && ray("RayCastSol2")))
            set_global_position(get_global_position() + Vector2{kEdgeStep * double(direction), 0});
        play("Walk");
        velocity.x = speed * double(direction);
    } else if (anim == "Flat") {
        play(kind.splatch ? "Splatch" : "IdleFlat");
    } else if (anim == "Splatch") {
        play("IdleFlat");
    } else if (anim == "Grow") {
        is_is_flat = false;
        player_reference = {};
        // A stomp can cut a turn short and leave this flag up; the draw below would then only put
        // itself off.
        demi_tour_en_cours = false;
        behaviour_draw();
    }
}

void PetWalker::_on_zone_devant_body_entered(Node* body) {
    if (pets::is_player(body)) player_reference = NodeRef(body);
}

void PetWalker::_on_zone_retourne_body_entered(Node* body) {
    if (!pets::is_player(body) || is_is_flat) return;
    player_reference = NodeRef(body);
    // The hero is noted even during a turn, but the turn is not begun again.
    if (animation() == "demi_tour") return;
    play("demi_tour");
    bougeable = false;
    demi_tour_en_cours = true;
}

void PetWalker::_on_ZoneElec_body_entered(Node* body) {
    // The pet's own body is ruled out, as its electric zone could otherwise shock itself.
    if (!body || body == this || !(body->is_in_group("player") || body->is_in_group("ennemis"))) return;
    if (!body->has_method("electrocute")) return;
    // Tested after the target checks, so a body that cannot be electrocuted does not use up the
    // cool-down.
    if (kind.cooldown) {
        Timer* t = timer("Timer_apres_electrocution");
        if (t && !t->is_stopped()) return;
        if (t) t->start();
    }
    body->call("electrocute");
    player_reference = {};
}

void PetWalker::_on_zone_voiture_body_entered(Node* body) {
    if (!body || !body->is_in_group("bricoltou")) return;
    play("Electrise");
    util::call_if_has(body, "ACCIDENT");
}

void PetWalker::_on_Tete_body_entered(Node* body) {
    if (!pets::is_player(body) || is_is_flat) return;
    auto* hero = dynamic_cast<Node2D*>(body);
    if (!hero) return;
    // Touching the head is not enough: the hero's height is compared a frame later, and y grows
    // downward. A move of 4 px is ignored, one of 8 flattens the pet. The flat flag is tested
    // again because it may have changed during the wait.
    pets::after_next_frame(this, NodeRef(hero), hero->get_global_position().y, [this](double moved) {
        if (moved < kStomp || is_is_flat) return;
        play("Flat");
        is_is_flat = true;
        bougeable = false;
        if (Timer* t = timer("TimerFlat")) t->start();
    });
}

void PetWalker::acide() {
    if (!kind.answers_water || replaced_) return;  // one faulty pet per walker, however many hits
    // Raised before the swap, so a hit arriving during it stops at the guard.
    replaced_ = true;
    pets::replace_by(*this, names::kFaultyPet);
}

// clang-format off
const PetKind Lapiwifi_Gentil_V2::kKind{
    .draws = 15, .answers_water = true};
const PetKind Lapiwifi_Patrouille_V2::kKind{
    .draws = 10, .patrol_draws = true, .follow_factor = 1.5, .electrise_poses = 2, .cooldown = true,
    .blocked_needs_wall = true};
const PetKind Lapiwifi_bug_V2::kKind{
    .draws = 11, .patrol_draws = true, .flat_draw_one = true, .follow_factor = 1.5, .electrise_poses = 7,
    .cooldown = true, .edge_while_following = true, .blocked_needs_wall = true, .splatch = true, .sounds = 5,
    .particles = true};
// clang-format on

MIR_REGISTER_SCRIPT(PetWalker, "Mob/Lapiwifi/PetWalker") { register_pet_walker(c); }

// Only this form adds `bug` and `acide` here, in step with `answers_water`, which the other two
// rows leave false.
MIR_REGISTER_SCRIPT(Lapiwifi_Gentil_V2, "Mob/Lapiwifi_Gentil_V2") { register_pet_water(c); }

MIR_REGISTER_SCRIPT(Lapiwifi_Patrouille_V2, "Mob/Lapiwifi_Patrouille_V2") {}

MIR_REGISTER_SCRIPT(Lapiwifi_bug_V2, "Mob/Lapiwifi_bug_V2") {}

}  // namespace mir::game
