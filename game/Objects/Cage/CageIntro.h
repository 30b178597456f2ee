// The intro cage: a cage whose freeing zone `ZOneLibereLapin` fires once. The first body of
// "ennemis" is given `Content()`, the dialog system goes to "Lapiwifi" with "Lapiwifi/Compteur"
// at 2, the zone goes off and the cage's letter-entry dialog starts.
#pragma once

#include "game/Objects/Cage/Cage.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class CageIntro : public Cage {
    MIR_CLASS(CageIntro, Cage)
public:
    CageIntro() : talker(*this, names::kLapiwifiTimeline) {}

    Talker talker;
    bool zone_faite = false;  // the freeing zone has fired

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void dialog_listener(const std::string& s) { letter_entry(talker, this, s, false); }
    void _on_ZOneLibereLapin_body_entered(Node* body);
};

}  // namespace mir::game
