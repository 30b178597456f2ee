#include "talker_fixture.h"

#include <functional>

#include "engine/dialog/dialog_system.h"

namespace mir::test {

// The room's JSON gives this name as the type of "Player"; a change here needs the same change
// there.
MIR_REGISTER_SCRIPT(StandInTalkHero, "Test/HerosParleur") {
    c.property("velocity", &StandInTalkHero::velocity);
    c.method("apply_shake", &StandInTalkHero::apply_shake);
    c.method("_on_TimerRetourCassette_timeout", &StandInTalkHero::_on_TimerRetourCassette_timeout);
    c.method("force_jump", &StandInTalkHero::force_jump);
    c.method("impact", &StandInTalkHero::impact);
}

MIR_REGISTER_SCRIPT(StandInUmbrellaPad, "Test/ManetteParapluie") {
    c.method("cado_parapluie", &StandInUmbrellaPad::cado_parapluie);
}

MIR_REGISTER_SCRIPT(StandInSheet, "Test/Feuille") { c.method("mode_qr_code", &StandInSheet::mode_qr_code); }

namespace {

const char* const kRoom = R"({"root": {"type": "Node2D", "name": "Usine1", "groups": ["usine"], "children": [
  {"type": "Node2D", "name": "UI", "children": [
    {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
    {"type": "Node2D", "name": "Manette_direction"},
    {"type": "Node2D", "name": "Manette_action"},
    {"type": "Node2D", "name": "CoinCounter"},
    {"type": "CenterContainer", "name": "CenterContainer"}]},
  {"type": "StaticBody2D", "name": "Sol", "children": [
    {"type": "CollisionShape2D", "name": "F", "properties": {"position": [0, 41], "shape": {"type": "rectangle", "extents": [2000, 10]}}}]},
  {"type": "Test/HerosParleur", "name": "Player", "properties": {"position": [-1500, 18], "collision_layer": 2, "collision_mask": 0},
   "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [6, 10]}}}]},
  {"type": "Node2D", "name": "Gens"}]}})";

}  // namespace

void TalkerTest::SetUp() {
    GameTest::SetUp();
    SceneLibrary::get().add_virtual("Test/Salle", kRoom);
    load_level("Test/Salle");
}

// Position and props are set while the node is still detached, so they are in place when it enters
// the tree. "Gens" owns the node afterwards and the caller gets a plain pointer. A scene that
// cannot be instanced fails the test and gives null.
Node* TalkerTest::add_node(const std::string& scene, Vector2 p, const Props& props) {
    std::string err;
    std::unique_ptr<Node> n = instance_scene(scene, &err);
    EXPECT_TRUE(n) << err;
    if (!n) return nullptr;
    if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(p);
    for (const auto& [k, v] : props) n->set(k, v);
    Node* added = gens()->add_child(std::move(n));
    step();
    return added;
}

StandInTalkHero* TalkerTest::talk_hero() {
    return dynamic_cast<StandInTalkHero*>(tree->current_scene()->get_node_or_null("Player"));
}

void TalkerTest::hero_to(Vector2 p, int ticks) {
    talk_hero()->set_global_position(p);
    step(ticks);
}

std::string TalkerTest::var(const std::string& name) {
    return DialogVariables::value_text(dialog().get_variable(name));
}

std::vector<Node*> TalkerTest::made(const std::string& scene) {
    std::vector<Node*> out;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(Node*)> walk = [&](Node* n) {
        // A node queued for deletion stays in the tree for a while; counting it would report
        // things already taken.
        if (n->scene_file_path() == scene && !n->is_queued_for_deletion()) out.push_back(n);
        for (Node* c : n->get_children()) walk(c);
    };
    if (tree->current_scene()) walk(tree->current_scene());
    return out;
}

}  // namespace mir::test
