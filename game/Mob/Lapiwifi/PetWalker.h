// The Lapiwifi walkers: robot pets that wander their platform, turn about at walls and edges,
// follow the hero who comes in front of them or behind them, electrocute what touches their
// electric zone, are pressed flat by a stomp and grow back, and (the friendly and talking ones)
// turn into the faulty pet under water or acid.
//
// One `PetWalker` carries them all; a `PetKind` row says what a form changes: how many draws
// its behaviour timer picks from, how fast it follows, its electrocution cool-down, whether an
// edge also stops it following, its blocked poses, its flat road and what water does.
//
// Each physics frame: move (when `bougeable`), then, unless flat, the follow or wander step, the
// floor test and gravity. Turns mirror the whole body, so rays and areas turn with it.
//
// Scene parts, by name (each optional): floor rays `RayCastSol` and `RayCastSol2`, the wall ray
// `RayCastMur`, `AnimationPlayer` ("Walk", "Idle", "Idle2", "rotation", "rotation2",
// "demi_tour", "Electrise", "Flat", "IdleFlat", "Grow"; the faulty pet also "Splatch"), sounds
// `Son1`..`Son5`, particles `Particules`, timers `IdleTimer`, `TimerColle`, `Timer_Bloque`,
// `TimerFlat`, `Timer_apres_electrocution`, areas `Tete`, `zone_devant`, `zone_retourne`,
// `ZoneElec` (its second shape `CollisionShape2D2` is switched on by the animations only) and
// `zone_voiture`.
#pragma once

#include <string>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/class_db.h"

namespace mir {
class Timer;
}

namespace mir::game {

struct PetKind {
    int draws = 15;                // the behaviour draw picks 1..draws
    bool patrol_draws = false;     // draw 7 electrises (or spins), draw 8 walks
    bool flat_draw_one = false;    // draw 1 stands flattened ("IdleFlat")
    double follow_factor = 1.0;    // follow speed = u.x * speed * factor
    int electrise_poses = 0;       // blocked poses: rotation, rotation2 and this many "Electrise"
    bool cooldown = false;         // electrocutes only while Timer_apres_electrocution is stopped
    bool edge_while_following = false;
    bool blocked_needs_wall = false;  // Timer_Bloque gives up only while the wall ray still hits
    bool splatch = false;             // "Flat" -> "Splatch" -> "IdleFlat"
    int sounds = 4;
    bool particles = false;
    bool answers_water = false;  // bug() / acide() make the faulty pet
};

class PetWalker : public KinematicBody2D {
    MIR_CLASS(PetWalker, KinematicBody2D)
public:
    static constexpr double kForget = 300;  // the hero is forgotten this far away (horizontally)
    static constexpr double kBeside = 32;   // the pet stands and spins this near
    static constexpr double kStomp = 6;     // a stomp moves the hero down this much in a frame
    static constexpr double kEdgeStep = 5;  // the step back over the floor after a turn at an edge

    explicit PetWalker(const PetKind& kind);

    const PetKind& kind;
    double speed = 40;
    double gravity = 2000;
    Vector2 velocity;
    int64_t direction = 1;
    bool bougeable = true;
    bool on_floor = false;
    bool demi_tour_en_cours = false;
    bool is_is_flat = false;
    NodeRef player_reference;

    // Water and acid (the friendly and talking pets).
    void bug() { acide(); }
    void acide();

    // Own scene's events.
    void _on_IdleTimer_timeout();
    void _on_Timer_Bloque_timeout();
    void _on_TimerFlat_timeout();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_zone_devant_body_entered(Node* body);
    void _on_zone_retourne_body_entered(Node* body);
    void _on_ZoneElec_body_entered(Node* body);
    void _on_zone_voiture_body_entered(Node* body);
    void _on_Tete_body_entered(Node* body);

    // The followed hero, or null when none is set or it no longer exists.
    Node2D* followed() const;
    bool following() const { return followed() != nullptr; }
    // The animation playing ("" when none).
    std::string animation() const;
    int facing() const { return get_scale().x < 0 ? -1 : 1; }
    RandomNumberGenerator& rng() { return rng_; }
    bool replaced() const { return replaced_; }

    void ready() override;
    void physics_process(double dt) override;

protected:
    void behaviour_draw();
    void follow_step();
    void wander_step();
    void floor_test();
    void play(const std::string& anim);
    void start_turn();
    void walk(bool zero_first);
    void stand(const std::string& anim);
    bool ray(const char* name) const;
    Timer* timer(const char* name) const;
    bool timer_running(const char* name) const;

    RandomNumberGenerator rng_;
    bool replaced_ = false;
};

// Registration of what every form has.
template <class T>
void register_pet_walker(ClassBuilder<T>& c) {
    c.property("speed", &T::speed).exported();
    c.property("gravity", &T::gravity);
    c.property("velocity", &T::velocity);
    c.property("direction", &T::direction);
    c.property("bougeable", &T::bougeable);
    c.property("demi_tour_en_cours", &T::demi_tour_en_cours);
    c.property("is_is_flat", &T::is_is_flat);
    c.method("_on_IdleTimer_timeout", &T::_on_IdleTimer_timeout);
    c.method("_on_Timer_Bloque_timeout", &T::_on_Timer_Bloque_timeout);
    c.method("_on_TimerFlat_timeout", &T::_on_TimerFlat_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
    c.method("_on_zone_devant_body_entered", &T::_on_zone_devant_body_entered);
    c.method("_on_zone_retourne_body_entered", &T::_on_zone_retourne_body_entered);
    c.method("_on_ZoneElec_body_entered", &T::_on_ZoneElec_body_entered);
    c.method("_on_zone_voiture_body_entered", &T::_on_zone_voiture_body_entered);
    c.method("_on_Tete_body_entered", &T::_on_Tete_body_entered);
}
template <class T>
void register_pet_water(ClassBuilder<T>& c) {
    c.method("bug", &T::bug);
    c.method("acide", &T::acide);
}

}  // namespace mir::game

namespace mir::game {

// The friendly pet, the reference form.
class Lapiwifi_Gentil_V2 : public PetWalker {
    MIR_CLASS(Lapiwifi_Gentil_V2, PetWalker)
public:
    static const PetKind kKind;
    Lapiwifi_Gentil_V2() : PetWalker(kKind) {}
};

// The patrol pet: electrises on its draws and when blocked, with a cool-down, and follows faster.
class Lapiwifi_Patrouille_V2 : public PetWalker {
    MIR_CLASS(Lapiwifi_Patrouille_V2, PetWalker)
public:
    static const PetKind kKind;
    Lapiwifi_Patrouille_V2() : PetWalker(kKind) {}
};

// The faulty pet (scene "Mob/Lapiwifi_bug"): as the patrol pet, but it lies flat on draw 1,
// electrises most when blocked, splatches when stomped and gives up following at an edge.
class Lapiwifi_bug_V2 : public PetWalker {
    MIR_CLASS(Lapiwifi_bug_V2, PetWalker)
public:
    static const PetKind kKind;
    Lapiwifi_bug_V2() : PetWalker(kKind) {}
};

}  // namespace mir::game
