// The HR office. The director (group "drh") talks first (timeline "Boss/RH"): every entry of the
// hero into his talk area, and every red hit on a big chip, starts it again until "baston". Then
// he throws registered letters in turn at the prisoner Medorodor (group "medorodor_rh") and at
// the hero: "tir" six times, then "tir2" over and over, each throw from a track of those
// animations. He takes no damage; when the third big chip has exploded (`puce_en_moins()`) he
// empties ("vide"), three animals appear beside him and Medorodor is freed.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Direction_Ressource_Humaine : public StaticBody2D {
    MIR_CLASS(Direction_Ressource_Humaine, StaticBody2D)
public:
    Direction_Ressource_Humaine() : talker(*this, names::kHrTimeline, 10) {}

    int64_t puce_restante = 3;
    int64_t compte_tir = 0;
    bool en_baston = false;  // the fight has begun
    bool premier_dialogue = false;
    bool choix_cible = true;  // the next letter goes to Medorodor (else to the hero)
    Vector2 initial_position;
    Talker talker;

    void ready() override;
    void check_combat();
    void puce_en_moins();
    void baston();
    void start_shooting_sequence() { Lettre_recommandee(); }
    void Lettre_recommandee();
    void repositionement();
    void Dialogue() { talker.dialogue(); }
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_ZoneParole_body_entered(Node* body);
    void _on_DialogArea_body_exited(Node* body);

private:
    void play(const char* anim);
};

}  // namespace mir::game
