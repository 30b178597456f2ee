// The mushroom trip: time added while it runs and after it ended, the end-of-trip dialog, the
// ghosts it reveals, and the two ways the dialog ends.
#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/UI/Menu_Champi/Menu_Champi.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// A hidden character of the level: counts the times it is shown.
class StandInGhost : public Node2D {
    MIR_CLASS(StandInGhost, Node2D)
public:
    int shown = 0;
    void apparition() { ++shown; }
};

MIR_REGISTER_SCRIPT(StandInGhost, "Test/Fantome") { c.method("apparition", &StandInGhost::apparition); }

namespace {

class TripTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_level("Test/Niveau");
        ghost = tree->current_scene()->make_child<StandInGhost>();
        ghost->add_to_group("vision");
        std::string err;
        auto n = SceneLibrary::get().instance(game::names::kMushroomTrip, &err);
        ASSERT_NE(n, nullptr) << err;
        trip = dynamic_cast<game::Menu_Champi*>(tree->current_scene()->get_node("Player")->add_child(std::move(n)));
        ASSERT_NE(trip, nullptr);
        step();
    }
    Timer* countdown() { return trip->get_node_as<Timer>("Timer"); }
    bool sound_playing() { return trip->get_node_as<AudioStreamPlayer>("Son_ajout")->is_playing(); }
    void end_countdown() {
        countdown()->start(0.05);
        step(5);
    }
    StandInGhost* ghost = nullptr;
    game::Menu_Champi* trip = nullptr;
};

TEST_F(TripTest, EachMushroomAddsTwentySevenSecondsToWhatIsLeft) {
    EXPECT_EQ(ghost->shown, 1);
    EXPECT_TRUE(trip->is_in_group("menu_champi"));
    countdown()->start(10.0);
    for (int eaten = 1; eaten <= 3; ++eaten) {
        trip->add_time_to_timer(27.0);
        EXPECT_NEAR(countdown()->get_time_left(), 10.0 + 27.0 * eaten, 1e-6);
        EXPECT_TRUE(sound_playing());
        trip->get_node_as<AudioStreamPlayer>("Son_ajout")->stop();
    }
}

TEST_F(TripTest, TheEndStartsTheDialogAndQuitLeavesTheOverlayToBeRestarted) {
    end_countdown();
    EXPECT_EQ(dialog().get_variable("Objet/Champi_Trip").as_int(), 2);
    EXPECT_TRUE(countdown()->is_stopped());
    EXPECT_TRUE(tree->is_paused());
    trip->dialog_listener("vision");
    EXPECT_EQ(ghost->shown, 2);
    trip->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
    // A mushroom eaten now starts the stopped countdown again from its grown length, silently.
    const double full = countdown()->wait_time;
    trip->add_time_to_timer(27.0);
    EXPECT_FALSE(countdown()->is_stopped());
    EXPECT_NEAR(countdown()->get_time_left(), full + 27.0, 1e-6);
    EXPECT_FALSE(sound_playing());
}

TEST_F(TripTest, TheEndOfTripClosesTheTvAndFreesTheOverlay) {
    end_countdown();
    NodeRef ref(trip);
    trip->dialog_listener("fin_de_trip");
    trip->dialog_listener("quit");
    step(60);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(group("menu_champi").empty());
    EXPECT_EQ(ghost->shown, 1);  // the ghosts stay as they are
}

}  // namespace
}  // namespace mir::test
