/*
 * Turns the credits to English when the game is not in French, and starts their roll.
 * credits_in_language() takes the block as an argument, so this class and Fin_Pollution share it.
 */
#include "game/World/Fin/Generique_fin_usine.h"

#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void credits_in_language(Node* block) {
    Global* g = Global::of(block);
    if (!g || g->detect_language() == "FR") return;
    util::set_caption(block, "Titre", "THE END");
    // The text is copied into Texte, so whatever moves that node works in both languages.
    util::set_caption(block, "Texte", util::caption(block, "Texte_ENG"));
}

void Generique_fin_usine::Animation_playing() { util::play_animation(this, "AnimationPlayer", "roule"); }

MIR_REGISTER_SCRIPT(Generique_fin_usine, "World/Fin/Generique_fin_usine") {
    c.property("bouge_generique", &Generique_fin_usine::bouge_generique);
    c.method("Animation_playing", &Generique_fin_usine::Animation_playing);
    c.method("active_generique", &Generique_fin_usine::active_generique);
    c.method("desactive_generique", &Generique_fin_usine::desactive_generique);
}

}  // namespace mir::game
