// The hero: the kinematic body the player steers through a level (scene "Player/Player").
//
// Input is read in the per-frame callback; everything else runs in the fixed-rate callback in a
// fixed order (tilt, recall, shake, state and look, blends, jump, climb, glide, boost, gravity
// turn, move, damage checks, fall death, footsteps). The velocity is held in the frame of the
// current gravity: x along the floor, y along gravity.
//
// Damage verbs set a damage look (`apparence`) and `mort`; the next physics frame shows the look
// and takes its cost from the run state once per run of the look's timer. The end of that timer
// either gets the hero up where he is (MaladeTimer, TimerImpact, eating, a mask) or respawns him
// at the nearest return point of the group "zone_retour" (TimerMort), out of the group "player"
// until TimerInvincible runs out.
//
// Child nodes are found by name; a missing timer is created with a default duration, every
// other missing child is simply skipped.
//
// The steps a lighter hero form does differently (game/Player/Assets/Player.h) are protected
// virtual hooks; each keeps this hero's own behaviour here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir {
class AnimationPlayer;
class AnimationTree;
class Timer;
class Sprite;
class Input;
}  // namespace mir

namespace mir::game {

class Global;
class PlayerCamera;

class Player : public KinematicBody2D {
    MIR_CLASS(Player, KinematicBody2D)
public:
    enum STATES : int64_t { Idle, Attend, Walk, Course, Jump, Reception, Fall, Climb, Glide, Action, Mort, Pilote };
    enum Costume : int64_t {
        Normal,
        Arroseur,
        Implant,
        Malade,
        Roundup,
        Peur,
        Electrocute,
        Implante,
        Ecrase,
        Ecrase_voiture,
        Pantin,
        Petrole,
        BainAcide,
        Parapluie,
        Combinaison,
        Masque,
        Evanoui,
        Invisible,
        RadioCassette,
        Cdrom
    };
    enum ItemGraine : int64_t { FLEUR, TOMATE, CAROTTE, RONCE };

    static constexpr double kRunSpeed = 230.0;
    static constexpr double kSnapLength = 8.0;
    static constexpr double kFloorMaxAngleDeg = 80.0;
    static constexpr double kBoostTime = 0.1;

    Player();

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
    double randomStrength = 20.0;
    double shakeFade = 5.0;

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
    int64_t state = Idle;
    int64_t last_state = Idle;
    bool mort = false;
    bool action = false;
    bool chute_trop_haute = false;
    Vector2 gravity_normal{0, 1};
    Dictionary gravity_influence;  // key -> [priority, normal]
    Dictionary wind_influence;     // key -> wind vector
    Vector2 boost_normal;
    double boost_duration = 0;
    bool en_voiture = false;
    bool radio_cassette = false;
    bool is_impacted = false;
    bool tourne_inverse = false;
    double snap_length = kSnapLength;
    bool tilt_armed = false;

    // ---- looks and items (what movement and damage need of them) ----
    int64_t apparence = Normal;
    bool discute = false;
    bool ouvrable = false;
    bool bouclier_actif = false;
    bool danse_boom = false;
    bool action_dos = false;
    bool cassette_loaded = false, cassette_sortie = false, Cassette_en_retour = false;

    // ---- damage ----
    int64_t roundup_count = 0;
    int64_t cd_dans_ta_face = 0;
    int64_t compte_masque = 0;
    bool gros_choc = false;
    bool musele = false;
    bool aveugler = false;
    Vector2 impact_direction;
    Vector2 impact_velocity;
    Array zone_retour;  // the return points known to the hero (weak refs)

    // ---- camera shake ----
    double shake_strength = 0;

    // ---- movement interface ----
    int64_t get_state() const { return state_query(); }
    virtual double get_gravity() const;
    bool force_jump();
    bool boost();
    void teleport(Vector2 to);
    void initialize(Vector2 pos);
    void in_water() {}
    bool is_player() const { return true; }
    void calculate_gravity_normal();
    Vector2 calculate_wind() const;
    void Pause_post_dialogue();
    void check_abilities() {}

    // ---- camera ----
    void apply_shake() { shake_strength = randomStrength; }
    void apply_mini_shake() { shake_strength = 0.2 * randomStrength; }
    void move_camera_up_and_zoom(double zoom_factor, double move_distance);
    void reset_camera_position_and_zoom();

    // ---- damage verbs ----
    void electrocute();
    void roundup();
    void acide();
    void BainddAcide();
    void Ecrasement();
    void impact_cd();
    void impact(Vector2 impact_force);
    void evanoui();
    void prend_cher() { gros_choc = true; }
    void se_fait_manger();
    void accident_de_la_route();
    void accident_de_velo();
    void aveugle();
    void implantation();
    void petrocontact();
    void petrocontact_stop();
    void feu();
    void soufleur_de_feu();
    void MasqueObligatoire(Vector2 impact_force);
    void Cado_Masque();
    void Mange_tomate() { eat("mange_tomate"); }
    void Mange_carotte() { eat("mange_carotte"); }
    void Mange_ronce() { eat("mange_ronce"); }
    void Mange_gelule() { eat("mange_gelule"); }
    void death();
    Node* get_zone_retour_plus_proche();
    void Telepuce();

    // ---- item hooks used here ----
    void Arrosoir() { apparence = Arroseur; }
    void Mode_Radio_Cassettte_ON() { radio_cassette = true; }
    void Mode_Radio_Cassettte_OFF() { radio_cassette = false; }
    void _on_TimerRetourCassette_timeout();
    void mirdolan_danse_boom();
    bool has_item(const std::string& name) const;

    // ---- timer ends and animation ends ----
    void _on_Coyote_timeout();
    void _on_BufferJump_timeout() { buffer_jump = false; }
    void _on_ForceJump_timeout() { forced_jump = false; }
    void _on_MarcheTimer_timeout() { buffer_marche = false; }
    void _on_IdleTimer_timeout();
    void _on_TimerChute_timeout() { chute_trop_haute = true; }
    void _on_Timer_Check_Rotation_timeout() { tilt_armed = true; }
    void _on_MaladeTimer_timeout() { recovery(); }
    void _on_TimerMort_timeout() { respawn(); }
    void _on_TimerImpact_timeout();
    void _on_TimerInvincible_timeout() { add_to_group("player"); }
    virtual void _on_TimerPetrole_timeout();
    void _on_TimerMasque_timeout();
    void _on_TimerFeu_timeout();
    void _on_ActionTimer_timeout() { action_end(); }
    void _on_animation_finished(const std::string& anim);

    virtual void recovery();
    virtual void respawn();
    virtual void action_end();

    // The state machine's current state ("" without a tree).
    std::string anim_state() const;

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

    // Named timers, in a fixed order (also the defaults used when the scene lacks one).
    enum TimerId {
        T_Coyote,
        T_BufferJump,
        T_ForceJump,
        T_IdleTimer,
        T_MarcheTimer,
        T_TimerChute,
        T_Check_Rotation,
        T_TimerPause,
        T_TimerPas,
        T_MaladeTimer,
        T_TimerMort,
        T_TimerImpact,
        T_TimerInvincible,
        T_TimerMasque,
        T_TimerPetrole,
        T_TimerFeu,
        T_ActionTimer,
        T_TimerImpactSol,
        T_TimerDanse,
        T_Count
    };
    Timer* timer(TimerId id) const;
    bool running(TimerId id) const;

protected:
    Input* in() const;
    Global* global() const;
    AnimationTree* anim_tree() const;
    AnimationPlayer* anim_player() const;
    Node2D* child2d(const std::string& name) const;
    void show_anim(const std::string& state);
    void play_sound(const std::string& name, double pitch = 1.0, double volume_db = 0.0, bool restart = true);
    void set_emitting(const std::string& name, bool on);
    void stop_smokes();
    void revive_visuals();
    void update_item_pads();
    bool selected(const char* item) const;
    std::string selected_item() const;
    void refresh_inv_mov();
    virtual void start_item_action();
    // Input step hooks: input ignored this frame (after a dialog, knocked back, radio mode,
    // riding); "down" turning the controls backwards; the jump press levelling the body; a
    // take-off asked by another press than "jump" ("down" under a floor overhead).
    virtual bool input_held() const;
    virtual bool reverses_with_down() const { return true; }
    virtual bool jump_press_levels_body() const { return true; }
    virtual bool other_take_off_press(Input& i) const;
    void eat(const std::string& anim);
    void knockback(Vector2 v);

    // Steps of the physics frame, as hooks.
    virtual int64_t state_query() const;        // the state query (`get_state`)
    virtual void frame_start_steps(double dt);  // slope tilt, cassette recall, camera shake
    virtual void animation_choice();
    bool animation_frame_start();
    void chipped_frame();
    virtual void dead_frame();
    virtual void look_from_item();
    virtual void landing_step(bool floor);  // on the floor after a fall
    virtual void damage_checks();
    virtual void fall_death();
    virtual void footsteps();
    virtual void move(double dt);  // the knockback move, else the gravity-frame move
    void slope_tilt();
    void recall_step();
    void shake_step(double dt);

    // The step sound against a wall.
    double wall_step_pitch = 1.2;
    double wall_step_db = -20;

private:
    std::array<NodeRef, T_Count> timers_;
    bool pressed_this_frame(const std::string& a) const;
    RandomNumberGenerator rng_;
    bool entered_once_ = false;
};

}  // namespace mir::game
