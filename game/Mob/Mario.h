// Mario, the figure of the mushroom trip. Hidden at first; the mushroom overlay's `apparition()`
// (group "vision") shows him, and his timeline ("Mario") takes the letters of a name in nine
// slots and sends him away for good with "invisible": hidden, his shape off, so the hero's mouth
// no longer reaches him (a later `apparition()` shows him without making him talkable). He hides
// and shows the HUD himself, by the path `usine_choice` + "/UI/".
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Mario : public KinematicBody2D {
    MIR_CLASS(Mario, KinematicBody2D)
public:
    Mario() : talker(*this, names::kMarioTimeline, 9) { talker.usine_choice = "Usine4"; }

    bool Mario_visible = false;
    Talker talker;

    void ready() override;
    void apparition();
    void disparition();
    void Dialogue();
    void Fin_Dialogue();
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }
    void hide_ui_elements();
    void show_ui_elements();

    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
};

}  // namespace mir::game
