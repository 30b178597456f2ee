/*
 * Moves a patrolling walker from two sides: the physics tick walks it and starts turns, and the
 * end of each animation picks what comes next. The two meet in a few flags. `is_rotating` holds
 * the walk back during an animated turn, `is_shooting` suspends the physics until the salvo is
 * over, and `phone_casse` ends both for good and leaves only the fading sounds. The `kind_` row
 * gives the limit, the names and the style, and the style selects one of two walks and one of two
 * sets of animation-end rules.
 */
#include "game/Mob/WalkingComputer.h"

#include "engine/audio/audio_voice.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

const ComputerKind Ordobug::row{ComputerStyle::Ordobug, 6, "bug", "Ordobug", names::kCdRom, "electrocute"};
const ComputerKind OrdoBug_::row{ComputerStyle::OrdoBug_, 3, "bug", "Ordobug", names::kCdRom, "electrocute"};
const ComputerKind Bug_Phone::row{ComputerStyle::Phone, 3, "impact", "BugPhone", names::kSmiley, "feu"};

// The row is kept by reference, not copied, so it must outlive the walker; the static rows above
// do.
WalkingComputer::WalkingComputer(const ComputerKind& kind) : kind_(kind) {}
WalkingComputer::WalkingComputer() : WalkingComputer(Ordobug::row) {}

void WalkingComputer::ready() {
    util::report_missing(this, {"RaySol1", "RaySol2", "RayMur1", "RayMur2", kind_.sprite, "AnimationPlayer",
                                "Timer_Demi_tour", "zone_active", "Zone_Boom", "Son_Craque"});
    util::connect_method(this, "zone_active", "body_entered", "_on_zone_active_body_entered");
    util::connect_method(this, "zone_active", "body_exited", "_on_zone_active_body_exited");
    util::connect_method(this, "Zone_Boom", "body_entered", "_on_Zone_Boom_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Timer_Demi_tour", "timeout", "_on_Timer_Demi_tour_timeout");
}

void WalkingComputer::play(const char* anim) { anim_.play(*this, anim); }

// A missing ray reads as no floor, so a scene lacking one makes the walker turn again and again
// instead of walking off.
bool WalkingComputer::floor() const {
    auto* a = floor1_.get(*this);
    auto* b = floor2_.get(*this);
    return a && b && a->is_colliding() && b->is_colliding();
}

bool WalkingComputer::wall() const {
    for (auto* ray : {&wall1_, &wall2_})
        if (auto* r = ray->get(*this); r && r->is_colliding()) return true;
    return false;
}

// Without the timer this is true, so a turn is never held back.
bool WalkingComputer::turn_timer_stopped() const {
    auto* t = turn_timer_.get(*this);
    return !t || t->is_stopped();
}

void WalkingComputer::start_turn_timer() {
    if (auto* t = get_node_as<Timer>("Timer_Demi_tour")) t->start();
}

// Stopping it here makes `turn_timer_stopped()` true again even if the timer is a repeating one;
// otherwise no further turn could start.
void WalkingComputer::_on_Timer_Demi_tour_timeout() {
    if (auto* t = get_node_as<Timer>("Timer_Demi_tour")) t->stop();
}

void WalkingComputer::face(bool right) {
    if (auto* s = get_node_as<Sprite>(kind_.sprite)) s->flip_h = right;
}

// Zero speed counts as left.
void WalkingComputer::update_facing() { face(velocity.x > 0); }

// The broken state is tested first because a walker can break in mid-salvo with `is_shooting`
// still set, and its sounds must fade all the same. While shooting it gets neither gravity nor
// movement, so it stands still although `velocity` keeps its value.
void WalkingComputer::physics_process(double dt) {
    if (phone_casse) {
        fade_sounds();
        return;
    }
    if (is_shooting) return;
    if (!rays_cast_) {
        // The rays report the last tick's hits: on its first frame a new walker would see no
        // floor and turn where it stands.
        rays_cast_ = true;
        for (const char* n : {"RaySol1", "RaySol2", "RayMur1", "RayMur2"})
            if (auto* r = get_node_as<RayCast2D>(n)) r->force_raycast_update();
    }
    if (kind_.style == ComputerStyle::Ordobug) walk_ordobug(dt);
    else walk_plain(dt);
}

// A ledge starts the turn at once. A wall does it through the speed: the walk no longer renews
// `velocity.x`, the slide against the wall brings it to 0, and the last branch then starts the
// turn. The direction itself flips later, in `end_ordobug()`.
void WalkingComputer::walk_ordobug(double dt) {
    velocity.y += gravity * dt;
    const bool on_floor = floor(), on_wall = wall();
    if (!is_rotating) {
        if (!on_floor && turn_timer_stopped()) {
            util::play_sound(this, "Son_Tourne");
            velocity.x = 0;
            play("rotation");
            start_turn_timer();
            is_rotating = true;
        }
    } else if (on_floor && on_wall && turn_timer_stopped()) {
        play("rotation");
        start_turn_timer();
    }
    if (on_floor && !on_wall && !is_rotating) velocity.x = speed * direction.x;
    // The slid velocity is kept, so the test below sees a speed that a wall has taken away.
    velocity = move_and_slide(velocity, Vector2{0, -1});
    if (!is_rotating) update_facing();
    if (velocity.x != 0) {
        play("marche");
    } else if (!is_rotating && turn_timer_stopped()) {
        play("rotation");
        start_turn_timer();
        is_rotating = true;
    }
}

// The phone reverses on the spot: direction -1 becomes 1 and the speed goes from -50 to 50 in the
// same tick. The timer then keeps it from flipping back while its rays still see the ledge or
// wall. The other style stops and waits for `end_plain()` to flip the direction between the two
// halves of the turn.
void WalkingComputer::walk_plain(double dt) {
    velocity.y += gravity * dt;
    const bool turn_here = (!floor() || wall()) && turn_timer_stopped();
    if (kind_.style == ComputerStyle::Phone) {
        if (turn_here) {
            direction = direction * -1.0;
            start_turn_timer();
        }
    } else if (turn_here && !is_rotating) {
        velocity.x = 0;
        play("rotation");
        start_turn_timer();
        is_rotating = true;
    }
    if (!is_rotating) velocity.x = speed * direction.x;
    velocity = move_and_slide(velocity, Vector2{0, -1});
    update_facing();
    if (!is_rotating) play(velocity.x != 0 ? "marche" : "idle");
}

// The pitch of `Son_Craque` is the gauge for all the sounds: each tick lowers them by 0.005 until
// it reaches 0.01, then they are stopped. From a pitch of 1 that takes about 198 ticks. Without
// that sound nothing fades or stops here.
void WalkingComputer::fade_sounds() {
    auto* crack = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Craque"));
    if (!crack) return;
    // The third entry is null for the other styles, hence the tests on `n` below.
    const char* names[] = {"Son_Craque", "Son_Bip", kind_.style == ComputerStyle::Ordobug ? "Son_Marche" : nullptr};
    if (crack->get_pitch_scale() > PITCH_FLOOR) {
        for (const char* n : names)
            if (auto* v = n ? dynamic_cast<AudioVoice*>(get_node_or_null(n)) : nullptr)
                v->set_pitch_scale(v->get_pitch_scale() - PITCH_STEP);
        return;
    }
    for (const char* n : names)
        if (n) util::stop_sound(this, n);
}

// Clearing `is_shooting` lets the physics tick move the walker again, and the count returns to 0
// so that the next salvo has its full three shots.
void WalkingComputer::resume_normal_movement() {
    is_shooting = false;
    active = false;
    compte_tir = 0;
    velocity.x = speed * direction.x;
    play("marche");
}

void WalkingComputer::start_shooting_sequence() {
    is_shooting = true;
    active = true;
    compte_tir = 0;
    play("tir");
}

// One chance in four of a salvo, one in four of turning round without the turn animation, and two
// in four of a pause with the second sound.
void WalkingComputer::random_ou_tir() {
    switch (rng_.randi() % 4) {
        case 0:
            start_shooting_sequence();
            util::stop_sound(this, "Son_Bip");
            util::stop_sound(this, "Son_Fond");
            util::stop_sound(this, "Son_Marche");
            break;
        case 2:
            util::stop_sound(this, "Son_Fond");
            util::stop_sound(this, "Son_Bip");
            util::play_sound(this, "Son_Marche");
            direction = direction * -1.0;
            play("marche");
            break;
        default:  // 1 and 3
            util::play_sound(this, "Son_Bip");
            util::stop_sound(this, "Son_Fond");
            util::stop_sound(this, "Son_Marche");
            play("idle");
            velocity.x = 0;
            break;
    }
}

// Reached in mid-salvo when a hit replaced "tir" by the crack animation; `active` is still set
// then. The salvo goes on from its count: hit during the second shot, `compte_tir` is 1, and two
// more full "tir" end it. "idle" and "muscu" come back here for another draw.
void WalkingComputer::three_way() {
    const uint32_t pick = rng_.randi() % 3;
    if (!active) {
        resume_normal_movement();
        return;
    }
    play(pick == 0 ? "tir" : pick == 1 ? "idle" : "muscu");
}

// The flag is set before the hero is looked up, so the walker stands still even when there is
// nobody to aim at.
void WalkingComputer::shoot_smiley() {
    is_shooting = true;
    SceneTree* tree = get_tree();
    auto* hero = tree ? dynamic_cast<Node2D*>(tree->get_first_node_in_group("player")) : nullptr;
    if (!hero) return;
    player_position = hero->get_global_position();
    face(player_position.x > get_global_position().x);
    auto shot = mech::instance(kind_.projectile);
    if (!shot) return;
    // The shot goes under the root, not under the walker, so it neither moves nor disappears with
    // it. It is placed after being added, since a global position depends on the parent.
    auto* placed = dynamic_cast<Node2D*>(tree->root()->add_child(std::move(shot)));
    if (!placed) return;
    placed->set_global_position(get_global_position());
    // The target is the point where the hero stood at the moment of firing.
    util::call_if_has(placed, "set_target", {Value(player_position)});
}

// With a limit of 3, hits one and two play the crack animation and the third blows it up.
// `phone_casse` is set before "explose" has played, so hits during the blast count for nothing.
void WalkingComputer::craquage() {
    if (phone_casse) return;
    util::play_sound(this, "Son_Craque");
    ++nombre_dimpact;
    if (nombre_dimpact >= kind_.crack_limit) {
        phone_casse = true;
        play("explose");
    } else {
        play(kind_.crack_anim);
    }
}

void WalkingComputer::_on_zone_active_body_entered(Node* body) {
    // Coming in again during a salvo does not restart its count.
    if (phone_casse || is_shooting || !body || !body->is_in_group("player")) return;
    update_facing();
    start_shooting_sequence();
}

void WalkingComputer::_on_zone_active_body_exited(Node* body) {
    if (!phone_casse && body && body->is_in_group("player")) update_facing();
}

// Breaks the walker whatever its crack count. The flag is set before the hero is called, so
// anything that call sets off already finds the walker broken.
void WalkingComputer::_on_Zone_Boom_body_entered(Node* body) {
    if (phone_casse || !body || !body->is_in_group("player")) return;
    is_shooting = false;
    phone_casse = true;
    play("explose");
    util::call_if_has(body, kind_.contact_verb);
}

void WalkingComputer::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // Must come before the `phone_casse` test: the flag is already set when the blast ends, and
    // the walker would otherwise never leave the group.
    if (anim == "explose") {
        phone_casse = true;
        remove_from_group("phone");
        active = false;
        return;
    }
    // A late end of another animation must not start a new one over the blast.
    if (phone_casse) return;
    if (anim == "tir") {
        // Ends one and two play the shot again, the third resumes the walk.
        if (++compte_tir < 3) play("tir");
        else resume_normal_movement();
        return;
    }
    if (kind_.style == ComputerStyle::Ordobug) end_ordobug(anim);
    else end_plain(anim);
}

void WalkingComputer::end_ordobug(const std::string& anim) {
    if (anim == "rotation") {
        direction = direction * -1.0;
        face(direction.x > 0);
        play("rotation2");
    } else if (anim == "rotation2") {
        is_rotating = false;
        // With the timer stopped and the flag cleared, a new turn may start at once. The 5 px step
        // in the new direction takes the walker away from the edge it turned at.
        if (auto* t = get_node_as<Timer>("Timer_Demi_tour")) t->stop();
        set_global_position(get_global_position() + Vector2{5 * direction.x, 0});
        play("marche");
    } else if (anim == "marche") {
        is_rotating = false;
        if (is_shooting) return;
        if (rng_.randf() <= 0.5) {
            random_ou_tir();
        } else {
            util::play_sound(this, "Son_Marche");
            play("marche");
            update_facing();
        }
    } else if (anim == "bug") {
        util::play_sound(this, "Son_Marche");
        if (rng_.randf() <= 0.5) {
            play("idle");
            update_facing();
        } else {
            resume_normal_movement();
        }
    } else if (anim == "impact" || anim == "muscu") {
        random_ou_tir();
    } else if (anim == "idle") {
        resume_normal_movement();
    }
}

// Unlike `end_ordobug()`, this neither steps aside nor stops the turn timer. If the timer still
// runs after "rotation2", it gives the walker time to leave the edge before another turn can
// start.
void WalkingComputer::end_plain(const std::string& anim) {
    if (anim == "rotation") {
        direction = direction * -1.0;
        play("rotation2");
    } else if (anim == "rotation2") {
        is_rotating = false;
        play("marche");
    } else if (anim == "marche") {
        is_rotating = false;
        if (is_shooting) return;
        // About one finished walk cycle in five sounds.
        if (rng_.randf() <= SECOND_SOUND_CHANCE) util::play_sound(this, "Son_Bip");
        play("marche");
        update_facing();
    } else if (anim == "idle" || anim == "impact" || anim == "muscu" || anim == "bug") {
        three_way();
    }
}

// `ready()` connects the handlers by these names as text, so a handler renamed here must be
// renamed there too.
MIR_REGISTER_SCRIPT(WalkingComputer, "Mob/WalkingComputer") {
    c.property("speed", &WalkingComputer::speed);
    c.property("velocity", &WalkingComputer::velocity);
    c.property("direction", &WalkingComputer::direction);
    c.property("compte_tir", &WalkingComputer::compte_tir);
    c.property("is_shooting", &WalkingComputer::is_shooting);
    c.property("active", &WalkingComputer::active);
    c.property("nombre_dimpact", &WalkingComputer::nombre_dimpact);
    c.property("phone_casse", &WalkingComputer::phone_casse);
    c.property("is_rotating", &WalkingComputer::is_rotating);
    c.method("shoot_smiley", &WalkingComputer::shoot_smiley);
    c.method("craquage", &WalkingComputer::craquage);
    c.method("_on_zone_active_body_entered", &WalkingComputer::_on_zone_active_body_entered);
    c.method("_on_zone_active_body_exited", &WalkingComputer::_on_zone_active_body_exited);
    c.method("_on_Zone_Boom_body_entered", &WalkingComputer::_on_Zone_Boom_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &WalkingComputer::_on_AnimationPlayer_animation_finished);
    c.method("_on_Timer_Demi_tour_timeout", &WalkingComputer::_on_Timer_Demi_tour_timeout);
}

MIR_REGISTER_SCRIPT(Ordobug, "Mob/Ordobug") {}
MIR_REGISTER_SCRIPT(OrdoBug_, "Mob/OrdoBug_") {}
MIR_REGISTER_SCRIPT(Bug_Phone, "Mob/Bug_Phone") {}

}  // namespace mir::game
