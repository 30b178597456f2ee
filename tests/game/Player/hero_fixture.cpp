/*
 * Assembles small levels as JSON scene text and loads them like real ones. The box and inst
 * helpers return node objects as strings, which level joins with the floor and the hero, registers
 * as a virtual scene and loads. The hero found there is kept in P for the tests, then a few frames
 * run so that he can settle.
 */
#include "hero_fixture.h"

#include <cstdio>

#include "engine/scene/scene_file.h"

namespace mir::test {

namespace {
std::string v2(Vector2 v) {
    // The format keeps six significant digits: {0, -11.1} becomes [0, -11.1].
    char b[64];
    std::snprintf(b, sizeof b, "[%g, %g]", v.x, v.y);
    return b;
}
}  // namespace

std::string HeroTest::box(const std::string& name, double x0, double y0, double x1, double y1) {
    // The corners go round from (x0, y0), so the polygon does not cross itself. The name is pasted
    // in unescaped and must fit the buffer with the rest.
    char b[512];
    std::snprintf(b, sizeof b,
                  R"({"type": "StaticBody2D", "name": "%s", "children": [{"type": "CollisionPolygon2D", "name": "C",
                  "properties": {"polygon": [[%g, %g], [%g, %g], [%g, %g], [%g, %g]]}}]})",
                  name.c_str(), x0, y0, x1, y0, x1, y1, x0, y1);
    return b;
}

std::string HeroTest::inst(const std::string& scene, const std::string& name, Vector2 pos, const std::string& props) {
    std::string p = R"("position": )" + v2(pos);
    // The extra properties are raw JSON members without outer braces.
    if (!props.empty()) p += ", " + props;
    return R"({"instance": ")" + scene + R"(", "name": ")" + name + R"(", "properties": {)" + p + "}}";
}

game::Player* HeroTest::level(const std::string& extra, Vector2 at, int settle, const std::string& floor) {
    // The counter gives each call its own scene name, even when one test loads several levels.
    static int n = 0;
    std::string name = "Test/HeroLevel" + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
      {"type": "StaticBody2D", "name": "Sol", "children": [{"type": "CollisionPolygon2D", "name": "C",
        "properties": {"polygon": )" +
                       floor + "}}]}";
    if (!extra.empty()) text += ",\n" + extra;
    text += ",\n" + inst("Player/Player", "Player", at) + "]}}";
    SceneLibrary::get().add_virtual(name, text);
    Node* root = load_level(name);
    // Fatal assertions need a void function, so a failed load is recorded and null returned.
    EXPECT_NE(root, nullptr);
    P = root ? root->get_node_as<game::Player>("Player") : nullptr;
    EXPECT_NE(P, nullptr);
    step(settle);
    return P;
}

}  // namespace mir::test
