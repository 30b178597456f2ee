// An area that starts a dialog by itself when the hero walks in: it pauses the game, starts
// `dialog_start` as it stands (no "TRAD/ENG/" form in any language) and hides the three HUD
// elements of the level `usine_choice`. Its listener takes the slots "P1" to "P9", the letters,
// "puce" and "quit" (unpause, back to the idle timeline, HUD shown), then sends the current
// letter. Any body leaving unpauses; the hero leaving also ends the dialog and shows the HUD.
// Writes the clock variables every frame.
#pragma once

#include "engine/physics/area_2d.h"
#include "game/common/talker.h"

namespace mir::game {

class DialogArea : public Area2D {
    MIR_CLASS(DialogArea, Area2D)
public:
    DialogArea() : talker(*this, "Save", 9) {}

    Talker talker;

    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
