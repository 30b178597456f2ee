// The walking computers and the walking phone ("Mob/Ordobug", "Mob/OrdoBug_", "Mob/Bug_Phone"):
// they patrol a floor, turn at ledges and walls, and throw salvos of three shots (a CD, or the
// phone's smiley) from their "tir" animation when the hero comes into `zone_active`. The hero
// touching `Zone_Boom` blows the walker up in his face (a shock, or fire from the phone);
// otherwise only returned shots crack it (`craquage()`), up to its limit. A broken walker stays
// where it stands, answers nothing, leaves the group "phone" when "explose" ends and its sounds
// die away as their pitch sinks.
//
// Scene parts: the floor rays `RaySol1`, `RaySol2` (floor while both collide), the side rays
// `RayMur1`, `RayMur2` (a wall while either does), the sprite (`Ordobug` or `BugPhone`, mirrored
// when facing right), the AnimationPlayer `AnimationPlayer`, `Timer_Demi_tour`, the areas
// `zone_active` and `Zone_Boom`, and the sounds `Son_Craque`, `Son_Bip` (the second sound) and,
// in "Mob/Ordobug", `Son_Marche`, `Son_Tourne` and `Son_Fond`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/node_util.h"

namespace mir {
class RayCast2D;
class Timer;
}  // namespace mir

namespace mir::game {

enum class ComputerStyle { Ordobug, OrdoBug_, Phone };

struct ComputerKind {
    ComputerStyle style;
    int crack_limit;
    const char* crack_anim;
    const char* sprite;
    const char* projectile;
    const char* contact_verb;
};

class WalkingComputer : public KinematicBody2D {
    MIR_CLASS(WalkingComputer, KinematicBody2D)
public:
    static constexpr double SECOND_SOUND_CHANCE = 0.2;
    static constexpr double PITCH_STEP = 0.005, PITCH_FLOOR = 0.01;

    explicit WalkingComputer(const ComputerKind& kind);
    WalkingComputer();

    double speed = 50;
    double gravity = 800;
    Vector2 velocity;
    Vector2 direction{-1, 0};
    int64_t compte_tir = 0;
    bool is_shooting = false;
    bool active = false;
    int64_t nombre_dimpact = 0;
    bool phone_casse = false;
    Vector2 player_position;
    bool is_rotating = false;

    const ComputerKind& kind() const { return kind_; }
    RandomNumberGenerator& rng() { return rng_; }

    void ready() override;
    void physics_process(double dt) override;

    void shoot_smiley();
    void craquage();

    void _on_zone_active_body_entered(Node* body);
    void _on_zone_active_body_exited(Node* body);
    void _on_Zone_Boom_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Timer_Demi_tour_timeout();

    // The pieces the end rules and the tests use.
    void random_ou_tir();
    void resume_normal_movement();
    void start_shooting_sequence();

private:
    void walk_ordobug(double dt);
    void walk_plain(double dt);
    void end_ordobug(const std::string& anim);
    void end_plain(const std::string& anim);
    void three_way();
    void fade_sounds();
    void update_facing();
    void face(bool right);
    bool floor() const;
    bool wall() const;
    bool turn_timer_stopped() const;
    void start_turn_timer();
    void play(const char* anim);

    const ComputerKind& kind_;
    RandomNumberGenerator rng_;
    bool rays_cast_ = false;
    // What the walk reads every tick.
    mutable ChildRef<RayCast2D> floor1_{"RaySol1"}, floor2_{"RaySol2"}, wall1_{"RayMur1"}, wall2_{"RayMur2"};
    mutable ChildRef<Timer> turn_timer_{"Timer_Demi_tour"};
    util::KeptAnimation anim_{"AnimationPlayer"};
};

class Ordobug : public WalkingComputer {
    MIR_CLASS(Ordobug, WalkingComputer)
public:
    static const ComputerKind row;
    Ordobug() : WalkingComputer(row) {}
};

class OrdoBug_ : public WalkingComputer {
    MIR_CLASS(OrdoBug_, WalkingComputer)
public:
    static const ComputerKind row;
    OrdoBug_() : WalkingComputer(row) {}
};

class Bug_Phone : public WalkingComputer {
    MIR_CLASS(Bug_Phone, WalkingComputer)
public:
    static const ComputerKind row;
    Bug_Phone() : WalkingComputer(row) {}
};

}  // namespace mir::game
