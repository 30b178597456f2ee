/*
 * Paints the brick with the colour that its table gives for a `Couleur` and switches the child
 * area's shape to match.
 */
#include "game/Objects/BriqueCouleurMusique/Brique_Couleur_Musique.h"

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"

namespace mir::game {

// Alpha 0 hides the rectangle until `colour()` paints it.
void Brique_Couleur_Musique::ready() { colours::set_rect_colour(this, Color{1, 1, 1, 0}); }

void Brique_Couleur_Musique::colour(colours::Couleur c) {
    print("zone couleur changement couleur");
    colours::set_rect_colour(this, of(c));
    // The flag is "disabled", hence the inverted test: `ROUGE` gives false and turns the shape on,
    // and any other colour turns it off.
    if (auto* s = get_node_as<CollisionShape2D>("Area2D/CollisionShape2D")) s->set_disabled(c != colours::ROUGE);
}

MIR_REGISTER_SCRIPT(Brique_Couleur_Musique, "Objects/BriqueCouleurMusique/Brique_Couleur_Musique") {
    MIR_COLOUR_TABLE(Brique_Couleur_Musique);
}

}  // namespace mir::game
