#include "chip_fixture.h"

#include <functional>

#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(ChipHero, "Test/ChipHero") {
    c.property("velocity", &ChipHero::velocity);
    c.method("apply_shake", &ChipHero::apply_shake);
    c.method("apply_mini_shake", &ChipHero::apply_mini_shake);
    c.method("_on_TimerRetourCassette_timeout", &ChipHero::_on_TimerRetourCassette_timeout);
    c.method("mirdolan_danse_boom", &ChipHero::mirdolan_danse_boom);
    c.method("electrocute", &ChipHero::electrocute);
    c.method("se_fait_manger", &ChipHero::se_fait_manger);
}

MIR_REGISTER_SCRIPT(KnockCounter, "Test/KnockCounter") {
    c.property("knocks", &KnockCounter::knocks);
    c.method("Toc_toc_toc", &KnockCounter::Toc_toc_toc);
}

std::vector<Node2D*> ChipTest::children_from(Node* maker, const std::string& scene) {
    std::vector<Node2D*> out;
    if (!maker) return out;
    for (Node* c : maker->get_children())
        if (c->scene_file_path() == scene && !c->is_queued_for_deletion())
            if (auto* n2 = dynamic_cast<Node2D*>(c)) out.push_back(n2);
    return out;
}

std::string ChipTest::at(const std::string& scene, const std::string& name, Vector2 p, const std::string& props) {
    return R"({"instance": ")" + scene + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
           std::to_string(p.x) + ", " + std::to_string(p.y) + "]" + props + "}}";
}

Node* ChipTest::level(const std::string& extra, Vector2 hero_at) {
    static int n = 0;
    const std::string name = "Test/ChipLine" + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": "Usine1", "groups": ["usine"], "children": [
      {"type": "Node2D", "name": "UI", "children": [
        {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
        {"type": "Node2D", "name": "Manette_direction"},
        {"type": "Node2D", "name": "Manette_action"},
        {"type": "Node2D", "name": "CoinCounter"}]},
      {"type": "Test/ChipHero", "name": "Player", "properties": {"position": [)" +
                       std::to_string(hero_at.x) + ", " + std::to_string(hero_at.y) + R"(], "collision_layer": 2,
        "collision_mask": 1}, "children": [{"type": "CollisionShape2D", "name": "S", "properties":
        {"shape": {"type": "rectangle", "extents": [6, 11]}}}]},
      {"type": "StaticBody2D", "name": "Sol", "properties": {"position": [0, 10]}, "children": [
        {"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
        "extents": [400, 10]}}}]})";
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

std::vector<Node2D*> ChipTest::made_from(const std::string& scene) {
    std::vector<Node2D*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (n->scene_file_path() == scene && !n->is_queued_for_deletion())
            if (auto* n2 = dynamic_cast<Node2D*>(n)) out.push_back(n2);
        for (Node* c : n->get_children()) walk(c);
    };
    if (tree->current_scene()) walk(tree->current_scene());
    return out;
}

}  // namespace mir::test
