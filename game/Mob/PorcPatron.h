// The pig boss of factory 7 ("Mob/PorcPatron"). It sits and talks (its own timeline, ten letter
// slots, "marche" and "puce"); after a talk it follows the hero it met at a walk, by steps, and
// turns to face a hero coming behind it. Cutting the level's pollution (`stop_pollution()`) turns
// it hostile: faster, and the hero entering `ZoneDialogue` is tasered (one shock per run of
// `TimerElectroc`, each a heavy blow). The transhumaniser (`trans_transition()`) stops it for good;
// once the boss chain has sucked its brain (`suce_cerveau()`, before or after), "trans" gives way to
// "trans2", then "eclate", whose end shakes the hero and bursts the first concrete walls.
//
// Scene parts: the figure `Porpatron`, the AnimationPlayer `AnimationPlayer` ("assis", "idle",
// "idle_attack", "marche", "marche_attack", "tazer", "trans", "trans2", "eclate"), the area
// `ZoneDialogue` with the bubble `ZoneDialogue/Bulle`, the back zone `ZOne_dos`, the body's
// `CollisionShape2D`, the particles `electricitee`, the sound `electricte_boule` and the timers
// `TimerElectroc` and `Timer_eclate`.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/talker.h"

namespace mir::game {

class PorcPatron : public KinematicBody2D {
    MIR_CLASS(PorcPatron, KinematicBody2D)
public:
    static constexpr int64_t CALM_SPEED = 20, HOSTILE_SPEED = 120;

    PorcPatron() : talker(*this, "Lapiwifi", 10) {}

    Talker talker;  // dialog_start (exported), the timeline, the letter and slot
    int64_t speed = CALM_SPEED;
    int64_t gravity = 800;
    Vector2 velocity;
    Vector2 direction{1, 0};
    bool bougeable = false;
    NodeRef player_reference;
    bool dialogue_ok = false;
    bool mechant_actif = false;
    bool attaque = false;
    bool transhumanisme = false;
    bool suce_cerveau_on = false;

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void physics_process(double dt) override;

    void Dialogue() { talker.dialogue(); }
    void Fin_Dialogue();
    void quit();
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }
    void follow_player();
    void stop_pollution();
    void trans_transition();
    void suce_cerveau() { suce_cerveau_on = true; }
    void Badaboum();
    void stop_marche() { speed = 1; }
    void start_marche() { speed = CALM_SPEED; }

    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
    void _on_ZOne_dos_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Timer_eclate_timeout();

private:
    void movement();
    void play(const char* anim);
};

}  // namespace mir::game
