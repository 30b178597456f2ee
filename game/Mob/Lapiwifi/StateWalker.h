// The older robot pets, whose pictures run through an animation state machine (`AnimationTree`,
// which leaves "Grow" by itself). One `StateWalker` carries three families, a `StateKind` row
// each:
// - edge-turning pets (`Mob/Lapiwifi`, `Mob/Lapiwifi_patrouille`): they turn at edges, halt in
//   about half their wander frames, bounce a hero who lands on them, are flattened by falling
//   bodies and electrocute;
// - gentle pets (`Mob/Lapiwifi_gentil`, the walk of `Mob/Lapiwifi_gentil_dial`): they harm
//   nobody, their flat state is only a pose, and water or acid makes the faulty pet of them,
//   through `current_enemy` (pet_common.h) so that two hits in a frame leave one;
// - Bloblo (`Mob/Bloblo.h`), the sticky blob.
//
// Scene parts, by name (each optional): the sprite `Sprite` (mirrored while walking left), the
// state machine `AnimationTree`, timers `IdleTimer` and `TimerFlat`, the head area `Tete`, the
// follow zone `ZoneColle`, `ZoneElec`, `zone_voiture` and the floor rays `RayCastSol` and
// `RayCastSol2` of the edge-turning pets.
#pragma once

#include <string>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/class_db.h"
#include "game/Mob/Lapiwifi/pet_common.h"

namespace mir {
class Timer;
}

namespace mir::game {

struct StateKind {
    enum class Family { EdgeTurning, Gentle, Blob };
    Family family = Family::EdgeTurning;
    double speed = 50;
    bool random_speed = false;  // a speed drawn in [7, 96] at creation
    const char* first_state = "Idle";
    bool follows = true;                // ZoneColle makes it follow the hero
    bool stomped_by_enemies = false;    // members of "ennemis" falling on its head flatten it too
    bool shocks_enemies = false;        // ZoneElec also electrocutes members of "ennemis"
    bool forgets_on_any_player = false; // any member of "player" leaving ZoneColle ends the follow
    bool squash_sound = false;          // `Son_Ecrase` when stomped
    bool answers_water = false;
};

class StateWalker : public KinematicBody2D {
    MIR_CLASS(StateWalker, KinematicBody2D)
public:
    explicit StateWalker(const StateKind& kind);

    const StateKind& kind;
    double speed;
    double gravity = 800;
    Vector2 velocity;
    int64_t direction = 1;
    bool is_flat = false;
    bool bougeable = false;
    NodeRef player_reference;
    pets::CurrentEnemy current_enemy;

    // Gentle pets: water and acid.
    void bug() { acide(); }
    void acide();
    // Edge-turning pets: mirrors the sprite (for animations).
    void flip_h(bool value);

    // Own scene's events.
    virtual void _on_IdleTimer_timeout();
    virtual void _on_TimerFlat_timeout();
    virtual void _on_Tete_body_entered(Node* body);
    virtual void _on_ZoneColle_body_entered(Node* body);
    virtual void _on_ZoneColle_body_exited(Node* body);
    void _on_ZoneElec_body_entered(Node* body);
    void _on_zone_voiture_body_entered(Node* body);

    // The followed hero, or null when none is set or it is gone or going.
    Node2D* followed() const;
    // The state machine's current state ("" without one).
    std::string state() const;
    void travel(const std::string& s);
    RandomNumberGenerator& rng() { return rng_; }

    void ready() override;
    void physics_process(double dt) override;

protected:
    virtual void behaviour_draw();
    void follow_step();
    void mirror_sprite();
    void bounce();
    bool floor_ray(const char* name) const;
    // The last move met a wall on the walking side.
    bool touched_wall() const;
    Timer* timer(const char* name) const;
    void edge_frame(double dt);
    void gentle_frame(double dt);
    // The shock of ZoneElec or the car zone: no more draws, "Electrise", then "Grow".
    void shock(Node* body, const char* verb);

    RandomNumberGenerator rng_;
};

template <class T>
void register_state_walker(ClassBuilder<T>& c) {
    c.property("speed", &T::speed).exported();
    c.property("gravity", &T::gravity);
    c.property("velocity", &T::velocity);
    c.property("direction", &T::direction);
    c.property("is_flat", &T::is_flat);
    c.property("bougeable", &T::bougeable);
    c.method("state", &T::state);
    c.method("_on_IdleTimer_timeout", &T::_on_IdleTimer_timeout);
    c.method("_on_TimerFlat_timeout", &T::_on_TimerFlat_timeout);
    c.method("_on_Tete_body_entered", &T::_on_Tete_body_entered);
    c.method("_on_ZoneColle_body_entered", &T::_on_ZoneColle_body_entered);
    c.method("_on_ZoneColle_body_exited", &T::_on_ZoneColle_body_exited);
    c.method("_on_ZoneElec_body_entered", &T::_on_ZoneElec_body_entered);
    c.method("_on_zone_voiture_body_entered", &T::_on_zone_voiture_body_entered);
}
template <class T>
void register_state_water(ClassBuilder<T>& c) {
    c.method("bug", &T::bug);
    c.method("acide", &T::acide);
}

// The edge-turning pet that follows the hero.
class Lapiwifi : public StateWalker {
    MIR_CLASS(Lapiwifi, StateWalker)
public:
    static const StateKind kKind;
    Lapiwifi() : StateWalker(kKind) {}
};

// The edge-turning pet that never follows, and shocks enemies and the handyman's car too.
class Lapiwifi_patrouille : public StateWalker {
    MIR_CLASS(Lapiwifi_patrouille, StateWalker)
public:
    static const StateKind kKind;
    Lapiwifi_patrouille() : StateWalker(kKind) {}
};

// The gentle pet, of a speed of its own.
class Lapiwifi_gentil : public StateWalker {
    MIR_CLASS(Lapiwifi_gentil, StateWalker)
public:
    static const StateKind kKind;
    Lapiwifi_gentil() : StateWalker(kKind) {}
};

}  // namespace mir::game
