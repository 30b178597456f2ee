// The work-force secretary (static body): the hero's mouth starts her mission talk (timeline
// `dialog_start`, or its English twin), with the typed-letter slots P1 to P10. The talk's
// "mission1" .. "mission4" label the office (`Label_Mission`, not translated) and send every
// member of "mission_travail" (the mission lift) to "Usine_Travail_N"; "pause_stop" lets the
// game run under the talk; "puce" chips the hero; "quit" ends it. After every string the current
// letter goes into the current slot's variable.
//
// Scene parts: `AnimationPlayer` ("travail"), the sprites `SecretaireForceTravail` and
// `SecretaireForceTravail2` (the second shows the first's frame), `TitreAnglais` (shown outside
// French), the talk zone `ZoneDialogue` with its bubble `Bulle`, the looping sound `Son`.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/talker.h"

namespace mir::game {

class Secretaire_Force_Travail : public StaticBody2D {
    MIR_CLASS(Secretaire_Force_Travail, StaticBody2D)
public:
    Secretaire_Force_Travail() : talker(*this, "Lapiwifi", 10) { set_pause_mode(PauseMode::Process); }
    Talker talker;
    bool hero_in_zone = false;

    void Dialogue();
    void dialog_listener(const std::string& s);
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void quit();
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void physics_process(double dt) override;
};

}  // namespace mir::game
