// The drones' test level from its checked-in replay, as the headless runner plays it: the hero
// walks under the dialog drone, types "MIR" and gives it as the fugitive's name; with the
// umbrella he sends a CD of the walking computer's salvo back, which cracks it; at the far end
// the calling zone blows every drone up. MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/CD_rom.h"
#include "game/Mob/WalkingComputer.h"
#include "game/common/names.h"
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

int count_cds(SceneTree& tree) {
    int n = 0;
    for (Node* c : tree.root()->get_children()) n += dynamic_cast<game::CD_rom*>(c) && !c->is_queued_for_deletion();
    return n;
}

TEST(DronesRoad, ReplayStoresTheFugitiveAndAReturnedCdCracksTheComputer) {
    ReplayRoad road(game::names::kDronesTestLevel, "game/Road/drones.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    auto& dialog = tree.service<DialogSystem>();
    int paused_frames = 0, most_cds = 0;
    const int frames = 1900;
    for (int f = 1; f <= frames; ++f) {
        tree.tick();
        paused_frames += tree.is_paused();
        most_cds = std::max(most_cds, count_cds(tree));
        if (trace && f % 10 == 0) {
            auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
            auto* ordi = dynamic_cast<game::WalkingComputer*>(tree.current_scene()->get_node_or_null("Ordobug"));
            std::string cd;
            for (Node* c : tree.root()->get_children())
                if (auto* d = dynamic_cast<game::CD_rom*>(c))
                    cd += " " + std::to_string(int(d->get_global_position().x));
            std::printf("%4d hero %s paused %d fugitif '%s' cds %d%s ordi %s\n", f,
                        hero ? std::to_string(hero->get_global_position().x).c_str() : "-", int(tree.is_paused()),
                        DialogVariables::value_text(dialog.get_variable("Nom_du_Fugitif")).c_str(), count_cds(tree),
                        cd.c_str(), ordi ? std::to_string(ordi->nombre_dimpact).c_str() : "-");
        }
    }
    Node* level = tree.current_scene();
    ASSERT_NE(level, nullptr);
    EXPECT_GT(paused_frames, 0) << "the dialog drone questioned the hero";
    EXPECT_FALSE(tree.is_paused());
    EXPECT_EQ(DialogVariables::value_text(dialog.get_variable("Nom_du_Fugitif")), "MIR");
    EXPECT_EQ(most_cds, 3) << "one salvo of three";
    auto* ordi = dynamic_cast<game::WalkingComputer*>(level->get_node_or_null("Ordobug"));
    ASSERT_NE(ordi, nullptr);
    EXPECT_GE(ordi->nombre_dimpact, 1) << "a returned CD cracked the walking computer";
    for (const char* drone : {"Drone_Dial", "Drone_ctrl3_v2", "Drone_ctrl3_v3speed", "Drone_ctrl3"})
        EXPECT_EQ(level->get_node_or_null(drone), nullptr) << drone << " blown up at the far end";
    EXPECT_EQ(count_cds(tree), 0);
}

}  // namespace
}  // namespace mir::test
