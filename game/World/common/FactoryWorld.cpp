/*
 * Runs the shared entry sequence for a factory world and keeps its switch blocks in step with the
 * run state. Derived worlds supply the name, the pairs and the two hooks.
 */
#include "game/World/common/FactoryWorld.h"

#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/names.h"

namespace mir::game {

void FactoryWorld::calculate_switch_blocks() {
    Global* g = Global::of(this);
    // Without a run state the phase counts as true. `pairs_` is a reference, so the vector given
    // to the constructor must outlive this node.
    level::repaint_switch_blocks(get_node_as<TileMap>("Map"), g ? g->block_switch : true, pairs_);
}

void FactoryWorld::_on_Load_timeout() {
    if (SceneTree* tree = get_tree()) tree->change_scene(names::kWorld1Loader);
}

void FactoryWorld::show_by_language(const std::vector<std::pair<std::string, std::string>>& french_english) {
    Global* g = Global::of(this);
    // French is assumed when there is no run state.
    const bool french = (g ? g->detect_language() : "FR") == "FR";
    for (const auto& [fr, eng] : french_english) {
        hud::set_node_visible(get_node_or_null("Objets/" + fr), french);
        hud::set_node_visible(get_node_or_null("Objets/" + eng), !french);
    }
}

void FactoryWorld::ready() {
    level::run_entry(
        this, world_, [this] { before_wipe(); },
        [this] {
            // Painting comes first because the signal only reports later switches. The
            // subscription goes by name, so it must match the registered method.
            calculate_switch_blocks();
            if (Global* g = Global::of(this)) g->connect("blocks_switched", Callable(this, "calculate_switch_blocks"));
            after_wipe();
        });
}

MIR_REGISTER_SCRIPT(FactoryWorld, "World/common/FactoryWorld") {
    c.method("calculate_switch_blocks", &FactoryWorld::calculate_switch_blocks);
    c.method("_on_Load_timeout", &FactoryWorld::_on_Load_timeout);
}

}  // namespace mir::game
