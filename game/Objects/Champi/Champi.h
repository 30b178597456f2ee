// The talking mushroom ("Objects/Champi/Champi", a static body) and the same mushroom in a pot
// ("Objects/Champi/Champi_pot"). A spore ("spore", talk zone off) watered (`arrose`) grows
// ("pousse"); grown, it dances one of "idle", "danse", "3eme_oeil" drawn afresh each time the hero
// enters `ChampiPsy`, shows its bubble while the hero stands in `ZoneDialogue`, and talks
// (`Dialogue`, the timeline "Objet/Champipix"). Its dialog may end with the hero eating it
// (`mangez_moi`, see champi_talk.h). The two differ by their rules (champi_talk.cpp).
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"
#include "game/Objects/Champi/champi_talk.h"

namespace mir::game {

class Champi : public StaticBody2D {
    MIR_CLASS(Champi, StaticBody2D)
public:
    explicit Champi(const MushroomRules& rules = kChampiRules) : talk(*this, rules) {}

    bool pousse = false;
    MushroomTalk talk;

    void arrose();
    void Dialogue() { talk.dialogue(pousse); }
    void dialog_listener(const std::string& s) { talk.listener(s); }
    void mangez_moi() { talk.eat(); }

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_ZoneDialogue_body_entered(Node* body) { talk.zone_entered(body, pousse); }
    void _on_ZoneDialogue_body_exited(Node* body) { talk.zone_exited(body); }
    void _on_ChampiPsy_body_entered(Node* body);
    void ready() override;

    std::string animation() const;

private:
    void dance();
    void set_talk_zone(bool on);
};

class Champi_pot : public Champi {
    MIR_CLASS(Champi_pot, Champi)
public:
    Champi_pot() : Champi(kChampiPotRules) {}
};

}  // namespace mir::game
