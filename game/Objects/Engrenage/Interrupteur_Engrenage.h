// The motor switch: drives the motor gears of the group "moteur" (taken once on entering the
// level). Standing on the plus or minus pad changes every motor's `bpm` by one per
// `AdjustmentTimer` period; the hand in the activation zone, or a press on the on-off button,
// switches them on and off. `stop()` (activation zones) switches them off and releases the
// button; `start()` does nothing.
//
// Children: zones `Plus`, `Moins`, `Activation`; pad pictures `BoutonTEmpo` and `BoutonTEmpo2`
// (frames 0 to 2); the speed display `Vitesse` (Label2D); the on-off button `BoutonOnOff`
// (TouchScreenButton) and its picture `Bouton` (frame 1 while pressed); sounds `Son_Bouton` and
// `Son`; Timer `AdjustmentTimer`.
#pragma once

#include <vector>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Interrupteur_Engrenage : public StaticBody2D {
    MIR_CLASS(Interrupteur_Engrenage, StaticBody2D)
public:
    std::vector<NodeRef> nodes_moteur;
    bool Regle_Vitesse_Plus = false;
    bool Regle_Vitesse_Moins = false;
    bool Regle_Activation = false;
    bool en_route = false;
    bool bouton_presse = false;  // the on-off button's pressed state

    void ready() override;
    void physics_process(double dt) override;
    void ouvre_porte();
    void start() {}
    void stop();
    void affiche_vitesse();
    void set_button(bool pressed);

    void _on_Plus_body_entered(Node* body) { pad_entered(body, true); }
    void _on_Moins_body_entered(Node* body) { pad_entered(body, false); }
    void _on_Pad_body_exited(Node* body);
    void _on_Activation_body_entered(Node* body);
    void _on_Activation_body_exited(Node* body);
    void _on_BoutonOnOff_pressed();

private:
    void all_motors(bool on);
    void pads(int plus_frame, int minus_frame);
    void pad_entered(Node* body, bool plus);
};

}  // namespace mir::game
