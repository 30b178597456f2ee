// The door: opened by hand; spoken to with the mouth (`Dialogue()`), a dialog in which the
// player types letters into the slots P1..P9 and may be chipped ("puce").
//
// Until the item pad can put the hero's mouth in his hand, "up" pressed with the hero in the
// talk zone `ZoneDialogue` starts the dialog too, as the save point does.
#pragma once

#include "engine/physics/area_2d.h"
#include "game/Objects/Porte/Ouvrable.h"
#include "game/common/talker.h"

namespace mir::game {

class Porte : public Ouvrable {
    MIR_CLASS(Porte, Ouvrable)
public:
    Porte() : talker(*this, "Lapiwifi") {}

    Talker talker;
    bool hero_in_zone = false;

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void physics_process(double dt) override;
    void Dialogue() { start_talk(talker, this); }
    void dialog_listener(const std::string& s) { letter_entry(talker, this, s, true); }
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
};

// The shop's automatic door: "ouvre" when the hero enters its area `Area2D`, "ferme" when he
// leaves it.
class Porte_Rurizizerizu : public Node2D {
    MIR_CLASS(Porte_Rurizizerizu, Node2D)
public:
    void ready() override;
    void _on_Area2D_body_entered(Node* body);
    void _on_Area2D_body_exited(Node* body);
};

// The prison gate. `ouvre_porte()` plays "ouvre". A friend ("amis") or the hero entering the
// passage zone `zone_amis` changes plane: from the plane of mask bit 2 to bit 3 (drawn behind,
// out of "fugitif"), or from bit 3 to bit 2 (drawn in front, in "fugitif").
class Porte_Prison : public Area2D {
    MIR_CLASS(Porte_Prison, Area2D)
public:
    void ready() override;
    void ouvre_porte();
    void _on_zone_amis_body_entered(Node* body);
};

}  // namespace mir::game
