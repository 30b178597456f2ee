// The door: opened by hand; spoken to with the mouth (`Dialogue()`), a dialog in which the
// player types letters into the slots P1..P9 and may be chipped ("puce").
//
// Until the item pad can put the hero's mouth in his hand, "up" pressed with the hero in the
// talk zone `ZoneDialogue` starts the dialog too, as the save point does.
#pragma once

#include "game/Objects/Porte/Ouvrable.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Porte : public Ouvrable {
    MIR_CLASS(Porte, Ouvrable)
public:
    Porte() : talker(*this, names::kLapiwifiTimeline) {}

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

}  // namespace mir::game
