// Cages: opened and closed by hand, closed on entering the level.
// - `CageIntro`: its freeing zone `ZOneLibereLapin` fires once: the first body of "ennemis" is
//   given `Content()`, the dialog system goes to "Lapiwifi" with "Lapiwifi/Compteur" at 2, the
//   zone goes off and the cage's letter-entry dialog starts.
// - `GrandeCage`: whatever enters or leaves its zone `zonecage` gets `libre()`.
#pragma once

#include "game/Objects/Porte/Ouvrable.h"
#include "game/common/talker.h"

namespace mir::game {

class Cage : public Ouvrable {
    MIR_CLASS(Cage, Ouvrable)
public:
    Cage() { closed_at_start_ = true; }
};

class CageIntro : public Cage {
    MIR_CLASS(CageIntro, Cage)
public:
    CageIntro() : talker(*this, "Lapiwifi") {}

    Talker talker;
    bool zone_faite = false;  // the freeing zone has fired

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void dialog_listener(const std::string& s) { letter_entry(talker, this, s, false); }
    void _on_ZOneLibereLapin_body_entered(Node* body);
};

class GrandeCage : public Cage {
    MIR_CLASS(GrandeCage, Cage)
public:
    void ready() override;
    void _on_zonecage_body(Node* body);
};

}  // namespace mir::game
