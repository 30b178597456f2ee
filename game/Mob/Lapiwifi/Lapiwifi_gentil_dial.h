// The older talking pet: it walks as the gentle pets do (StateWalker.h) and talks
// (pet_talk.h); its dialog also ends when the hero walks out of `DialogArea`. The intro cage
// renews it by `Content()`: a fresh copy of itself takes the place of `current_enemy`.
#pragma once

#include "game/Mob/Lapiwifi/StateWalker.h"
#include "game/Mob/Lapiwifi/pet_talk.h"

namespace mir::game {

class Lapiwifi_gentil_dial : public StateWalker {
    MIR_CLASS(Lapiwifi_gentil_dial, StateWalker)
public:
    static const StateKind kKind;
    Lapiwifi_gentil_dial() : StateWalker(kKind), talk(*this, false) {}

    PetTalk talk;

    void Dialogue() { talk.dialogue(); }
    void Fin_Dialogue() { talk.fin_dialogue(); }
    void dialog_listener(const std::string& s) { talk.listen(s); }
    void Content();
    void _on_ZoneDialogue_body_entered(Node* body) { talk.zone_entered(body, true); }
    void _on_ZoneDialogue_body_exited(Node* body) { talk.zone_entered(body, false); }
    void _on_DialogArea_body_exited(Node* body);

    void enter_tree() override { talk.enter_tree(); }
    void ready() override;
};

}  // namespace mir::game
