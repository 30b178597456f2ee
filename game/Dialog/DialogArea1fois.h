// A once-only dialog area: the hero walking in starts its dialog (timeline chosen by language)
// only while the dialog variable "Lapiwifi/Compteur" reads below 1 (unset, empty or not a number
// counts 0), hiding the four HUD elements of the level `usine_choice`. Its listener builds the
// name on "donne_nom", ends on "quit", chips the hero on "puce", takes the slots "P1" to "P10"
// and the letters, then sends the current letter. The hero leaving ends the dialog.
#pragma once

#include "engine/physics/area_2d.h"
#include "game/common/talker.h"

namespace mir::game {

class DialogArea1fois : public Area2D {
    MIR_CLASS(DialogArea1fois, Area2D)
public:
    DialogArea1fois() : talker(*this, "Lapiwifi", 10) {}

    Talker talker;

    void Dialogue();
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(true); }
    void Donne_Nom() { talker.donne_nom(); }
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void process(double dt) override;

private:
    void end();
};

}  // namespace mir::game
