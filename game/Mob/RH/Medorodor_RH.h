// Medorodor held in the HR office (groups "medorodor_rh" and "phone"). He sits ("asssi"), turns to
// the hero who comes near ("ouvre"), flinches at an unreturned letter ("touche") and catches a
// returned one ("attrape_lettre"). Entering the office takes the hero's notebook, unless
// Medorodor was already freed on an earlier visit ("Medorodor/Libre" 1). Freed (`libre()`), he
// sniffs; his timeline ("Medorodor") gives the notebook back ("cahier") and closes the stage
// ("fin": the end-of-stage report, one at a time). He hides and shows the HUD himself, by the path
// `usine_choice` + "/UI/".
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Medorodor_RH : public StaticBody2D {
    MIR_CLASS(Medorodor_RH, StaticBody2D)
public:
    Medorodor_RH() : talker(*this, names::kMedorodorTimeline, 10) { talker.usine_choice = "Usine5"; }

    bool is_libre = false;
    bool impact = false;
    Talker talker;

    void ready() override;
    void lettre_recomandee();
    void craquage();
    void libre();
    void Dialogue();
    void Fin_Dialogue();
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }
    void quit();
    void BravoMenu();
    void hide_ui_elements();
    void show_ui_elements();
    Node* report() const { return report_.get(); }

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
    void _on_DialogArea_body_exited(Node* body);

private:
    void play(const char* anim);
    NodeRef report_;
};

// A paper figure of the office; with `anim` it flies ("vol").
class Bonome_Papier : public RigidBody2D {
    MIR_CLASS(Bonome_Papier, RigidBody2D)
public:
    bool anim = false;
    void ready() override;
};

}  // namespace mir::game
