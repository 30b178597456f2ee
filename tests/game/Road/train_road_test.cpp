// The credits train from its checked-in replay, on a copy of a user folder whose save holds 25
// friends: forward past the pilot and back to the tail, the music scrubbing backward and the
// hero given the train's beats. MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/audio/audio_voice.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Vehicules/ALE_803/Train_ALe_803_Amis.h"
#include "game/game.h"

namespace mir::test {
namespace {

// Starts the game on a copy of a prepared user folder, plays the replay and measures the train
// while it runs. In each tick the train's speed is compared with the music's position, and a
// signal counts the beats; the extremes and counts are checked after the last tick. The copy must
// be in place before the tree starts, since the train's length comes from the save in it.
const std::filesystem::path kSource = std::filesystem::path(MIRDOLAN_CONTENT_DIR) / "../tests/game/Road";

TEST(TrainRoad, ReplayWalksTheTrainForwardAndBack) {
    namespace fs = std::filesystem;
    const auto dir = fs::temp_directory_path() / "mirdolan_train_road";
    // Clears what an earlier run left, so the save is the checked-in one; the run then writes to
    // the copy and not to the source folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(kSource / "train_user", dir, fs::copy_options::recursive);
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/Test/Train";
    opt.user_dir = dir.string();
    opt.seed = 5;
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = false;
    ASSERT_TRUE(start_tree(tree, opt, game::hooks()));
    ReplayScript script;
    // The replay is read against the tree's own input map, so the tree has to be started first.
    ASSERT_TRUE(script.load((kSource / "train.replay").string(), &Input::of(tree).map())) << script.error_text();
    tree.service<ReplayPlayer>().start(std::move(script));

    auto* train = tree.current_scene()->get_node_as<game::Train_ALe_803_Amis>("Train");
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->nombre_d_amis, 25);
    EXPECT_EQ(train->wagons.size(), 5u);
    int beats = 0;
    // Connected before the first tick, so beats are counted from the start of the run.
    train->get_node_or_null("Timer_Danse")->connect("timeout", Callable::bound(train, [&](const Args&) { ++beats; }));
    auto* music = dynamic_cast<AudioVoice*>(train->get_node_or_null("Musique"));
    ASSERT_NE(music, nullptr);
    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    // Both extremes start at 0, so a train that never ran backward leaves slowest at 0 and fails
    // the check below.
    double fastest = 0, slowest = 0, last_pos = -1;
    int backward_steps = 0;
    for (int f = 1; f <= 1300; ++f) {
        tree.tick();
        // -1 marks a tick without music, which no real position can be mistaken for.
        const double pos = music->is_playing() ? music->get_playback_position() : -1;
        // A step counts when the train runs backward and the position fell between two ticks with
        // music, say from 5.20 to 5.18. Asking for the speed keeps out a forward jump back to the
        // start of the music, and the tests against 0 keep out stops and restarts.
        if (train->current_speed < -1 && pos >= 0 && last_pos >= 0 && pos < last_pos) ++backward_steps;
        last_pos = pos;
        fastest = std::max(fastest, train->current_speed);
        slowest = std::min(slowest, train->current_speed);
        if (trace && f % 10 == 0) {
            auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
            std::printf("%4d x %7.1f speed %5.2f music %5.2f beats %d\n", f, hero ? hero->get_global_position().x : 0,
                        train->current_speed, pos, beats);
        }
    }
    EXPECT_GT(fastest, 3.5) << "past the pilot's front the train runs at full speed";
    EXPECT_LT(slowest, -3.5) << "at the tail it runs backward";
    EXPECT_GT(backward_steps, 100) << "the music scrubs backward";
    EXPECT_GT(beats, 20);
}

}  // namespace
}  // namespace mir::test
