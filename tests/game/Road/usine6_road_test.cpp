// The checked-in road through world 6 (usine6_road.replay), from its start: under the ground
// floor's two ambiences, which start again each time they end, along the pet line, whose capsule
// barrels stop bouncing when the hero enters `stop_barl`, past the disco's spare umbrella (picked
// up) to the pets' radio, whose hum is recorded, through the boss hall under its own camera (the
// boss wakes there), where the take's red waves beat the boss and stop the pumping, to the large
// wheel, whose cut clears the smoke before the exit, and into the stage end, whose report opens
// the world map with world 7 unlocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/render/camera_2d.h"
#include "engine/render/view.h"
#include "game/Global/Global.h"
#include "game/Mob/Lapiwifi_Boss.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(Usine6Road, TheRoadThroughWorldSixStopsTheBarrelsBeatsTheBossCutsTheWheelAndOpensWorldSeven) {
    ReplayRoad road("World/Usine-6", "game/Road/usine6_road.replay", 29);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    game::Global* global = game::Global::of(&tree);
    global->set_radiocassette(true);  // world 2's handyman gave it
    LogCapture log;
    // What the boss was when the hero left its hall for the wheel (column 262), and how many
    // times the pumping had stopped by then.
    int64_t hits_at_wheel = -1, pipes_left_at_wheel = 99;
    size_t stops_at_wheel = 0;
    Vector2 early{1e9, -1e9}, late{1e9, -1e9};  // lowest and highest y
    int late_from = 0, hall_samples = 0;
    bool cut = false, smoke_cleared = false, report = false;
    bool on_map = false, ambience_late = false, hall_view = true, hero_view = true;
    bool boss_slept = true, boss_woke = false;
    for (int f = 0; f < 9000 && !on_map; ++f) {
        tree.tick();
        // The barrel's height over a window of 200 frames: early on, and once the hero is well past
        // `stop_barl` (column 119) and the barrels, thrown high by the belt, are down again.
        if (auto* barrel = dynamic_cast<Node2D*>(at("Chaine/Baril_Lapiwifi2"))) {
            const double y = barrel->get_global_position().y;
            auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
            if (f >= 100 && f < 300) early = {std::min(early.x, y), std::max(early.y, y)};
            if (!late_from && hero && hero->get_global_position().x > 122 * 16) late_from = f + 900;
            if (late_from && f >= late_from && f < late_from + 200) late = {std::min(late.x, y), std::max(late.y, y)};
        }
        // Far beyond the ground floor and long after both sounds first ended, they still play.
        if (f == 2400) {
            auto* a = dynamic_cast<AudioVoice*>(at("Rez_de_chaussee/Ambiance"));
            auto* b = dynamic_cast<AudioVoice*>(at("Rez_de_chaussee/Ambiance2"));
            ambience_late = a && b && a->is_playing() && b->is_playing();
        }
        // The boss hall's own camera holds the view while the hero is in the hall (columns 210 to
        // 259), his own before and after it.
        if (auto* hero = dynamic_cast<Node2D*>(at("Player")); hero && f % 10 == 0) {
            const double col = hero->get_global_position().x / 16;
            const Camera2D* current = tree.service<ViewService>().current_camera();
            if (auto* anim = dynamic_cast<AnimationPlayer*>(at("Boss/Lapiwifi_Boss/AnimationPlayer"))) {
                if (col < 205) boss_slept = boss_slept && !anim->is_playing();
                if (col > 240) boss_woke = boss_woke || anim->is_playing();
            }
            if (col > 213 && col < 256) {
                hall_view = hall_view && current == at("Salle_Boss/Camera");
                ++hall_samples;
            }
            else if ((col > 150 && col < 209) || col > 262) hero_view = hero_view && current == at("Player/Camera2D");
            auto* boss = dynamic_cast<game::Lapiwifi_Boss*>(at("Boss/Lapiwifi_Boss"));
            if (boss && col > 262 && hits_at_wheel < 0) {
                hits_at_wheel = boss->coupfinal;
                pipes_left_at_wheel = boss->coup_restant;
                stops_at_wheel = log.count("STOP POMPAGE");
            }
        }
        if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros")))
            cut = wheel->pollution_coupee;
        if (Node* smoke = at("Fumee/Fumee_Noire")) smoke_cleared = smoke->get("coupe").as_bool();
        for (Node* s : tree.get_nodes_in_group("menu_telepuce")) report = report || s->get_name() == "Menu_Bravo_stage";
        on_map = tree.current_scene() && tree.current_scene()->get_name() == "CarteUsine";
    }
    ASSERT_TRUE(on_map) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
    EXPECT_GT(early.y - early.x, 16) << "the pet line's barrels bounce until the hero reaches stop_barl";
    EXPECT_LT(late.y - late.x, 2) << "stop_barl stopped them";
    EXPECT_TRUE(ambience_late) << "the ground floor's ambiences loop";
    EXPECT_TRUE(boss_slept) << "the boss waits, still, until the hero comes into its hall";
    EXPECT_TRUE(boss_woke) << "and wakes there";
    EXPECT_TRUE(hall_view && hall_samples > 0) << "the boss hall's camera while the hero is in it";
    EXPECT_TRUE(hero_view) << "his own camera outside it";
    EXPECT_EQ(hits_at_wheel, game::Lapiwifi_Boss::FINAL_HITS) << "the boss was beaten before the wheel";
    EXPECT_LT(pipes_left_at_wheel, 0) << "nine pipes or more broke first";
    EXPECT_EQ(stops_at_wheel, 1u) << "its defeat stopped the pumping";
    EXPECT_TRUE(cut);
    EXPECT_TRUE(smoke_cleared) << "the wheel's cut stopped the smoke before the exit";
    EXPECT_TRUE(report) << "the stage end showed its report";
    EXPECT_EQ(global->get_item_count("parapluie"), 1) << "the disco's spare umbrella";
    EXPECT_TRUE(global->is_world_unlocked("usine7"));
}

}  // namespace
}  // namespace mir::test
