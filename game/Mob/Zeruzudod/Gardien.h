// The prison guard `Zeruzudod_Gardien_prison`: the robot walker set to watch the prison. It
// faces left at first (its orientation follows `direction`, not its velocity), walks at changing
// paces (its animation player's speed), tasers every escaped prisoner (group "fugitif") entering
// `Zone_electrocute` without turning, stays flat for good once stomped, carries the key area
// `Area_Clef` (group "clef") until the prisoner steals it (`Perd_ses_clefs()`), and is freed by
// the colourless, yellow, blue and green waves into the crocodile, whatever its vote.
#pragma once

#include "game/Mob/Zeruzudod/RobotWalker.h"

namespace mir::game {

class Zeruzudod_Gardien_prison : public RobotWalker {
    MIR_CLASS(Zeruzudod_Gardien_prison, RobotWalker)
public:
    static const WalkerKind kKind;
    Zeruzudod_Gardien_prison() : RobotWalker(kKind) { direction = -1; }

    bool PorteClef = true;
    bool attaque = false;

    void ready() override;
    void physics_process(double dt) override;
    void Perd_ses_clefs();
    void _on_Tete_body_entered(Node* body) override;
    void _on_Zone_electrocute_body_entered(Node* body);
    void _on_Zone_electrocute_body_exited(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    // The animation player's speed.
    double pace() const;

protected:
    void behaviour_draw() override;
    void mirror() override;

private:
    void set_pace(double p);
};

}  // namespace mir::game
