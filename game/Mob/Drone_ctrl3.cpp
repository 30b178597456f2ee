/*
 * Moves a wandering drone in its physics step, while signals from its areas, timers and animation
 * player change its state. Two flags gate the work: `en_chasse` holds the drone still, and
 * `exploding_`, once set, shuts out further contacts so that the blast begins a single time.
 * `explode` hands over to `drone_boom`, and both the boom timer and the end of the "boom"
 * animation lead to `finish_explosion`.
 */
#include "game/Mob/Drone_ctrl3.h"

#include "engine/anim/animated_sprite.h"
#include "engine/render/tile_map.h"
#include "engine/scene/timer.h"
#include "game/Mob/ControlDrone.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

Drone_ctrl3::Drone_ctrl3() {
    max_speed = 100;
    speed_change_freq = int64_t(SPEED_CHANGE_FREQ);
    new_target_chance = 0.3;
    random_range = 800;
    facing = Facing::MirrorRight;
}

void Drone_ctrl3::ready() {
    // No sound chooser: the flyer's own ready would pick none anyway.
    util::report_missing(this, {"ZoneControle", "ZoneContact", "ZoneTir", "Sprite", "AnimatedSprite", "eclair",
                                "AnimationPlayer", "TimerBoom", "TimerEclair"});
    util::connect_method(this, "ZoneControle", "body_entered", "_on_ZoneControle_body_entered");
    util::connect_method(this, "ZoneControle", "body_exited", "_on_ZoneControle_body_exited");
    util::connect_method(this, "ZoneContact", "body_entered", "_on_ZoneContact_body_entered");
    util::connect_method(this, "TimerEclair", "timeout", "_on_TimerEclair_timeout");
    util::connect_method(this, "TimerBoom", "timeout", "_on_TimerBoom_timeout");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::set_shown(this, "eclair", false);
    util::play_sound(this, "Son_Vol");
    play("vol");
}

void Drone_ctrl3::play(const char* anim) { anim_.play(*this, anim); }

void Drone_ctrl3::physics_process(double dt) {
    if (exploding_) return;
    // The first live frame plays the flight sound once, ahead of the chase test, so it plays even
    // if the hero is already in the zone.
    if (!sound_started_) {
        sound_started_ = true;
        util::play_sound(this, "Son_Vol");
    }
    face();
    // Leaving before the move and the steering keeps `direction` and `velocity` as they were, so
    // flight resumes where it was held.
    if (en_chasse) return;
    // The move takes a displacement, hence the `dt`: at 100 px/s and 60 frames a second, about 1.7
    // px. It uses the velocity set on the previous frame; a heading picked on impact passes
    // through the steering below and moves the drone on the next one.
    if (move_and_collide(velocity * dt)) on_collision(nullptr);
    update_direction();
    velocity = direction * max_speed;
    play("vol");
}

void Drone_ctrl3::on_collision(Node* body) {
    if (exploding_) return;
    if (!body) {
        direction = pick_random_direction();
        return;
    }
    // The group test comes first, so other bodies use up no random draw. A draw of 0.3 shocks, one
    // of 0.7 does not.
    if (!body->is_in_group("player") || rng_.randf() >= SHOCK_CHANCE) return;
    util::set_shown(this, "eclair", true);
    util::play_animation(this, "eclair", "eclair");
    util::stop_sound(this, "Son_Vol");
    util::stop_sound(this, "Son_Controle");
    util::play_sound(this, "Son_Eclair");
    // This timer's timeout is what hides the spark again.
    if (auto* t = get_node_as<Timer>("TimerEclair")) t->start();
    util::play_sound(this, "Son_Controle");
    util::call_if_has(body, "electrocute");
}

// Does not test `exploding_`, so a spark lit just before the blast is still put out.
void Drone_ctrl3::_on_TimerEclair_timeout() {
    util::set_shown(this, "eclair", false);
    if (auto* s = get_node_as<AnimatedSprite>("eclair")) s->stop();
}

void Drone_ctrl3::_on_ZoneControle_body_entered(Node* body) {
    if (exploding_ || !body || !body->is_in_group("player")) return;
    en_chasse = true;
    play("vol_controle");
    util::stop_sound(this, "Son_Vol");
    util::play_sound(this, "Son_Controle");
}

void Drone_ctrl3::_on_ZoneControle_body_exited(Node* body) {
    if (exploding_ || !body || !body->is_in_group("player")) return;
    en_chasse = false;
    util::play_sound(this, "Son_Vol");
    play("vol");
}

void Drone_ctrl3::_on_ZoneContact_body_entered(Node* body) {
    if (exploding_ || !body) return;
    for (const char* g : drone_groups::kFlyer)
        if (body->is_in_group(g)) {
            // The first matching group is enough: a body in several of them sets off one blast.
            explode(false);
            return;
        }
    // Tile maps come here only when no flyer group matched; a draw of 0.15 turns the drone, 0.2 or
    // more leaves its heading.
    if (dynamic_cast<TileMap*>(body) && rng_.randf() < TILE_TURN_CHANCE) direction = pick_random_direction();
}

void Drone_ctrl3::explode(bool zone_tir_off) {
    if (exploding_) return;
    // Set before the start call, so a contact arriving meanwhile returns at once and
    // `finish_explosion` passes its guard. If the start reports false, the blast is finished right
    // here.
    exploding_ = true;
    velocity = {};
    if (!drone_boom::start(this, true, zone_tir_off)) finish_explosion();
}

void Drone_ctrl3::finish_explosion() {
    if (exploding_) drone_boom::finish(this);
}

void Drone_ctrl3::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "boom") finish_explosion();
}

// `ready` connects the handlers by these names, so a rename must be made in both places.
MIR_REGISTER_SCRIPT(Drone_ctrl3, "Mob/Drone_ctrl3") {
    c.property("max_speed", &Drone_ctrl3::max_speed).exported();
    c.property("en_chasse", &Drone_ctrl3::en_chasse);
    c.method("BOOM", &Drone_ctrl3::BOOM);
    c.method("on_collision", &Drone_ctrl3::on_collision);
    c.method("_on_ZoneControle_body_entered", &Drone_ctrl3::_on_ZoneControle_body_entered);
    c.method("_on_ZoneControle_body_exited", &Drone_ctrl3::_on_ZoneControle_body_exited);
    c.method("_on_ZoneContact_body_entered", &Drone_ctrl3::_on_ZoneContact_body_entered);
    c.method("_on_TimerEclair_timeout", &Drone_ctrl3::_on_TimerEclair_timeout);
    c.method("_on_TimerBoom_timeout", &Drone_ctrl3::_on_TimerBoom_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &Drone_ctrl3::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
