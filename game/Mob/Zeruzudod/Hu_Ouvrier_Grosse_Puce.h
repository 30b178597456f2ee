// The packer: a chipped worker that packs each component reaching its work area `ZoneTravail`
// into a closed carton at (0, 32) ("travail"), and that music frees: it counts the kicks of a
// kick wheel (`_boom()`, group "danseur") and frees itself on the kick that makes its count
// reach a threshold drawn at start, 100 to 200. With a threshold above 150 kicks closer than
// its timer `TimerKick` count once, after the last of them.
//
// A counted kick plays "boum" (components refused until it ends); the freeing kick plays
// "desimplantation" with a mini shake of the hero, whose end moves the packer from "ennemis" to
// "amis" and sets `libre`; a free packer plays "libre" again and again with pauses of 0.5 to 1 s
// (`Timer_libre`). A packer that starts in "amis", out of "ennemis" or with `libre` starts free.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Hu_Ouvrier_Grosse_Puce : public KinematicBody2D {
    MIR_CLASS(Hu_Ouvrier_Grosse_Puce, KinematicBody2D)
public:
    bool libre = false;
    int64_t compte_kick = 0;
    int64_t valeur_aleatoire = 150;
    bool desimplantation_encours = false;
    bool travail_en_cours = false;
    bool boom = false;

    void _boom();
    void _on_TimerKick_timeout() { count_kick(); }
    void _on_Timer_libre_timeout();
    void _on_ZoneTravail_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void count_kick();
    void play(const char* anim);
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
