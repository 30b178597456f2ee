// The robot walker kinds (see RobotWalker.h): the robot man `Zeruzudod_v2`, the robot woman
// `Hurobodame_v2`, the afraid robot woman `Hurobodame_v2_peur` (her mask gift on "masque"), the
// masked pilot `Zeruzudod_pilote_masque` (never moves, cannot be freed) and the talkative robot
// man `Mob/Zeruzudod_v2` (talks on every mouth use and hides the level's HUD itself).
#pragma once

#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/common/names.h"

namespace mir::game {

class Zeruzudod_v2 : public RobotWalker {
    MIR_CLASS(Zeruzudod_v2, RobotWalker)
public:
    static const WalkerKind kKind;
    Zeruzudod_v2() : RobotWalker(kKind) {}
};

class Hurobodame_v2 : public RobotWalker {
    MIR_CLASS(Hurobodame_v2, RobotWalker)
public:
    static const WalkerKind kKind;
    Hurobodame_v2() : RobotWalker(kKind) { talker.dialog_start = names::kRobotWomanTimeline; }
};

class Hurobodame_v2_peur : public RobotWalker {
    MIR_CLASS(Hurobodame_v2_peur, RobotWalker)
public:
    static const WalkerKind kKind;
    Hurobodame_v2_peur() : RobotWalker(kKind) {
        talker.dialog_start = names::kAfraidWomanTimeline;
        talker.usine_choice = "Usine2";
    }
    bool cado_masque = false;
    void dialog_listener(const std::string& s) override;
    void _on_VisibilityNotifier2D_screen_entered() { _on_IdleTimer_timeout(); }
    void ready() override;
};

class Zeruzudod_pilote_masque : public RobotWalker {
    MIR_CLASS(Zeruzudod_pilote_masque, RobotWalker)
public:
    static const WalkerKind kKind;
    Zeruzudod_pilote_masque() : RobotWalker(kKind) {}
};

// The first robot man: no talk, no umbrella; he pursues the hero inside his area `ZoneColle`.
class Zeruzudod : public RobotWalker {
    MIR_CLASS(Zeruzudod, RobotWalker)
public:
    static const WalkerKind kKind;
    Zeruzudod() : RobotWalker(kKind) {}
    NodeRef pursued;
    void _on_ZoneColle_body_entered(Node* body);
    void _on_ZoneColle_body_exited(Node* body);
    void handle_player_jump(Node* body);
    void ready() override;
    void physics_process(double dt) override;
};

// Scene "Mob/Zeruzudod_v2".
class Zeruzudod_v2_bavard : public RobotWalker {
    MIR_CLASS(Zeruzudod_v2_bavard, RobotWalker)
public:
    static const WalkerKind kKind;
    Zeruzudod_v2_bavard() : RobotWalker(kKind) { talker.dialog_start = "Save"; }
    void Dialogue() override;
    void dialog_listener(const std::string& s) override;
};

}  // namespace mir::game
