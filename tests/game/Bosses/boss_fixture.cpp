#include "boss_fixture.h"

#include <functional>

#include "engine/anim/animation_player.h"
#include "engine/scene/scene_file.h"
#include "game/common/node_util.h"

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

MIR_REGISTER_SCRIPT(BossHero, "Test/BossHero") {
    c.property("velocity", &BossHero::velocity);
    c.method("apply_shake", &BossHero::apply_shake);
    c.method("apply_mini_shake", &BossHero::apply_mini_shake);
    c.method("_on_TimerRetourCassette_timeout", &BossHero::_on_TimerRetourCassette_timeout);
    c.method("electrocute", &BossHero::electrocute);
    c.method("prend_cher", &BossHero::prend_cher);
    c.method("feu", &BossHero::feu);
    c.method("Ecrasement", &BossHero::Ecrasement);
    c.method("mirdolan_danse_boom", &BossHero::mirdolan_danse_boom);
    c.method("impact", &BossHero::impact);
}

Node* BossTest::arena(const std::string& extra, Vector2 hero_at, const std::string& root, const std::string& groups) {
    static int n = 0;
    const std::string name = "Test/Bosses" + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": ")" + root + R"(", "groups": [)" + groups +
                       R"(], "children": [
      {"type": "Node2D", "name": "UI", "children": [
        {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
        {"type": "Node2D", "name": "Manette_direction"},
        {"type": "Node2D", "name": "Manette_action"},
        {"type": "Node2D", "name": "CoinCounter"}]},
      {"type": "Test/BossHero", "name": "Player", "properties": {"collision_layer": 2, "collision_mask": 0,
        "position": [)" + std::to_string(hero_at.x) +
                       ", " + std::to_string(hero_at.y) + R"(]}, "children": [{"type": "CollisionShape2D",
        "name": "S", "properties": {"shape": {"type": "rectangle", "extents": [6, 10]}}}]},
      )" + slab("Sol", -800, 0, 800, 20) +
                       ",\n" + slab("MurG", -820, -300, -800, 0) + ",\n" + slab("MurD", 800, -300, 820, 0);
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

void BossTest::finish(Node* owner, const std::string& player) {
    auto* p = owner ? owner->get_node_as<AnimationPlayer>(player) : nullptr;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->is_playing());
    p->seek(p->get_current_animation_length() - 1e-6);
    step();
}

std::string BossTest::playing(Node* owner, const std::string& player) {
    return game::util::current_animation(owner, player);
}

std::vector<Node2D*> BossTest::everywhere(const std::string& scene) {
    std::vector<Node2D*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (n->scene_file_path() == scene && !n->is_queued_for_deletion())
            if (auto* n2 = dynamic_cast<Node2D*>(n)) out.push_back(n2);
        for (Node* c : n->get_children()) walk(c);
    };
    walk(tree->root());
    return out;
}

void BossTest::put_hero(Vector2 p) {
    boss_hero()->set_global_position(p);
    step();
}

}  // namespace mir::test
