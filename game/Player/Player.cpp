#include "game/Player/Player.h"

#include <cmath>
#include <limits>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Player/PlayerCamera.h"

namespace mir::game {

namespace {

constexpr double kDeg = M_PI / 180.0;

struct TimerDefault {
    const char* name;
    double seconds;
};
// Durations used when the scene has no timer of that name.
constexpr TimerDefault kTimerDefaults[Player::T_Count] = {
    {"Coyote", 0.1},
    {"BufferJump", 0.15},
    {"ForceJump", 0.3},
    {"IdleTimer", 5.0},
    {"MarcheTimer", 0.5},
    {"TimerChute", 1.0},
    {"Timer_Check_Rotation", 0.1},
    {"TimerPause", 0.2},
    {"TimerPas", 0.3},
    {"MaladeTimer", 2.0},
    {"TimerMort", 1.5},
    {"TimerImpact", 0.8},
    {"TimerInvincible", 2.0},
    {"TimerMasque", 5.0},
    {"TimerPetrole", 1.5},
    {"TimerFeu", 6.0},
    {"ActionTimer", 0.4},
    {"TimerImpactSol", 0.15},
    {"TimerDanse", 2.0},
};

// -1, 0 or +1 after rounding to the nearest whole number.
double round_sign(double v) {
    double r = std::round(v);
    return r > 0 ? 1.0 : (r < 0 ? -1.0 : 0.0);
}

bool iequals(const std::string& a, const char* b) {
    size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

Player::Player() {
    set_name("Player");
    add_to_group("player");
}

// ---- helpers ---------------------------------------------------------------------------------

Input* Player::in() const { return get_tree() ? &Input::of(*get_tree()) : nullptr; }
Global* Player::global() const { return Global::of(this); }
AnimationTree* Player::anim_tree() const { return get_node_as<AnimationTree>("AnimationTree"); }
AnimationPlayer* Player::anim_player() const { return get_node_as<AnimationPlayer>("AnimationPlayer"); }
Node2D* Player::child2d(const std::string& name) const { return get_node_as<Node2D>(name); }

Timer* Player::timer(TimerId id) const { return timers_[id].as<Timer>(); }
bool Player::running(TimerId id) const {
    Timer* t = timer(id);
    return t && !t->is_stopped();
}

std::string Player::anim_state() const {
    AnimationTree* t = anim_tree();
    return t ? t->get_current_node() : std::string();
}

void Player::show_anim(const std::string& s) {
    if (AnimationTree* t = anim_tree(); t && t->has_state(s)) t->travel(s);
}

void Player::play_sound(const std::string& name, double pitch, double volume_db, bool restart) {
    Node* n = get_node_or_null(name);
    AudioVoice* v = dynamic_cast<AudioVoice*>(n);
    if (!v) return;
    if (!restart && v->is_playing()) return;
    v->set_pitch_scale(pitch);
    v->set_volume_db(volume_db);
    v->play();
}

void Player::set_emitting(const std::string& name, bool on) {
    if (auto* p = get_node_as<CPUParticles2D>(name)) p->set_emitting(on);
}

void Player::stop_smokes() {
    set_emitting("fumee_noire", false);
    set_emitting("fumee_blanche", false);
}

// Shown, puppet and head fire hidden, smokes stopped: the common end of a recovery and a respawn.
void Player::revive_visuals() {
    show();
    if (Node2D* p = child2d("Pantin")) p->hide();
    if (Node2D* f = child2d("TeteFeu")) f->hide();
    stop_smokes();
}

void Player::update_item_pads() {
    if (!get_tree()) return;
    for (Node* pad : get_tree()->get_nodes_in_group("manette_action"))
        if (pad->has_method("update_display")) pad->call("update_display");
}

std::string Player::selected_item() const {
    Global* g = global();
    return g ? g->selected_item : std::string("Main");
}

// Item names compare without case: the run state starts with "main", the pads write "Main".
bool Player::selected(const char* item) const { return iequals(selected_item(), item); }

bool Player::has_item(const std::string& name) const {
    Global* g = global();
    return g && g->get_item_count(name) > 0;
}

void Player::refresh_inv_mov() {
    double r = get_rotation_degrees();
    inv_mov = (r > 92.0 || (r > -200.0 && r < -92.0)) ? -1.0 : 1.0;
}

bool Player::pressed_this_frame(const std::string& a) const {
    Input* i = in();
    return i && i->is_action_just_pressed(a);
}

// ---- lifecycle -------------------------------------------------------------------------------

void Player::ready() {
    // Timers: the scene's, or ours with default durations. They are one-shot and belong to no
    // group, so the run state's stop of "timers" leaves them running.
    for (int i = 0; i < T_Count; ++i) {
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
    auto on = [this](TimerId id, void (Player::*fn)()) {
        if (Timer* t = timer(id))
            t->connect("timeout", Callable::bound(this, [this, fn](const Args&) { (this->*fn)(); }));
    };
    on(T_Coyote, &Player::_on_Coyote_timeout);
    on(T_BufferJump, &Player::_on_BufferJump_timeout);
    on(T_ForceJump, &Player::_on_ForceJump_timeout);
    on(T_MarcheTimer, &Player::_on_MarcheTimer_timeout);
    on(T_IdleTimer, &Player::_on_IdleTimer_timeout);
    on(T_TimerChute, &Player::_on_TimerChute_timeout);
    on(T_Check_Rotation, &Player::_on_Timer_Check_Rotation_timeout);
    on(T_MaladeTimer, &Player::_on_MaladeTimer_timeout);
    on(T_TimerMort, &Player::_on_TimerMort_timeout);
    on(T_TimerImpact, &Player::_on_TimerImpact_timeout);
    on(T_TimerInvincible, &Player::_on_TimerInvincible_timeout);
    on(T_TimerPetrole, &Player::_on_TimerPetrole_timeout);
    on(T_TimerMasque, &Player::_on_TimerMasque_timeout);
    on(T_TimerFeu, &Player::_on_TimerFeu_timeout);
    on(T_ActionTimer, &Player::_on_ActionTimer_timeout);
    if (Timer* t = timer(T_TimerPas))
        t->connect("timeout", Callable::bound(this, [this](const Args&) {
                       if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Pas"))) v->stop();
                   }));
    if (AnimationPlayer* ap = anim_player())
        ap->connect("animation_finished", Callable::bound(this, [this](const Args& a) {
                        _on_animation_finished(a.empty() ? "" : a[0].as_string());
                    }));

    if (Global* g = global()) g->set_vehicule_mode(false);
    discute = false;
    if (auto* cam = get_node_as<Camera2D>("Camera2D")) cam->make_current();
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();
    if (Node2D* m = child2d("Sprite/colision_bouche")) m->hide();
    if (Node2D* f = child2d("TeteFeu")) f->hide();
    if (Node2D* p = child2d("Pantin")) p->hide();
    if (auto* s = get_node_as<CollisionShapeBase>("CollisionShapeEcrase")) s->set_disabled(true);
    zone_retour.clear();
    for (Node* z : get_tree()->get_nodes_in_group("zone_retour")) zone_retour.push_back(Value(z));

    jump_velocity = -2.0 * jump_height / jump_time_to_peak;
    jump_gravity = 2.0 * jump_height / (jump_time_to_peak * jump_time_to_peak);
    fall_gravity = 2.0 * jump_height / (jump_time_to_descent * jump_time_to_descent);
    max_fall_speed = std::max(jump_gravity, fall_gravity) / 3.0;
    jump_left = jump_count;
    entered_once_ = true;
}

// ---- input (per frame) -----------------------------------------------------------------------

void Player::process(double) {
    Input* i = in();
    if (!i) return;
    if (input_held()) return;
    if (reverses_with_down()) {
        if (i->is_action_just_pressed("down")) tourne_inverse = true;
        if (i->is_action_just_released("down")) tourne_inverse = false;
    }

    if (mort) {
        if (apparence == Implante) {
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
    if (apparence == Masque) {
        // Muzzled: walking only.
        if (side_press) refresh_inv_mov();
        movement_dir *= inv_mov;
        return;
    }
    if (side_press) {
        buffer_marche = true;
        buffer_idle = true;
        if (Timer* t = timer(T_MarcheTimer)) t->start();
        refresh_inv_mov();
    }
    movement_dir *= inv_mov;

    bool try_jump = false;
    if (i->is_action_just_pressed("jump")) {
        try_jump = true;
        buffer_idle = true;
        if (jump_press_levels_body()) set_rotation(0);
    } else if (other_take_off_press(*i)) {
        try_jump = true;
    }
    if (i->is_action_just_pressed("action")) {
        action = true;
        buffer_idle = true;
        if (Timer* t = timer(T_IdleTimer)) t->stop();
        state = Action;
        start_item_action();
    }
    if (try_jump && !forced_jump && state != Climb) {
        if (on_ground) {
            jump = true;
        } else {
            buffer_jump = true;
            if (Timer* t = timer(T_BufferJump)) t->start();
        }
    }
    if (movement_dir == 0 && apparence == Normal && !mort && !action) {
        if (buffer_idle && !running(T_IdleTimer) && !danse_boom && last_state != Mort)
            if (Timer* t = timer(T_IdleTimer)) t->start();
    }
}

bool Player::input_held() const { return running(T_TimerPause) || is_impacted || radio_cassette || en_voiture; }

bool Player::other_take_off_press(Input& i) const {
    return i.is_action_just_pressed("down") && gravity_normal.y < 0;  // away from a floor overhead
}

// The item use that movement needs: the hand's touch. A press that starts no tool action ends
// at once, so the hero is never left in `Action` waiting for an end that does not come.
void Player::start_item_action() {
    if (apparence == Normal && !running(T_ActionTimer) && (selected("Main") || selected("Bouche"))) {
        bool moving = std::fabs(velocity.x) > 0.5;
        if (selected("Main")) {
            if (Node2D* h = child2d("Sprite/colision_main")) h->show();
            show_anim(moving ? "touche_marche" : "touche");
            if (AnimationPlayer* ap = anim_player(); ap && ap->has_animation(moving ? "touche_marche" : "touche"))
                ap->play(moving ? "touche_marche" : "touche");
        } else {
            if (Node2D* m = child2d("Sprite/colision_bouche")) m->show();
            show_anim("parle");
        }
        if (Timer* t = timer(T_ActionTimer)) t->start();
        return;
    }
    if (running(T_ActionTimer)) return;  // the running action's end clears it
    action_end();
}

void Player::action_end() {
    if (!action_dos) state = std::fabs(velocity.x) > 0.5 ? Walk : Idle;
    action = false;
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();
    if (Node2D* m = child2d("Sprite/colision_bouche")) m->hide();
    if (Timer* t = timer(T_ActionTimer)) t->stop();
    bouclier_actif = false;
    set_emitting("Eau_Particule", false);
}

// ---- queries ---------------------------------------------------------------------------------

int64_t Player::state_query() const {
    if (mort) return Mort;
    if (action) return Action;
    const int64_t prev = state;
    const bool floor = is_on_floor();
    Input* i = in();
    auto held_not_pressed = [i](const char* a) {
        return i && i->is_action_pressed(a) && !i->is_action_just_pressed(a);
    };
    int64_t r = Idle;
    if (floor && last_state == Fall) r = Reception;
    else if (floor && velocity.x != 0) r = Walk;
    else if (!floor && velocity.y < 0 && prev != Climb) r = Jump;
    else if (!floor && (velocity.y > 0 || prev == Climb)) r = jump_left != 1 ? Fall : Jump;

    if (last_state == Glide && !wind_influence.empty() && can_glide &&
        (held_not_pressed("jump") || held_not_pressed("up")))
        r = Glide;
    if (r == Fall) {
        if (is_on_wall() && prev != Glide && can_climb) r = Climb;
        else if (held_not_pressed("jump") && prev != Climb && can_glide) r = Glide;
        else if (held_not_pressed("up") && prev != Climb && can_glide) r = Glide;
    }
    return r;
}

double Player::get_gravity() const {
    Input* i = in();
    auto held = [i](const char* a) { return i && i->is_action_pressed(a); };
    if (state == Jump) return held("jump") ? jump_gravity : jump_gravity * 1.5;
    if (state == Glide) {
        if (apparence == Parapluie) {
            if (held("up")) return fall_gravity / 90.0;
            if (held("down")) return fall_gravity / 4.0;
            return fall_gravity / 20.0;
        }
        if (apparence == RadioCassette) return fall_gravity / 7.0;
        return fall_gravity / 15.0;
    }
    return fall_gravity;
}

// ---- movement interface ----------------------------------------------------------------------

bool Player::force_jump() {
    jump_left = jump_count;
    jump = true;
    if (forced_jump) return false;
    forced_jump = true;
    if (Timer* t = timer(T_ForceJump)) t->start();
    return true;
}

bool Player::boost() {
    Vector2 dir{round_sign(velocity.x), round_sign(velocity.y)};
    if (dir.x == 0 && dir.y == 0) return false;
    dir = dir.normalized();
    if (dir.y > 0) dir.y /= -4.0;
    else dir.y /= 2.0;
    boost_normal = dir;
    boost_duration = kBoostTime;
    return true;
}

void Player::teleport(Vector2 to) { set_position(to); }
void Player::initialize(Vector2 pos) { set_global_position(pos); }

void Player::calculate_gravity_normal() {
    Vector2 target{0, 1};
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
    if (target != gravity_normal) gravity_normal = (gravity_normal * 7.0 + target) / 8.0;
}

Vector2 Player::calculate_wind() const {
    Vector2 w;
    for (const auto& [k, v] : wind_influence) w += v.as_vector2();
    return w;
}

void Player::Pause_post_dialogue() {
    if (Timer* t = timer(T_TimerPause); t && t->is_stopped()) t->start();
}

// ---- camera ----------------------------------------------------------------------------------

void Player::move_camera_up_and_zoom(double zoom_factor, double move_distance) {
    if (auto* cam = get_node_as<PlayerCamera>("Camera2D")) cam->move_camera_up_and_zoom(zoom_factor, move_distance);
}

void Player::reset_camera_position_and_zoom() {
    if (auto* cam = get_node_as<PlayerCamera>("Camera2D")) cam->reset_camera_position_and_zoom();
}

void Player::shake_step(double dt) {
    auto* cam = get_node_as<Camera2D>("Camera2D");
    if (shake_strength > 0) {
        shake_strength += (0.0 - shake_strength) * (shakeFade * dt);
        Vector2 o{rng_.randf_range(-shake_strength, shake_strength), rng_.randf_range(-shake_strength, shake_strength)};
        if (cam) cam->offset = o;
    } else if (cam) {
        cam->offset = {0, 0};
    }
}

// ---- the physics frame -----------------------------------------------------------------------

void Player::frame_start_steps(double dt) {
    // 1. slope tilt
    if (is_on_floor()) {
        if (tilt_armed) slope_tilt();
        else if (Timer* t = timer(T_Check_Rotation); t && t->is_stopped()) t->start();
    } else {
        tilt_armed = false;
    }
    // 2-3. recall, shake
    recall_step();
    shake_step(dt);
}

void Player::landing_step(bool floor) {
    if (floor && last_state == Fall) {
        if (Node2D* s = child2d("Sprite")) s->set_rotation(0);
        state = Reception;
        play_sound("Son_Reception");
        apply_mini_shake();
        if (Timer* tc = timer(T_TimerChute)) tc->stop();
    }
}

void Player::physics_process(double dt) {
    const bool floor = is_on_floor();
    frame_start_steps(dt);
    // 4. state and look
    last_state = state;
    state = state_query();
    animation_choice();
    // 5-6.
    snap_length = kSnapLength;
    climb_dir = 0;
    look_from_item();
    // 7.
    const double t = speed * movement_dir;
    // 8. landing from a fall
    landing_step(floor);
    // 9. horizontal blend
    double& x = velocity.x;
    if (floor) {
        if (std::fabs(t) > std::fabs(x)) x = (5 * x + t) / 6;
        else if (std::fabs(x) > 5) x = (3 * x + t) / 4;
        else x = 0;
    } else if (state == Glide) {
        x = (31 * x + 0.5 * t) / 31.5;
    } else {
        x = (7 * x + t) / 8;
    }
    // 10. ground bookkeeping
    if (floor || state == Climb) {
        on_ground = true;
        jump_left = jump_count;
    } else {
        if (Timer* c = timer(T_Coyote); c && c->is_stopped() && on_ground) c->start();
        if (last_state == Climb && state != Climb && velocity.y < 0) jump = true;  // over the top of a wall
    }
    // 11. vertical speed
    double& y = velocity.y;
    if (jump || (buffer_jump && (on_ground || (jump_left > 0 && can_double_jump)))) {
        jump = buffer_jump = on_ground = false;
        --jump_left;
        snap_length = 0;
        last_state = state;
        state = Jump;
        y = jump_velocity;
        auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Saut"));
        if (v && !(v->is_playing() && v->get_playback_position() < 0.1)) v->play();
    } else if (state == Glide) {
        Vector2 w = calculate_wind();
        y = w.y;
        if (std::round(w.x) != 0) x = w.x + 0.5 * t;
        if (y >= 0) y += get_gravity();  // a speed: a glide sinks steadily
    } else if (state == Climb) {
        jump_left = jump_count;
        Input* i = in();
        climb_dir = (i ? i->get_axis("up", "down") : 0.0) * inv_mov;
        y = climb_speed * climb_dir;
        x = std::round(x);
    } else {
        y += get_gravity() * dt;
    }
    // 12.
    y = std::clamp(y, jump_velocity, max_fall_speed);
    // 13. boost
    if (boost_duration > 0) {
        boost_duration -= dt;
        velocity = boost_normal * boost_strength;
    }
    // 14. gravity turn
    calculate_gravity_normal();
    // 15. move
    move(dt);
    // 16-18.
    damage_checks();
    fall_death();
    footsteps();
}

void Player::move(double) {
    if (is_impacted) {
        impact_velocity = impact_velocity.lerp({0, 0}, 0.1);
        move_and_slide(impact_velocity, {}, {}, false, 4, kFloorMaxAngleDeg * kDeg);
        for (const KinematicCollision2D& c : slide_collisions())
            impact_velocity = impact_velocity.bounce(c.normal) * 0.8;
        if (impact_velocity.length() < 10) is_impacted = false;
        // The gravity frame of the knockback's world velocity.
        double a = gravity_normal.angle_to({0, 1});
        velocity = impact_velocity.rotated(-a);
        return;
    }
    double a = gravity_normal.angle_to({0, 1});
    Vector2 world = velocity.rotated(-a);
    Vector2 left =
        move_and_slide(world, -gravity_normal, gravity_normal * snap_length, true, 4, kFloorMaxAngleDeg * kDeg);
    velocity = left.rotated(a);
}

void Player::slope_tilt() {
    auto* r1 = get_node_as<RayCast2D>("RaySol1");
    auto* r2 = get_node_as<RayCast2D>("RaySol2");
    if (!r1 || !r2) return;
    bool a = r1->is_colliding(), b = r2->is_colliding();
    if (a && b) return;
    if (!a && !b) {
        set_rotation(0);
        return;
    }
    if (state == Jump || state == Action || state == Mort) return;
    set_rotation_degrees(get_rotation_degrees() + (a ? -inv_mov : inv_mov));
}

void Player::recall_step() {
    if (!Cassette_en_retour || !get_tree()) return;
    bool left = false;
    Vector2 me = get_global_position();
    for (Node* n : get_tree()->get_nodes_in_group("k7")) {
        auto* k = dynamic_cast<Node2D*>(n);
        if (!k) continue;
        Vector2 p = k->get_global_position();
        if (p.distance_to(me) < 50) {
            k->queue_free();
            continue;
        }
        left = true;
        k->set_global_position(p + (me - p).normalized() * (420.0 * kTickDt));
    }
    if (!left) Cassette_en_retour = cassette_sortie = cassette_loaded = false;
}

void Player::_on_TimerRetourCassette_timeout() {
    if (get_tree())
        for (Node* n : get_tree()->get_nodes_in_group("k7")) n->queue_free();
    cassette_loaded = cassette_sortie = Cassette_en_retour = false;
    if (apparence == RadioCassette)
        show_anim(std::fabs(velocity.x) > 0.5 ? "walk_RadioCassette" : "idle_RadioCassette_clik");
    if (auto* t = get_node_as<Timer>("TimerRetourCassette")) t->stop();
}

void Player::mirdolan_danse_boom() {
    if (Timer* t = timer(T_IdleTimer)) t->start();
    buffer_idle = true;
    if (state != Idle) {
        danse_boom = false;
        return;
    }
    if (Timer* t = timer(T_TimerDanse)) t->start();
    if (!is_on_floor()) return;
    static const char* const kDances[10] = {"danse",  "danse2", "danse3", "danse4", "danse5",
                                            "danse6", "danse7", "danse8", "danse4", "danse"};
    danse_boom = true;
    AnimationPlayer* ap = anim_player();
    if (ap) ap->stop();
    const char* d = kDances[rng_.randi_range(0, 9)];
    show_anim(d);
    if (ap && ap->has_animation(d)) ap->play(d);
}

// Resets the player's speed and shows the damage look while down. False when nothing more is
// chosen this frame: down, or an item action that shows itself.
bool Player::animation_frame_start() {
    if (AnimationPlayer* ap = anim_player()) ap->speed_scale = 1.0;
    if (mort) {
        dead_frame();
        return false;
    }
    return !action;
}

// Under the chip: a walk at 30 px/s while moving, else the standing pose.
void Player::chipped_frame() {
    if (std::fabs(velocity.x) > 0.5) {
        show_anim("marche-puce");
        velocity.x = 30;
    } else {
        show_anim("pause-puce");
    }
}

// Animation choice of the physics frame: the tree state by the hero's state and look.
void Player::animation_choice() {
    if (!animation_frame_start()) return;
    AnimationPlayer* ap = anim_player();
    const bool left = movement_dir < 0;
    // Facing.
    if (!action_dos && movement_dir != 0) {
        for (const char* n : {"Sprite", "TeteFeu", "MirdolanradioCassette"})
            if (auto* s = get_node_as<Sprite>(n)) s->flip_h = left;
        for (const char* n : {"Sprite/colision_main", "Sprite/colision_bouche"})
            if (Node2D* a = child2d(n)) a->set_position({left ? 0.0 : 32.0, a->get_position().y});
        if (Node2D* b = child2d("bouclier")) b->set_scale({left ? -1.0 : 1.0, 1.0});
    } else if (action_dos) {
        for (const char* n : {"Sprite/colision_main", "Sprite/colision_bouche"})
            if (Node2D* a = child2d(n)) a->set_position({16.0, a->get_position().y});
    }

    const int64_t look = apparence;
    auto col = [look](const char* normal, const char* para, const char* k7, const char* arrose, const char* other) {
        switch (look) {
            case Parapluie: return para;
            case RadioCassette: return k7;
            case Arroseur: return arrose;
            case Normal:
            case Combinaison: return normal;
            default: return other;
        }
    };
    const bool landing = state == Reception || ((state == Idle || state == Walk) &&
                                                (last_state == Jump || last_state == Fall || last_state == Glide));
    Timer* sol = timer(T_TimerImpactSol);
    if (landing) {
        if (sol && sol->is_stopped()) {
            sol->start();
            show_anim(col("sol", "sol_parapluie", "sol_K7", "sol_arrose", "sol"));
        }
        return;
    }
    const bool sol_running = sol && !sol->is_stopped();
    switch (state) {
        case Idle: {
            if (sol_running || danse_boom || action) break;
            const char* a = nullptr;
            switch (look) {
                case Normal: a = aveugler ? "idle_aveugle" : (buffer_idle ? "idle" : "attend"); break;
                case Parapluie: a = "parapluie_i"; break;
                case RadioCassette: a = cassette_sortie ? "RadioCassettePlay" : "idle_RadioCassette"; break;
                case Arroseur: a = "arrose-i"; break;
                case Combinaison: a = "combinaison_i"; break;
                case Masque: a = "idle_masque"; break;
                case Peur: a = "peur"; break;
                default: break;
            }
            if (a) show_anim(a);
            break;
        }
        case Walk: {
            if (!sol_running) {
                const char* a = nullptr;
                const bool run = !buffer_marche;
                switch (look) {
                    case Normal: a = aveugler ? "walk_aveugle" : (run ? "course" : "walk"); break;
                    case Parapluie: a = "parapluie_m"; break;
                    case RadioCassette: a = "walk_RadioCassette"; break;
                    case Arroseur: a = "arrose-m"; break;
                    case Combinaison: a = "combinaison_m"; break;
                    case Masque: a = "marche_masque"; break;
                    case Peur: a = "peur"; break;
                    default: break;
                }
                if (a) show_anim(a);
            }
            if (look == Normal) speed = buffer_marche ? initial_speed : kRunSpeed;
            if (movement_dir == 0 && ap) ap->speed_scale = std::clamp(std::fabs(velocity.x) / speed * 4.0, 0.0, 1.0);
            break;
        }
        case Climb: {
            Input* i = in();
            bool still = !i || i->get_axis("up", "down") == 0;
            show_anim(still ? "idleclimb" : "climb");
            if (still && ap) ap->stop(false);
            break;
        }
        case Jump:
            if (jump_left == 1) show_anim(col("jump", "parapluie_saut", "jump_k7", "jump_arrose", "jump"));
            else if (left)
                show_anim(col("salto_inverse", "salto_inverse_parapluie", "salto_inverse_K7", "salto_arrose_inverse",
                              "salto_inverse"));
            else show_anim(col("salto", "salto_parapluie", "salto_K7", "salto_arrose", "salto"));
            break;
        case Fall:
            set_rotation(0);
            if (look != Parapluie && last_state != Climb && !is_on_ceiling()) {
                if (last_state != Fall)
                    if (Timer* tc = timer(T_TimerChute)) tc->start();
                show_anim(col("fall", "fall_Parapluie", "fall_K7", "fall_arrose", "fall"));
            }
            break;
        case Glide: show_anim(col("glide", "parapluie_vole", "glide_K7", "glide_arrose", "glide")); break;
        default: break;
    }
}

// Dead frames: the damage look, and its cost once per run of the look's timer.
void Player::dead_frame() {
    Global* g = global();
    auto coin = [g] {
        if (g) g->remove_coin();
    };
    auto life = [g] {
        if (g) g->donne_mort();
    };
    auto once = [this](TimerId id, auto cost) {
        Timer* t = timer(id);
        if (!t || !t->is_stopped()) return false;
        cost();
        t->start();
        return true;
    };
    auto stop_petrole = [this] {
        if (Timer* p = timer(T_TimerPetrole)) p->stop();
    };
    switch (apparence) {
        case Malade: show_anim("malade"); break;
        case Roundup:
            show_anim("roundup");
            once(T_TimerMort, [&] {
                life();
                roundup_count = 0;
            });
            break;
        case Cdrom:
            if (once(T_TimerMort, [&] {
                    life();
                    cd_dans_ta_face = 0;
                })) {
                show_anim("cd-rom");
                play_sound("Son_Impact");
            }
            break;
        case Electrocute:
            show_anim("electrocution");
            once(T_MaladeTimer, coin);
            break;
        case Ecrase:
            show_anim("ecrase");
            once(T_TimerMort, life);
            break;
        case Ecrase_voiture:
            if (once(T_TimerMort, coin)) show_anim("ecrase_voiture");
            break;
        case Pantin:
            show_anim("pantin");
            once(T_MaladeTimer, coin);
            break;
        case Implante: chipped_frame(); break;
        case Petrole:
            show_anim("petrole");
            once(T_TimerMort, [&] {
                coin();
                stop_petrole();
            });
            break;
        case BainAcide:
            show_anim("bain_acide");
            once(T_TimerMort, life);
            break;
        case Evanoui:
            show_anim("evanoui");
            once(T_MaladeTimer, [&] {
                coin();
                stop_petrole();
            });
            break;
        case Peur:
            show_anim("peur");
            once(T_TimerImpact, [&] {
                coin();
                stop_petrole();
            });
            break;
        case Invisible:
            show_anim("invisible");
            once(T_MaladeTimer, [&] {
                coin();
                stop_petrole();
            });
            break;
        default: break;
    }
}

void Player::look_from_item() {
    if (apparence == Masque) return;
    const std::string s = selected_item();
    if (iequals(s, "Arrosoir")) {
        if (has_item("arrosoir")) apparence = Arroseur;
    } else if (iequals(s, "Main") || iequals(s, "Bouche") || s == "Graine") {  // "graine": the seed list
        apparence = Normal;
    } else if (iequals(s, "Cassette")) {
        apparence = has_item("cassette") ? RadioCassette : Normal;
    } else if (iequals(s, "Parapluie")) {
        if (!mort) apparence = has_item("parapluie") ? Parapluie : Normal;
    } else if (iequals(s, "Combinaison")) {
        if (has_item("combinaison")) apparence = Combinaison;
    }
}

void Player::damage_checks() {
    if (roundup_count == 1 && running(T_MaladeTimer)) {
        state = Mort;
        apparence = Malade;
    }
    if (roundup_count >= 2 && !running(T_TimerInvincible)) {
        apparence = Roundup;
        state = Mort;
        mort = true;
    }
    if (cd_dans_ta_face >= 2) {
        apparence = Cdrom;
        state = Mort;
        mort = true;
    }
    if (apparence == Implante) {
        movement_dir = 1;
        velocity.x = speed;
    }
}

void Player::fall_death() {
    if (state != Fall)
        if (Timer* t = timer(T_TimerChute)) t->stop();
    if (velocity.y <= 0 || state == Glide || state == Idle || state == Climb) chute_trop_haute = false;
    if (chute_trop_haute && state == Fall && !is_on_floor() && velocity.y > 0) {
        apparence = Ecrase;
        play_sound("Son_Impact", 0.4);
        if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Impact"))) v->set_pitch_scale(1.0);
        state = Mort;
        apply_shake();
        mort = true;
    }
}

void Player::footsteps() {
    auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Pas"));
    if (!v || v->is_playing()) return;
    bool step = false;
    double db = -20;
    if (is_on_floor() && std::fabs(velocity.x) > 0.5) {
        v->set_pitch_scale(1.0);
        step = true;
    } else if (is_on_wall() && std::fabs(velocity.y) > 0.5) {
        v->set_pitch_scale(wall_step_pitch);
        db = wall_step_db;
        step = true;
    }
    if (!step) return;
    v->set_volume_db(db);
    v->play();
    if (Timer* t = timer(T_TimerPas)) t->start();
}

// ---- timer ends ------------------------------------------------------------------------------

void Player::_on_Coyote_timeout() {
    on_ground = is_on_floor();
    if (!on_ground && jump_left == jump_count) jump_left = jump_count - 1;
}

void Player::_on_IdleTimer_timeout() {
    if (!running(T_TimerDanse)) buffer_idle = false;
}

void Player::_on_TimerImpact_timeout() {
    mort = false;
    is_impacted = false;
}

void Player::_on_TimerPetrole_timeout() {
    if (mort) return;
    mort = true;
    apparence = Petrole;
}

void Player::_on_TimerMasque_timeout() {
    apparence = Normal;
    musele = false;
    is_impacted = false;
    ++compte_masque;
    if (compte_masque >= 3) {
        gros_choc = true;
        compte_masque = 0;
        evanoui();
    } else {
        gros_choc = false;
        recovery();
    }
}

void Player::_on_TimerFeu_timeout() {
    set_emitting("Eau_Particule", false);
    Node2D* fire = child2d("TeteFeu");
    bool burning = fire && fire->is_visible();
    if (burning) {
        if (!mort && !running(T_MaladeTimer)) {
            mort = true;
            apparence = Evanoui;
            if (Global* g = global()) g->current_coins -= 1;
            fire->hide();
            stop_smokes();
        }
        return;
    }
    if (fire) fire->hide();
    stop_smokes();
}

void Player::_on_animation_finished(const std::string& anim) {
    if (anim.rfind("mange_", 0) == 0) {
        recovery();
    } else if (anim == "touche" || anim == "touche_marche" || anim == "parapluie_bouclier") {
        action_end();
    } else if (anim == "sol" || anim == "sol_parapluie" || anim == "sol_K7" || anim == "sol_arrose") {
        if (std::fabs(movement_dir) > 0) {
            last_state = state = Walk;
            if (Timer* t = timer(T_TimerImpactSol)) t->stop();
        }
    } else if (anim.rfind("danse", 0) == 0) {
        danse_boom = false;
    }
}

// ---- recovery and respawn --------------------------------------------------------------------

void Player::recovery() {
    update_item_pads();
    _on_TimerRetourCassette_timeout();
    if (auto* s = get_node_as<CollisionShapeBase>("CollisionShapeEcrase")) s->set_disabled(true);
    musele = false;
    if (gros_choc) {
        evanoui();
        apparence = Evanoui;
        gros_choc = false;
        return;
    }
    Global* g = global();
    if (!g || (g->current_coins >= 1 && g->vie >= 1)) {
        mort = false;
        aveugler = false;
        revive_visuals();
        const std::string s = selected_item();
        if (iequals(s, "Bouche")) show_anim("parle");
        else if (iequals(s, "Cassette")) {
            apparence = RadioCassette;
            show_anim("idle_RadioCassette");
        } else if (iequals(s, "Parapluie")) show_anim("parapluie_i");
        else if (iequals(s, "Arrosoir")) show_anim("arrose-i");
        else show_anim("idle");
    }
    if (Timer* t = timer(T_MaladeTimer)) t->stop();
}

void Player::respawn() {
    update_item_pads();
    Global* g = global();
    if (g && (g->current_coins < 1 || g->vie < 1)) {
        if (Timer* t = timer(T_TimerMort)) t->stop();
        return;
    }
    zone_retour.clear();
    if (get_tree())
        for (Node* z : get_tree()->get_nodes_in_group("zone_retour")) zone_retour.push_back(Value(z));
    if (g) g->compteur_vie();
    if (Timer* t = timer(T_TimerMort)) t->stop();
    if (auto* z = dynamic_cast<Node2D*>(get_zone_retour_plus_proche())) {
        set_global_position(z->get_global_position());
        // Come back standing still, and without the fall that killed him.
        velocity = {};
        chute_trop_haute = false;
        if (Timer* tc = timer(T_TimerChute)) tc->stop();
        if (Timer* inv = timer(T_TimerInvincible); inv && inv->is_stopped()) {
            inv->start();
            remove_from_group("player");
        }
    }
    apparence = Normal;
    mort = false;
    aveugler = false;
    revive_visuals();
    _on_TimerRetourCassette_timeout();
}

Node* Player::get_zone_retour_plus_proche() {
    // The group is read afresh: it holds only the return point touched last.
    if (get_tree()) {
        zone_retour.clear();
        for (Node* z : get_tree()->get_nodes_in_group("zone_retour")) zone_retour.push_back(Value(z));
    }
    Node* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    Vector2 me = get_global_position();
    for (size_t i = 0; i < zone_retour.size(); ++i) {
        auto* z = dynamic_cast<Node2D*>(zone_retour[i].as_noderef().get());
        if (!z || z->is_queued_for_deletion()) continue;
        double d = z->get_global_position().distance_to(me);
        if (d < best_d) {
            best_d = d;
            best = z;
        }
    }
    return best;
}

// ---- damage verbs ----------------------------------------------------------------------------

void Player::knockback(Vector2 v) {
    impact_velocity = v;
    impact_direction = v.normalized();
    is_impacted = true;
}

void Player::electrocute() {
    if (mort) return;
    mort = true;
    state = Mort;
    apparence = Electrocute;
    show_anim("electrocution");
    apply_shake();
}

void Player::roundup() {
    if (mort || running(T_MaladeTimer)) return;
    ++roundup_count;
    mort = true;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void Player::acide() {
    if (apparence == Parapluie || state == Pilote) {
        set_emitting("pluie", true);
        return;
    }
    if (mort || running(T_MaladeTimer) || running(T_TimerInvincible)) return;
    mort = true;
    roundup_count += 2;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void Player::BainddAcide() {
    if (mort) return;
    mort = true;
    state = Mort;
    apparence = BainAcide;
    show_anim("bain_acide");
    apply_shake();
}

void Player::Ecrasement() {
    mort = true;
    apparence = Ecrase;
    state = Mort;
}

void Player::impact_cd() {
    if (mort || cd_dans_ta_face >= 2) return;
    ++cd_dans_ta_face;
}

void Player::impact(Vector2 impact_force) {
    if (bouclier_actif || cd_dans_ta_face >= 2 || mort || running(T_TimerImpact)) return;
    play_sound("Son_Impact");
    Global* g = global();
    mort = true;
    if (g && g->current_coins <= 1) {
        apparence = Evanoui;
        apply_shake();
        return;
    }
    apparence = Peur;
    knockback(impact_force.normalized() * (2.0 * impact_force.length()));
    apply_mini_shake();
}

void Player::evanoui() {
    if (mort) return;
    mort = true;
    apparence = Evanoui;
    apply_shake();
}

void Player::se_fait_manger() {
    if (mort) return;
    mort = true;
    state = Mort;
    hide();
    apparence = Invisible;
    apply_shake();
}

void Player::accident_de_la_route() {
    if (mort) return;
    play_sound("Son_Impact");
    if (Global* g = global()) g->set_vehicule_mode(false);
    mort = true;
    state = Mort;
    apparence = Ecrase_voiture;
    apply_shake();
}

void Player::accident_de_velo() {
    if (mort) return;
    play_sound("Son_Impact");
    if (Global* g = global()) g->set_vehicule_mode(false);
    if (auto* cam = get_node_as<Camera2D>("Camera2D")) cam->make_current();
    mort = true;
    state = Mort;
    apparence = Pantin;
    apply_shake();
}

void Player::aveugle() {
    if (running(T_MaladeTimer)) return;
    show_anim("idle_aveugle");
    aveugler = true;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
    if (Global* g = global()) g->remove_coin();
}

void Player::implantation() {
    mort = true;
    play_sound("Son_implante");
    state = Mort;
    apparence = Implante;
    if (Timer* t = timer(T_MaladeTimer); t && t->is_stopped()) {
        t->start();
        Telepuce();
    }
}

void Player::petrocontact() {
    if (mort) return;
    if (Timer* t = timer(T_TimerPetrole); t && t->is_stopped()) t->start();
}

void Player::petrocontact_stop() {
    if (mort) return;
    if (Timer* t = timer(T_TimerPetrole)) t->stop();
}

void Player::feu() {
    if (Node2D* f = child2d("TeteFeu")) f->show();
    if (Timer* t = timer(T_TimerFeu); t && t->is_stopped()) {
        t->start();
        set_emitting("fumee_noire", true);
    }
}

void Player::soufleur_de_feu() {
    Node2D* f = child2d("TeteFeu");
    if (!running(T_TimerFeu) || !f || !f->is_visible()) return;
    set_emitting("fumee_blanche", true);
    f->hide();
    timer(T_TimerFeu)->start();
}

void Player::MasqueObligatoire(Vector2 impact_force) {
    if (musele) return;
    apparence = Masque;
    musele = true;
    if (Timer* t = timer(T_TimerMasque)) t->start();
    knockback(impact_force * 2.0);
    apply_shake();
}

void Player::Cado_Masque() {
    if (musele) return;
    apparence = Masque;
    musele = true;
    if (Timer* t = timer(T_TimerMasque)) t->start();
    double a = gravity_normal.angle_to({0, 1});
    knockback(velocity.rotated(-a));
}

void Player::eat(const std::string& anim) {
    if (mort) return;
    mort = true;
    AnimationPlayer* ap = anim_player();
    if (ap) ap->stop();
    show_anim(anim);
    // Without the animation nothing would end the meal: recover at once.
    if (!ap || !ap->has_animation(anim)) recovery();
}

void Player::death() {
    if (Global* g = global()) g->restart_game();
}

void Player::Telepuce() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    std::vector<Node*> open = tree->get_nodes_in_group("menu_telepuce");
    if (!open.empty()) {
        for (Node* m : open)
            if (m->has_method("plus_batterie")) m->call("plus_batterie");
        return;
    }
    auto& lib = SceneLibrary::get();
    const char* screen = "UI/MenuTelepuce/Menu_Telepuce";
    if (lib.exists(screen)) {
        Node* scene = tree->current_scene();
        Node* holder = scene ? scene->get_node_or_null("UI/CenterContainer") : nullptr;
        if (holder) {
            if (std::unique_ptr<Node> m = lib.instance(screen)) {
                Node* added = holder->add_child(std::move(m));
                Vector2 size = tree->view().viewport_size;
                added->set("rect_min_size", size);
                added->set("rect_size", size);
                added->set("rect_position", Vector2{0, 0});
            }
        }
    } else {
        print("Scène introuvable : ", screen);
    }
    const char* marker = "UI/MenuTelepuce/Cible";
    if (!lib.exists(marker)) {
        print("Scène introuvable : ", marker);
        return;
    }
    std::unique_ptr<Node> cible = lib.instance(marker);
    if (!cible || !get_parent()) return;
    if (auto* c2 = dynamic_cast<Node2D*>(cible.get())) c2->set_position(get_position());
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(cible));
    NodeRef parent(get_parent());
    defer([parent, holder] {
        if (Node* p = parent.get(); p && *holder) p->add_child(std::move(*holder));
    });
}

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(Player, "Player/Player") {
    c.property("initial_speed", &Player::initial_speed).exported();
    c.property("jump_height", &Player::jump_height).exported();
    c.property("jump_time_to_peak", &Player::jump_time_to_peak).exported();
    c.property("jump_time_to_descent", &Player::jump_time_to_descent).exported();
    c.property("can_climb", &Player::can_climb).exported();
    c.property("climb_speed", &Player::climb_speed).exported();
    c.property("can_double_jump", &Player::can_double_jump).exported();
    c.property("jump_count", &Player::jump_count).exported();
    c.property("can_glide", &Player::can_glide).exported();
    c.property("can_gravity", &Player::can_gravity).exported();
    c.property("randomStrength", &Player::randomStrength).exported();
    c.property("shakeFade", &Player::shakeFade).exported();

    c.property("jump_velocity", &Player::jump_velocity);
    c.property("jump_gravity", &Player::jump_gravity);
    c.property("fall_gravity", &Player::fall_gravity);
    c.property("speed", &Player::speed);
    c.property("velocity", &Player::velocity);
    c.property("movement_dir", &Player::movement_dir);
    c.property("jump_left", &Player::jump_left);
    c.property("on_ground", &Player::on_ground);
    c.property("forced_jump", &Player::forced_jump);
    c.property("state", &Player::state);
    c.property("last_state", &Player::last_state);
    c.property("mort", &Player::mort);
    c.property("action", &Player::action);
    c.property("apparence", &Player::apparence);
    c.property("gravity_normal", &Player::gravity_normal);
    c.property("gravity_influence", &Player::gravity_influence);
    c.property("wind_influence", &Player::wind_influence);
    c.property("en_voiture", &Player::en_voiture);
    c.property("radio_cassette", &Player::radio_cassette);
    c.property("is_impacted", &Player::is_impacted);
    c.property("discute", &Player::discute);
    c.property("bouclier_actif", &Player::bouclier_actif);
    c.property("roundup_count", &Player::roundup_count);
    c.property("cd_dans_ta_face", &Player::cd_dans_ta_face);
    c.property("compte_masque", &Player::compte_masque);
    c.property("gros_choc", &Player::gros_choc);
    c.property("musele", &Player::musele);
    c.property("aveugler", &Player::aveugler);
    c.property("shake_strength", &Player::shake_strength);
    c.property("zone_retour", &Player::zone_retour);

    c.method("get_state", &Player::get_state);
    c.method("get_gravity", &Player::get_gravity);
    c.method("force_jump", &Player::force_jump);
    c.method("boost", &Player::boost);
    c.method("teleport", &Player::teleport);
    c.method("initialize", &Player::initialize);
    c.method("in_water", &Player::in_water);
    c.method("is_player", &Player::is_player);
    c.method("calculate_gravity_normal", &Player::calculate_gravity_normal);
    c.method("calculate_wind", &Player::calculate_wind);
    c.method("Pause_post_dialogue", &Player::Pause_post_dialogue);
    c.method("check_abilities", &Player::check_abilities);
    c.method("apply_shake", &Player::apply_shake);
    c.method("apply_mini_shake", &Player::apply_mini_shake);
    c.method("move_camera_up_and_zoom", &Player::move_camera_up_and_zoom);
    c.method("reset_camera_position_and_zoom", &Player::reset_camera_position_and_zoom);

    c.method("electrocute", &Player::electrocute);
    c.method("roundup", &Player::roundup);
    c.method("acide", &Player::acide);
    c.method("BainddAcide", &Player::BainddAcide);
    c.method("Ecrasement", &Player::Ecrasement);
    c.method("impact_cd", &Player::impact_cd);
    c.method("impact", &Player::impact);
    c.method("evanoui", &Player::evanoui);
    c.method("prend_cher", &Player::prend_cher);
    c.method("se_fait_manger", &Player::se_fait_manger);
    c.method("accident_de_la_route", &Player::accident_de_la_route);
    c.method("accident_de_velo", &Player::accident_de_velo);
    c.method("aveugle", &Player::aveugle);
    c.method("implantation", &Player::implantation);
    c.method("petrocontact", &Player::petrocontact);
    c.method("petrocontact_stop", &Player::petrocontact_stop);
    c.method("feu", &Player::feu);
    c.method("soufleur_de_feu", &Player::soufleur_de_feu);
    c.method("MasqueObligatoire", &Player::MasqueObligatoire);
    c.method("Cado_Masque", &Player::Cado_Masque);
    c.method("Mange_tomate", &Player::Mange_tomate);
    c.method("Mange_carotte", &Player::Mange_carotte);
    c.method("Mange_ronce", &Player::Mange_ronce);
    c.method("Mange_gelule", &Player::Mange_gelule);
    c.method("death", &Player::death);
    c.method("get_zone_retour_plus_proche", &Player::get_zone_retour_plus_proche);
    c.method("Telepuce", &Player::Telepuce);

    c.method("Arrosoir", &Player::Arrosoir);
    c.method("Mode_Radio_Cassettte_ON", &Player::Mode_Radio_Cassettte_ON);
    c.method("Mode_Radio_Cassettte_OFF", &Player::Mode_Radio_Cassettte_OFF);
    c.method("_on_TimerRetourCassette_timeout", &Player::_on_TimerRetourCassette_timeout);
    c.method("mirdolan_danse_boom", &Player::mirdolan_danse_boom);
    c.method("has_item", &Player::has_item);
}

}  // namespace mir::game
