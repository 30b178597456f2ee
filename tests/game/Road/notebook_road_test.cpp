// The checked-in notebook replay through the drawings' test level: the drawing it makes, the
// files it leaves in the user folder, the grid it seeds, the organ and the plus chain's votes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/CahierDessin/cell_file.h"
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Dessini.h"
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie.h"
#include "game/World/decors/usine/Animation/compteur_vote.h"
#include "game/game.h"

namespace mir::test {
namespace {

// Starts the level in a user folder of its own, plays 900 ticks of the replay, then follows the
// drawing from the saved cells to the grid and the organ. The vote counters and the hero's
// position are checked last. The level is inspected only after the run, so the counts must hold
// for whatever generation the grids have reached by then.
TEST(NotebookRoad, TheReplayDrawsSavesSeedsPlaysAndVotes) {
    const std::string before = OS::get().get_user_data_dir();
    const auto dir = std::filesystem::temp_directory_path() / "mirdolan_notebook_road";
    // Must come before the start: files left by an earlier run would otherwise satisfy the checks
    // below even if the replay saved nothing.
    std::filesystem::remove_all(dir);
    LogCapture quiet;
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = false;
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/Test/Notebook";
    opt.user_dir = dir.string();
    opt.lang = "FR";
    ASSERT_TRUE(start_tree(tree, opt, game::hooks()));
    ReplayScript script;
    // The script is read against the running tree's input map, so this has to follow start_tree.
    ASSERT_TRUE(
        script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/notebook.replay", &Input::of(tree).map()))
        << script.error_text();
    tree.service<ReplayPlayer>().start(std::move(script));
    Node* level = tree.current_scene();
    ASSERT_NE(level, nullptr);
    auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
    ASSERT_NE(hero, nullptr);
    for (int f = 0; f < 900; ++f) tree.tick();
    std::string text;
    EXPECT_TRUE(OS::get().read_file("dessin1_config.json", text));
    std::vector<std::string> entries;
    ASSERT_EQ(game::cells::read("dessin1_config.json", 1750, entries), game::cells::ReadStatus::Ok);
    std::vector<int> black;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == game::cells::kLiveCell) black.push_back(int(i));
    // Cells are numbered row by row, 50 to a row, so 1750 entries make 35 rows. Here c is 1325:
    // row 26, column 25. The expected cells are 1326, 1377 and 1425 to 1427, listed in rising
    // order because the loop above collects them that way.
    const int c = 26 * 50 + 25;
    EXPECT_EQ(black, (std::vector<int>{c + 1, c + 50 + 2, c + 100, c + 101, c + 102})) << "a glider";
    EXPECT_TRUE(OS::get().file_exists("_mon_beau_dessin_1.png"));
    auto live = [](const game::LifeGrid* g) {
        int n = 0;
        // Ids 1 and 2 both count as live; each match adds one.
        for (int id : g->field()) n += id == 1 || id == 2;
        return n;
    };
    auto* grid = level->get_node_as<game::Game_OL_Dessini>("Game_OL_Dessini");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->chargee);
    // A glider has five live cells in every generation, so the count holds however far the grid
    // has run, while exact positions would not.
    EXPECT_EQ(live(grid), 5) << "seeded with the glider, which stays one";
    auto* organ = level->get_node_as<game::Game_OL_Orgue_Barbarie>("Game_OL_Orgue_Barbarie");
    ASSERT_NE(organ, nullptr);
    EXPECT_TRUE(organ->chargee);
    EXPECT_TRUE(organ->sequence_playing);
    EXPECT_EQ(live(organ), 5);
    auto* counter = level->get_node_as<game::compteur_vote>("CompteurPlus");
    ASSERT_NE(counter, nullptr);
    EXPECT_GE(counter->vote_plus, 1) << "the plus chain pumps the hero";
    EXPECT_GE(counter->vote_moins, 1) << "the minus chain pumps the robot stand-in";
    EXPECT_GT(hero->get_global_position().x, 2000);
    // The user folder belongs to the whole process, so later tests need the former one back.
    OS::get().set_user_dir(before);
}

}  // namespace
}  // namespace mir::test
