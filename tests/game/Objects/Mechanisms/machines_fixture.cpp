/*
 * Builds a level as scene text, registers it in the scene library and loads it, so that a test
 * writes just the nodes it adds. The hero is looked up in the loaded scene, so level() must run
 * before heros() or move_hero().
 */
#include "machines_fixture.h"

#include "engine/scene/scene_file.h"

namespace mir::test {

Node* MachinesTest::level(const std::string& extra, int settle) {
    // Counts over the whole run, so a test that loads several levels in a loop gets a new scene
    // name for each one.
    static int n = 0;
    const std::string name = "Test/Machines" + std::to_string(++n);
    const std::string text = R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
      {"type": "StaticBody2D", "name": "Sol", "children": [{"type": "CollisionPolygon2D", "name": "C",
        "properties": {"polygon": [[-3000, 0], [3000, 0], [3000, 40], [-3000, 40]]}}]},
      {"type": "Camera2D", "name": "Camera2D", "properties": {"current": true, "position": [0, -100]}},
      {"type": "Test/HerosMachines", "name": "Player", "properties": {"position": [-2500, -12],
        "collision_layer": 2, "collision_mask": 1},
       "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle",
        "extents": [6, 11]}}}]})" +
                             (extra.empty() ? "" : ",\n" + extra) + "]}}";
    SceneLibrary::get().add_virtual(name, text);
    Node* root = load_level(name);
    step(settle);
    return root;
}

StandInMachineHero* MachinesTest::heros() { return at<StandInMachineHero>("Player"); }

void MachinesTest::move_hero(Vector2 p, int frames) {
    heros()->set_global_position(p);
    step(frames);
}

}  // namespace mir::test
