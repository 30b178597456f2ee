// The HUD elements that dialogs hide, under the node "UI" of a level's root.
//
// Two forms address them: the run state walks the level roots of the group "usine" (four
// elements), and some talkers go by the path "<usine_choice>/UI/<element>" from the tree's root
// (three elements, or four with the pause button first). A missing element prints one line and
// is skipped.
#pragma once

#include <string>
#include <vector>

namespace mir {
class Node;
class SceneTree;
}  // namespace mir

namespace mir::game::hud {

// "MenuPause/BoutonPause", "Manette_direction", "Manette_action", "CoinCounter".
const std::vector<std::string>& four_elements();
// "Manette_direction", "Manette_action", "CoinCounter".
const std::vector<std::string>& three_elements();

// Shows or hides a node: CanvasItem visibility, else its "show" / "hide" method.
void set_node_visible(Node* n, bool visible);

// Shows or hides `elements` under `ui`; a missing one prints "Le nœud <e> n'a pas été trouvé
// dans <where>".
void set_elements_visible(Node* ui, const std::vector<std::string>& elements, bool visible, const std::string& where);

// The path form: each element at "<usine_choice>/UI/<element>" under the tree's root.
void set_visible_by_path(SceneTree* tree, const std::string& usine_choice, const std::vector<std::string>& elements,
                         bool visible);

}  // namespace mir::game::hud
