#include "garden_fixture.h"

#include <functional>

#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(GardenHero, "Test/GardenHero") {
    using H = GardenHero;
    // All the verbs share one signature, so a single table of names and member pointers can be
    // registered in one loop.
    const std::pair<const char*, void (H::*)()> verbs[] = {{"Mange_tomate", &H::Mange_tomate},
                                                           {"Mange_carotte", &H::Mange_carotte},
                                                           {"Mange_ronce", &H::Mange_ronce},
                                                           {"Mange_gelule", &H::Mange_gelule},
                                                           {"petrocontact", &H::petrocontact},
                                                           {"petrocontact_stop", &H::petrocontact_stop},
                                                           {"evanoui", &H::evanoui},
                                                           {"soufleur_de_feu", &H::soufleur_de_feu},
                                                           {"feu", &H::feu}};
    for (auto [name, fn] : verbs) c.method(name, fn);
}

MIR_REGISTER_SCRIPT(FlowerLover, "Test/FlowerLover") {
    c.method("cueille", &FlowerLover::cueille);
    c.method("BOUM", &FlowerLover::BOUM);
}

Node* GardenTest::level(const std::string& extra, const std::string& root) {
    // The counter outlives each test, so every load gets a name of its own (`Test/Jardin1`,
    // `Test/Jardin2`) and a level never meets the text of an earlier one.
    static int n = 0;
    const std::string name = "Test/Jardin" + std::to_string(++n);
    // Extents are half sizes: the floor's centre at y 10 less 10 puts its top at 0, and the hero's
    // centre at -12 plus 11 puts his feet at -1, just clear of it. His mask of 0 means he collides
    // with nothing himself, while layer 2 lets areas detect him.
    std::string text = R"({"root": {"type": "Node2D", "name": ")" + root + R"(", "groups": ["usine"], "children": [
      {"type": "Node2D", "name": "UI", "children": [
        {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
        {"type": "Node2D", "name": "Manette_direction"},
        {"type": "Node2D", "name": "Manette_action"},
        {"type": "Node2D", "name": "CoinCounter"}]},
      {"type": "Test/GardenHero", "name": "Player", "properties": {"position": [-350, -12], "collision_layer": 2,
       "collision_mask": 0}, "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape":
       {"type": "rectangle", "extents": [6, 11]}}}]},
      {"type": "StaticBody2D", "name": "Sol", "groups": ["sol"], "properties": {"position": [0, 10]},
       "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
       "extents": [400, 10]}}}]})";
    // The extra nodes continue the root's `children` array, so the comma is added only when there
    // are some; a trailing one would break the JSON.
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

void GardenTest::move_hero(Vector2 p, int ticks) {
    gardener()->set_global_position(p);
    step(ticks);
}

void GardenTest::enter_twice(Vector2 p) {
    for (int i = 0; i < 2; ++i) {
        move_hero(p);
        move_hero({-350, -12});
    }
}

std::vector<StandInFly*> GardenTest::add_flies(int n) {
    std::vector<StandInFly*> out;
    out.reserve(size_t(n));
    // The scene owns the flies, and the returned pointers are good only while that level and those
    // flies live.
    for (int i = 0; i < n; ++i) out.push_back(tree->current_scene()->add<StandInFly>(std::make_unique<StandInFly>()));
    return out;
}

}  // namespace mir::test
