// The checked-in pointer replay through world 1's pause menu: the music's pitch and volume
// follow the pointer lines, and the resume stops it.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "game/UI/MenuPause/MenuPause.h"
#include "game/UI/MenuPause/Musique.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

// Plays the pointer replay in a level and samples the pause menu's music at three frames, then
// once more after the replay has ended. The samples share one tree and one running replay, so they
// must be taken in rising frame order.
class PausePointerReplay : public GameTest {};

TEST_F(PausePointerReplay, TheMusicFollowsThePointerLines) {
    load_level("World/Usine-1");
    ReplayScript script;
    ASSERT_TRUE(script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/pause_pointer.replay",
                            &Input::of(*tree).map()))
        << script.error_text();
    tree->service<ReplayPlayer>().start(script);
    auto* menu = dynamic_cast<game::MenuPause*>(tree->current_scene()->get_node_or_null("UI/MenuPause"));
    ASSERT_TRUE(menu);
    auto* music = dynamic_cast<game::Musique*>(menu->find_node("Musique"));
    ASSERT_TRUE(music);
    // Steps until the given frame has been played: for 150 it returns with the counter at 151. A
    // frame already past makes it do nothing.
    auto run_to = [&](uint64_t frame) {
        while (tree->frame() <= frame) step();
    };
    struct Row {
        uint64_t frame;
        double pitch, volume_db;
    };
    // The middle row is halfway between the outer two on both scales: 2.05 between 0.1 and 4.0,
    // -20 between -30 and -10.
    for (const Row& r : {Row{150, 0.1, -30}, Row{210, 2.05, -20}, Row{270, 4.0, -10}}) {
        run_to(r.frame);
        SCOPED_TRACE(r.frame);
        EXPECT_TRUE(menu->ouvert);
        EXPECT_TRUE(music->is_playing());
        EXPECT_NEAR(music->get_pitch_scale(), r.pitch, 1e-9);
        EXPECT_NEAR(music->get_volume_db(), r.volume_db, 1e-9);
    }
    run_to(400);
    EXPECT_TRUE(tree->service<ReplayPlayer>().finished());
    EXPECT_FALSE(menu->ouvert);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_FALSE(music->is_playing());
}

}  // namespace
}  // namespace mir::test
