#include "robot_fixture.h"

#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"

namespace mir::test {

namespace {

// A static slab from (x0, y0) to (x1, y1).
std::string slab(const std::string& name, double x0, double y0, double x1, double y1) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    return R"({"type": "StaticBody2D", "name": ")" + name + R"(", "properties": {"position": [)" + std::to_string(cx) +
           ", " + std::to_string(cy) + R"(]}, "children": [{"type": "CollisionShape2D", "name": "S", "properties":
           {"shape": {"type": "rectangle", "extents": [)" +
           std::to_string((x1 - x0) / 2) + ", " + std::to_string((y1 - y0) / 2) + "]}}}]}";
}

}  // namespace

MIR_REGISTER_SCRIPT(RobotHero, "Test/RobotHero") {
    c.property("shakes", &RobotHero::shakes);
    c.property("velocity", &RobotHero::velocity);
    c.method("apply_shake", &RobotHero::apply_shake);
    c.method("_on_TimerRetourCassette_timeout", &RobotHero::_on_TimerRetourCassette_timeout);
    c.method("Cado_Masque", &RobotHero::Cado_Masque);
}

Node* RobotTest::level(const std::string& extra, const std::string& hero) {
    static int n = 0;
    const std::string name = "Test/Robots" + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": "Usine1", "groups": ["usine"], "children": [
      {"type": "Node2D", "name": "UI", "children": [
        {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
        {"type": "Node2D", "name": "Manette_direction"},
        {"type": "Node2D", "name": "Manette_action"},
        {"type": "Node2D", "name": "CoinCounter"}]},
      {"type": ")" + hero +
                       R"(", "name": "Player", "properties": {"position": [-350, -40]}},
      )" + slab("Sol", -400, 0, 120, 20) +
                       ",\n" + slab("Sol2", 200, 0, 400, 20) + ",\n" + slab("Mur", 300, -100, 320, 0);
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

}  // namespace mir::test
