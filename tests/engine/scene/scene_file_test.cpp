/*
 * Builds node trees from scene JSON and checks the resulting fields, groups, connections and error
 * messages. The fixture registers two texts with the shared SceneLibrary, and T/Level instances
 * T/Kid by name, so loading the parent also exercises the child. The error cases skip registration
 * and hand their text straight to the library. Signal delivery is read back through the event list
 * that all probes share, which is why it is cleared just before the emit.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "probe.h"

using namespace mir;
using test::Probe;

namespace {

const char* kChild = R"({
  "root": {"type": "Test/Probe", "name": "Kid", "properties": {"speed": 7, "position": [4, 5]},
           "groups": ["ennemis"],
           "children": [{"type": "Node2D", "name": "Sprite"}]}
})";

// Enemy combines three sources: the Kid scene gives speed 7 and the group, "properties" sets the
// label on its root, and "overrides" reaches the Sprite inside it by path.
const char* kParent = R"({
  "root": {"type": "Node2D", "name": "Level", "groups": ["usine"],
    "children": [
      {"instance": "T/Kid", "name": "Enemy", "properties": {"label": "boss"},
       "overrides": {"Sprite": {"properties": {"visible": false}}}},
      {"type": "Test/Probe", "name": "Button", "meta": {"id": "abc"}}
    ]},
  "connections": [{"from": "Button", "signal": "poked", "to": "Enemy", "method": "note", "binds": ["hit"]}]
})";

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        auto& lib = SceneLibrary::get();
        lib.add_virtual("T/Kid", kChild);
        lib.add_virtual("T/Level", kParent);
    }
};

TEST_F(SceneFiles, InstanceIsDetachedAndSettableBeforeReady) {
    auto n = instance_scene("T/Kid");
    ASSERT_NE(n, nullptr);
    auto* kid = dynamic_cast<Probe*>(n.get());
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->scene_file_path(), "T/Kid");
    EXPECT_FALSE(kid->is_inside_tree());
    EXPECT_EQ(kid->speed, 7);
    EXPECT_EQ(kid->get_position(), Vector2(4, 5));
    // Set while the node is still detached. Adding it to the tree runs ready(), so a later call
    // would leave ready_seen_speed at 7. The raw pointer stays usable after the move because the
    // tree then owns the node.
    kid->set("speed", 11);
    SceneTree tree;
    tree.root()->add_child(std::move(n));
    EXPECT_EQ(kid->ready_seen_speed, 11);
}

TEST_F(SceneFiles, NestedInstancesOverridesGroupsMetaAndConnections) {
    auto n = instance_scene("T/Level");
    ASSERT_NE(n, nullptr);
    auto* enemy = n->get_node_as<Probe>("Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->label, "boss");
    EXPECT_EQ(enemy->speed, 7);
    EXPECT_EQ(enemy->scene_file_path(), "T/Kid");
    EXPECT_TRUE(enemy->is_in_group("ennemis"));
    EXPECT_FALSE(n->get_node_as<CanvasItem>("Enemy/Sprite")->is_visible());
    EXPECT_EQ(n->get_node("Button")->get_meta("id").as_string(), "abc");
    test::events().clear();
    n->get_node("Button")->emit("poked");
    // The emit passes no argument, so "hit" comes from the connection's binds and "Enemy" from the
    // node that received the call.
    EXPECT_EQ(test::events(), (std::vector<std::string>{"Enemy:hit"}));
}

struct BadScene {
    const char* text;
    const char* needle;
};

TEST_F(SceneFiles, ErrorsNameTheFileAndNode) {
    // T/Cycle instances itself. It is registered because one case below reaches it by name from
    // another scene.
    SceneLibrary::get().add_virtual(
        "T/Cycle", R"({"root": {"type": "Node", "name": "C", "children": [{"instance": "T/Cycle"}]}})");
    const BadScene cases[] = {
        {"{", "malformed JSON"},
        {R"({"nothing": 1})", "root"},
        {R"({"root": {"type": "Nope", "name": "X"}})", "unknown type 'Nope'"},
        {R"({"root": {"type": "Node2D", "name": "X", "properties": {"wings": 2}}})",
         "node 'X': unknown property 'wings'"},
        {R"({"root": {"type": "Test/Probe", "name": "X", "properties": {"speed": "fast"}}})", "property 'speed'"},
        {R"({"root": {"type": "Node2D", "name": "X", "properties": {"position": [1]}}})", "property 'position'"},
        {R"({"root": {"type": "Node", "name": "X", "children": [{"instance": "T/Missing"}]}})", "not found"},
        {R"({"root": {"type": "Node", "name": "X", "children": [{"instance": "T/Cycle"}]}})", "cycle"},
        {R"({"root": {"type": "Node", "name": "X", "children": [{"instance": "../../etc/passwd"}]}})",
         "not a scene name"},
        {R"({"root": {"type": "Node", "name": "X", "groups": [3]}})", "groups"},
    };
    for (const auto& c : cases) {
        LogCapture cap;
        std::string err;
        auto n = SceneLibrary::get().instance_from_text(c.text, "T/Bad", &err);
        EXPECT_EQ(n, nullptr) << c.text;
        EXPECT_NE(err.find(c.needle), std::string::npos) << "error was: " << err;
        EXPECT_NE(err.find("T/"), std::string::npos) << err;
        // A failure is reported once, even when it arises in a nested instance.
        EXPECT_EQ(cap.lines().size(), 1u);
    }
}

TEST_F(SceneFiles, RegistryListsContentScenes) {
    auto& lib = SceneLibrary::get();
    EXPECT_TRUE(lib.exists("T/Kid"));
    EXPECT_FALSE(lib.exists("T/Nope"));
    // T/Kid is registered, so this refusal is down to the "../" in the name.
    EXPECT_FALSE(lib.exists("../T/Kid"));
}

}  // namespace
