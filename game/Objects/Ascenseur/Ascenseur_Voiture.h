// The car lift: a rope lift that takes a car (group "voiture") or the ridden bicycle
// ("velo_player") up from its zone `Detect_Voiture`, and lets the car out beside its top
// (`charge_voiture()`, called by its animations) as a new enemy car. Its keyframe animations
// `AnimationPlayer` ("bas", "monte", "monte_chargee", "stopbas", "stopbas_chargee") show the
// car picture `Platform/Voiture` and drive the landing; its sounds fade only while the hero is
// aboard.
#pragma once

#include "game/Objects/Ascenseur/Ascenseur.h"

namespace mir::game {

class Ascenseur_Voiture : public Ascenseur {
    MIR_CLASS(Ascenseur_Voiture, Ascenseur)
public:
    bool voiture_chargee = false;
    bool player_dans_la_place = false;

    void ready() override;
    void physics_process(double dt) override;
    void ascenseur_bas();
    void ascenseur_monte();
    void charge_voiture();
    void _on_zone_passager_body_entered(Node* body);
    void _on_Detect_Voiture_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& name);

protected:
    void use_sounds(bool up) override;
    void fade(double dt) override;
    void passenger_left() override;
};

}  // namespace mir::game
