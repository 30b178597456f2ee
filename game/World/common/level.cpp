/*
 * Gives the level controllers their switch-block tables, the repaint that uses them and the timed
 * entry sequence. `run_entry` rests the dialog at once and leaves the remaining steps to a
 * callback one frame later, with the caller's two hooks running on either side of the wipe and the
 * clearing of the sign text.
 */
#include "game/World/common/level.h"

#include "engine/dialog/dialog_system.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"

namespace mir::game::level {

const std::vector<SwitchPair>& pairs_worlds_1_to_5() {
    static const std::vector<SwitchPair> p = {{6, 5}, {8, 7}};
    return p;
}

const std::vector<SwitchPair>& pairs_worlds_6_7() {
    static const std::vector<SwitchPair> p = {{6, 5}, {8, 7}, {22, 23}, {20, 21}};
    return p;
}

const std::vector<SwitchPair>& pairs_world_origine() {
    static const std::vector<SwitchPair> p = {{2, 4}, {5, 3}};
    return p;
}

int repaint_switch_blocks(TileMap* map, bool phase, const std::vector<SwitchPair>& pairs) {
    if (!map) return 0;
    int changed = 0;
    for (const SwitchPair& p : pairs) {
        // With the pair 6 / 5, phase true looks for cells holding 5 and writes 6; phase false does
        // the reverse.
        const int from = phase ? p.phase_false : p.phase_true;
        const int to = phase ? p.phase_true : p.phase_false;
        // No id occurs in two pairs of one table, so a cell swapped here is not picked up again by
        // a later pair.
        for (const Vector2i& c : map->get_used_cells_by_id(from)) {
            map->set_cell(c.x, c.y, to);
            ++changed;
        }
    }
    // The method is looked up by name, so a plain tile map without collision can be repainted too.
    if (changed && map->has_method("rebuild_collision")) map->call("rebuild_collision");
    return changed;
}

Transition* transition_of(Node* root) {
    return root ? dynamic_cast<Transition*>(root->get_node_or_null("UI/Transition")) : nullptr;
}

void rest_dialog(SceneTree& tree) {
    auto& dialog = tree.service<DialogSystem>();
    dialog.change_timeline(DialogSystem::kIdleTimeline);
    dialog.set_variable("Mecanique/DialogueEnCours", "0");
}

void run_entry(Node* root, const std::string& world, std::function<void()> before_wipe,
               std::function<void()> after_wipe) {
    SceneTree* tree = root ? root->get_tree() : nullptr;
    if (!tree) return;
    rest_dialog(*tree);
    root->wait_frames(1, [root, world, before_wipe = std::move(before_wipe), after_wipe = std::move(after_wipe)] {
        Global* g = Global::of(root);
        // Runs ahead of `before_wipe`, so that hook already finds the world entered.
        if (g) g->on_world_entered(world);
        if (before_wipe) before_wipe();
        if (Transition* t = transition_of(root)) t->open(1.0, 0.25);
        if (g) g->text_box.clear();
        if (after_wipe) after_wipe();
    });
}

}  // namespace mir::game::level
