// The wifi turret ("Mob/Lapiwifi_mini_boss"): a robot-pet head fixed in the level that plays a
// looping beat (`Kick`), bites at the hero who comes close (`Zone_proche`), then fires wifi waves
// and, after every five, a pair of fixed lasers. Every colour wave but the violet one raises the
// beat's pitch by 0.1 and shakes the hero; the "impact" that ends with the pitch above 2 (the
// tenth hit) breaks it: the breakdown voice in the player's language, "dead", then "idle_dead"
// for good. `lapiwifi_casse` is saved with the world, so a broken turret stays broken.
//
// Scene parts: the AnimationPlayer `AnimationPlayer` ("idle", "mange", "idle_mechant",
// "laser_tir", "impact", "dead", "idle_dead"), the sounds `Kick`, `lapiwifi_gen_fr`,
// `lapiwifi_gen_eng` and `Son_Tir`, and the areas `Zone_proche` and `Zone_vue` (the wider watch).
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Lapiwifi_mini_boss : public StaticBody2D {
    MIR_CLASS(Lapiwifi_mini_boss, StaticBody2D)
public:
    static constexpr int WAVES_PER_LASER = 5;
    static constexpr double PITCH_STEP = 0.1, BREAK_PITCH = 2.0;

    bool lapiwifi_casse = false;  // exported, saved
    NodeRef player;
    int64_t comptatak = 0;
    double vitesse_anim = 1;
    double FOLLOW_HEIGHT = 64;

    void ready() override;

    void desimplantation_jaune() { hit(); }
    void desimplantation_rouge() { hit(); }
    void desimplantation_bleue() { hit(); }
    void desimplantation_blanche() { hit(); }
    void desimplantation_verte() { hit(); }
    void desimplantation_orange() { hit(); }
    void boom();
    void randomatak();
    void shoot_projectile();
    void shoot_laser();

    void _on_Zone_proche_body_entered(Node* body);
    void _on_Zone_vue_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Kick_finished();

    double kick_pitch() const;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void hit();
    void breakdown();
    void play(const char* anim);
    void set_speed(double s);
    Node2D* target() const;

    RandomNumberGenerator rng_;
};

}  // namespace mir::game
