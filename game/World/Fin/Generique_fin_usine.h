// The credits block (`World/Fin/Generique_fin_usine`, group "generique"): its title `Titre` and
// credits `Texte` (in English, "THE END" and the twin `Texte_ENG`); `Animation_playing()` rolls
// it ("roule"); the credits train sets its animation player's speed. `active_generique()` and
// `desactive_generique()` only set and clear `bouge_generique`.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

// In English: the title says "THE END" and the credits take their English twin's text.
void credits_in_language(Node* block);

class Generique_fin_usine : public Node2D {
    MIR_CLASS(Generique_fin_usine, Node2D)
public:
    bool bouge_generique = false;
    void Animation_playing();
    void active_generique() { bouge_generique = true; }
    void desactive_generique() { bouge_generique = false; }
    void ready() override { credits_in_language(this); }
};

}  // namespace mir::game
