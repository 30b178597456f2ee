/*
 * Switches HUD elements on and off, found by name either under a given UI node or by a path from
 * the tree's root. Both routes end in set_node_visible. An element that can't be found is reported
 * and skipped, so the rest still change.
 */
#include "game/common/hud.h"

#include "engine/core/log.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_tree.h"

namespace mir::game::hud {

const std::vector<std::string>& four_elements() {
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<std::string> e = {"MenuPause/BoutonPause", "Manette_direction", "Manette_action",
                                               "CoinCounter"};
    return e;
}

const std::vector<std::string>& three_elements() {
    static const std::vector<std::string> e = {"Manette_direction", "Manette_action", "CoinCounter"};
    return e;
}

void set_node_visible(Node* n, bool visible) {
    if (!n) return;
    if (n->has_kind(Node::KIND_CANVAS_ITEM)) {
        static_cast<CanvasItem*>(n)->set_visible(visible);
        return;
    }
    const char* method = visible ? "show" : "hide";
    if (n->has_method(method)) n->call(method);
}

static void missing(const std::string& element, const std::string& where) {
    print("Le nœud ", element, " n'a pas été trouvé dans ", where);
}

void set_elements_visible(Node* ui, const std::vector<std::string>& elements, bool visible, const std::string& where) {
    for (const auto& e : elements) {
        // With a null ui each element counts as missing and prints its line.
        Node* n = ui ? ui->get_node_or_null(e) : nullptr;
        if (!n) {
            missing(e, where);
            continue;
        }
        set_node_visible(n, visible);
    }
}

void set_visible_by_path(SceneTree* tree, const std::string& usine_choice, const std::vector<std::string>& elements,
                         bool visible) {
    if (!tree) return;
    for (const auto& e : elements) {
        // For "CoinCounter" the path ends in "/UI/CoinCounter", and a miss prints this full path
        // as the place.
        std::string path = usine_choice + "/UI/" + e;
        Node* n = tree->root()->get_node_or_null(path);
        if (!n) {
            missing(e, path);
            continue;
        }
        set_node_visible(n, visible);
    }
}

}  // namespace mir::game::hud
