// The barrel organ: step period and columns, heads and samples, marks, the tempo ramp, the gears,
// the dance, the controls and leaving the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene/timer.h"
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie.h"

namespace mir::test {
namespace {

using game::Game_OL_Orgue_Barbarie;

// Fixture for the barrel organ. The tests mostly call the organ's steps directly instead of
// waiting for its timers, which makes the column, the marks and the tempo exact after each call.
// Time is advanced just where a delay is itself under test.
class Organ : public DrawingTest {
protected:
    // props is the inside of a JSON object, without its braces; left empty, the scene keeps its
    // own settings. The organ is started by cest_parti before it is returned, and null means that
    // the node was not found.
    Game_OL_Orgue_Barbarie* organ(const std::string& props = "") {
        level(R"({"instance": "Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie", "name": "O", "properties": {)" +
              props + "}}");
        auto* o = node_as<Game_OL_Orgue_Barbarie>("O");
        if (o) o->cest_parti();
        return o;
    }
    Node2D* gear() { return node_as<Node2D>("O/Engrenage1"); }
};

TEST_F(Organ, StepPeriodIsFifteenOverTheTempo) {
    auto* o = organ();
    ASSERT_NE(o, nullptr);
    for (auto [bpm, period] :
         std::vector<std::pair<int, double>>{{120, 0.125}, {60, 0.25}, {1, 15.0}, {778, 15.0 / 778}}) {
        o->bpm = bpm;
        // bpm is written directly, so the period has to be recomputed by hand. 15 / bpm is a
        // quarter of a beat: at 120 that is 15 / 120 = 0.125 s, four steps for each beat of 0.5 s.
        o->update_lecture_timer_wait_time();
        EXPECT_DOUBLE_EQ(o->get_node_as<Timer>("TimerSequence")->wait_time, period) << bpm;
    }
    // The length of a full pass over 35 columns at 120 bpm.
    EXPECT_DOUBLE_EQ(35 * 0.125, 4.375);
}

TEST_F(Organ, ColumnsRunFromOneToResetColumnMinusOneThenZero) {
    auto* o = organ();
    ASSERT_NE(o, nullptr);
    o->action_sequence();
    std::vector<int64_t> cols;
    for (int i = 0; i < 36; ++i) {
        o->sequence_step();
        cols.push_back(o->current_x_position);
    }
    // The head moves before it is read, so the first step gives column 1. The 34th gives column 34
    // and the 35th wraps to 0, as the reset column is 35.
    EXPECT_EQ(cols.front(), 1);
    EXPECT_EQ(cols[33], 34);
    EXPECT_EQ(cols[34], 0);
    // Stopping and restarting goes on from the next column.
    o->action_sequence();
    // The 36th step above already went from 0 to 1. The toggle has stopped the sequence, so this
    // step leaves the head at 1; after the next toggle it moves on to 2.
    o->sequence_step();
    EXPECT_EQ(o->current_x_position, 1);
    o->action_sequence();
    o->sequence_step();
    EXPECT_EQ(o->current_x_position, 2);
}

TEST_F(Organ, RowsTakeTheirSamplesAndTheLastOnePitchedByRow) {
    auto* o = organ();
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->head_count(), 35u);
    EXPECT_EQ(o->player(0)->get_stream_name(), "sounds/Objects/Conway_Game_Of_Life/orgue_coup.wav");
    EXPECT_EQ(o->player(1)->get_stream_name(), "sounds/Objects/Conway_Game_Of_Life/orgue_cloche.wav");
    EXPECT_DOUBLE_EQ(o->player(1)->get_pitch_scale(), 1.0);
    EXPECT_EQ(o->player(2)->get_stream_name(), "sounds/Objects/Conway_Game_Of_Life/orgue_tuyau.wav");
    // From row 2 down the last sample is shared and the pitch rises evenly with the row, over the
    // 34 gaps between 35 rows: row 2 gets 0.1 + 3.8 / 34, about 0.21, and row 34 gets 0.1 + 1.9 =
    // 2.0.
    EXPECT_NEAR(o->player(2)->get_pitch_scale(), 0.1 + 1.9 * 2 / 34, 1e-9);
    EXPECT_NEAR(o->player(34)->get_pitch_scale(), 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(o->player(0)->get_volume_db(), 0.0);

    auto* one =
        organ(R"("audio_files": ["sounds/Objects/Conway_Game_Of_Life/orgue_tuyau.wav"], "height": 1, "volume": 0)");
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->head_count(), 1u);
    // With one row there are 0 gaps to divide by, so the pitch needs a fixed value.
    EXPECT_DOUBLE_EQ(one->player(0)->get_pitch_scale(), 1.0) << "a single row plays at pitch 1";
    // The decibel value of 0 is minus infinity, hence a bound and not an equality.
    EXPECT_LE(one->player(0)->get_volume_db(), -80.0) << "volume 0 is silence";

    LogCapture log;
    auto* none = organ(R"("audio_files": ["../../etc/passwd"])");
    ASSERT_NE(none, nullptr);
    // When the last sample cannot be loaded no head is made, but the organ itself still exists.
    EXPECT_EQ(none->head_count(), 0u);
    EXPECT_TRUE(log.contains("Erreur de chargement du dernier fichier audio : ../../etc/passwd"));
}

TEST_F(Organ, SettingsOutOfRangeAreBroughtBack) {
    auto* o = organ(R"("tempo_bpm": 5000, "reset_column": 0, "width": 20)");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->bpm, 778);
    // A reset column of 0 falls back to the width.
    EXPECT_EQ(o->reset_column, 20);
    EXPECT_EQ(organ(R"("tempo_bpm": 0)")->bpm, 1);
}

TEST_F(Organ, NotesMarkDanceAndTheLightEndRestoresThem) {
    auto* o = organ();
    ASSERT_NE(o, nullptr);
    // These are rows 0, 3, 6, 9 and 12 of column 1, the first column the head reaches. With the
    // toggled cell in row 20 they make the 6 dances expected below.
    for (int r = 0; r < 5; ++r) o->set_cell(1, r * 3, 1);
    o->set_cell(1, 20, -1);
    o->toggle_cell(1, 20, "SonValide");  // empty -> 2: counts as live
    o->action_sequence();
    o->sequence_step();
    EXPECT_EQ(draw_hero()->dances, 6);
    EXPECT_EQ(o->get_cell(1, 0), 2);
    EXPECT_TRUE(o->player(0)->is_playing());
    EXPECT_FALSE(o->player(1)->is_playing()) << "silent rows play nothing";
    // The sequence is stopped first, so that no further step can mark cells while the light runs
    // out.
    o->action_sequence();
    // The light lasts 0.15 s, which is 9 ticks; 2 more leave a margin.
    step(int(0.15 * 60) + 2);
    EXPECT_EQ(o->get_cell(1, 0), 1);
    // The toggled cell ends as 1 like the others: the end of the light turns a 2 into a 1 and does
    // not bring back what was there before.
    EXPECT_EQ(o->get_cell(1, 20), 1);
    // A reset while marked returns the grid to the drawing (here: no file, the tiles stay).
    write_drawing("dessin1_config.json", 50, 35, [](int x, int y) { return x == 2 && y == 2; });
    o->action_sequence();
    o->sequence_step();
    o->action_reset();
    // The old note disappears and the cell of the saved drawing appears, so the grid was replaced
    // and not merged.
    EXPECT_EQ(o->get_cell(1, 0), 0);
    EXPECT_EQ(o->get_cell(2, 2), 1);
}

TEST_F(Organ, TempoRampStopsAtItsBounds) {
    auto* o = organ();
    ASSERT_NE(o, nullptr);
    struct Case {
        int from;
        bool up, held;
        int after_a_while;
    };
    // Held, the tempo moves by tens and refuses a step too close to a bound: 30 goes to 20, then
    // 10, and 755 to 765, while 19 and 770 stay. Not held, it moves by ones up to 1 or 778.
    const Case cases[] = {{19, false, true, 19},   {19, false, false, 1}, {770, true, true, 770},
                          {770, true, false, 778}, {30, false, true, 10}, {755, true, true, 765}};
    for (const Case& c : cases) {
        o->bpm = c.from;
        o->change_tempo = true;
        o->regle_tempo_plus = c.up;
        o->regle_tempo_moins = !c.up;
        if (c.held) press("down");
        step();
        // There are 777 single steps between 1 and 778, so 1200 calls reach the end from any start
        // in the table.
        for (int i = 0; i < 1200; ++i) {
            // No tick runs in this loop; stopping the timer before each call lets the ramp advance
            // without waiting for it.
            o->get_node_as<Timer>("Timer_BPM")->stop();
            o->tempo_ramp();
        }
        // Without the release and its tick, "down" would still be held in the next case.
        release("down");
        step();
        EXPECT_EQ(o->bpm, c.after_a_while) << c.from << (c.up ? " up" : " down") << (c.held ? " held" : "");
    }
    o->bpm = 19;
    o->get_node_as<Timer>("Timer_BPM")->stop();
    o->regle_tempo_plus = false, o->regle_tempo_moins = true;
    o->tempo_ramp();
    EXPECT_EQ(o->bpm, 18);
}

TEST_F(Organ, GearsTurnClockwiseUpTo150AndBackAbove) {
    auto* o = organ();
    ASSERT_NE(o, nullptr);
    for (auto [bpm, sign] : std::vector<std::pair<int, double>>{{150, 1}, {151, -1}}) {
        gear()->set_rotation(0);
        o->bpm = bpm;
        o->adjust_rotation_based_on_bpm(1.0 / 60);
        // The speed is bpm / 60 radians a second, here over 1/60 s: 150 gives about 0.0417 rad and
        // 151 about -0.0419.
        EXPECT_NEAR(gear()->get_rotation(), sign * bpm / 60.0 / 60.0, 1e-12) << bpm;
    }
    o->groupe_rotation = "";
    gear()->set_rotation(0);
    o->adjust_rotation_based_on_bpm(1.0 / 60);
    EXPECT_EQ(gear()->get_rotation(), 0);
}

TEST_F(Organ, ControlsByTheHeroesUseAndLeavingTheScreen) {
    auto* o = organ();
    ASSERT_NE(o, nullptr);
    DrawHero* h = draw_hero();
    o->ouvre_porte();  // outside every area: nothing
    EXPECT_FALSE(o->playing);
    o->area("AreaPlaying", h, true);
    o->ouvre_porte();
    EXPECT_TRUE(o->playing);
    EXPECT_TRUE(o->button_down("Interrupteur_PLaying"));
    EXPECT_TRUE(o->lamp("LampeLife"));
    // The hero leaves each area before entering the next, so that each use has one control to act
    // on.
    o->area("AreaPlaying", h, false);
    o->area("AreaPlayingSequence", h, true);
    o->ouvre_porte();
    EXPECT_TRUE(o->sequence_playing);
    o->area("AreaPlayingSequence", h, false);
    o->area("Area_Tempo_plus", h, true);
    o->ouvre_porte();
    EXPECT_TRUE(o->change_tempo);
    EXPECT_TRUE(o->regle_tempo_plus);
    // The same control used again ends the tempo change.
    o->ouvre_porte();
    EXPECT_FALSE(o->change_tempo);
    o->area("Area_Tempo_plus", h, false);
    // Entering the drawing zone turns the Life lamp off; the steps go on.
    o->_on_ZoneDessin_body_entered(h);
    EXPECT_EQ(o->button_position, (Vector2{31.25, 33.125}));
    EXPECT_FALSE(o->lamp("LampeLife"));
    EXPECT_TRUE(o->playing);
    EXPECT_EQ(h->volant, 1);
    // The grid and the sequence are both running at this point, so the checks below show that
    // leaving the screen stops the two and raises their buttons.
    o->_on_VisibilityNotifier2D_screen_exited();
    EXPECT_FALSE(o->playing);
    EXPECT_FALSE(o->sequence_playing);
    EXPECT_FALSE(o->button_down("Interrupteur_PLaying"));
    EXPECT_FALSE(o->button_down("Interrupteur_PLaying_Seque"));
}

TEST_F(DrawingTest, TheOlderOrganUndoesEditsAndPlaysEachRowOnce) {
    write_drawing("dessin1_config.json", 32, 6, [](int x, int y) { return y == 1 && (x == 1 || x == 2); });
    level(R"({"instance": "Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie_sans_GOL", "name": "O"})");
    auto* o = node_as<Game_OL_Orgue_Barbarie>("O");
    ASSERT_NE(o, nullptr);
    // Nothing here calls cest_parti, so the set-up comes from loading the level.
    EXPECT_TRUE(o->chargee) << "set up once in the level";
    EXPECT_EQ(o->reset_column, 32);
    EXPECT_EQ(o->get_cell(1, 1), 1) << "the drawing read at set-up";
    o->_on_ZoneJeu_body_entered(draw_hero());  // the hero's entry reloads and runs it
    EXPECT_TRUE(o->playing);
    o->set_cell(5, 5, 1);  // an edit
    LogCapture log;
    o->sequence_step();  // column 1: row 1 sounds
    EXPECT_EQ(o->get_cell(1, 1), 2);
    o->sequence_step();  // column 2: row 1 is still playing, no restart
    // The capture began before the first step, so this single line covers both columns.
    EXPECT_EQ(log.count("Playing sound for line 1"), 1u);
    // Its Life step writes back the field taken at set-up: the edit and the marks are undone.
    o->update_field();
    EXPECT_EQ(o->get_cell(1, 1), 1);
    EXPECT_EQ(o->get_cell(5, 5), 0);
}

}  // namespace
}  // namespace mir::test
