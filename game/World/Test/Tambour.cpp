/*
 * Turns one use into a beat: it counts it, plays the sound, then calls the walls before the
 * dancers.
 */
#include "game/World/Test/Tambour.h"

#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

void Tambour::ouvre_porte() {
    ++coups;
    util::play_sound(this, "Son");
    SceneTree* tree = get_tree();
    for (const NodeRef& wall : util::group_members(tree, nom_beton))
        if (util::is_kept(wall.get())) util::call_if_has(wall.get(), "Toc_toc_toc");
    for (const NodeRef& dancer : util::group_members(tree, "danseur"))
        if (util::is_kept(dancer.get())) util::call_if_has(dancer.get(), "_boom");
}

MIR_REGISTER_SCRIPT(Tambour, "World/Test/Tambour") {
    c.property("nom_beton", &Tambour::nom_beton).exported();
    c.property("coups", &Tambour::coups);
    c.method("ouvre_porte", &Tambour::ouvre_porte);
}

}  // namespace mir::game
