// The machines' test level played from its checked-in replay, as the headless runner plays it:
// the hero flips the block switch, opens the block with the push switch, rides the belts and the
// rope lift, starts and speeds the motors, types two letters at the door, takes the factory
// cupboard's gift, cranks the music swing longer, walks into the on-screen laser's flash and
// stands in a bomb's blast from the test shooter. Rerun with MIRDOLAN_PRINT_DIGEST=1 to print the
// track and the digest after an intended change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Ascenseur/Ascenseur.h"
#include "game/Objects/BlockSwitch/bloc_switchable.h"
#include "game/Objects/Engrenage/Engrenage_lourd.h"
#include "game/Objects/Swing/Assets/SwingMusic.h"
#include "game/Objects/placard/placard_usine.h"
#include "game/World/Test/Figurant.h"
#include "game/game.h"
#include "game/support/game_fixture.h"
#include "support/digest.h"

namespace mir::test {
namespace {

// The hero's position every ten frames, then the phase, the first motor's bpm, the swing's and
// the lift's rope lengths and the wall's burns.
constexpr uint64_t kDigest = 2661191226410317093ull;

class MechanismsReplay : public GameTest {
protected:
    template <class T = Node>
    T* at(const std::string& path) {
        return dynamic_cast<T*>(tree->current_scene()->get_node_or_null(path));
    }
};

TEST_F(MechanismsReplay, TheReplayWorksEveryMachineOnTheWay) {
    reset();
    tree = std::make_unique<SceneTree>();
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/Test/Mechanisms";
    opt.seed = 7;
    ASSERT_TRUE(start_tree(*tree, opt, game::hooks()));
    global = game::Global::of(tree.get());
    ASSERT_NE(global, nullptr);
    ReplayScript script;
    const std::string path = std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/mechanisms.replay";
    ASSERT_TRUE(script.load(path, &Input::of(*tree).map())) << script.error_text();
    tree->service<ReplayPlayer>().start(std::move(script));

    const bool print = std::getenv("MIRDOLAN_PRINT_DIGEST") != nullptr;
    auto* hero = at<Node2D>("Player");
    ASSERT_NE(hero, nullptr);
    auto* env = at<WorldEnvironment>("WorldEnvironment");
    double brightest = 0;
    uint64_t h = kDigestStart;
    for (int f = 0; f < 2100; ++f) {
        tree->step(1);
        brightest = std::max(brightest, env->glow_intensity);
        if (f % 10 == 9) {
            const Vector2 p = hero->get_global_position();
            h = fnv(h, int64_t(std::lround(p.x)));
            h = fnv(h, int64_t(std::lround(p.y)));
            if (print)
                std::printf(
                    "%d x=%.1f y=%.1f paused=%d phase=%d bpm=%lld on=%d door=%d gift=%d swing=%g lift=%g glow=%g P1=%s "
                    "P2=%s\n",
                    f + 1, p.x, p.y, tree->is_paused(), global->block_switch,
                    (long long)at<game::Engrenage_lourd>("Moteur1")->bpm,
                    at<game::Engrenage_lourd>("Moteur1")->en_route, at("Porte")->get("isDoorOpen").as_bool(),
                    at<game::placard_usine>("placard_usine")->cado_donne, at<game::SwingMusic>("SwingMusic")->length,
                    at<game::Ascenseur>("Ascenseur")->length, env->glow_intensity,
                    tree->service<DialogSystem>().get_variable("P1").as_string().c_str(),
                    tree->service<DialogSystem>().get_variable("P2").as_string().c_str());
        }
    }
    auto& dialog = tree->service<DialogSystem>();
    for (int64_t v :
         {int64_t(global->block_switch), at<game::Engrenage_lourd>("Moteur1")->bpm,
          int64_t(at<game::SwingMusic>("SwingMusic")->length),
          int64_t(std::lround(at<game::Ascenseur>("Ascenseur")->length)), at<game::Figurant>("Mur_qui_brule")->feux})
        h = fnv(h, v);
    if (print) std::printf("digest %llu\n", (unsigned long long)h);
    EXPECT_EQ(h, kDigest) << "the hero's track or the machines' end state changed";
    EXPECT_FALSE(global->block_switch) << "the block switch flipped the phase";
    EXPECT_FALSE(at<TileMap>("Map")->get_used_cells_by_id(5).empty()) << "the tiles show the other phase";
    EXPECT_TRUE(at<TileMap>("Map")->get_used_cells_by_id(6).empty());
    EXPECT_TRUE(at<game::bloc_switchable>("Bloc")->ouvert);
    EXPECT_GT(at<game::Engrenage_lourd>("Moteur1")->bpm, 8);
    EXPECT_TRUE(at<game::Engrenage_lourd>("Moteur1")->en_route);
    EXPECT_EQ(dialog.get_variable("P1").as_string(), "O");
    EXPECT_EQ(dialog.get_variable("P2").as_string(), "K");
    EXPECT_TRUE(at<game::placard_usine>("placard_usine")->cado_donne);
    int gifts = 0;
    for (Node* n : tree->root()->get_children()) gifts += n->scene_file_path() == "Objects/Bulle/Bulle";
    EXPECT_EQ(gifts, 1) << "the gift is given once";
    EXPECT_GT(at<game::SwingMusic>("SwingMusic")->length, 64);
    EXPECT_EQ(brightest, 7) << "the on-screen laser flashed";
    EXPECT_GE(at<game::Figurant>("Mur_qui_brule")->feux, 1) << "the bomb's blast burned";
}

}  // namespace
}  // namespace mir::test
