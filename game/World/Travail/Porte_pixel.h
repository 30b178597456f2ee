// The work level's exit door: the hero in the door area opens it ("ouvre" / "ferme"); walking
// into the passage zone `zone_transporte` writes the pieces into the save (`Save_piece`),
// closes the wipe and, 1.25 s later, starts the retirement timeline with 33 pieces or more
// (paused, HUD hidden; the timeline leads to the ending) or else loads the save.
//
// The sequence runs once per visit, whoever comes back into the zone during the wait. Should the
// retirement timeline be missing, or end without leaving the level, the door unpauses, shows the
// HUD and loads the save, so the game is never left paused here.
#pragma once

#include "engine/scene/node2d.h"
#include "game/common/talker.h"

namespace mir::game {

class Porte_pixel : public Node2D {
    MIR_CLASS(Porte_pixel, Node2D)
public:
    static constexpr double kLeaveAfter = 1.25;
    static constexpr int64_t kRetirementPieces = 33;

    // Runs while paused, so its check after the retirement dialog can run.
    Porte_pixel() : talker(*this, "Ordi/Retraite") { set_pause_mode(PauseMode::Process); }
    Talker talker;
    bool leaving = false;

    void dialog_listener(const std::string&) {}
    void _on_Porte_body_entered(Node* body);
    void _on_Porte_body_exited(Node* body);
    void _on_zone_transporte_body_entered(Node* body);
    void leave();

    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    void back_to_save(const char* why);
};

}  // namespace mir::game
