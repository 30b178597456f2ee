/*
 * Loads the cupboard's gift scene and queues it to be added at the gift position. Exported
 * properties choose the scene and the offset.
 */
#include "game/Objects/placard/Placard.h"

#include "engine/scene/scene_tree.h"
#include "game/Objects/common/mechanism.h"

namespace mir::game {

Vector2 Placard::gift_position() const {
    return get_global_position() + Vector2{9.0 + double(decalage_x), double(decalage_y)};
}

void Placard::un_beau_cadeau() {
    if (cado.empty() || cado_donne || !get_tree()) return;
    auto gift = mech::instance(cado);
    if (!gift) return;
    const Vector2 at = gift_position();
    mech::add_deferred(get_tree()->root(), std::move(gift), &at);
    // Set only after a successful load, so a scene that could not be instanced is tried again on
    // the next call.
    cado_donne = true;
}

MIR_REGISTER_SCRIPT(Placard, "Objects/placard/Placard") {
    c.property("cado", &Placard::cado).exported();
    c.property("decalage_x", &Placard::decalage_x).exported();
    c.property("decalage_y", &Placard::decalage_y).exported();
    c.property("cado_donne", &Placard::cado_donne);
    c.method("un_beau_cadeau", &Placard::un_beau_cadeau);
}

}  // namespace mir::game
