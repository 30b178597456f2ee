// The masked robots. The masked robot man `Zeruzudod_v2_masque` runs the breathing cycle: some
// time after a talk, a mask caught or coming on screen (`Timer_Respire`, `Timer_Respire2`) he
// suffocates ("malaise"), stands still and joins "pcr" until the umbrella takes his mask off
// (dropping a loose mask), a doctor takes him or a wave frees him. His talk may give the hero a
// mask ("masque"). The masked robot woman `Hurobodame_v2_masque` is a masked walker without the
// cycle who hides three HUD nodes by her own means.
#pragma once

#include "game/Mob/Zeruzudod/RobotWalker.h"

namespace mir::game {

class Zeruzudod_v2_masque : public RobotWalker {
    MIR_CLASS(Zeruzudod_v2_masque, RobotWalker)
public:
    static const WalkerKind kKind;
    Zeruzudod_v2_masque();

    bool ne_respire_plus = false;
    bool porte_un_masque = true;
    bool cado_masque = false;

    void Dialogue() override;
    void dialog_listener(const std::string& s) override;
    void Fin_Dialogue();
    void Attrape_Masque();
    void Masque_attack();
    void coup_parapluie() override;
    void acide() override;
    void _on_Tete_body_entered(Node* body) override;
    void _on_TimerFlat_timeout() override;
    void _on_Timer_Respire_timeout() { suffocate(); }
    void _on_VisibilityNotifier2D_screen_entered();
    void suffocate();

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

protected:
    void behaviour_draw() override;
    bool holds_still() const override;
};

class Hurobodame_v2_masque : public RobotWalker {
    MIR_CLASS(Hurobodame_v2_masque, RobotWalker)
public:
    static const WalkerKind kKind;
    Hurobodame_v2_masque();
    void Dialogue() override;
    void dialog_listener(const std::string& s) override;
};

}  // namespace mir::game
