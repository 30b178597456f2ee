// The checked-in road through world 5 (usine5_road.replay), in French and in English, with a
// drawing picture in the user folder and the radio-cassette in hand: the gate's guard reads the
// picture and lifts the bar, the bridge over the chip line, the office floor and its coded door,
// the large wheel cut (the smoke before the HR office clears, "usine6" opens), the HR office, which
// takes the notebook, the office radio's hum recorded and thrown at the big chips until all three
// are down, Medorodor freed, the notebook given back, the report and the world map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "game/Global/Global.h"
#include "game/Mob/Puce_Grosse.h"
#include "game/Mob/RH/Medorodor_RH.h"
#include "game/Objects/Porte/Porte.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

class Usine5Road : public ::testing::TestWithParam<const char*> {};

TEST_P(Usine5Road, TheRoadCutsTheWheelAndWinsTheHrFightWithTheRecordedHumIntoTheMap) {
    ReplayRoad road("World/Usine-5", "game/Road/usine5_road.replay", 55, GetParam());
    ASSERT_EQ(road.error(), "");
    std::ofstream(road.user_dir() / "_mon_beau_dessin_1.png") << "png";
    SceneTree& tree = road.tree;
    game::Global* global = game::Global::of(&tree);
    global->set_radiocassette(true);  // given at world 2's interlude
    auto at = [&](const std::string& path) {
        return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr;
    };
    bool bar_lifted = false, door_opened = false, cut = false, smoke_cleared = false, took_notebook = false;
    bool freed = false, report = false, on_map = false, prison = false;
    int red_hits = 0, other_hits = 0, chips_down = 0;
    int64_t hits_before[3] = {0, 0, 0};
    LogCapture log;  // a thrown cassette's circle names the colour entry it calls
    for (int f = 0; f < 6000 && !on_map; ++f) {
        log.clear();
        tree.tick();
        const std::string scene = tree.current_scene() ? tree.current_scene()->get_name() : "";
        on_map = scene == "CarteUsine";
        prison = prison || scene == "Usine_Prison";
        if (scene != "Usine5") continue;
        bar_lifted = bar_lifted || !at("Barriere");
        if (auto* door = dynamic_cast<game::Porte*>(at("Bureaux/Porte_Code"))) door_opened = door_opened || door->isDoorOpen;
        if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros")))
            cut = cut || wheel->pollution_coupee;
        if (Node* smoke = at("Fumee/Fumee_Noire")) smoke_cleared = smoke_cleared || smoke->get("coupe").as_bool();
        took_notebook = took_notebook || !global->has_cahier;
        // Each counted hit on a big chip, and whether a thrown red circle dealt it on that tick.
        int down = 0;
        for (int i = 0; i < 3; ++i) {
            auto* chip = dynamic_cast<game::Puce_Grosse*>(at("RH/Puce_Grosse" + std::to_string(i + 1)));
            if (!chip) continue;
            down += chip->puce_active ? 0 : 1;
            if (chip->nombre_dimpact > hits_before[i])
                (log.contains("desimplantation desimplantation_rouge") ? red_hits : other_hits)++;
            hits_before[i] = chip->nombre_dimpact;
        }
        chips_down = std::max(chips_down, down);
        if (auto* m = dynamic_cast<game::Medorodor_RH*>(at("RH/Medorodor_RH"))) {
            freed = freed || m->is_libre;
            report = report || m->report();
        }
    }
    EXPECT_FALSE(prison) << "never taken to the prison";
    EXPECT_TRUE(bar_lifted) << "the guard read the picture";
    EXPECT_TRUE(door_opened) << "the coded door opened by hand";
    EXPECT_TRUE(cut);
    EXPECT_TRUE(smoke_cleared) << "the smoke before the HR office cleared";
    EXPECT_TRUE(took_notebook) << "the HR office took the notebook";
    EXPECT_TRUE(std::filesystem::exists(road.user_dir() / "cassette0.wav")) << "the hum was recorded";
    EXPECT_EQ(chips_down, 3);
    EXPECT_GE(red_hits, 12) << "four counted hits a chip, each from a thrown cassette's red circle";
    EXPECT_EQ(other_hits, 0);
    EXPECT_TRUE(freed) << "the third chip down freed Medorodor";
    EXPECT_TRUE(global->has_cahier) << "who gave the notebook back";
    EXPECT_TRUE(report) << "\"Oui !\" opened the stage's report";
    EXPECT_TRUE(on_map) << "which opened the world map";
    EXPECT_TRUE(global->is_world_unlocked("usine6"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Usine5Road, ::testing::Values("FR", "ENG"));

}  // namespace
}  // namespace mir::test
