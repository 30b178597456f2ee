// The kept child of the creatures' per-tick paths answers as the lookup by name would, whatever
// happens to the child between two calls: renamed, freed, moved under another parent, replaced
// by a node of another kind, or added only later.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/common/child_ref.h"

namespace mir {
namespace {

TEST(ChildRef, AnswersAsTheLookupByNameAfterEachChange) {
    Node owner("Owner");
    Node elsewhere("Elsewhere");
    game::ChildRef<Sprite> ref("roboman");
    auto sprite = [](const char* name) {
        auto s = std::make_unique<Sprite>();
        s->set_name(name);
        return s;
    };
    auto plain = [](const char* name) { return std::make_unique<Node>(name); };
    auto child = [&](const char* name) { return owner.get_node_or_null(name); };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"missing", [] {}},
        {"added later", [&] { owner.add_child(sprite("roboman")); }},
        {"kept", [] {}},
        {"renamed", [&] { child("roboman")->set_name("autre"); }},
        {"another renamed to it", [&] { owner.add_child(sprite("x"))->set_name("roboman"); }},
        {"a sibling renamed, the kept one untouched", [&] { child("autre")->set_name("encore"); }},
        {"renamed and back again", [&] {
             child("roboman")->set_name("tmp");
             child("tmp")->set_name("roboman");
         }},
        {"freed", [&] { owner.remove_child(child("roboman")); }},
        {"a node of another kind", [&] { owner.add_child(plain("roboman")); }},
        {"that one freed, a sprite again", [&] {
             owner.remove_child(child("roboman"));
             owner.add_child(sprite("roboman"));
         }},
        {"moved under another parent", [&] { elsewhere.add_child(owner.remove_child(child("roboman"))); }},
        {"moved under a child of its own name", [&] {
             owner.add_child(plain("roboman"))->add_child(elsewhere.remove_child(elsewhere.get_child(0)));
         }},
    };
    for (const auto& [what, change] : steps) {
        change();
        EXPECT_EQ(ref.get(owner), owner.get_node_as<Sprite>("roboman")) << what;
    }
}

}  // namespace
}  // namespace mir
