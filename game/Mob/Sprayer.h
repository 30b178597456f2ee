// The sprayers: walking machines that chase the hero (and, for two of them, plants) into their
// zone `ZoneChasse`, start spraying when he comes into `ZoneTIr`, and hit what stands in their
// spray area `pshit`. Each variant is a row of `SprayerKind`:
// - `Mob/Matrapik` throws chips ("Mob/Puce") at 600 px/s toward its target, one at once and
//   one each time its 5 s cooldown `TimerPuce` ends while it sprays;
// - `Mob/Mr-Round-Up` gives the hero and the plants in its spray `roundup()`;
// - `Mob/Mutabeurk` vomits `roundup()` on the hero only.
// A hit on the hero ends the chase, so one chase hits him once. A hero landing on the head `Tete`
// flattens the sprayer for `TimerFlat`.
//
// While the hero stands in the spray a spray sequence runs: spray now, wait 0.5 to 1.5 s, hit,
// then (chip and weedkiller) rest 1 to 3 s. Its waits are counted by the sprayer's own physics
// frames, so they hold while the game is paused, as the sprayer does.
//
// Scene parts: the body sprite (`Sprite` with an `AnimationPlayer` for the chip sprayer, an
// `AnimatedSprite` for the others) holding the spray sprite `Pshit` and the spray area `pshit`;
// the areas `Tete`, `ZoneChasse` and `ZoneTIr`; the timers `TimerFlat` and `TimerPuce`; the
// sound `Son_Pshit`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir {
class Area2D;
}

namespace mir::game {

struct SprayerKind {
    double speed, jump_height;
    const char* body;        // the body sprite's path
    const char* head;        // the head sensor's path
    const char* walk_shoot;  // the animation of walking while spraying
    const char* flat;        // the animation while flattened
    bool chip;               // throws chips; mirrors by the sprite's flag and only while chasing
    bool plants;             // chases and sprays the plants too
    bool vomit;              // no spray sprite, no rest after a sequence; keeps a hero leaving in the air
};

class Sprayer : public KinematicBody2D {
    MIR_CLASS(Sprayer, KinematicBody2D)
public:
    static constexpr double kGravity = 98;
    static constexpr double kChipSpeed = 600;
    static constexpr double kChipCooldown = 5;
    static constexpr double kCooldownRestart = 1.1;
    static constexpr Vector2 kChipOffset{30, -20};

    explicit Sprayer(const SprayerKind& kind);

    double speed;
    double jump_height;
    Vector2 velocity;
    int64_t direction = 1;
    NodeRef player_reference;
    bool is_chasing = false;
    bool is_shooting = false;
    bool is_flat = false;
    bool can_shoot = true;
    double speed_of_puce = kChipSpeed;

    // A spray sequence is running (from its start to the end of its last wait).
    bool in_sequence() const { return sequence_step_ != 0; }
    RandomNumberGenerator& rng() { return rng_; }

    void _on_ZoneChasse_body_entered(Node* body);
    void _on_ZoneChasse_body_exited(Node* body);
    void _on_ZoneTIr_body_entered(Node* body);
    void _on_pshit_body_entered(Node* body);
    void _on_Tete_body_entered(Node* body);
    void _on_TimerFlat_timeout();
    void _on_TimerPuce_timeout() { can_shoot = true; }
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    // Throws one chip (called at the end of the frame that decided it).
    void lance_puce();

    void ready() override;
    void physics_process(double dt) override;

private:
    const SprayerKind& kind_;
    RandomNumberGenerator rng_;
    int sequence_step_ = 0;  // 1: before the hit, 2: the rest after it
    double sequence_left_ = 0;
    double restart_left_ = -1;  // the chip cooldown's restart after a hit, when >= 0

    std::string path(const char* child) const;
    Area2D* spray_area() const;
    bool spray_on() const;
    void spray_shown(bool shown);
    void spray_monitoring(bool on);
    bool target_live() const;
    bool wanted(Node* body) const;
    void start_spraying();
    void spray(Node* entering);
    void sequence_step(double dt);
    void move(double dt);
    void choose_animation();
    void play(const char* anim);
    void end_chase(bool clear_target);
};

class Matrapik : public Sprayer {
    MIR_CLASS(Matrapik, Sprayer)
public:
    Matrapik();
};

class MrRoundUp : public Sprayer {
    MIR_CLASS(MrRoundUp, Sprayer)
public:
    MrRoundUp();
};

class Mutabeurk : public Sprayer {
    MIR_CLASS(Mutabeurk, Sprayer)
public:
    Mutabeurk();
};

}  // namespace mir::game
