// The movement core that every steered hero form shares ("Player/Player", "Player/Assets/Player"):
// settings and derived jump values, input, the state query, the fixed-rate physics frame (blends,
// jump with coyote time and buffer, climbing, gliding in the wind, boost, gravity turn, move, fall
// death, footsteps), the gravity and wind maps, forced jumps, teleports and the named timers.
//
// Each form keeps its own `STATES` and `Costume` lists: `state` and `apparence` hold the form's
// own ordinals, and the core reads the few it needs from the form's table (`HeroForm`). What a
// form does differently in the frame (looks and animations, item use, damage, extra steps) is a
// virtual step of its own; a verb a form lacks is simply not registered on it.
//
// Input is read in the per-frame callback; everything else runs in the fixed-rate callback. The
// velocity is held in the frame of the current gravity: x along the floor, y along gravity.
//
// Child nodes are found by name; a missing timer is created with a default duration, every other
// missing child is simply skipped.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/physics/physics_body_2d.h"
#include "game/common/child_ref.h"

namespace mir {
class AnimationPlayer;
class AudioVoice;
class AnimationTree;
class Timer;
class Input;
}  // namespace mir

namespace mir::game {

class Global;

// The ordinals of a form's `STATES` that the core produces and tests; -1 for one the form lacks.
struct HeroStates {
    int64_t Idle, Walk, Jump, Fall, Climb, Glide, Action, Mort;
    int64_t Reception = -1;  // the first frame on the floor after a fall
};

// The ordinals of a form's `Costume` that the core sets and tests; -1 for one the form lacks.
struct HeroLooks {
    int64_t Normal, Arroseur, Implante, Ecrase;
    int64_t Masque = -1;  // muzzled: walking only
};

// What tells one form's movement from another's.
struct HeroForm {
    HeroStates states;
    HeroLooks looks;
    bool descent_with_one_jump_is_jump;  // a descent with exactly one jump left stays `Jump`
    bool glides_with_up;                 // "up" starts and holds a glide as "jump" does
    bool jump_press_levels_body;         // a "jump" press resets the body's rotation
    double wall_step_pitch, wall_step_db;
    bool uses_action = true;  // "action" starts an item action
};

class HeroCore : public KinematicBody2D {
    MIR_CLASS(HeroCore, KinematicBody2D)
public:
    static constexpr double kRunSpeed = 230.0;
    static constexpr double kSnapLength = 8.0;
    static constexpr double kFloorMaxAngleDeg = 80.0;
    static constexpr double kBoostTime = 0.1;

    explicit HeroCore(const HeroForm& form);

    // ---- settings (exported) ----
    double initial_speed = 150;
    double jump_height = 64.0;
    double jump_time_to_peak = 0.3;
    double jump_time_to_descent = 0.35;
    bool can_climb = true;
    double climb_speed = 56;
    bool can_double_jump = true;
    int64_t jump_count = 2;
    bool can_glide = true;
    bool can_gravity = true;

    // ---- derived (computed on entering the tree) ----
    double jump_velocity = 0, jump_gravity = 0, fall_gravity = 0, max_fall_speed = 0;
    double boost_strength = 600;

    // ---- movement state ----
    double speed = 150;
    Vector2 velocity;
    double movement_dir = 0;
    double climb_dir = 0;
    double inv_mov = 1;
    bool jump = false;
    int64_t jump_left = 2;
    bool buffer_jump = false;
    bool on_ground = false;
    bool forced_jump = false;
    bool buffer_idle = false;
    bool buffer_marche = true;
    int64_t state = 0;       // the form's STATES
    int64_t last_state = 0;  // the form's STATES
    bool mort = false;
    bool action = false;
    bool chute_trop_haute = false;
    Vector2 gravity_normal{0, 1};
    Dictionary gravity_influence;  // key -> [priority, normal]
    Dictionary wind_influence;     // key -> wind vector
    Vector2 boost_normal;
    double boost_duration = 0;
    double snap_length = kSnapLength;

    // ---- what looks and damage share with movement ----
    int64_t apparence = 0;  // the form's Costume
    int64_t roundup_count = 0;

    // ---- interface of every form ----
    int64_t get_state() const { return state_query(); }
    double get_gravity() const;
    bool force_jump();
    bool boost();
    void teleport(Vector2 to);
    void initialize(Vector2 pos);
    void in_water() {}
    bool is_player() const { return true; }
    void calculate_gravity_normal();
    Vector2 calculate_wind() const;
    void check_abilities() {}
    void death();
    bool has_item(const std::string& name) const;
    void Arrosoir() { apparence = form_.looks.Arroseur; }
    void petrocontact();
    void petrocontact_stop();

    // ---- timer ends ----
    void _on_Coyote_timeout();
    void _on_BufferJump_timeout() { buffer_jump = false; }
    void _on_ForceJump_timeout() { forced_jump = false; }
    void _on_MarcheTimer_timeout() { buffer_marche = false; }
    virtual void _on_IdleTimer_timeout() { buffer_idle = false; }
    void _on_TimerChute_timeout() { chute_trop_haute = true; }
    void _on_MaladeTimer_timeout() { recovery(); }
    void _on_TimerMort_timeout() { respawn(); }
    virtual void _on_TimerPetrole_timeout() = 0;
    void _on_ActionTimer_timeout() { action_end(); }
    virtual void _on_animation_finished(const std::string& anim);

    // Damage ends and the end of an item action, as each form has them.
    virtual void recovery() = 0;
    virtual void respawn() = 0;
    virtual void action_end() = 0;

    // The state machine's current state ("" without a tree).
    std::string anim_state() const;

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

    // Named timers. The first T_CoreCount are every form's; the rest belong to the full hero.
    enum TimerId {
        T_Coyote,
        T_BufferJump,
        T_ForceJump,
        T_IdleTimer,
        T_MarcheTimer,
        T_TimerChute,
        T_TimerPas,
        T_MaladeTimer,
        T_TimerMort,
        T_TimerPetrole,
        T_ActionTimer,
        T_CoreCount,
        T_Check_Rotation = T_CoreCount,
        T_TimerPause,
        T_TimerImpact,
        T_TimerInvincible,
        T_TimerMasque,
        T_TimerFeu,
        T_TimerImpactSol,
        T_TimerDanse,
        T_TimerRetourCassette,
        T_ActionTourne,
        T_arrose_timer,
        T_arrose_timer_jump,
        T_Count
    };
    // Null for a timer the form does not have.
    Timer* timer(TimerId id) const;
    bool running(TimerId id) const;

protected:
    const HeroForm& form_;

    Input* in() const;
    Global* global() const;
    AnimationTree* anim_tree() const;
    AnimationPlayer* anim_player() const;
    Node2D* child2d(const std::string& name) const;
    void show_anim(const std::string& state);
    bool selected(const char* item) const;
    std::string selected_item() const;
    void refresh_inv_mov();
    bool pressed_this_frame(const std::string& a) const;
    // Finds or creates the timers [first, last) and keeps them.
    void take_timers(int first, int last);
    // Calls `fn` when the timer runs out.
    void on_timeout(TimerId id, std::function<void()> fn);

    // ---- sounds ----
    void play_sound(const std::string& name, double pitch = 1.0, double volume_db = 0.0, bool restart = true);
    void jump_sound();  // restarts unless it began less than 0.1 s ago
    virtual void footsteps();  // on the floor and against a wall

    // ---- input steps ----
    // False when input is ignored this frame; a form reads its own extra keys here.
    virtual bool input_step_start(Input&) { return true; }
    // A take-off asked by another press than "jump".
    virtual bool other_take_off_press(Input& i) const = 0;
    virtual void start_item_action() = 0;
    // A dance runs: the waiting timer is not started.
    virtual bool dancing() const { return false; }

    // ---- steps of the physics frame ----
    int64_t state_query() const;
    virtual double glide_gravity() const = 0;  // the sinking speed of a glide
    virtual void frame_start_steps(double) {}  // before the state query
    virtual void animation_choice() = 0;
    // Resets the animation speed and runs the dead frame while down. False when nothing more is
    // chosen this frame: down, or an item action that shows itself.
    bool animation_frame_start();
    virtual void dead_frame() = 0;
    void chipped_frame();  // the walk under the chip
    virtual void look_from_item() = 0;
    virtual void landed();  // on the floor after a fall
    virtual void damage_checks() = 0;
    void fall_death();
    virtual void crushed_by_fall() {}  // the fall death's sound and shake, where a form has them
    virtual void move(double dt);      // the move in the frame of gravity

private:
    std::array<NodeRef, T_Count> timers_;
    ChildRef<AudioVoice> footstep_voice_{"Son_Pas"};
    mutable ChildRef<AnimationTree> anim_tree_{"AnimationTree"};
    mutable ChildRef<AnimationPlayer> anim_player_{"AnimationPlayer"};
};

}  // namespace mir::game
