// The pads' test level: the checked-in replay through the item ring and the cassette slot, and a
// walk through the vehicle zone to the sign that chips the hero.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

class PadsLevelTest : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        OS::get().set_name("X11");
    }
};

TEST_F(PadsLevelTest, ReplayCyclesTheItemsAndStepsTheCassetteSlot) {
    for (const char* os : {"X11", "Android"}) {
        SCOPED_TRACE(os);
        OS::get().set_name(os);
        reset();
        boot();
        load_level("World/Test/Pads");
        std::vector<std::string> seen;
        ReplayScript script;
        ASSERT_TRUE(
            script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/pads.replay", &Input::of(*tree).map()))
            << script.error_text();
        tree->service<ReplayPlayer>().start(std::move(script));
        for (int guard = 0; guard < 400 && !tree->service<ReplayPlayer>().finished(); ++guard) {
            step();
            if (seen.empty() || seen.back() != global->selected_item) seen.push_back(global->selected_item);
        }
        step(10);
        const std::vector<std::string> ring = {"Main",        "Arrosoir", "Graine",      "Parapluie",
                                               "Combinaison", "Cassette", "Combinaison", "Cassette"};
        EXPECT_EQ(seen, ring);
        EXPECT_EQ(global->selected_item, "Cassette");
        EXPECT_EQ(global->selected_K7, 1);
    }
}

TEST_F(PadsLevelTest, WalkingThroughTheVehicleZoneToTheSignBringsTheMarker) {
    load_level("World/Test/Pads");
    press("right");
    ASSERT_GE(step_until([&] { return global->is_vehicule_mode_active(); }, 600), 0);
    ASSERT_GE(step_until([&] { return !global->is_vehicule_mode_active(); }, 600), 0);
    EXPECT_EQ(global->selected_item, "Main");
    // At the sign: its line is read through with "action", then it emits "puce".
    int ticks = 0;
    while (group("suiveur").empty() && ticks++ < 1200) {
        step();
        if (ticks % 30 == 0) press("action");
        if (ticks % 30 == 2) release("action");
    }
    release("right");
    EXPECT_FALSE(group("suiveur").empty()) << "the sign's \"puce\" chips the hero and the marker comes";
}

}  // namespace
}  // namespace mir::test
