#include "pet_fixture.h"

#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"

namespace mir::test {

namespace {

std::string slab(const std::string& name, double x0, double y0, double x1, double y1) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    return R"({"type": "StaticBody2D", "name": ")" + name + R"(", "properties": {"position": [)" + std::to_string(cx) +
           ", " + std::to_string(cy) + R"(]}, "children": [{"type": "CollisionShape2D", "name": "S", "properties":
           {"shape": {"type": "rectangle", "extents": [)" +
           std::to_string((x1 - x0) / 2) + ", " + std::to_string((y1 - y0) / 2) + "]}}}]}";
}

}  // namespace

MIR_REGISTER_SCRIPT(PetHero, "Test/PetHero") {
    c.property("velocity", &PetHero::velocity);
    c.property("speed", &PetHero::speed);
    c.property("jump_velocity", &PetHero::jump_velocity);
    c.method("electrocute", &PetHero::electrocute);
    c.method("force_jump", &PetHero::force_jump);
}

Node* PetTest::level(const std::string& extra, Vector2 hero_at) {
    static int n = 0;
    const std::string name = "Test/Pets" + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": "Usine1", "groups": ["usine"], "children": [
      {"type": "Node2D", "name": "UI", "children": [
        {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
        {"type": "Node2D", "name": "Manette_direction"},
        {"type": "Node2D", "name": "Manette_action"},
        {"type": "Node2D", "name": "CoinCounter"}]},
      {"type": "Test/PetHero", "name": "Player", "properties": {"collision_layer": 2, "collision_mask": 1,
        "position": [)" + std::to_string(hero_at.x) +
                       ", " + std::to_string(hero_at.y) + R"(]}, "children": [{"type": "CollisionShape2D",
        "name": "S", "properties": {"shape": {"type": "rectangle", "extents": [6, 11]}}}]},
      )" + slab("Sol", -400, 0, 100, 20) +
                       ",\n" + slab("Sol2", 200, 0, 400, 20) + ",\n" + slab("Mur", 380, -100, 400, 0);
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

void PetTest::stop_timer(const std::string& path) {
    if (auto* t = get<Timer>(path)) t->stop();
}

}  // namespace mir::test
