// The save-point character. The hero's mouth starts his dialog (timeline `dialog_start`, "Save",
// or its "TRAD/ENG/" twin outside French); the dialog's "save" takes a full save while he plays
// "charge", "load" loads the save file, "quit" ends the dialog, and the letter and slot strings
// fill the name slots P1 to P10.
//
// Children the script uses (each optional): `ZoneDialogue` (talk zone: the hero entering sets
// "Mecanique/DialogueEnCours" to "0" and shows the bubble `ZoneDialogue/Bulle`, leaving hides
// it), `DialogArea` (the hero leaving it switches the dialog system to "Fin" and unpauses),
// `ZoneCorps` (body area: touching prints a line, leaving plays "leture") and `AnimatedSprite`
// ("charge" while saving, "leture" whenever an animation ends).
//
// Until the item pad can put the hero's mouth in his hand, "up" pressed with the hero in the talk
// zone starts the dialog too, as the level's signs do.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/talker.h"

namespace mir::game {

class Mr_Sauvage : public KinematicBody2D {
    MIR_CLASS(Mr_Sauvage, KinematicBody2D)
public:
    // He runs while the game is paused: his dialog pauses it, and the clock and the "charge"
    // animation go on meanwhile.
    Mr_Sauvage() : talker(*this, "Save", 10) { set_pause_mode(PauseMode::Process); }

    Talker talker;
    bool hero_in_zone = false;  // the hero stands in `ZoneDialogue`

    void Dialogue();
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }

    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
    void _on_DialogArea_body_exited(Node* body);
    void _on_ZoneCorps_body_entered(Node* body);
    void _on_ZoneCorps_body_exited(Node* body);
    void _on_AnimatedSprite_animation_finished();

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

private:
    void play(const std::string& animation);
};

}  // namespace mir::game
