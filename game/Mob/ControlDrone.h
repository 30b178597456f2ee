// The control drones that follow the hero ("Mob/Drone_Dial", "Mob/Drone_ctrl3_v2",
// "Mob/Drone_ctrl3_v3speed"): they hang in the air until the hero enters their control zone
// `ZoneControle`, then follow him at a fixed height above his head; his entering the firing zone
// `ZoneTir` may electrocute him, with the spark `eclair` shown; a ball, barrel, the hero, a flower
// (and a smiley or the handyman's car, by kind) touching the contact area `ZoneContact`, or
// `BOOM()`, blows the drone up: it plays "boom" and is freed at the first of the end of "boom" and
// of `TimerBoom`, answering nothing meanwhile. Each kind is a row of `FollowerKind`.
//
// Scene parts: the areas above, the body sprite `Sprite`, the spark `eclair` (an AnimatedSprite:
// "tir", "vide", "stop_tir"), the AnimationPlayer `AnimationPlayer` ("vol", "vol_controle",
// "boom"), `TimerBoom`, and the sounds `Son_Vol` (hum), `Son_Controle`, `Son_Choc` and `Son_Radio`
// (the radio chatter each discharge cuts).
#pragma once

#include <span>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

struct FollowerKind {
    double speed = 100;
    double vertical_offset = 64;
    double hold_radius = 0;  // within it of the hover point the drone hangs still (0: it chases)
    double shock_chance = 0.2;
    bool takes_car = false;              // the handyman's car ("bricoltou") takes control too
    bool contact_hides_sprite = true;    // the body sprite goes at a contact explosion (BOOM always)
    bool spark_flash = false;            // the spark shows "vide" and hides in the frame it came
    const char* spark_end = "stop_tir";  // what the spark plays when its shot ends (null: nothing)
    bool control_sound_at_start = false;
    std::span<const char* const> contact_groups;
};

class ControlDrone : public KinematicBody2D {
    MIR_CLASS(ControlDrone, KinematicBody2D)
public:
    explicit ControlDrone(const FollowerKind& kind);
    ControlDrone();

    double speed;
    double vertical_offset;
    Vector2 velocity;
    Vector2 direction;
    NodeRef player_reference;
    bool bougeable = false;

    // While it runs every handler but the end of the explosion does nothing.
    bool exploding() const { return exploding_; }
    const FollowerKind& kind() const { return kind_; }
    RandomNumberGenerator& rng() { return rng_; }

    void ready() override;
    void physics_process(double dt) override;

    void follow_player();
    void BOOM() { explode(true); }

    void _on_ZoneControle_body_entered(Node* body);
    void _on_ZoneControle_body_exited(Node* body);
    void _on_ZoneTir_body_entered(Node* body);
    void _on_ZoneContact_body_entered(Node* body);
    void _on_TimerBoom_timeout() { finish_explosion(); }
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_eclair_animation_finished();

protected:
    // The hero (or the car) took control; the dialog drone arms its dialog.
    virtual void on_control_taken() {}
    // The hero entered the firing zone and was spared the shock.
    virtual void on_spared() {}
    // The hero was just shocked from the firing zone.
    virtual void on_shocked() {}
    // The spark's shot ended.
    virtual void on_spark_end();

    // Shows the spark, cuts the control and radio sounds, restarts the hum, plays "tir" on the
    // spark and the shock sound.
    void spark();
    void explode(bool hide_sprite);
    void finish_explosion();
    void play(const char* anim);
    Node2D* followed() const;

    const FollowerKind& kind_;
    RandomNumberGenerator rng_;
    bool exploding_ = false;
};

class Drone_ctrl3_v2 : public ControlDrone {
    MIR_CLASS(Drone_ctrl3_v2, ControlDrone)
public:
    static const FollowerKind row;
    Drone_ctrl3_v2() : ControlDrone(row) {}
};

class Drone_ctrl3_v3speed : public ControlDrone {
    MIR_CLASS(Drone_ctrl3_v3speed, ControlDrone)
public:
    static const FollowerKind row;
    Drone_ctrl3_v3speed() : ControlDrone(row) {}
};

// What every control drone does as it blows up and when it is over.
namespace drone_boom {
// Starts `TimerBoom`, hides the body sprite when asked, plays "boom", hides and stops the spark
// and, when asked, switches the firing zone off (deferred). False when neither the timer nor the
// animation will end it, so the caller ends it at once.
bool start(Node* drone, bool hide_sprite, bool zone_tir_off);
// Hides the drone and frees it at the end of the frame.
void finish(Node* drone);
}  // namespace drone_boom

// The groups whose bodies blow a drone up on contact.
namespace drone_groups {
inline constexpr const char* kWithSmiley[] = {"balle", "baril", "player", "fleur", "smiley"};
inline constexpr const char* kWithCar[] = {"balle", "baril", "player", "fleur", "bricoltou"};
inline constexpr const char* kFlyer[] = {"baril", "player", "fleur"};
}  // namespace drone_groups

}  // namespace mir::game
