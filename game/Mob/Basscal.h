// Basscal, the friendly walker who gives the umbrella. He wanders (advancing on about half of the
// frames, swaying and turning at walls), follows the hero in `ZoneColle`, draws one of seven
// postures on each `IdleTimer` time-out (dancing, posture 5, holds; talking, idling, greeting and
// swaying give way to the walk), greets when the hero lands on his head and then dances.
//
// `danse()` keeps him dancing until `libre()` (the big cage calls it as he enters and leaves its
// zone); the first `libre()` starts `TimerCado`, whose time-out runs his gift dialog once.
// Timeline "Basscal": "activePascal" unblocks ordinary talk (blocked from creation in
// `Basscal`), "CadoGraine" takes a seed, "CadoParapluie" gives the umbrella (and selects it on
// the item pads in `Basscal`), "debloque_fin" unlocks the nature world in `Basscal_V2` only.
// The variants look for the hero on `TimerCheckPlayer` and follow him anywhere; `Basscal_V3`
// speaks only through his gift dialog.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Basscal : public KinematicBody2D {
    MIR_CLASS(Basscal, KinematicBody2D)
public:
    Basscal() : Basscal(1) {}

    static constexpr double kGravity = 2000.0;
    double speed = 40.0;
    Vector2 velocity;
    int direction = -1;
    bool bougeable = false;
    NodeRef player_reference;
    bool ildanse = false;
    bool is_flat = false;
    bool cado = false;
    bool bloque_dialoque;
    Talker talker;

    void ready() override;
    void physics_process(double dt) override;

    void Dialogue();
    void Fin_Dialogue();
    void dialog_listener(const std::string& s);
    void danse() { ildanse = true; }
    void libre();
    void follow_player();
    void handle_random_movement();
    void apply_gravity(double dt) { velocity.y += kGravity * dt; }
    void check_player();
    void handle_player_jump(Node* body);
    void hide_ui_elements();
    void show_ui_elements();
    // One posture draw (1 to 7).
    void posture(int64_t draw);
    std::string state() const;

    void _on_IdleTimer_timeout() { posture(rng_.randi_range(1, 7)); }
    void _on_TimerFlat_timeout();
    void _on_TimerCado_timeout();
    void _on_Tete_body_entered(Node* body);
    void _on_ZoneElec_body_entered(Node* body);
    void _on_Zone_retourne_body_entered(Node* body);
    void _on_ZoneColle_body_entered(Node* body);
    void _on_ZoneColle_body_exited(Node* body);
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);

protected:
    explicit Basscal(int variant)
        : bloque_dialoque(variant == 1), talker(*this, names::kBasscalTimeline, 9), variant_(variant) {}

private:
    void travel(const std::string& s);
    void turn();
    void physics_first(double dt);
    void physics_variant(double dt);
    int variant_;
    RandomNumberGenerator rng_;
};

class Basscal_V2 : public Basscal {
    MIR_CLASS(Basscal_V2, Basscal)
public:
    Basscal_V2() : Basscal(2) {}
};

class Basscal_V3 : public Basscal {
    MIR_CLASS(Basscal_V3, Basscal)
public:
    Basscal_V3() : Basscal(3) {}
};

}  // namespace mir::game
