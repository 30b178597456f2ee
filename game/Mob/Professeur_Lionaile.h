// The professor who closes a stage. He shuffles about at his place, follows the hero who comes
// into `ZoneColle`, and talks (timeline "Lionaile"): his listener is the handyman's (name slots,
// "puce", "CadoRadioCassette", "quit") with "fin", which opens the end-of-stage report and its
// target marker; one report at a time, since each one saves and changes scene.
//
// Wandering, he walks at `speed` in the direction his posture draws gave him (stopped on about
// half of the frames, idle and still once a move ended against a wall); following, he walks
// toward the hero. `Professeur_Lionaile_V2` starts no dialog of its own, and its "quit" only
// unpauses and shows the HUD.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Professeur_Lionaile : public KinematicBody2D {
    MIR_CLASS(Professeur_Lionaile, KinematicBody2D)
public:
    Professeur_Lionaile() : talker(*this, names::kProfessorTimeline, 9) {}

    double speed = 40.0, gravity = 800.0;
    Vector2 velocity;
    NodeRef player_reference;
    bool bougeable = false;
    int direction = 1;
    Talker talker;

    void ready() override;
    void physics_process(double dt) override;

    virtual void Dialogue() { talker.dialogue(); }
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);
    void BravoMenu();
    void follow_player();
    void handle_random_movement();
    void apply_gravity(double dt) { velocity.y += gravity * dt; }
    // One posture draw (1 to 5): walk on, stand idle, or drift.
    void posture(int64_t draw);
    // The report the last "fin" opened (null once it has closed).
    Node* report() const { return report_.get(); }

    void _on_IdleTimer_timeout() { posture(rng_.randi_range(1, 5)); }
    void _on_ZoneColle_body_entered(Node* body);
    void _on_ZoneColle_body_exited(Node* body);
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);

protected:
    virtual void quit() { Fin_Dialogue(); }

private:
    void play(const char* animation);
    RandomNumberGenerator rng_;
    NodeRef report_;
};

class Professeur_Lionaile_V2 : public Professeur_Lionaile {
    MIR_CLASS(Professeur_Lionaile_V2, Professeur_Lionaile)
public:
    void Dialogue() override {}

protected:
    void quit() override;
};

}  // namespace mir::game
