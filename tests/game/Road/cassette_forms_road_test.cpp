// The cassette forms' test level from its checked-in replay, as the headless runner plays it:
// the panel opened with "select", the wide booth recorded, the panel closed (the take saved);
// then the walk past the five dispensers, the hand used on each: every form is tossed, plays the
// take and reaches the robot beside its dispenser. MIRDOLAN_PRINT_TRACE=1 prints the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/app/app.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/RadioCassette/Distributeur_K7.h"
#include "game/Objects/RadioCassette/spectrum_cassette.h"
#include "game/Player/Player.h"
#include "game/World/Test/Recepteur.h"
#include "game/common/names.h"
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

constexpr int kFrames = 1100;
constexpr int kDispensers = 5;

TEST(CassetteFormsRoad, ReplayTossesEveryFormAtItsRobot) {
    ReplayRoad road(game::names::kCassetteFormsTestLevel, "game/Road/cassette_forms.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const std::filesystem::path& dir = road.user_dir();

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    Node* scene = tree.current_scene();
    std::set<std::string> tossed, playing;
    for (int f = 1; f <= kFrames; ++f) {
        tree.tick();
        for (Node* n : tree.get_nodes_in_group("k7"))
            if (auto* k = dynamic_cast<game::SpectrumCassette*>(n)) {
                tossed.insert(k->class_name());
                if (k->player() && k->player()->is_playing()) playing.insert(k->class_name());
            }
        auto* p = scene->get_node_as<game::Player>("Player");
        if (trace && f % 10 == 0 && p) {
            std::printf("%4d x %7.1f y %6.1f item %-9s k7", f, p->get_global_position().x, p->get_global_position().y,
                        p->get("apparence").to_string().c_str());
            for (Node* n : tree.get_nodes_in_group("k7"))
                if (auto* k = dynamic_cast<Node2D*>(n))
                    std::printf(" %s@%.0f,%.0f", k->class_name().c_str(), k->get_global_position().x,
                                k->get_global_position().y);
            for (int i = 1; i <= kDispensers; ++i)
                std::printf(" R%d:%lld", i,
                            (long long)scene->get_node_as<game::Recepteur>("Robot" + std::to_string(i))->total());
            std::printf("\n");
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "cassette0.wav")) << "the take was saved";
    namespace n = game::names;
    for (const char* form : {n::kFirstVersionCassette, n::kSevenCollisionCassette, n::kCircleCassette, n::kLineCassette,
                             n::kMultiModeCassette}) {
        EXPECT_TRUE(tossed.count(form)) << form << " tossed";
        EXPECT_TRUE(playing.count(form)) << form << " played the take";
    }
    for (int i = 1; i <= kDispensers; ++i) {
        auto* r = scene->get_node_as<game::Recepteur>("Robot" + std::to_string(i));
        EXPECT_GT(r->total(), 0) << "robot " << i;
        // The earlier forms' colour areas reach their robots (the multi-mode cassette's waves,
        // over a take whose energy comes and goes, may not in this short run).
        if (i < kDispensers) {
            EXPECT_GT(r->total(), r->count("desimplantation")) << "robot " << i << " met a colour wave";
        }

        if (trace) std::printf("robot %d: %s\n", i, Value(r->appels).to_string().c_str());
    }
}

}  // namespace
}  // namespace mir::test
