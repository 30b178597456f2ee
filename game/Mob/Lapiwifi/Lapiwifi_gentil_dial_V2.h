// The talking pet of the walker generation: it walks, follows, electrocutes, is flattened and
// turns faulty under water or acid as the friendly pet does, and talks (pet_talk.h), its
// timeline able to store the spelled name as the player's name ("donne_nom").
#pragma once

#include "game/Mob/Lapiwifi/PetWalker.h"
#include "game/Mob/Lapiwifi/pet_talk.h"

namespace mir::game {

class Lapiwifi_gentil_dial_V2 : public PetWalker {
    MIR_CLASS(Lapiwifi_gentil_dial_V2, PetWalker)
public:
    Lapiwifi_gentil_dial_V2() : PetWalker(Lapiwifi_Gentil_V2::kKind), talk(*this, true) {}

    PetTalk talk;

    void Dialogue() { talk.dialogue(); }
    void Fin_Dialogue() { talk.fin_dialogue(); }
    void dialog_listener(const std::string& s) { talk.listen(s); }
    void Donne_Nom() { talk.talker.donne_nom(); }
    void _on_ZoneDialogue_body_entered(Node* body) { talk.zone_entered(body, true); }
    void _on_ZoneDialogue_body_exited(Node* body) { talk.zone_entered(body, false); }

    void enter_tree() override { talk.enter_tree(); }
    void ready() override {
        PetWalker::ready();
        talk.ready();
    }
};

}  // namespace mir::game
