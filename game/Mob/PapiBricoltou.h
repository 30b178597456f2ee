// The handyman at his bench: he tinkers ("bricole") and talks. His timeline ("Bricoltou") hands
// the hero the radio-cassette ("CadoRadioCassette"), can chip him ("puce"), takes the letters of
// a name in nine slots, and "fini_de_causer" ends his talking for good (no bubble, no dialog).
// `PapiBricoltou_V2` starts no dialog of its own; its listener answers a dialog that something
// else connects to it, and leaving its talk zone shows the HUD again.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class PapiBricoltou : public KinematicBody2D {
    MIR_CLASS(PapiBricoltou, KinematicBody2D)
public:
    PapiBricoltou() : talker(*this, names::kHandymanTimeline, 9) {}

    Talker talker;
    bool fini_dialogue = false;

    void ready() override;
    virtual void Dialogue();
    virtual void Fin_Dialogue();
    void dialog_listener(const std::string& s);
    void CadeauRadioCassette();
    void envoie_lettre() { talker.envoie_lettre(); }
    virtual void _on_ZoneDialogue_body_entered(Node* body);
    virtual void _on_ZoneDialogue_body_exited(Node* body);

protected:
    virtual bool can_finish() const { return true; }
};

class PapiBricoltou_V2 : public PapiBricoltou {
    MIR_CLASS(PapiBricoltou_V2, PapiBricoltou)
public:
    void Dialogue() override {}
    void Fin_Dialogue() override;
    void _on_ZoneDialogue_body_entered(Node* body) override;
    void _on_ZoneDialogue_body_exited(Node* body) override;

protected:
    bool can_finish() const override { return false; }
};

}  // namespace mir::game
