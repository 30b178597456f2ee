// Goals the world roads share. Each looks the level up when it is checked, never before, so a
// road's legs can be made before their level is entered (the whole game makes them all at once).
#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_tree.h"
#include "game/Player/Player.h"

namespace mir::test::route {

using Goal = std::function<bool(const game::Player*)>;

// The node at `path` in the current scene, or null (no scene, or no such node yet).
template <class T = Node>
T* scene_node(SceneTree& tree, const std::string& path) {
    Node* s = tree.current_scene();
    return s ? dynamic_cast<T*>(s->get_node_or_null(path)) : nullptr;
}

// The current scene was made from the scene file `path` ("UI/Menu", "World/Carte/CarteUsine").
Goal on_scene_file(SceneTree& tree, const char* path);
// The current scene's root is named `name`.
Goal in_scene(SceneTree& tree, const char* name);
// The large wheel at `path` has been cut.
Goal wheel_cut(SceneTree& tree, const char* path = "Fin/VolantPollutionGros");
// The switch blocks' phase is `phase`.
Goal phase_is(SceneTree& tree, bool phase);
// The hero holds `item` ("Main", "Parapluie"...).
Goal holding(SceneTree& tree, const char* item);
// A dialog is on ("Mecanique/DialogueEnCours" is 1).
Goal talking(SceneTree& tree);
// `ticks` on his feet, neither muzzled nor down (half a second by default).
Goal steady(int ticks = 30);

}  // namespace mir::test::route
