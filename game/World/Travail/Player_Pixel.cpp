/*
 * Turns the pressed inputs into movement, gestures and animation on each physics step. A gesture
 * raises `action`, which keeps the walking and idle animations from replacing it until `Sprite`
 * reports the end of its animation; the same signal switches the grunt zone off. The money zone
 * only keeps the flag that tells a jump whether to buy or to show a coin. `Cachet()` runs on its
 * own beside this: a chain of timed blinks that ends by starting `Timer_speed`, whose timeouts
 * then lower `speed`.
 */
#include "game/World/Travail/Player_Pixel.h"

#include "engine/anim/animated_sprite.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/World/Travail/pixel_common.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kIdles[] = {"patiente", "patiente_2", "patiente_3"};
// The slowdown stops at the first value under this, so the final speed depends on where it began.
constexpr double kWornOff = 24;
constexpr double kPillFactor = 1.3;
}  // namespace

void Player_Pixel::ready() {
    if (speed <= 0) {
        print(get_name(), ": speed ", speed, " is not a speed; walking at ", kDefaultSpeed);
        speed = kDefaultSpeed;
    }
    util::connect_method(this, "ZOne_Grogne", "body_entered", "_on_grunt");
    util::connect_method(this, "ZOne_Tune", "area_entered", "_on_ZOne_Tune_area_entered");
    util::connect_method(this, "ZOne_Tune", "area_exited", "_on_ZOne_Tune_area_exited");
    util::connect_method(this, "Sprite", "animation_finished", "_on_Sprite_animation_finished");
    util::connect_method(this, "Timer_speed", "timeout", "_on_Timer_speed_timeout");
    // The zone stays off until "action" is pressed, so a carrier already standing near the hero at
    // the start is not turned.
    set_grunting(false);
    update_nombre_piece();
    mirror(false);
    play("patiente_2");
    util::set_shown(this, "ecran", true);
}

void Player_Pixel::play(const std::string& anim) {
    util::play_animation(this, "Sprite", anim);
    util::play_animation(this, "Sprite2", anim);
}

void Player_Pixel::mirror(bool left) {
    for (const char* layer : {"Sprite", "Sprite2"})
        if (auto* s = get_node_as<AnimatedSprite>(layer)) s->flip_h = left;
}

void Player_Pixel::set_grunting(bool on) {
    if (auto* z = get_node_as<Area2D>("ZOne_Grogne")) z->set_monitoring(on);
}

// With `speed` 20, right alone gives (40, 0) and up alone (0, -20). Right and down together are
// normalized to about (0.71, 0.71) and multiplied by 30, giving about (21.2, 21.2), a length of
// 30.
Vector2 Player_Pixel::wanted_velocity(Vector2 in) const {
    const bool both = pixel::has(in.x) && pixel::has(in.y);
    Vector2 v = in.normalized() * (both ? 1.5 * speed : speed);
    if (pixel::has(in.x) && !pixel::has(in.y)) v.x *= 2;
    return v;
}

void Player_Pixel::physics_process(double /*dt*/) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    const Input& in = Input::of(*tree);
    // Opposite keys held together cancel out to 0 on their axis.
    auto axis = [&in](const char* plus, const char* minus) {
        return (in.is_action_pressed(plus) ? 1.0 : 0.0) - (in.is_action_pressed(minus) ? 1.0 : 0.0);
    };
    const Vector2 input{axis("right", "left"), axis("down", "up")};
    if (in.is_action_pressed("action")) {
        // The branch runs on every step while the key is held; testing `action` before it is
        // raised gives one sound per gesture, not one per step.
        if (!action) util::play_sound(this, "SonGeste");
        play("grogne_face");
        action = true;
        set_grunting(true);
    }
    // Tested after "action", so with both keys down the jump's animation is the one that stays.
    // The gesture sound is not played a second time, since `action` is already true by then.
    if (in.is_action_pressed("jump")) {
        Global* g = Global::of(this);
        // Without a `Global` the pockets count as empty and "fauche" plays. The count is only read
        // here, not lowered.
        const int64_t pieces = g ? g->current_piece : 0;
        if (!action) util::play_sound(this, "SonGeste");
        if (pieces > 0) {
            if (machine_a_cachet_proche) {
                play("cachet");
                for (const NodeRef& m : util::group_members(tree, "machine_cachet"))
                    util::call_if_has(m.get(), "distribution");
            } else {
                play("piece");
            }
        } else {
            play("fauche");
        }
        action = true;
    }
    // `velocity` becomes what the move returned, not what the keys asked for, and the steps and
    // animations below follow that result.
    velocity = move_and_slide(wanted_velocity(input));
    const bool moved = velocity.length() > 1e-6;
    if (moved) {
        auto* t = get_node_as<Timer>("TimerPas");
        // `TimerPas` spaces the footsteps: a sound plays only once the timer has stopped, and
        // starts it again.
        if (t && t->is_stopped()) {
            util::play_sound(this, "SonPas");
            t->start();
        }
    }
    // The hero still moves during a gesture; only the choice of animation is skipped.
    if (action) return;
    // The order settles the diagonals: (21.2, -21.2) plays "monte", while (21.2, 21.2) fails the
    // second test and plays "marche". Only "marche" sets the mirroring, so the other animations
    // keep the last side faced.
    if (velocity.y < -1e-6) {
        play("monte");
    } else if (velocity.y > 1e-6 && !pixel::has(velocity.x)) {
        play("descend");
    } else if (pixel::has(velocity.x)) {
        play("marche");
        mirror(velocity.x < 0);
    } else {
        // The bounds are inclusive and must match the three entries of `kIdles`. `TimerIdle` holds
        // the chosen idle for its duration; without that timer a new one is played on every step.
        const char* pick = kIdles[rng_.randi_range(0, 2)];
        auto* t = get_node_as<Timer>("TimerIdle");
        if (!t || t->is_stopped()) {
            play(pick);
            if (t) t->start();
        }
    }
}

void Player_Pixel::process(double /*dt*/) {
    pixel::sort_by_height(*this);
    if (auto* e = get_node_as<Node2D>("ecran")) {
        const auto* cam = get_node_as<Camera2D>("Camera2D");
        // The scale follows the zoom: 0.5 gives 5 and 2 gives 20. A missing camera counts as a
        // zoom of 1.
        const double k = 10 * (cam ? cam->zoom.x : 1.0);
        e->set_scale({k, k});
    }
}

// Only `Sprite` is connected to this; `Sprite2` plays the same animation and needs no handler of
// its own.
void Player_Pixel::_on_Sprite_animation_finished() {
    action = false;
    set_grunting(false);
}

void Player_Pixel::_on_grunt(Node* body) {
    // A body that has no `Quart_de_tour` leaves the zone on for the others.
    if (!util::call_if_has(body, "Quart_de_tour")) return;
    // Only the carriers that entered in this step turn.
    defer([this] { set_grunting(false); });
}

void Player_Pixel::_on_ZOne_Tune_area_entered(Node* area) {
    if (area && area->is_in_group("machine_a_cachet")) machine_a_cachet_proche = true;
}

void Player_Pixel::_on_ZOne_Tune_area_exited(Node* area) {
    if (area && area->is_in_group("machine_a_cachet")) machine_a_cachet_proche = false;
}

void Player_Pixel::update_nombre_piece() {
    Global* g = Global::of(this);
    util::set_caption(this, "ecran/Label", "x" + std::to_string(g ? g->current_piece : 0));
}

void Player_Pixel::Cachet() { blink(kBlinks, true); }

// One call shows one half-blink and schedules the next. `left` drops only after a white half, so
// 33 blinks make 66 waits of 0.05 s, 3.3 s in all, and the last colour set is white.
void Player_Pixel::blink(int left, bool yellow) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    if (left == 0) {
        auto* t = get_node_as<Timer>("Timer_speed");
        // When two pills overlap, the chain that ends second finds the timer already running and
        // does not set it back.
        if (t && t->is_stopped()) t->start();
        return;
    }
    modulate = yellow ? Color{1, 1, 0, 1} : Color{1, 1, 1, 1};
    tree->add_wait(this, SceneTree::WaitKind::Seconds, kBlinkHalf,
                   [this, left, yellow] { blink(yellow ? left : left - 1, !yellow); });
}

void Player_Pixel::_on_Timer_speed_timeout() {
    // From 40 the timeouts give about 30.8, then 23.7; the next one returns here without starting
    // the timer again, which ends the slowdown.
    if (speed < kWornOff) return;
    speed /= kPillFactor;
    if (auto* t = get_node_as<Timer>("Timer_speed")) t->start();
}

void Player_Pixel::initialize(Vector2 pos) { set_position(pos); }

void Player_Pixel::start(Vector2 pos) {
    set_position(pos);
    show();
    // Children that have a `disabled` property are switched back on, whatever had disabled them.
    for (Node* c : get_children())
        if (c->has_property("disabled")) c->set("disabled", false);
}

MIR_REGISTER_SCRIPT(Player_Pixel, "World/Travail/Player_Pixel") {
    c.property("speed", &Player_Pixel::speed).exported();
    c.property("velocity", &Player_Pixel::velocity);
    c.property("action", &Player_Pixel::action);
    c.property("machine_a_cachet_proche", &Player_Pixel::machine_a_cachet_proche);
    c.method("update_nombre_piece", &Player_Pixel::update_nombre_piece);
    c.method("Cachet", &Player_Pixel::Cachet);
    c.method("is_player", &Player_Pixel::is_player);
    c.method("start", &Player_Pixel::start);
    c.method("initialize", &Player_Pixel::initialize);
    c.method("_on_grunt", &Player_Pixel::_on_grunt);
    c.method("_on_ZOne_Tune_area_entered", &Player_Pixel::_on_ZOne_Tune_area_entered);
    c.method("_on_ZOne_Tune_area_exited", &Player_Pixel::_on_ZOne_Tune_area_exited);
    c.method("_on_Sprite_animation_finished", &Player_Pixel::_on_Sprite_animation_finished);
    c.method("_on_Timer_speed_timeout", &Player_Pixel::_on_Timer_speed_timeout);
}

}  // namespace mir::game
