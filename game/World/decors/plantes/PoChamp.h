// The mushroom pot ("World/decors/plantes/PoChamp"): watered once, a mushroom grows in it
// ("pot" to "pousse"; then `champi_dispo`), which talks in any state through its own HUD nodes
// under `usine_choice` (champi_talk.h) and may be eaten into the mushroom trip. A spray after its
// timer ran out leaves it dead for good.
#pragma once

#include "game/Objects/Champi/champi_talk.h"
#include "game/World/decors/plantes/PlantPot.h"

namespace mir::game {

class PoChamp : public PlantPot {
    MIR_CLASS(PoChamp, PlantPot)
public:
    PoChamp() : talk(*this, kPoChampRules) {}

    bool champi_dispo = false;
    MushroomTalk talk;

    void arrose();
    void Dialogue() { talk.dialogue(true); }
    void dialog_listener(const std::string& s) { talk.listener(s); }
    void mangez_moi() { talk.eat(); }
    void _on_AnimationPlayer_animation_finished(const std::string& anim) override;
    void _on_ZoneDialogue_body_entered(Node* body) { talk.zone_entered(body, champi_dispo); }
    void _on_ZoneDialogue_body_exited(Node* body) { talk.zone_exited(body); }
    void ready() override;
};

}  // namespace mir::game
