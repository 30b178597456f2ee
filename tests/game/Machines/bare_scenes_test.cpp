// A machine whose scene lacks its parts prints one line for them and runs on without them.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "machine_fixture.h"

namespace mir {
namespace {

class BareSceneTest : public test::MachineTest {};

TEST_F(BareSceneTest, EachMachineWithoutItsPartsPrintsALineAndRuns) {
    for (const char* script : {"Mob/Matrapik", "Mob/Mr-Round-Up", "Mob/Mutabeurk", "Mob/Radrack/Radrack",
                               "Mob/Radrack/Radrack_Patrouille", "Mob/Pneu", "Mob/Petroboy", "Mob/Petroboy2"}) {
        SCOPED_TRACE(script);
        const std::string bare = std::string("Test/Nu/") + script;
        SceneLibrary::get().add_virtual(bare, R"({"root": {"type": ")" + std::string(script) + R"(", "name": "Nu"}})");
        LogCapture log;
        road(at(bare, "M", {0, -40}), true, {0, -8});
        ASSERT_NE(get("M"), nullptr);
        EXPECT_TRUE(log.contains("no node")) << "one line names what is missing";
        // Its handlers, called as its zones and timers would, find nothing to act on.
        for (const char* m : {"_on_ZoneChasse_body_entered", "_on_ZoneTIr_body_entered", "_on_Tete_body_entered",
                              "_on_ZoneDetection_body_entered", "_on_ZoneFollow_body_entered",
                              "_on_ZoneTete_body_entered", "_on_Balle_body_entered", "_on_ZoneColle_body_entered"})
            if (get("M")->has_method(m)) get("M")->call(m, {Value(NodeRef(road_hero()))});
        run(2);
        EXPECT_NE(get("M"), nullptr);
    }
}

}  // namespace
}  // namespace mir
