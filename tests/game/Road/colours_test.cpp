// The colour test level from its checked-in replay, as the headless runner plays it: the panel
// opened with "select", the red booth recorded, the panel closed (the take saved, radio mode
// off), a throw at the solid zone, which turns red and bears the hero, the blob burst, and the
// large pollution wheel turned to its cut, which stops the smoke, closes the mist and unlocks
// "usine2". MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/anim/animation_player.h"
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Objects/RadioCassette/Cassette.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Objects/ZonesK7/Zone_Couleur_Cassette.h"
#include "game/Objects/ZonesK7/Zone_K7_Grafen.h"
#include "game/Player/Player.h"
#include "game/UI/RadioCassetteMenu/RadioCassetteMenu.h"
#include "game/World/Test/Couleurs.h"
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

constexpr int kFrames = 1860;

TEST(ColoursRoad, ReplayRecordsRedThrowsItAndCutsThePollution) {
    ReplayRoad road("World/Test/Couleurs", "game/Road/colours.replay", 17);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const std::filesystem::path& dir = road.user_dir();

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    auto scene = [&] { return tree.current_scene(); };
    auto* panel = scene()->get_node_as<game::RadioCassetteMenu>("UI/RadioCassetteMenu");
    auto* solid = scene()->get_node_as<game::Zone_Couleur_Cassette2>("ZoneSolide");
    auto* blob = scene()->get_node_as<game::Zone_K7_Grafen>("Blob");
    auto* wheel = scene()->get_node_as<game::VolantPollutionGros>("Salle/VolantPollutionGros");
    ASSERT_TRUE(panel && solid && blob && wheel);
    bool opened = false, closed_with_take = false, radio_off_after = false, stood_on_solid = false;
    for (int f = 1; f <= kFrames; ++f) {
        tree.tick();
        auto* p = scene()->get_node_as<game::Player>("Player");
        if (panel->radiocassette) opened = true;
        if (opened && !panel->radiocassette && !closed_with_take) {
            closed_with_take = std::filesystem::exists(dir / "cassette0.wav");
            radio_off_after = p && !p->radio_cassette;
        }
        if (p && solid->get_collision_mask() != 0 && p->is_on_floor() &&
            std::abs(p->get_global_position().x - solid->get_global_position().x) < 16 &&
            p->get_global_position().y < solid->get_global_position().y)
            stood_on_solid = true;
        const auto* k7 = dynamic_cast<game::Cassette*>(tree.get_first_node_in_group("k7"));
        if (trace && f % 10 == 0 && p)
            std::printf(
                "%4d x %7.1f y %6.1f item %-9s radio %d k7 %6.1f band %lld solide %u blob %d volant %5.1f coupe %d\n",
                f, p->get_global_position().x, p->get_global_position().y,
                game::Global::of(&tree)->selected_item.c_str(), int(panel->radiocassette),
                k7 ? k7->get_global_position().x : 0.0, k7 ? (long long)k7->dominant_frequency_index : -2LL,
                solid->get_collision_mask(), int(blob->desactive), wheel->angle_rotation, int(wheel->pollution_coupee));
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(closed_with_take) << "closing the panel saved the take";
    EXPECT_TRUE(radio_off_after);
    EXPECT_NE(solid->get_collision_mask(), 0u) << "the solid zone turned red";
    EXPECT_TRUE(stood_on_solid) << "and bore the hero";
    EXPECT_TRUE(blob->desactive);
    EXPECT_TRUE(wheel->pollution_coupee);
    for (const char* s : {"Fumee1", "Fumee2"}) EXPECT_TRUE(scene()->get_node_as<game::FumeeTest>(s)->arretee) << s;
    auto* mist = scene()->get_node_as<AnimationPlayer>("BRUME_Noire/AnimationPlayer");
    EXPECT_EQ(mist->get_assigned_animation(), "ferme");
    EXPECT_TRUE(game::Global::of(&tree)->is_world_unlocked("usine2"));
}

}  // namespace
}  // namespace mir::test
