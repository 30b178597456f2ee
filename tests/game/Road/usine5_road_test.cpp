// The checked-in road through world 5 (usine5_road.replay), in French and in English, with a
// drawing picture in the user folder: the gate's guard reads it and lifts the bar, the bridge
// over the chip line, the office floor and its coded door, the large wheel cut (the smoke before
// the HR office clears, "usine6" opens) and the HR office reached, which takes the notebook.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/Global/Global.h"
#include "game/Objects/Porte/Porte.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

class Usine5Road : public ::testing::TestWithParam<const char*> {};

TEST_P(Usine5Road, TheGateReadsTheDrawingAndTheRoadCutsTheWheelIntoTheHrOffice) {
    ReplayRoad road("World/Usine-5", "game/Road/usine5_road.replay", 55);
    ASSERT_EQ(road.error(), "");
    std::ofstream(road.user_dir() / "_mon_beau_dessin_1.png") << "png";
    SceneTree& tree = road.tree;
    game::Global* global = game::Global::of(&tree);
    global->change_language(GetParam());
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros"));
    auto* door = dynamic_cast<game::Porte*>(at("Bureaux/Porte_Code"));
    ASSERT_TRUE(wheel && door);
    bool bar_lifted = false, door_opened = false, in_office = false;
    for (int f = 0; f < 2600; ++f) {
        tree.tick();
        bar_lifted = bar_lifted || !at("Barriere");
        door_opened = door_opened || door->isDoorOpen;
        if (auto* p = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player")))
            in_office = in_office || p->get_global_position().x > 264 * 16;
    }
    EXPECT_EQ(tree.current_scene()->get_name(), "Usine5") << "never taken to the prison";
    EXPECT_TRUE(bar_lifted) << "the guard read the picture";
    EXPECT_TRUE(door_opened) << "the coded door opened by hand";
    EXPECT_TRUE(wheel->pollution_coupee);
    EXPECT_TRUE(global->is_world_unlocked("usine6"));
    EXPECT_TRUE(at("Fumee/Fumee_Noire")->get("coupe").as_bool()) << "the smoke before the HR office cleared";
    EXPECT_TRUE(in_office) << "the hero reached the HR office";
    EXPECT_FALSE(global->has_cahier) << "which took his notebook";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Usine5Road, ::testing::Values("FR", "ENG"));

}  // namespace
}  // namespace mir::test
