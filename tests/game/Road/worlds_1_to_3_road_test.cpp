// The checked-in road of a new game through worlds 1 to 3 (worlds_1_to_3.replay), from the logo
// with no save: the play menu's new game, world 1, world 2 and the handyman's interlude, world 3,
// each wheel cut on the way, and the world map at the end with world 4's portal open and its smoke
// gone; played as `--lang FR` and `--lang ENG` start it, each language with its own birds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/os/os.h"
#include "engine/scene/canvas_item.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/World/decors/elements/Fumee_Noire.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

struct Lang {
    const char* lang;
    const char* bird;  // world 3's cassette bird shown in this language, and the other one's
    const char* other_bird;
};

void PrintTo(const Lang& l, std::ostream* os) { *os << l.lang; }

class Worlds1To3Road : public ::testing::TestWithParam<Lang> {};

TEST_P(Worlds1To3Road, ANewGameThroughWorldsOneToThreeEndsOnTheMapWithWorldFourOpen) {
    const Lang& lang = GetParam();
    ReplayRoad road("", "game/Road/worlds_1_to_3.replay", 11, lang.lang);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto at = [&](const std::string& path) {
        return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr;
    };
    game::Global* global = game::Global::of(&tree);
    // The levels in the order they were entered, and those whose large wheel was cut.
    std::vector<std::string> levels, cut;
    bool birds_checked = false, died = false;
    int in_scene = 0;
    for (int f = 0; f < 20000; ++f) {
        tree.tick();
        const std::string name = tree.current_scene() ? tree.current_scene()->get_name() : "";
        if (name != "CarteUsine" && name.rfind("Usine", 0) != 0 && name != "Transition_Bricoltou") continue;
        in_scene = levels.empty() || levels.back() != name ? 0 : in_scene + 1;
        if (in_scene == 0) levels.push_back(name);
        if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros"));
            wheel && wheel->pollution_coupee && (cut.empty() || cut.back() != name))
            cut.push_back(name);
        if (Node* p = tree.get_first_node_in_group("player")) died = died || p->get("mort").as_bool();
        if (name == "Usine3" && in_scene == 100) {
            auto* shown = dynamic_cast<CanvasItem*>(at(std::string("Objets/") + lang.bird));
            auto* hidden = dynamic_cast<CanvasItem*>(at(std::string("Objets/") + lang.other_bird));
            ASSERT_TRUE(shown && hidden);
            EXPECT_TRUE(shown->is_visible());
            EXPECT_FALSE(hidden->is_visible());
            birds_checked = true;
        }
        if (name == "CarteUsine" && levels.size() > 1 && levels[levels.size() - 2] == "Usine3" && in_scene == 30) break;
    }
    const std::vector<std::string> road_levels = {"CarteUsine", "Usine1", "CarteUsine", "Usine2", "Transition_Bricoltou",
                                                  "CarteUsine", "Usine3", "CarteUsine"};
    ASSERT_EQ(levels, road_levels);
    EXPECT_EQ(cut, (std::vector<std::string>{"Usine1", "Usine2", "Usine3"}));
    EXPECT_TRUE(birds_checked);
    EXPECT_FALSE(died) << "no life lost on the road";
    EXPECT_TRUE(global->has_radiocassette) << "the handyman gave the radio-cassette";
    EXPECT_EQ(global->get_item_count("parapluie"), 1) << "Basscal's umbrella";
    for (const char* w : {"usine2", "usine3", "usine4"}) EXPECT_TRUE(global->is_world_unlocked(w)) << w;
    EXPECT_FALSE(global->is_world_unlocked("usine5"));
    EXPECT_TRUE(OS::get().file_exists("save.dat"));
    for (const char* w : {"Usine1", "Usine2", "Usine3", "Usine4"}) {
        auto* portal = dynamic_cast<game::BouleBlanche*>(at(std::string("Lumieres/Portails/BouleBlanche") + w));
        ASSERT_TRUE(portal) << w;
        EXPECT_FALSE(portal->bloquee) << w;
    }
    EXPECT_TRUE(dynamic_cast<game::BouleBlanche*>(at("Lumieres/Portails/BouleBlancheUsine5"))->bloquee);
    EXPECT_FALSE(dynamic_cast<game::Fumee_Noire_carte*>(at("Fumees/Fumee_Noire_carte_Usine4"))->bloquee)
        << "the map's smoke before world 4 is gone";
    EXPECT_TRUE(dynamic_cast<game::Fumee_Noire_carte*>(at("Fumees/Fumee_Noire_carte_Usine5"))->bloquee);
}

INSTANTIATE_TEST_SUITE_P(Languages, Worlds1To3Road,
                         ::testing::Values(Lang{"FR", "OIseau_Tuto_K7", "OIseau_Tuto_K7_ENG"},
                                           Lang{"ENG", "OIseau_Tuto_K7_ENG", "OIseau_Tuto_K7"}),
                         [](const ::testing::TestParamInfo<Lang>& i) { return std::string(i.param.lang); });

}  // namespace
}  // namespace mir::test
