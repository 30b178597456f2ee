// The garden's pickups: seeds, the watering can, the umbrella, the coin and the capsule, each taken
// once; the coin's pitch and life; the pump's strokes, flow and cool-down.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/Pompe_A_Eau/Pompe_A_Eau.h"
#include "game/Objects/Produit/Gelule.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "garden_fixture.h"

namespace mir {
namespace {

// An item pad as the umbrella sees it.
class StandInPad : public Node2D {
    MIR_CLASS(StandInPad, Node2D)
public:
    // Nothing in the test wires the pad to the umbrella; membership of this group is the only link
    // between them.
    StandInPad() { add_to_group("manette_action"); }
    int umbrellas = 0;
    void cado_parapluie() { ++umbrellas; }
};
// The registration lets a level's JSON create the pad under this type name, and the method table
// lets it be called by name.
MIR_REGISTER_SCRIPT(StandInPad, "Test/GardenPad") { c.method("cado_parapluie", &StandInPad::cado_parapluie); }

class PickupTest : public test::GardenTest {
protected:
    // Waits up to two seconds by default, 120 steps at 60 a second. It looks the path up afresh at
    // each step, since a pointer kept from before would dangle once the node is freed; a negative
    // result from step_until means the time ran out.
    bool gone(const std::string& path, double seconds = 2) {
        return step_until([&] { return get<Node>(path) == nullptr; }, int(seconds * 60)) >= 0;
    }
};

TEST_F(PickupTest, EachPickupGivesOnceOnTwoEntriesAndGoesWhenItsSoundEnds) {
    struct Case {
        const char* scene;
        const char* props;
        // The reader takes the Global as an argument, so each row names its own counter: seeds by
        // kind, tools by item, and the coin by lives.
        std::function<int64_t(game::Global&)> count;
    };
    const Case cases[] = {
        {game::names::kSeedPickup, "", [](game::Global& g) { return g.get_item_graine_count("fleur"); }},
        {"Objects/Graine/Graine_Tomate", "", [](game::Global& g) { return g.get_item_graine_count("tomate"); }},
        {game::names::kBrambleSeedPickup, "", [](game::Global& g) { return g.get_item_graine_count("ronce"); }},
        {game::names::kWateringCan, "", [](game::Global& g) { return g.get_item_count("arrosoir"); }},
        {game::names::kUmbrella, "", [](game::Global& g) { return g.get_item_count("parapluie"); }},
        {game::names::kCoin, "", [](game::Global& g) { return g.vie; }},
    };
    // Each round loads a new level but the same Global goes on counting, so the rows compare
    // against a value read just before the entries. The closing check relies on this too: three
    // seed rows give a total of 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        level(at(c.scene, "Objet", {0, -12}, c.props) + R"(, {"type": "Test/GardenPad", "name": "Pad"})");
        const int64_t before = c.count(*global);
        // The pickup stays in the tree until its sound ends, so the second entry can still reach
        // it; only a guard inside the pickup keeps the gain at one.
        enter_twice({0, -12});
        EXPECT_EQ(c.count(*global), before + 1);
        EXPECT_TRUE(gone("Objet"));
        // Going through std::string compares the text; two char pointers would compare addresses.
        if (std::string(c.scene) == game::names::kUmbrella) {
            EXPECT_EQ(get<StandInPad>("Pad")->umbrellas, 1) << "the pad selects the umbrella";
        }
    }
    EXPECT_EQ(global->get_item_count("graine"), 3) << "the bag's total follows";
}

TEST_F(PickupTest, ASeedOfAnUnknownKindGivesNothingAndGoes) {
    level(at(game::names::kSeedPickup, "Objet", {0, -12}, R"(, "graine_de": "patate")"));
    move_hero({0, -12});
    EXPECT_EQ(global->get_item_count("graine"), 0);
    // Checked beside the total, because an entry stored under the unknown kind would otherwise go
    // unnoticed.
    EXPECT_EQ(global->inventaire_graine.has("patate"), false);
    EXPECT_TRUE(gone("Objet"));
}

TEST_F(PickupTest, TheCoinRaisesTheMaximumAndPlaysPitchedByHealthGivingALifeAndLeavingTheFlies) {
    struct Case {
        int64_t max_before_entry, coins;
        double pitch;
    };
    // Loading adds 5 to the maximum, so the rows play with 3 coins out of 11, pitched 1.3, and 3
    // out of 1, where the pitch stays at 1.0.
    for (Case c : {Case{6, 3, 1.3}, Case{-4, 3, 1.0}}) {
        SCOPED_TRACE(c.max_before_entry);
        // Must come before the level loads, since the coin raises the maximum while it is being
        // set up, not when it is taken.
        global->max_coins = c.max_before_entry;
        level(at(game::names::kCoin, "Objet", {0, -12}));
        EXPECT_EQ(global->max_coins, c.max_before_entry + 5) << "init_coin";
        auto flies = add_flies(7);
        global->current_coins = c.coins;
        const int64_t lives = global->vie;
        move_hero({0, -12});
        EXPECT_EQ(global->vie, lives + 1);
        EXPECT_EQ(global->current_coins, c.coins);
        EXPECT_NEAR(get<AudioStreamPlayer2D>("Objet/Son")->get_pitch_scale(), c.pitch, 1e-9);
        // Hidden at once but still in the tree, which is why its sound could be read just above
        // and why it is gone only later.
        EXPECT_FALSE(get<CanvasItem>("Objet")->is_visible());
        for (auto* f : flies) EXPECT_EQ(f->escapes, 0);
        EXPECT_TRUE(gone("Objet"));
    }
}

TEST_F(PickupTest, TheCapsuleWaitsForAHeroThenIsEatenOnceToFullHealth) {
    level(at(game::names::kCapsule, "Gelule", {0, -12}));
    auto* capsule = get<game::Gelule>("Gelule");
    auto flies = add_flies(7);
    global->current_coins = 2;
    // Without an earlier entry by the hero the call must do nothing and must not use the capsule
    // up, or the later calls would find it spent.
    capsule->ouvre_porte();
    EXPECT_EQ(gardener()->gelules, 0) << "no hero has come near";
    move_hero({0, -12});
    capsule->ouvre_porte();
    // The second call comes with no step in between, while the capsule is still there playing its
    // sounds; it must not feed the hero again.
    capsule->ouvre_porte();
    EXPECT_EQ(gardener()->gelules, 1);
    // Health goes from 2 straight to 5, where an eaten plant gives a single point.
    EXPECT_EQ(global->current_coins, 5);
    for (auto* f : flies) EXPECT_EQ(f->escapes, 1);
    EXPECT_FALSE(capsule->is_visible());
    EXPECT_TRUE(gone("Gelule")) << "gone after its two sounds";
}

class PumpTest : public PickupTest {
protected:
    game::Pompe_A_Eau* pump() { return get<game::Pompe_A_Eau>("Pompe"); }
    void SetUp() override {
        PickupTest::SetUp();
        level(at(game::names::kPump, "Pompe", {0, -40}));
        // Sets the can count to zero after loading, because a hero who already has a can gets
        // nothing from the pump.
        global->inventory.set("arrosoir", 0);
    }
    // Strokes `gap` seconds apart for `seconds`.
    void pump_for(double seconds, double gap) {
        // A stroke comes first and its gap after it, so the run lasts whole gaps: 1.6 seconds at
        // 0.5 gives strokes at 0, 0.5, 1.0 and 1.5 and ends at 2.0.
        for (double t = 0; t < seconds; t += gap) {
            pump()->ouvre_porte();
            run(gap);
        }
    }
    std::vector<Node2D*> cans() { return made_from(game::names::kWateringCan); }
    std::string shown() { return game::util::current_animation(pump(), "AnimationPlayer"); }
};

TEST_F(PumpTest, StrokesCloserThanThePumpTimerFillACanMirroredUnderTheSpout) {
    pump_for(1.6, 0.5);  // the water runs out while the last stroke's timer still runs
    EXPECT_EQ(shown(), "coule");
    run(1.0);
    ASSERT_EQ(cans().size(), 1u);
    EXPECT_EQ(cans()[0]->get_position(), game::Pompe_A_Eau::kCanOffset);
    EXPECT_EQ(cans()[0]->get_scale().x, -1);
    EXPECT_TRUE(pump()->cooling_down());
    EXPECT_FALSE(pump()->arrosoir_pose);
    pump()->ouvre_porte();
    EXPECT_FALSE(pump()->pompage_en_cours) << "nothing during the cool-down";
    // The entry clears the cool-down early; no waiting is done here, so the timer running out
    // cannot explain the change.
    move_hero({0, -12});
    EXPECT_FALSE(pump()->cooling_down()) << "the hero's entry ends it";
}

TEST_F(PumpTest, GapsLongerThanThePumpTimerStopTheWater) {
    // Four strokes, at 0, 1, 2 and 3 seconds, as many as in the filling test; only the longer gap
    // makes the difference.
    pump_for(4.0, 1.0);
    EXPECT_TRUE(cans().empty());
    EXPECT_FALSE(get<AudioStreamPlayer2D>("Pompe/Son_Eau")->is_playing());
}

TEST_F(PumpTest, AStrokeDuringTheFlowCutsIt) {
    pump_for(1.6, 0.4);
    // The flow must really have begun before the next stroke, or the test would only show a pump
    // that was not stroked enough.
    ASSERT_GE(step_until([&] { return shown() == "coule"; }, 120), 0);
    pump()->ouvre_porte();
    run(2.0);
    EXPECT_TRUE(cans().empty()) << "no can from a cut flow";
}

TEST_F(PumpTest, NothingWhileTheHeroHoldsACan) {
    // Undoes the zero from SetUp; the strokes that follow are close enough to fill a can if the
    // hero had none.
    global->add_item("arrosoir");
    pump_for(3.0, 0.5);
    EXPECT_FALSE(pump()->arrosoir_pose);
    EXPECT_TRUE(cans().empty());
}

}  // namespace
}  // namespace mir
