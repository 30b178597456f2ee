/*
 * Turns key presses into motion in two stages: process() records them in flags such as `jump`,
 * `buffer_jump` and `action`, and physics_process() consumes the jump flags in a fixed order that
 * ends with the move and its follow-up checks. Named timers later raise or clear some of those
 * flags, so a request can outlive the frame it was made in. Looks, damage and item use are virtual
 * steps called at set points of that order. ready() must run first, because it finds the timers
 * and computes the jump speeds and gravities.
 */
#include "game/Player/HeroCore.h"

#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"

namespace mir::game {

namespace {

constexpr double kDeg = M_PI / 180.0;

// Rows of the table below stand in TimerId order, because take_timers() uses one index for the row
// and for `timers_`. A new timer needs its enum entry and its row at the same position.
struct TimerDefault {
    const char* name;
    double seconds;
};
// Durations used when the scene has no timer of that name.
constexpr TimerDefault kTimerDefaults[HeroCore::T_Count] = {
    {"Coyote", 0.1},       {"BufferJump", 0.15},     {"ForceJump", 0.3},         {"IdleTimer", 5.0},
    {"MarcheTimer", 0.5},  {"TimerChute", 1.0},      {"TimerPas", 0.3},          {"MaladeTimer", 2.0},
    {"TimerMort", 1.5},    {"TimerPetrole", 1.5},    {"ActionTimer", 0.4},       {"Timer_Check_Rotation", 0.1},
    {"TimerPause", 0.2},   {"TimerImpact", 0.8},     {"TimerInvincible", 2.0},   {"TimerMasque", 5.0},
    {"TimerFeu", 6.0},     {"TimerImpactSol", 0.15}, {"TimerDanse", 2.0},        {"TimerRetourCassette", 2.0},
    {"ActionTourne", 0.5}, {"arrose_timer", 1.0},    {"arrose_timer_jump", 0.6},
};

// -1, 0 or +1 after rounding to the nearest whole number.
double round_sign(double v) {
    // Halves round away from zero: 0.4 gives 0, 0.5 gives 1 and -0.5 gives -1, so a slow drift
    // counts as no direction.
    double r = std::round(v);
    return r > 0 ? 1.0 : (r < 0 ? -1.0 : 0.0);
}

bool iequals(const std::string& a, const char* b) {
    size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    // The casts matter: std::tolower is undefined for a negative char, which an accented letter
    // can be.
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Only a reference to `form` is kept, so the table must outlive the node.
HeroCore::HeroCore(const HeroForm& form) : form_(form) {
    set_name("Player");
    add_to_group("player");
    state = last_state = form_.states.Idle;
    apparence = form_.looks.Normal;
}

// ---- helpers ---------------------------------------------------------------------------------

Input* HeroCore::in() const { return get_tree() ? &Input::of(*get_tree()) : nullptr; }
Global* HeroCore::global() const { return Global::of(this); }
AnimationTree* HeroCore::anim_tree() const { return anim_tree_.get(*this); }
AnimationPlayer* HeroCore::anim_player() const { return anim_player_.get(*this); }
Node2D* HeroCore::child2d(const std::string& name) const { return get_node_as<Node2D>(name); }

Timer* HeroCore::timer(TimerId id) const { return timers_[id].as<Timer>(); }
bool HeroCore::running(TimerId id) const {
    Timer* t = timer(id);
    return t && !t->is_stopped();
}

std::string HeroCore::anim_state() const {
    AnimationTree* t = anim_tree();
    return t ? t->get_current_node() : std::string();
}

// A name the tree doesn't have is ignored, which leaves the current animation running.
void HeroCore::show_anim(const std::string& s) {
    if (AnimationTree* t = anim_tree(); t && t->has_state(s)) t->travel(s);
}

std::string HeroCore::selected_item() const {
    Global* g = global();
    return g ? g->selected_item : std::string("Main");
}

// Item names compare without case: the run state starts with "main", the pads write "Main".
bool HeroCore::selected(const char* item) const { return iequals(selected_item(), item); }

bool HeroCore::has_item(const std::string& name) const {
    Global* g = global();
    return g && g->get_item_count(name) > 0;
}

void HeroCore::refresh_inv_mov() {
    // Left and right swap once the body is more than 92 degrees over: 180 and -180 give -1, while
    // a quarter turn of 90 or -90 still gives 1.
    double r = get_rotation_degrees();
    inv_mov = (r > 92.0 || (r > -200.0 && r < -92.0)) ? -1.0 : 1.0;
}

bool HeroCore::pressed_this_frame(const std::string& a) const {
    Input* i = in();
    return i && i->is_action_just_pressed(a);
}

// ---- lifecycle -------------------------------------------------------------------------------

// The scene's timers, or ours with default durations. They are one-shot and belong to no group,
// so the run state's stop of "timers" leaves them running.
void HeroCore::take_timers(int first, int last) {
    for (int i = first; i < last; ++i) {
        auto* t = get_node_as<Timer>(kTimerDefaults[i].name);
        if (!t) {
            auto nt = std::make_unique<Timer>();
            nt->set_name(kTimerDefaults[i].name);
            nt->wait_time = kTimerDefaults[i].seconds;
            nt->one_shot = true;
            t = add(std::move(nt));
        }
        timers_[i] = NodeRef(t);
    }
}

// Does nothing when the timer has not been taken yet, so take_timers() must come before it for the
// same id.
void HeroCore::on_timeout(TimerId id, std::function<void()> fn) {
    if (Timer* t = timer(id)) t->connect("timeout", Callable::bound(this, [fn = std::move(fn)](const Args&) { fn(); }));
}

void HeroCore::ready() {
    take_timers(0, T_CoreCount);
    on_timeout(T_Coyote, [this] { _on_Coyote_timeout(); });
    on_timeout(T_BufferJump, [this] { _on_BufferJump_timeout(); });
    on_timeout(T_ForceJump, [this] { _on_ForceJump_timeout(); });
    on_timeout(T_MarcheTimer, [this] { _on_MarcheTimer_timeout(); });
    on_timeout(T_IdleTimer, [this] { _on_IdleTimer_timeout(); });
    on_timeout(T_TimerChute, [this] { _on_TimerChute_timeout(); });
    on_timeout(T_MaladeTimer, [this] { _on_MaladeTimer_timeout(); });
    on_timeout(T_TimerMort, [this] { _on_TimerMort_timeout(); });
    on_timeout(T_TimerPetrole, [this] { _on_TimerPetrole_timeout(); });
    on_timeout(T_ActionTimer, [this] { _on_ActionTimer_timeout(); });
    on_timeout(T_TimerPas, [this] {
        if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Pas"))) v->stop();
    });
    if (AnimationPlayer* ap = anim_player())
        ap->connect("animation_finished", Callable::bound(this, [this](const Args& a) {
                        _on_animation_finished(a.empty() ? "" : a[0].as_string());
                    }));

    if (Global* g = global()) g->set_vehicule_mode(false);
    if (auto* cam = get_node_as<Camera2D>("Camera2D")) cam->make_current();
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();

    // With the default settings (height 64, 0.3 s up, 0.35 s down) this gives a take-off speed of
    // about -427, a rising gravity of 1422, a falling gravity of 1045 and a fall limit of 474. The
    // core computes them only here, so a later change to the jump settings has no effect on them.
    jump_velocity = -2.0 * jump_height / jump_time_to_peak;
    jump_gravity = 2.0 * jump_height / (jump_time_to_peak * jump_time_to_peak);
    fall_gravity = 2.0 * jump_height / (jump_time_to_descent * jump_time_to_descent);
    max_fall_speed = std::max(jump_gravity, fall_gravity) / 3.0;
    jump_left = jump_count;
}

// ---- input (per frame) -----------------------------------------------------------------------

void HeroCore::process(double) {
    Input* i = in();
    if (!i || !input_step_start(*i)) return;
    const HeroStates& S = form_.states;
    const HeroLooks& L = form_.looks;

    // A downed body takes no keys. With the `Implante` look it keeps walking to the right; with
    // another look the target speed is 0 and the blend brings it to rest.
    if (mort) {
        if (apparence == L.Implante) {
            movement_dir = 1;
            velocity.x = speed;
        } else {
            movement_dir = 0;
            buffer_idle = true;
        }
        return;
    }
    bool side_press = i->is_action_just_pressed("left") || i->is_action_just_pressed("right");
    movement_dir = i->get_axis("left", "right");
    if (apparence == L.Masque) {
        // Muzzled: walking only.
        if (side_press) refresh_inv_mov();
        movement_dir *= inv_mov;
        return;
    }
    if (side_press) {
        buffer_marche = true;
        buffer_idle = true;
        if (Timer* t = timer(T_MarcheTimer)) t->start();
        // Refreshed on a press only, so a body that turns over while the key is held keeps moving
        // the same way until the next press.
        refresh_inv_mov();
    }
    movement_dir *= inv_mov;

    bool try_jump = false;
    if (i->is_action_just_pressed("jump")) {
        try_jump = true;
        buffer_idle = true;
        if (form_.jump_press_levels_body) set_rotation(0);
    } else if (other_take_off_press(*i)) {
        try_jump = true;
    }
    // `action` stays up until the form's action_end(), and meanwhile state_query() answers
    // `Action`. Both flag and state are set before start_item_action(), so the form's code already
    // sees them.
    if (form_.uses_action && i->is_action_just_pressed("action")) {
        action = true;
        buffer_idle = true;
        if (Timer* t = timer(T_IdleTimer)) t->stop();
        state = S.Action;
        start_item_action();
    }
    if (try_jump && !forced_jump && state != S.Climb) {
        // `on_ground` stays true for the coyote time after a ledge, so a late press still counts
        // as a ground jump. In the air the press is buffered: the next physics frame spends it on
        // a double jump if one is left, otherwise it waits for a landing until BufferJump runs
        // out.
        if (on_ground) {
            jump = true;
        } else {
            buffer_jump = true;
            if (Timer* t = timer(T_BufferJump)) t->start();
        }
    }
    if (movement_dir == 0 && apparence == L.Normal && !mort && !action) {
        if (buffer_idle && !running(T_IdleTimer) && !dancing() && last_state != S.Mort)
            if (Timer* t = timer(T_IdleTimer)) t->start();
    }
}

// ---- queries ---------------------------------------------------------------------------------

int64_t HeroCore::state_query() const {
    const HeroStates& S = form_.states;
    if (mort) return S.Mort;
    if (action) return S.Action;
    // Inside the physics frame `state` and `last_state` are equal here, since the one was just
    // copied to the other. A get_state() call between frames can see them differ, for instance
    // right after a take-off.
    const int64_t prev = state;
    const bool floor = is_on_floor();
    Input* i = in();
    // The frame of the press itself doesn't count, so the press that asks for a double jump can't
    // open a glide at once.
    auto held_not_pressed = [i](const char* a) {
        return i && i->is_action_pressed(a) && !i->is_action_just_pressed(a);
    };
    const bool glide_held = held_not_pressed("jump") || (form_.glides_with_up && held_not_pressed("up"));
    int64_t r = S.Idle;
    if (floor && S.Reception >= 0 && last_state == S.Fall) r = S.Reception;
    else if (floor && velocity.x != 0) r = S.Walk;
    else if (!floor && velocity.y < 0 && prev != S.Climb) r = S.Jump;
    else if (!floor && (velocity.y > 0 || prev == S.Climb))
        r = form_.descent_with_one_jump_is_jump && jump_left == 1 ? S.Jump : S.Fall;

    // Rising wind makes velocity.y negative, which the tests above read as `Jump`. This line keeps
    // the glide going as long as the key is held and some wind acts.
    if (last_state == S.Glide && !wind_influence.empty() && can_glide && glide_held) r = S.Glide;
    // Only a `Fall` can become a climb or a glide. A climber in the air comes through here each
    // frame: still on the wall it climbs on, off the wall it falls for at least one frame before
    // it can glide.
    if (r == S.Fall) {
        if (is_on_wall() && prev != S.Glide && can_climb) r = S.Climb;
        else if (glide_held && prev != S.Climb && can_glide) r = S.Glide;
    }
    return r;
}

double HeroCore::get_gravity() const {
    const HeroStates& S = form_.states;
    // Letting go of "jump" while rising raises gravity by half, from about 1422 to 2133 with the
    // defaults, which makes a short press a lower jump. "up" doesn't count as holding.
    if (state == S.Jump) {
        Input* i = in();
        return i && i->is_action_pressed("jump") ? jump_gravity : jump_gravity * 1.5;
    }
    if (state == S.Glide) return glide_gravity();
    return fall_gravity;
}

// ---- interface -------------------------------------------------------------------------------

bool HeroCore::force_jump() {
    // The refill and the jump happen even when a forced jump is already running; only the timer is
    // not restarted. While `forced_jump` is up, process() drops the player's own jump presses.
    jump_left = jump_count;
    jump = true;
    if (forced_jump) return false;
    forced_jump = true;
    if (Timer* t = timer(T_ForceJump)) t->start();
    return true;
}

bool HeroCore::boost() {
    Vector2 dir{round_sign(velocity.x), round_sign(velocity.y)};
    if (dir.x == 0 && dir.y == 0) return false;
    dir = dir.normalized();
    // A fall is turned into a small upward push and a rise is halved. Falling straight down, (0,
    // 1) becomes (0, -0.25), or 150 upward at strength 600; moving up and right gives about (424,
    // -212).
    if (dir.y > 0) dir.y /= -4.0;
    else dir.y /= 2.0;
    boost_normal = dir;
    boost_duration = kBoostTime;
    return true;
}

void HeroCore::teleport(Vector2 to) { set_position(to); }
void HeroCore::initialize(Vector2 pos) { set_global_position(pos); }

void HeroCore::calculate_gravity_normal() {
    Vector2 target{0, 1};
    // Normals are averaged with equal weight; the first element of each pair plays no part.
    // Without a usable entry, or when opposite normals cancel out, the target is plain downward
    // gravity.
    if (!gravity_influence.empty() && can_gravity) {
        Vector2 sum;
        int n = 0;
        for (const auto& [k, v] : gravity_influence) {
            const Array& pair = v.as_array();
            if (pair.size() < 2) continue;
            sum += pair[1].as_vector2();
            ++n;
        }
        if (n > 0 && sum.length() > 1e-9) target = (sum / double(n)).normalized();
    }
    // Each call closes an eighth of the gap: from (0, 1) towards (1, 0) the first step gives
    // (0.125, 0.875), a turn of about 8 degrees. The easing counts calls, not time, so an
    // additional call in a frame speeds up the turn.
    if (target != gravity_normal) gravity_normal = (gravity_normal * 7.0 + target) / 8.0;
}

Vector2 HeroCore::calculate_wind() const {
    Vector2 w;
    for (const auto& [k, v] : wind_influence) w += v.as_vector2();
    return w;
}

void HeroCore::death() {
    if (Global* g = global()) g->restart_game();
}

void HeroCore::petrocontact() {
    if (mort) return;
    // Repeated contact must not restart the countdown, or it would never run out under a caller
    // that reports every frame.
    if (Timer* t = timer(T_TimerPetrole); t && t->is_stopped()) t->start();
}

void HeroCore::petrocontact_stop() {
    if (mort) return;
    if (Timer* t = timer(T_TimerPetrole)) t->stop();
}

void HeroCore::_on_Coyote_timeout() {
    on_ground = is_on_floor();
    // Walking off a ledge without jumping costs the ground jump: with two jumps, one is left for
    // the air. After a real take-off the count is already lower and stays as it is.
    if (!on_ground && jump_left == jump_count) jump_left = jump_count - 1;
}

void HeroCore::_on_animation_finished(const std::string& anim) {
    if (anim == "touche" || anim == "touche_marche" || anim == "parapluie_bouclier") action_end();
}

// ---- the physics frame -----------------------------------------------------------------------

void HeroCore::physics_process(double dt) {
    const HeroStates& S = form_.states;
    // This is the contact found by the previous frame's move; the body moves again only near the
    // end of this frame.
    const bool floor = is_on_floor();
    frame_start_steps(dt);
    // State and look.
    last_state = state;
    state = state_query();
    animation_choice();
    snap_length = kSnapLength;
    climb_dir = 0;
    look_from_item();
    const double t = speed * movement_dir;  // target speed
    if (floor && last_state == S.Fall) landed();
    // Horizontal blend.
    double& x = velocity.x;
    // On the floor, speeding up closes a sixth of the gap per frame (0 to 150 starts with 25) and
    // slowing down a quarter, with a full stop once the speed is 5 or less. The weights are per
    // frame, so another physics rate changes the feel.
    if (floor) {
        if (std::fabs(t) > std::fabs(x)) x = (5 * x + t) / 6;
        else if (std::fabs(x) > 5) x = (3 * x + t) / 4;
        else x = 0;
    } else if (state == S.Glide) {
        // Settles at the same target speed as the other blends, but closes only about 1.6 percent
        // of the gap per frame, so steering a glide is slow.
        x = (31 * x + 0.5 * t) / 31.5;
    } else {
        x = (7 * x + t) / 8;
    }
    // Ground bookkeeping.
    if (floor || state == S.Climb) {
        on_ground = true;
        jump_left = jump_count;
    } else {
        // Started once per departure: `on_ground` stays true until the timer ends or a jump clears
        // it, and a running timer is left alone.
        if (Timer* c = timer(T_Coyote); c && c->is_stopped() && on_ground) c->start();
        if (last_state == S.Climb && state != S.Climb && velocity.y < 0) jump = true;  // over the top of a wall
    }
    // Vertical speed.
    double& y = velocity.y;
    // `jump` is obeyed without asking how many jumps are left, which is what lets force_jump()
    // work anywhere. A buffered press needs the ground or a spare air jump.
    if (jump || (buffer_jump && (on_ground || (jump_left > 0 && can_double_jump)))) {
        jump = buffer_jump = on_ground = false;
        --jump_left;
        // A snap towards the floor would pull the body back down in the frame it takes off.
        snap_length = 0;
        last_state = state;
        state = S.Jump;
        y = jump_velocity;
        jump_sound();
    } else if (state == S.Glide) {
        Vector2 w = calculate_wind();
        y = w.y;
        if (std::round(w.x) != 0) x = w.x + 0.5 * t;
        if (y >= 0) y += get_gravity();  // a speed: a glide sinks steadily
    } else if (state == S.Climb) {
        jump_left = jump_count;
        Input* i = in();
        climb_dir = (i ? i->get_axis("up", "down") : 0.0) * inv_mov;
        y = climb_speed * climb_dir;
        x = std::round(x);
    } else {
        y += get_gravity() * dt;
    }
    // Also caps what the wind can do: an updraft can't lift faster than a jump. The boost comes
    // after this and is therefore not limited.
    y = std::clamp(y, jump_velocity, max_fall_speed);
    if (boost_duration > 0) {
        boost_duration -= dt;
        velocity = boost_normal * boost_strength;
    }
    // Must precede the move, which uses this normal for the velocity's frame, the floor direction
    // and the snap.
    calculate_gravity_normal();
    move(dt);
    damage_checks();
    fall_death();
    footsteps();
}

void HeroCore::landed() { play_sound("Son_Reception"); }

void HeroCore::move(double) {
    // Under gravity pointing right, (1, 0), a fall of (0, 100) becomes (100, 0) in the world. What
    // the collisions leave is turned back by the same angle, so the blends and jumps can ignore
    // which way gravity points.
    double a = gravity_normal.angle_to({0, 1});
    Vector2 world = velocity.rotated(-a);
    Vector2 left =
        move_and_slide(world, -gravity_normal, gravity_normal * snap_length, true, 4, kFloorMaxAngleDeg * kDeg);
    velocity = left.rotated(a);
}

void HeroCore::fall_death() {
    const HeroStates& S = form_.states;
    if (state != S.Fall)
        if (Timer* t = timer(T_TimerChute)) t->stop();
    // Leaving `Fall` stops the countdown above, and any frame without downward speed drops the
    // flag, so separate short falls don't add up.
    if (velocity.y <= 0 || state == S.Glide || state == S.Idle || state == S.Climb) chute_trop_haute = false;
    // Strikes in mid-air as soon as the flag is up, not on landing. Setting `mort` makes later
    // state queries answer `Mort` and cuts off the keys.
    if (chute_trop_haute && state == S.Fall && !is_on_floor() && velocity.y > 0) {
        apparence = form_.looks.Ecrase;
        crushed_by_fall();
        state = S.Mort;
        mort = true;
    }
}

bool HeroCore::animation_frame_start() {
    if (AnimationPlayer* ap = anim_player()) ap->speed_scale = 1.0;
    if (mort) {
        dead_frame();
        return false;
    }
    return !action;
}

// Under the chip: a walk at 30 px/s while moving, else the standing pose.
void HeroCore::chipped_frame() {
    if (std::fabs(velocity.x) > 0.5) {
        show_anim("marche-puce");
        velocity.x = 30;
    } else {
        show_anim("pause-puce");
    }
}

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(HeroCore, "Player/HeroCore") {
    using H = HeroCore;
    c.property("initial_speed", &H::initial_speed).exported();
    c.property("jump_height", &H::jump_height).exported();
    c.property("jump_time_to_peak", &H::jump_time_to_peak).exported();
    c.property("jump_time_to_descent", &H::jump_time_to_descent).exported();
    c.property("can_climb", &H::can_climb).exported();
    c.property("climb_speed", &H::climb_speed).exported();
    c.property("can_double_jump", &H::can_double_jump).exported();
    c.property("jump_count", &H::jump_count).exported();
    c.property("can_glide", &H::can_glide).exported();
    c.property("can_gravity", &H::can_gravity).exported();

    // Run-time values, not exported as settings. ready() overwrites the three derived jump values.
    c.property("jump_velocity", &H::jump_velocity);
    c.property("jump_gravity", &H::jump_gravity);
    c.property("fall_gravity", &H::fall_gravity);
    c.property("speed", &H::speed);
    c.property("velocity", &H::velocity);
    c.property("movement_dir", &H::movement_dir);
    c.property("jump_left", &H::jump_left);
    c.property("on_ground", &H::on_ground);
    c.property("forced_jump", &H::forced_jump);
    c.property("state", &H::state);
    c.property("last_state", &H::last_state);
    c.property("mort", &H::mort);
    c.property("action", &H::action);
    c.property("apparence", &H::apparence);
    c.property("gravity_normal", &H::gravity_normal);
    c.property("gravity_influence", &H::gravity_influence);
    c.property("wind_influence", &H::wind_influence);
    c.property("roundup_count", &H::roundup_count);

    // Works the state out afresh from the current contacts and keys, so between frames it can
    // differ from the `state` property.
    c.method("get_state", &H::get_state);
    c.method("get_gravity", &H::get_gravity);
    c.method("force_jump", &H::force_jump);
    c.method("boost", &H::boost);
    c.method("teleport", &H::teleport);
    c.method("initialize", &H::initialize);
    c.method("in_water", &H::in_water);
    c.method("is_player", &H::is_player);
    c.method("calculate_gravity_normal", &H::calculate_gravity_normal);
    c.method("calculate_wind", &H::calculate_wind);
    c.method("check_abilities", &H::check_abilities);
    c.method("death", &H::death);
    c.method("has_item", &H::has_item);
    c.method("Arrosoir", &H::Arrosoir);
    c.method("petrocontact", &H::petrocontact);
    c.method("petrocontact_stop", &H::petrocontact_stop);
}

}  // namespace mir::game
