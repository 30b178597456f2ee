// The dialog drone ("Mob/Drone_Dial"): a control drone that questions the hero. Taking control
// arms its dialog; the next entry into the firing zone that does not electrocute him (chance
// 0.1) opens the timeline "Drone", where he may type a name into the letter slots (ten of them)
// and make it the fugitive's name ("fugitif"). The dialog ends by letting him go ("quit",
// "chasse"), by a discharge of the electric zone `ZoneElec` after `TimerEclair2` ("tir", one
// victim at most) or by the drone blowing itself up after `TimerChargeBoom` ("boom").
#pragma once

#include "game/Mob/ControlDrone.h"
#include "game/common/talker.h"

namespace mir::game {

class Drone_Dial : public ControlDrone {
    MIR_CLASS(Drone_Dial, ControlDrone)
public:
    static const FollowerKind row;

    Drone_Dial();

    Talker talker;
    bool DialogShoot = false;
    bool elec_on = false;  // `ZoneElec` is live: its first body with electrocute() takes the shock

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;

    void Dialogue();
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);
    void Nom_Fugitif();
    void Verifie_nom();
    void tir();

    void _on_ZoneTir_body_exited(Node* body);
    void _on_ZoneElec_body_entered(Node* body);
    void _on_TimerEclair2_timeout();
    void _on_TimerChargeBoom_timeout() { BOOM(); }

protected:
    void on_control_taken() override { DialogShoot = true; }
    void on_spared() override;
    void on_shocked() override { DialogShoot = false; }
    void on_spark_end() override;

private:
    void set_elec(bool on);
    void start_timer(const char* name);
};

}  // namespace mir::game
