// The factory-6 boss ("Mob/Lapiwifi_Boss"): a giant robot pet fixed in the level. Its attack
// cycle (guard, laser, smiley rings, electrification) runs on the ends of its animations. The
// red, orange and yellow waves reach it through its impact zone ("Mob/zone_impact_lapiwifi"):
// it takes at most one wave per animation, and every wave it takes strikes each pipe
// ("Mob/Lapiwifi_Boss/Tuyau") once. Once nine pipes have broken, waves crack its skull and break
// its belly in stages; the ninth such wave ends the fight and stops the factory's pumps
// (`stop_pompage()` on "usine6"). With "usine7" unlocked it starts beaten, skull already cracked.
//
// Scene parts: the AnimationPlayer `AnimationPlayer` ("garde", "laser", "Smiley", "Smiley_x3",
// "electrize", "desimplante", "impact", "impact_2", "tete_boum", "casse", "fin"), the belly
// `Ventre` (an AnimatedSprite: "default", "casse1" to "casse5"), the areas `Zone_Elec` and
// `Zone_Elec2`, the sound `Son_Impact` and the impact zone.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Lapiwifi_Boss : public StaticBody2D {
    MIR_CLASS(Lapiwifi_Boss, StaticBody2D)
public:
    static constexpr int64_t ELECTRIZE_AT = 7, FINAL_HITS = 8;

    int64_t compte = 1;
    bool ptc = false;
    bool impact = true;
    int64_t coup_restant = 8;
    int64_t coupfinal = 0;

    void ready() override;

    void coup_parapluie();
    void desimplantation();
    void fragilise() { --coup_restant; }
    void shoot_smiley();
    void randomizator();
    void Pete_ton_crane();

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Zone_Elec_body_entered(Node* body);

    RandomNumberGenerator& rng() { return rng_; }

private:
    void play(const char* anim);
    void belly(const char* anim);
    void the_end();

    RandomNumberGenerator rng_;
};

// The boss's impact zone: turns the red, orange and yellow waves into the boss's wave hit.
class zone_impact_lapiwifi : public StaticBody2D {
    MIR_CLASS(zone_impact_lapiwifi, StaticBody2D)
public:
    void desimplantation_jaune() { pass_on(); }
    void desimplantation_orange() { pass_on(); }
    void desimplantation_rouge() { pass_on(); }

private:
    void pass_on();
};

}  // namespace mir::game
