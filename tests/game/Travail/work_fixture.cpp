/*
 * Builds a small test room as scene text, adds it to the scene library under a virtual name and
 * loads it as the current level. The text joins a wipe layer, four walls, the hero if wanted and
 * the caller's own nodes, in that order.
 */
#include "work_fixture.h"

#include "engine/scene/scene_file.h"
#include "game/common/names.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(ShakenHero, "Test/ShakenHero") { c.method("apply_shake", &ShakenHero::apply_shake); }

namespace {
// w and h are half sizes: "Haut" at y = -5 with h = 5 ends at y = 0, the room's edge.
std::string wall(const char* name, double x, double y, double w, double h) {
    return R"({"type": "StaticBody2D", "name": ")" + std::string(name) + R"(", "groups": ["mur"], "properties":
      {"position": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(], "collision_layer": 1}, "children": [
      {"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle", "extents": [)" +
           std::to_string(w) + ", " + std::to_string(h) + "]}}}]}";
}
}  // namespace

Node* WorkTest::floor(const std::string& extra, Vector2 hero_at, const std::string& root) {
    // Counts on across tests, so each floor gets a scene name of its own.
    static int n = 0;
    const std::string name = "Test/Travail" + std::to_string(++n);
    std::string text = R"({"root": {"type": ")" + root + R"(", "name": "Travail", "children": [
      {"type": "CanvasLayer", "name": "UI", "children": [
        {"instance": "UI/Transition/Transition", "name": "Transition", "properties": {"pause_mode": 2}}]},
      )" + wall("Haut", 100, -5, 110, 5) + ",\n" + wall("Bas", 100, 125, 110, 5) + ",\n" +
                       wall("Gauche", -5, 60, 5, 70) + ",\n" + wall("Droite", 205, 60, 5, 70);
    // Only x is compared, so a hero placed at x = -1000 is left out whatever his y.
    if (hero_at.x != kNoHero.x) text += ",\n" + at(game::names::kWorkLevelPrefix + std::string("Travail/Player_Pixel"), "Player", hero_at);
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

}  // namespace mir::test
