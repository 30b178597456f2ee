// The giant pig robot at the end of factory 7 ("Mob/Robopork"). It sleeps until two wake-up steps
// came, in either order: the running brain reaching it (`Activate()`) and the hero entering the
// level's wake-up zone (`Activate2()`). Awake it wanders; the hero entering `ZoneColle` sets it
// chasing him for good, with flame walks, stomps, chips and bombs (eight shots a cycle, the last
// a triple bomb). Fire makes it faster (up to 225) and overheat; burning oil throws it into the
// foundry (`feu_final()`), where it stands and struggles; water on its circuits, once the hero
// has been inside them, electrifies it, and in the foundry that ends the fight: the brain flies
// off in the war drone, once.
//
// Scene parts: the AnimationPlayer `AnimationPlayer`, the light `Lumiere` (its own "light"), the
// head `Tete` (tinted by fire), the timers `TimerChoix` (the choice timer, repeating),
// `TimerCheckPlayer` and `Timer_tete_rouge`, the sound `Son_Reveil`, the areas `ZoneColle`,
// `Zone_Rotation` (the turning area), `Zone_Flamme`, `Zone_Casse_Mur`, `Zone_Pied`,
// `Zone_Proche`, `Zone_Centre_Pied` and `Zone_Electrik`, and the notifier `Visibilite`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Robopork : public KinematicBody2D {
    MIR_CLASS(Robopork, KinematicBody2D)
public:
    static constexpr int64_t MAX_FIRE_SPEED = 225, FIRE_STEP = 25;
    static constexpr int FIRE_FLASHES = 6;
    static constexpr double FLASH_TIME = 0.1;

    int64_t speed = 150;
    int64_t gravity = 8000;
    Vector2 velocity;
    int64_t direction = 1;
    NodeRef player_reference;
    bool bougeable = false;
    bool chasse_player = false;
    bool attaque = false;
    bool player_proche = false;
    bool regarde_a_gauche = false;
    int64_t compte_tir = 0;
    int64_t compte_kick = 0;
    bool activation = false;       // exported, saved
    int64_t activation_step = 0;   // exported, saved
    bool player_activ = false;     // exported, saved
    bool dans_la_fonderie = false;
    bool player_dans_les_circuits = false;
    bool eau_dans_les_circuit = false;
    bool fin = false;
    bool cerveau_parti = false;  // the brain has flown off

    void ready() override;
    void physics_process(double dt) override;

    void Activate();
    void Activate2();
    void feu();
    void feu_final();
    void electricite();
    void shoot_puce();
    void Multibombe();
    void tremblement();
    void Cerveau_Fuite();
    void randomizator();
    void randomizator_follow();
    void randomizator_final();
    void check_player();
    void follow_player();

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_TimerChoix_timeout();
    void _on_TimerCheckPlayer_timeout();
    void _on_Timer_tete_rouge_timeout();
    void _on_ZoneColle_body_entered(Node* body);
    void _on_Zone_Rotation_body_entered(Node* body);
    void _on_Zone_Flamme_body_entered(Node* body);
    void _on_Zone_Flamme_area_entered(Node* area);
    void _on_Zone_Casse_Mur_body_entered(Node* body);
    void _on_Zone_Pied_body_entered(Node* body);
    void _on_Zone_Proche_body_entered(Node* body);
    void _on_Zone_Proche_body_exited(Node* body);
    void _on_Zone_Centre_Pied_body_entered(Node* body);
    void _on_Zone_Electrik_body_entered(Node* body);
    void _on_Visibilite_screen_entered() { attaque = true; }
    void _on_Visibilite_screen_exited() { attaque = false; }

    RandomNumberGenerator& rng() { return rng_; }
    double animation_speed() const;

private:
    void play(const char* anim);
    void stop_animation();
    bool animating() const;
    void restart_timer(const char* name);
    bool timer_running(const char* name) const;
    void tint_head(bool red);
    void flash(int n);
    void woken_by_brain();
    void bomb_at(Vector2 target);
    int facing() const { return regarde_a_gauche ? -1 : 1; }
    Node2D* hero() const;

    RandomNumberGenerator rng_;
};

}  // namespace mir::game
