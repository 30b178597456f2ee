// Lucien talks (timeline "Lucien", whose only string is "quit") and, when the level calls his
// `tombe()`, falls and lies smoking ("fume"). He can be talked to standing or fallen.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Lucien : public KinematicBody2D {
    MIR_CLASS(Lucien, KinematicBody2D)
public:
    Lucien() : talker(*this, names::kLucienTimeline, 9) {}

    Talker talker;

    void ready() override;
    void tombe();
    void Dialogue() { talker.dialogue(); }
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);
    void hide_ui_elements();
    void show_ui_elements();

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
};

}  // namespace mir::game
