// The checked-in road of the whole game (whole_game.replay), from the logo with no save: the play
// menu's new game, worlds 1 to 7 from their portals on the world map to their stage ends (the
// handyman's interlude after world 2, a picture drawn in the notebook before world 5's gate), the
// nature world's portal and the credits train, whose run ends on the logo. Played in French to its
// end, and in English (`--lang ENG`) to the world map with world 3's portal open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

constexpr int kMaxFrames = 200000;

// The rooms the road went through, in order (a scene entered again is listed again), and the
// levels whose large wheel was cut.
struct Road {
    std::vector<std::string> rooms, cut;
};

// Plays until the scene changes from `stop_after` to `stop_room`, or the frames run out.
Road play(ReplayRoad& road, const std::string& stop_after, const std::string& stop_room) {
    SceneTree& tree = road.tree;
    Road r;
    if (Node* s = tree.current_scene()) r.rooms.push_back(s->get_name());
    for (int f = 0; f < kMaxFrames; ++f) {
        tree.tick();
        Node* s = tree.current_scene();
        const std::string name = s ? s->get_name() : "";
        if (name.empty()) continue;
        if (r.rooms.empty() || r.rooms.back() != name) r.rooms.push_back(name);
        for (const char* path : {"Fin/VolantPollutionGros", "Bureau/VolantPollutionGros"})
            if (auto* w = dynamic_cast<game::VolantPollutionGros*>(s->get_node_or_null(path));
                w && w->pollution_coupee && (r.cut.empty() || r.cut.back() != name))
                r.cut.push_back(name);
        const size_t n = r.rooms.size();
        if (n >= 2 && r.rooms[n - 1] == stop_room && r.rooms[n - 2] == stop_after) break;
    }
    return r;
}

// Menus and loading screens aside: the levels and the map.
std::vector<std::string> levels(const Road& r) {
    std::vector<std::string> out;
    for (const std::string& room : r.rooms)
        if (room == "CarteUsine" || room.rfind("Usine", 0) == 0 || room == "Transition_Bricoltou" ||
            room == "Intro_logo")
            out.push_back(room);
    return out;
}

TEST(WholeGameRoad, ANewGameInFrenchThroughEveryWorldAndTheCreditsBackToTheLogo) {
    LogCapture log;
    ReplayRoad road("", "game/Road/whole_game.replay", 11, "FR");
    ASSERT_EQ(road.error(), "");
    const Road r = play(road, "Usine_Fin", "Intro_logo");
    const std::vector<std::string> expected = {
        "Intro_logo", "CarteUsine", "Usine1",     "CarteUsine", "Usine2", "Transition_Bricoltou",
        "CarteUsine", "Usine3",     "CarteUsine", "Usine4",     "CarteUsine", "Usine5",
        "CarteUsine", "Usine6",     "CarteUsine", "Usine7",     "CarteUsine", "Usine_Fin",
        "Intro_logo"};
    EXPECT_EQ(levels(r), expected);
    EXPECT_EQ(r.cut, (std::vector<std::string>{"Usine1", "Usine2", "Usine3", "Usine4", "Usine5", "Usine6", "Usine7"}));
    game::Global* global = game::Global::of(&road.tree);
    for (const char* w : {"usine2", "usine3", "usine4", "usine5", "usine6", "usine7", "nature"})
        EXPECT_TRUE(global->is_world_unlocked(w)) << w;
    EXPECT_TRUE(global->has_radiocassette && global->has_crayon);
    EXPECT_TRUE(global->has_cahier) << "world 5's HR office gave the notebook back";
    EXPECT_TRUE(OS::get().file_exists("_mon_beau_dessin_1.png")) << "the picture shown at world 5's gate";
    EXPECT_EQ(log.count("STOP POMPAGE"), 1u) << "world 6's boss beaten";
    EXPECT_TRUE(log.contains("Pollution coupée"));
}

TEST(WholeGameRoad, TheSameRoadInEnglishReachesWorldThreesPortal) {
    ReplayRoad road("", "game/Road/whole_game.replay", 11, "ENG");
    ASSERT_EQ(road.error(), "");
    const Road r = play(road, "Transition_Bricoltou", "CarteUsine");
    EXPECT_EQ(levels(r), (std::vector<std::string>{"Intro_logo", "CarteUsine", "Usine1", "CarteUsine", "Usine2",
                                                   "Transition_Bricoltou", "CarteUsine"}));
    game::Global* global = game::Global::of(&road.tree);
    EXPECT_TRUE(global->is_world_unlocked("usine3"));
    EXPECT_TRUE(global->has_radiocassette) << "the handyman's gift, in English";
}

}  // namespace
}  // namespace mir::test
