#include "machine_fixture.h"

#include "engine/scene/scene_file.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(RoadHero, "Test/RoadHero") {
    c.property("velocity", &RoadHero::velocity);
    c.method("force_jump", &RoadHero::force_jump);
    c.method("roundup", &RoadHero::roundup);
}

MIR_REGISTER_SCRIPT(StandInPlant, "Test/Plante") { c.method("roundup", &StandInPlant::roundup); }

std::string MachineTest::slab(const std::string& name, double x0, double y0, double x1, double y1) {
    // A rectangle is given by its centre and half sizes: the ground from (-3000, 0) to (3000, 40)
    // becomes position (0, 20) with extents 3000 and 20.
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    return R"({"type": "StaticBody2D", "name": ")" + name + R"(", "properties": {"position": [)" + std::to_string(cx) +
           ", " + std::to_string(cy) + R"(]}, "children": [{"type": "CollisionShape2D", "name": "S", "properties":
           {"shape": {"type": "rectangle", "extents": [)" +
           std::to_string((x1 - x0) / 2) + ", " + std::to_string((y1 - y0) / 2) + "]}}}]}";
}

Node* MachineTest::road(const std::string& extra, bool hero, Vector2 hero_at) {
    // The counter gives every road its own library name, so a later one does not reuse an earlier
    // entry.
    static int n = 0;
    const std::string name = "Test/Route" + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": "Usine5", "children": [
      {"type": "Node2D", "name": "UI", "children": [{"type": "Node2D", "name": "CoinCounter"}]},
      )" + slab("Sol", -3000, 0, 3000, 40) +
                       ",\n" + slab("MurG", -3040, -400, -3000, 0) + ",\n" + slab("MurD", 3000, -400, 3040, 0);
    if (hero)
        text += R"(, {"type": "Test/RoadHero", "name": "Hero", "properties": {"position": [)" +
                std::to_string(hero_at.x) + ", " + std::to_string(hero_at.y) +
                R"(], "collision_layer": 2, "collision_mask": 1}, "children": [{"type": "CollisionShape2D", "name": "S",
                "properties": {"shape": {"type": "rectangle", "extents": [4, 8]}}}]})";
    // The comma is added here, so extra must not begin with one, and an empty extra must add
    // nothing or the array would end in a stray comma.
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

}  // namespace mir::test
