// The four plants: seeds falling and resting, watering, growth by animation ends, withering back to
// seed, the hand taking a seed back or eating for health, the carrot's own seed, the bramble's fruit
// cycle, touches on lying seeds and the flower contacts.
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/Plantes/Plante.h"
#include "game/common/names.h"
#include "garden_fixture.h"

namespace mir {
namespace {

using game::Plante;

class PlantTest : public test::GardenTest {
protected:
    // One plant of `scene` lying on the floor at x 0, its life timer shortened to `life` seconds.
    Plante* plant(const std::string& scene, const std::string& props = "", double life = 0.5) {
        // The plant starts 30 above the floor and falls. Each call loads a level anew, so a
        // pointer returned by an earlier call must not be used after it.
        level(at(scene, "Plante", {0, -30}, props));
        auto* p = get<Plante>("Plante");
        // The dahlia has no life timer, hence the null check.
        if (auto* t = get<Timer>("Plante/Timer_Vie")) t->set_wait_time(life);
        step(30);  // landed
        return p;
    }
    // Steps until the plant shows `anim` (false after `seconds`).
    bool until(Plante* p, const std::string& anim, double seconds = 5) {
        // At least one step may pass before the animation shows, so the limit is counted in steps,
        // 60 to the second; five seconds allow 300.
        return step_until([&] { return p->animation() == anim; }, int(seconds * 60)) >= 0;
    }
    int64_t seeds(const char* kind) { return global->get_item_graine_count(kind); }
};

struct KindRow {
    const char* scene;
    // True when watering marks the plant grown at once. The carrot is the exception: it counts as
    // grown only when its "pousse" animation has ended, which decides whether the hand takes a
    // seed or eats.
    bool grown_when_watered;
    // Also tells whether the scene has a life timer, the two going together in every row.
    bool withers;
};

TEST_F(PlantTest, EachKindGrowsFromWateringThroughItsAnimationsAndWithersBackToSeed) {
    const KindRow rows[] = {
        {game::names::kDahlia, true, false},
        {game::names::kTomato, true, true},
        {game::names::kCarrot, false, true},
        {game::names::kBramble, true, true},
    };
    for (const KindRow& r : rows) {
        SCOPED_TRACE(r.scene);
        // Three seconds of life instead of the default half, so that the 70 steps of "vivante"
        // below, about 1.2 seconds, are over before withering can start.
        Plante* p = plant(r.scene, "", 3.0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->animation(), "graine");
        EXPECT_NEAR(p->get_global_position().y, 0, 1.5) << "the seed lies on the floor";
        p->arrose();
        EXPECT_EQ(p->animation(), "pousse");
        // Read straight after watering, with no step between, so it shows what arrose itself sets
        // and not what the end of the animation sets.
        EXPECT_EQ(p->poussee, r.grown_when_watered);
        ASSERT_TRUE(until(p, "vivante"));
        EXPECT_TRUE(p->poussee);
        step(70);
        EXPECT_EQ(p->animation(), "vivante") << "each end of \"vivante\" replays it";
        auto* life = get<Timer>("Plante/Timer_Vie");
        EXPECT_EQ(life != nullptr, r.withers);
        // Without a life timer the dahlia stays alive, so the rest of the cycle does not apply to
        // it.
        if (!r.withers) continue;
        ASSERT_TRUE(until(p, "automne", 2.5));
        ASSERT_TRUE(until(p, "graine"));
        EXPECT_FALSE(p->poussee) << "a seed again, where it stood";
        EXPECT_NEAR(p->get_global_position().x, 0, 1);
        p->arrose();
        EXPECT_EQ(p->animation(), "pousse") << "and it can be watered again";
    }
}

TEST_F(PlantTest, AWateredCarrotIsTakenBackUntilItsGrowthEndsAndAWateredTomatoIsEatenAtOnce) {
    Plante* carrot = plant(game::names::kCarrot);
    carrot->arrose();
    carrot->arrose();  // a second watering only sounds
    EXPECT_EQ(carrot->animation(), "pousse");
    const int64_t before = seeds("carotte");
    // The carrot is watered but not yet grown, so the hand puts it back in the bag as a seed and
    // the gardener's eaten count stays at zero.
    carrot->ouvre_porte();
    EXPECT_EQ(seeds("carotte"), before + 1);
    EXPECT_EQ(gardener()->carottes, 0);
    // The node outlives the first taking while its sound plays, so a second call is possible and
    // must not add another seed.
    carrot->ouvre_porte();
    EXPECT_EQ(seeds("carotte"), before + 1) << "taken once";
    EXPECT_GE(step_until([&] { return get<Node>("Plante") == nullptr; }, 60), 0) << "gone when its sound ends";

    global->current_coins = 3;
    Plante* tomato = plant(game::names::kTomato);
    tomato->arrose();
    // The tomato counts as grown from the moment it is watered, so the same gesture that took the
    // carrot back eats it here, one point of health from 3 to 4.
    tomato->ouvre_porte();
    EXPECT_EQ(gardener()->tomates, 1);
    EXPECT_EQ(global->current_coins, 4);
    // The eaten plant is freed at the end of the frame, not inside the call, so one step must pass
    // before the lookup.
    step();
    EXPECT_EQ(get<Node>("Plante"), nullptr) << "eaten, gone at the end of the frame";
}

TEST_F(PlantTest, EatingHealsUpToFiveAndSendsTheDeathFliesAway) {
    struct Case {
        int64_t coins, after;
    };
    // The first row starts at the ceiling and stays at 5; the second gains its one point.
    for (Case c : {Case{5, 5}, Case{1, 2}}) {
        SCOPED_TRACE(c.coins);
        // Starting with poussee set skips seed and watering, and the plant comes to "vivante" by
        // itself.
        Plante* p = plant(game::names::kTomato, R"(, "poussee": true)");
        ASSERT_TRUE(until(p, "vivante"));
        auto flies = add_flies(7);
        global->current_coins = c.coins;
        p->ouvre_porte();
        EXPECT_EQ(global->current_coins, c.after);
        // The flies leave even in the row where health was already full.
        for (auto* f : flies) EXPECT_EQ(f->escapes, 1);
    }
}

TEST_F(PlantTest, AWitheringCarrotSowsANewCarrotSeedInTheLevelUpAndToItsRight) {
    Plante* p = plant(game::names::kCarrot);
    p->arrose();
    ASSERT_TRUE(until(p, "automne", 4));
    ASSERT_TRUE(until(p, "graine"));
    step();
    // The search finds both carrots, the one that withered back to seed and the one it sowed,
    // hence two.
    auto sown = made_from(game::names::kCarrot);
    ASSERT_EQ(sown.size(), 2u);
    // Picks the one that is not p without relying on the order of the search.
    Node2D* other = sown[0] == p ? sown[1] : sown[0];
    // The new seed belongs to the level and not to its parent plant, so it does not go when that
    // plant is taken.
    EXPECT_EQ(other->get_parent(), tree->current_scene());
    EXPECT_NEAR(other->get_global_position().x, p->get_global_position().x + 32, 1);
    EXPECT_FALSE(dynamic_cast<Plante*>(other)->poussee);
    // The carrot eaten grown goes; eaten only once.
    Plante* grown = plant(game::names::kCarrot);
    grown->arrose();
    ASSERT_TRUE(until(grown, "vivante"));
    grown->ouvre_porte();
    // Follows at once, while the eaten carrot is still waiting to be freed; the count of 1 shows
    // the second call is ignored.
    grown->ouvre_porte();
    EXPECT_EQ(gardener()->carottes, 1);
}

TEST_F(PlantTest, ABrambleShowsItsFruitThreeTimesThenStaysBareWithoutWitheringAndIsStillEaten) {
    // Thirty seconds of life keep withering out of the way of the fruit cycle, which has waits of
    // up to four seconds a round.
    Plante* p = plant(game::names::kBramble, "", 30);
    p->arrose();
    EXPECT_TRUE(p->is_in_group("ronce"));
    int fruits = 0;
    // One round more than the fruit allows: the fourth waits its four seconds in vain and breaks
    // out, so a bramble that bore a fourth fruit would be counted and fail the test.
    for (int round = 0; round < 4; ++round) {
        if (!until(p, "vivante", 4)) break;
        ++fruits;
        // While the fruit shows, the hand eats only the fruit: the plant plays "Mange", then
        // stands bare as "ronce" and can bear again.
        p->ouvre_porte();
        EXPECT_EQ(p->animation(), "Mange");
        ASSERT_TRUE(until(p, "ronce"));
    }
    EXPECT_EQ(fruits, 3);
    EXPECT_EQ(p->nombre_de_fruit, 0);
    step(200);
    EXPECT_EQ(p->animation(), "ronce") << "bare for good";
    // Calls the timer's handler directly rather than waiting out the thirty seconds.
    p->_on_Timer_Vie_timeout();
    EXPECT_NE(p->animation(), "automne") << "no fruit left: it never withers";
    // Eating fruit may have moved this counter already, so the bare plant's own meal is measured
    // as a difference.
    const int eaten = gardener()->ronces;
    p->ouvre_porte();
    EXPECT_EQ(gardener()->ronces, eaten + 1);
    // Back to seed by the boss's foot: out of "ronce".
    p->graine();
    EXPECT_FALSE(p->poussee);
    EXPECT_FALSE(p->is_in_group("ronce"));
    // A negative count is no fruit.
    Plante* q = plant(game::names::kBramble, R"(, "nombre_de_fruit": -3)");
    q->arrose();
    ASSERT_TRUE(until(q, "vivante"));
    q->ouvre_porte();
    ASSERT_TRUE(until(q, "ronce"));
    // A second and a half, longer than the half second of life given by default, without fruit
    // coming back.
    step(90);
    EXPECT_EQ(q->animation(), "ronce");
    q->_on_Timer_Vie_timeout();
    EXPECT_EQ(q->animation(), "ronce");
}

TEST_F(PlantTest, ALyingSeedTouchedTwiceGivesOneSeedWhateverItsKind) {
    for (auto [scene, kind] : {std::pair{game::names::kTomato, "tomate"}, std::pair{game::names::kCarrot, "carotte"},
                               std::pair{game::names::kBramble, "ronce"}}) {
        SCOPED_TRACE(kind);
        plant(scene);
        const int64_t before = seeds(kind);
        // The entry comes after the seed has landed; plant() has already stepped until then.
        enter_twice({0, -12});
        EXPECT_EQ(seeds(kind), before + 1);
        EXPECT_GE(step_until([&] { return get<Node>("Plante") == nullptr; }, 60), 0);
    }
    // The dahlia's area is for flower lovers, not for the hero's touch.
    plant(game::names::kDahlia);
    const int64_t before = seeds("fleur");
    enter_twice({0, -12});
    EXPECT_EQ(seeds("fleur"), before);
    // The dahlia is still an unwatered seed, so the hand's gesture returns it to the bag, although
    // two touches did nothing.
    get<Plante>("Plante")->ouvre_porte();
    EXPECT_EQ(seeds("fleur"), before + 1) << "the hand takes it back";
}

TEST_F(PlantTest, AFlowerBlowsUpADroneAndAFlowerLoverTakesTheDahlia) {
    // The lover has a layer but an empty mask, so the plants' areas detect it while it detects
    // nothing itself. It starts far from both plants, so each contact happens only when the test
    // moves it.
    level(at(game::names::kDahlia, "Plante", {0, -30}) + "," + at(game::names::kTomato, "Tomate", {200, -30}) +
          R"(, {"type": "Test/FlowerLover", "name": "Amoureux", "properties": {"position": [-300, -200],
          "collision_layer": 4, "collision_mask": 0}, "children": [{"type": "CollisionShape2D", "name": "S",
          "properties": {"shape": {"type": "rectangle", "extents": [4, 4]}}}]})");
    step(30);
    auto* lover = get<test::FlowerLover>("Amoureux");
    lover->set_global_position({200, -18});  // a drone at the tomato's flower
    step(2);
    EXPECT_EQ(lover->booms, 1);
    // The tomato's flower sets off the explosion without giving the flower away.
    EXPECT_EQ(lover->cueillis, 0);
    lover->set_global_position({0, -12});
    step(2);
    EXPECT_EQ(lover->cueillis, 1);
    EXPECT_EQ(get<Node>("Plante"), nullptr) << "the dahlia goes with its lover, even as a seed";
}

TEST_F(PlantTest, AGrownPlantWithoutAnEaterStaysAndTheDahliaIsNotEaten) {
    level(at(game::names::kTomato, "Plante", {0, -30}, R"(, "poussee": true)") + "," +
          at(game::names::kDahlia, "Dahlia", {100, -30}, R"(, "poussee": true)"));
    // Leaves the plants with nobody in the group to feed, although the gardener node is still in
    // the level.
    gardener()->remove_from_group("player");
    auto* tomato = get<Plante>("Plante");
    auto* dahlia = get<Plante>("Dahlia");
    step(80);
    const int64_t coins = global->current_coins;
    tomato->ouvre_porte();
    dahlia->ouvre_porte();
    // An eaten plant would be gone after this step, so the checks below mean something only once
    // it has run.
    step();
    EXPECT_NE(get<Node>("Plante"), nullptr);
    EXPECT_NE(get<Node>("Dahlia"), nullptr);
    EXPECT_EQ(global->current_coins, coins);
    EXPECT_EQ(dahlia->animation(), "vivante");
}

}  // namespace
}  // namespace mir
