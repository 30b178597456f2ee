/*
 * Gives each test a headless game of its own and the pieces to build small levels in it. SetUp
 * prepares the scenes, user folder, locale and clock, then boots a tree whose loader finds scenes
 * in the SceneLibrary. The text builders (at, slab, stand_in_hero) return JSON, which hud_level
 * splices into a level, registers and loads. The OS settings and the library outlive a test, while
 * `global` belongs to `tree` and must not be used once the tree is dropped.
 */
#include "game/support/game_fixture.h"

#include <functional>

#include "engine/app/app.h"
#include "engine/core/serialize.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "game/game.h"

namespace mir::test {

namespace {

const char* const kEntityScene = R"({"root": {"type": "Test/Entite", "name": "Entite"}})";
const char* const kFlyScene = R"({"root": {"type": "Test/Mouche", "name": "Mouche"}})";

// A level root "Usine1" with its HUD, the stand-in hero, a return point and entities of the three
// saved groups; "Colle" is not the root of a scene of its own.
const char* const kLevel = R"({"root": {"type": "Node2D", "name": "Usine1", "groups": ["usine"], "children": [
  {"type": "Node2D", "name": "UI", "children": [
    {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
    {"type": "Node2D", "name": "Manette_direction"},
    {"type": "Node2D", "name": "Manette_action"},
    {"type": "Node2D", "name": "CoinCounter"}]},
  {"type": "Test/Player", "name": "Player", "properties": {"position": [100, 50]}},
  {"type": "Node2D", "name": "Zone_Retour", "groups": ["zone_retour"], "properties": {"position": [400, 60]}},
  {"instance": "Test/Entite", "name": "Robot1", "groups": ["ennemis"], "properties": {"position": [10, 20], "vitesse": 5}},
  {"instance": "Test/Entite", "name": "Robot2", "groups": ["ennemis"], "properties": {"position": [30, 20]}},
  {"instance": "Test/Entite", "name": "Ami", "groups": ["amis"], "properties": {"position": [50, 20], "nom": "ami"}},
  {"instance": "Test/Entite", "name": "Caisse", "groups": ["objets"], "properties": {"position": [70, 20]}},
  {"type": "Test/Entite", "name": "Colle", "groups": ["objets"]}
]}})";

// A second world: the hero and a return point, no entities.
const char* const kLevel2 = R"({"root": {"type": "Node2D", "name": "Usine2", "groups": ["usine"], "children": [
  {"type": "Node2D", "name": "UI", "children": [{"type": "Node2D", "name": "CoinCounter"}]},
  {"type": "Test/Player", "name": "Player", "properties": {"position": [5, 5]}},
  {"type": "Node2D", "name": "Retour", "groups": ["zone_retour"], "properties": {"position": [-300, 10]}}
]}})";

// A screen with a HUD-like child but no level root in "usine".
const char* const kScreen = R"({"root": {"type": "Node2D", "name": "Ecran", "children": [
  {"type": "Node2D", "name": "UI", "children": [{"type": "Node2D", "name": "CoinCounter"}]},
  {"type": "Test/Player", "name": "Player"}
]}})";

// A level with the save point, and a hero with a body shape standing in its zones.
const char* const kSavePointLevel = R"({"root": {"type": "Node2D", "name": "Usine1", "groups": ["usine"], "children": [
  {"type": "Node2D", "name": "UI", "children": [
    {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
    {"type": "Node2D", "name": "Manette_direction"},
    {"type": "Node2D", "name": "Manette_action"},
    {"type": "Node2D", "name": "CoinCounter"}]},
  {"instance": "Objects/Save/Mr_Sauvage", "name": "Mr_Sauvage", "properties": {"position": [200, 100]}},
  {"type": "Test/Player", "name": "Player", "properties": {"position": [210, 100]}, "children": [
    {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {"shape": {"type": "rectangle", "extents": [6, 10]}}}]},
  {"instance": "Test/Entite", "name": "Robot1", "groups": ["ennemis"], "properties": {"position": [10, 20], "vitesse": 5}},
  {"instance": "Test/Entite", "name": "Ami", "groups": ["amis"], "properties": {"position": [50, 20]}}
]}})";

// The library serves the whole process, so the static's initialiser adds the scenes at the first
// SetUp and later calls skip it.
void register_scenes() {
    static bool done = [] {
        auto& lib = SceneLibrary::get();
        lib.add_virtual("Test/Entite", kEntityScene);
        lib.add_virtual("Test/Mouche", kFlyScene);
        lib.add_virtual("Test/Niveau", kLevel);
        lib.add_virtual("Test/Niveau2", kLevel2);
        lib.add_virtual("Test/Ecran", kScreen);
        lib.add_virtual("Test/NiveauSauvage", kSavePointLevel);
        return true;
    }();
    (void)done;
}

// The listing is taken in full before the first deletion, so removing entries does not disturb the
// loops over it.
void wipe_user_dir() {
    OS& os = OS::get();
    DirListing l = os.list_dir("");
    for (auto& f : l.files) os.delete_file(f);
    for (auto& d : l.dirs) os.remove_recursive(d);
}

}  // namespace

// boot() comes last: it must find no save left by an earlier test, and the locale and clock
// already pinned.
void GameTest::SetUp() {
    register_scenes();
    wipe_user_dir();
    OS::get().set_locale("fr_FR");
    OS::get().set_fixed_unix_time(1700000000);
    boot();
}

// Leaves the user folder as it is, so saves written before a reset() are there for the new tree.
// ASSERT_NE returns from this function only: after a failure in SetUp gtest skips the test body,
// but a test calling boot() itself runs on.
void GameTest::boot() {
    tree = std::make_unique<SceneTree>();
    tree->scene_loader = [](const std::string& name, std::string* err) {
        return SceneLibrary::get().instance(name, err);
    };
    game::boot(*tree, AppOptions{});
    global = game::Global::of(tree.get());
    ASSERT_NE(global, nullptr);
    // Set at each boot, since `global` has just been looked up in a new tree.
    global->fly_scene = "Test/Mouche";
    step(2);  // start-up binds the saved table one frame later
}

// `global` is cleared first so that it never points into a destroyed tree; until boot() runs
// again, the helpers that use `tree` can't be called.
void GameTest::reset() {
    global = nullptr;
    tree.reset();
}

void GameTest::TearDown() {
    reset();
    OS::get().set_fixed_unix_time(std::nullopt);
    OS::get().set_locale("");
}

// EXPECT is used because gtest's ASSERT macros can't return from a function with a result. A
// failed change is therefore reported and the walk goes on, so the returned node may be null or
// not the scene asked for.
Node* GameTest::load_level(const std::string& name) {
    EXPECT_EQ(tree->change_scene(name), Error::Ok) << name;
    step(1);
    return tree->current_scene();
}

DialogSystem& GameTest::dialog() { return tree->service<DialogSystem>(); }

// `props` lands right behind the position array, hence its leading comma: p (10, 20) with `,
// "vitesse": 5` gives "position": [10.000000, 20.000000], "vitesse": 5. Names are pasted in
// unescaped.
std::string GameTest::at(const std::string& scene, const std::string& name, Vector2 p, const std::string& props) {
    return R"({"instance": ")" + scene + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
           std::to_string(p.x) + ", " + std::to_string(p.y) + "]" + props + "}}";
}

// Walks depth first, so a parent is listed before its children. A node queued for deletion is left
// out, yet its children are still visited; matches that are not a Node2D are dropped, and a null
// `top` gives an empty list.
std::vector<Node2D*> GameTest::made_from_under(Node* top, const std::string& scene) {
    std::vector<Node2D*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (n->scene_file_path() == scene && !n->is_queued_for_deletion())
            if (auto* n2 = dynamic_cast<Node2D*>(n)) out.push_back(n2);
        for (Node* c : n->get_children()) walk(c);
    };
    if (top) walk(top);
    return out;
}

std::vector<Node2D*> GameTest::made_from(const std::string& scene) {
    return made_from_under(tree->current_scene(), scene);
}

// Turns two corners into the centre and half sizes that a rectangle shape takes: (0, 100) to (320,
// 120) becomes position (160, 110) and extents [160, 10]. The second corner must be the greater
// one, or the extents turn negative.
std::string GameTest::slab(const std::string& name, double x0, double y0, double x1, double y1) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    return R"({"type": "StaticBody2D", "name": ")" + name + R"(", "properties": {"position": [)" + std::to_string(cx) +
           ", " + std::to_string(cy) + R"(]}, "children": [{"type": "CollisionShape2D", "name": "S", "properties":
           {"shape": {"type": "rectangle", "extents": [)" +
           std::to_string((x1 - x0) / 2) + ", " + std::to_string((y1 - y0) / 2) + "]}}}]}";
}

// `p` is the centre of the box, not its feet: to stand on a floor whose top is at y = 100 with a
// half_height of 10, p.y is 90.
std::string GameTest::stand_in_hero(const std::string& type, Vector2 p, int mask, double half_height) {
    return R"({"type": ")" + type + R"(", "name": "Player", "properties": {"collision_layer": 2, "collision_mask": )" +
           std::to_string(mask) + R"(, "position": [)" + std::to_string(p.x) + ", " + std::to_string(p.y) +
           R"(]}, "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
           "extents": [6, )" +
           std::to_string(half_height) + "]}}}]}";
}

// The counter is shared by all prefixes and never restarts, so a level never takes the name of one
// an earlier test left in the library: the third call with "Test/Sol" registers "Test/Sol3".
Node* GameTest::hud_level(const std::string& prefix, const std::string& children, const std::string& extra,
                          const std::string& root, const std::string& groups) {
    static int n = 0;
    const std::string name = prefix + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": ")" + root + R"(", "groups": [)" + groups +
                       R"(], "children": [
      {"type": "Node2D", "name": "UI", "children": [
        {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
        {"type": "Node2D", "name": "Manette_direction"},
        {"type": "Node2D", "name": "Manette_action"},
        {"type": "Node2D", "name": "CoinCounter"}]},
      )" + children;
    // The HUD text above already ends in a comma, so `children` must hold at least one object;
    // only `extra` may be empty, and brings its own comma.
    if (!extra.empty()) text += ",\n" + extra;
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

// Null when the group is empty, and also when its first member is another kind of hero.
StandInPlayer* GameTest::hero() { return dynamic_cast<StandInPlayer*>(tree->get_first_node_in_group("player")); }

void GameTest::press(const std::string& action) { Input::of(*tree).action_press(action); }
void GameTest::release(const std::string& action) { Input::of(*tree).action_release(action); }

// Looks at direct children only, and runs through them all so that the last match wins. `parent`
// must not be null.
DialogNode* GameTest::dialog_under(Node* parent) {
    DialogNode* found = nullptr;
    for (Node* c : parent->get_children())
        if (auto* d = dynamic_cast<DialogNode*>(c); d && !d->is_finished() && !d->is_queued_for_deletion()) found = d;
    return found;
}

// A file that is missing or can't be decoded reads as an empty Dictionary; user_file_exists tells
// a missing one apart.
Dictionary GameTest::read_save(const std::string& name) {
    DecodeResult r = load_value_file(OS::get().user_path(name));
    return r.ok ? r.value.as_dict() : Dictionary();
}

bool GameTest::user_file_exists(const std::string& name) { return OS::get().file_exists(name); }

void GameTest::write_user_file(const std::string& name, const std::string& bytes) { OS::get().write_file(name, bytes); }

}  // namespace mir::test
