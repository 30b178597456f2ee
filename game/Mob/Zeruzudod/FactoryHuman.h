// The free factory humans, what a freed worker of the chip line becomes: a man
// (`Humain_libre_bleu_Usine`) and a woman (`Humaine_libre_bleue_Usine`) who stay where the worker
// stood and drum on what reaches their `ZoneDetect` once `TimerLibre` has run out.
//
// A component is destroyed ("h_perc_puce_usine", then "h_perc_puce_usine_2"); a carton is
// destroyed ("h_perc_carton_usine") and, for a former opener (`choix` 2 or 3), turned into one
// component and one crushed carton ("h_perc_carton_usine_2"). The woman's carton blow shakes the
// hero a little, makes him dance and knocks once on every wall of the group `nom_beton`.
//
// `choix` (set by `choix_1()` .. `choix_5()`, the woman to 3) is the worker that a chip touching
// the human makes again; the re-chipping is the free humans' (FreeHuman.h).
#pragma once

#include "game/Mob/Zeruzudod/FreeHuman.h"

namespace mir::game {

struct FactoryHumanKind {
    bool woman = false;
    std::array<std::pair<double, double>, 6> pitches{};
};

class FactoryHuman : public FreeHuman {
    MIR_CLASS(FactoryHuman, FreeHuman)
public:
    explicit FactoryHuman(const FactoryHumanKind& k);
    const FactoryHumanKind& factory;

    int64_t choix = 2;
    std::string nom_beton = "beton";

    void choix_1() { choix = 1; }
    void choix_2() { choix = 2; }
    void choix_3() { choix = 3; }
    void choix_4() { choix = 4; }
    void choix_5() { choix = 5; }
    void Badaboum();
    void _on_ZoneDetect_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

    void ready() override;

protected:
    const char* robot_scene() const override;

private:
    void draw_pitches();
    void play(const char* anim);
};

}  // namespace mir::game
