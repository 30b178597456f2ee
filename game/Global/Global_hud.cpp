// The run state's HUD duty: the four HUD elements of every level hidden during dialogs and shown
// again after them (the hero then gets his pause-after-dialog call).
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/node_util.h"

namespace mir::game {

void Global::set_hud_visible(bool visible) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    for (const NodeRef& r : util::group_members(tree, "usine")) {
        Node* root = r.get();
        Node* ui = root ? root->get_node_or_null("UI") : nullptr;
        if (!ui) continue;
        hud::set_elements_visible(ui, hud::four_elements(), visible, root->get_name());
        if (!visible) continue;
        for (const NodeRef& p : util::group_members(tree, "player")) {
            Node* hero = p.get();
            if (util::is_kept(hero) && hero->get_parent() && hero->has_method("Pause_post_dialogue"))
                hero->call("Pause_post_dialogue");
        }
    }
}

void Global::hide_ui_elements() { set_hud_visible(false); }
void Global::show_ui_elements() { set_hud_visible(true); }

}  // namespace mir::game
