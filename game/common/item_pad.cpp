/*
 * Finds the item pads by their group on each call and calls their methods by name, on the first
 * pad alone or on all in turn, keeping no pointers between calls.
 */
#include "game/common/item_pad.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game::item_pad {

namespace {
void call_each(SceneTree& tree, const char* method) {
    for (Node* p : tree.get_nodes_in_group(kGroup)) util::call_if_has(p, method);
}
}  // namespace

void refresh_first(SceneTree& tree) {
    auto pads = tree.get_nodes_in_group(kGroup);
    // front() on an empty list is undefined, so a level without pads stops here.
    if (pads.empty()) return;
    util::call_if_has(pads.front(), "update_display");
    util::call_if_has(pads.front(), "check_manette_style");
}

void close_seed_lists(SceneTree& tree) { call_each(tree, "_on_TimerChoixGraine_timeout"); }
void ask_next_graine(SceneTree& tree) { call_each(tree, "get_next_available_graine"); }
void ask_next_item(SceneTree& tree) { call_each(tree, "get_next_available_item"); }

}  // namespace mir::game::item_pad
