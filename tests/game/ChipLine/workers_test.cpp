// The robot workers: what each takes and makes and where, the welder's holding and busy rules,
// electrocution, and liberation (one human, one chip, the mirror, the choice handed on), also
// for two waves in one frame and for one carton reaching two openers.
#include <gtest/gtest.h>

#include "chip_fixture.h"
#include "game/Mob/Zeruzudod/FactoryHuman.h"
#include "game/Mob/Zeruzudod/FactoryWorker.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

namespace names = game::names;
using game::FactoryWorker;

// Each test loads one worker with a stock of products, hands them over through the work zone's
// handler, and follows the animations to see what is made and where. Openers turn a carton into a
// component and an open carton; welders collect one component of each kind and make a chip.
// Liberation waves then replace the worker with a human and a chip. Nodes are freed between
// frames, so tests step before checking that something is gone and read positions beforehand.
class WorkerTest : public test::ChipTest {
protected:
    // The stock has two of each component and two closed cartons, so a test can offer a second one
    // while the first is held or being opened. `props` must begin with a comma, as it is added to
    // the worker's own fields.
    FactoryWorker* worker(const std::string& script, const std::string& props = "") {
        level(at("Mob/Zeruzudod/" + script, "Ouvrier", {0, -11}, props) + "," +
              at(names::kClosedCarton, "P1", {-300, -200}) + "," + at(names::kClosedCarton, "P2", {-260, -200}) + "," +
              at(names::kCarton, "P3", {-220, -200}) + "," + at(names::kComponents[0], "A1", {-180, -200}) + "," +
              at(names::kComponents[0], "A2", {-140, -200}) + "," + at(names::kComponents[1], "B1", {-100, -200}) +
              "," + at(names::kComponents[1], "B2", {-60, -200}));
        return get<FactoryWorker>("Ouvrier");
    }
    // Bypasses collision: the handler runs at once, whatever the distance between worker and
    // product.
    void give(FactoryWorker* w, const char* product) { w->call("_on_ZoneTravail_body_entered", {Value(get(product))}); }
    // Lets the running animations play out.
    void settle() { run(3); }
    std::string anim(Node* n) { return game::util::current_animation(n, "AnimationPlayer"); }
};

TEST_F(WorkerTest, OpenersMakeOneComponentAndOneOpenCartonAtTheirOffsets) {
    struct Row {
        const char* script;
        int choix;
        const char* carton;  // what it takes
        const char* ignored;
        const char* component;
        Vector2 component_at, open_at;
    };
    // The choice indexes the component table directly: 0 gives entry 0 and 1 gives entry 1. The
    // third worker takes the other carton type and uses its own component table.
    const Row rows[] = {
        {"Zeruzudod_Ouvrier", 0, "P1", nullptr, names::kComponents[0], {52, -5}, {-32, -5}},
        {"Zeruzudod_Ouvrier2", 1, "P1", nullptr, names::kComponents[1], {-28, -5}, {62, -5}},
        {"Zeruzudod_Ouvrier_LAPIWIFI", 1, "P3", nullptr, names::kLapiwifiComponents[1], {52, -5}, {-32, -5}},
        {"Hurobodame_Ouvriere", 0, "P1", "P3", names::kComponents[0], {52, -5}, {-22, 0}},
        {"Hurobodame_Ouvriere2", 0, "P2", "P3", names::kComponents[0], {-28, -5}, {62, -5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        FactoryWorker* w = worker(r.script, R"(, "choixcomposant": )" + std::to_string(r.choix));
        ASSERT_NE(w, nullptr);
        if (r.ignored) {
            // The step gives a wrongly accepted carton time to be freed, so finding it afterwards
            // shows that it was ignored.
            give(w, r.ignored);
            step();
            EXPECT_NE(get(r.ignored), nullptr);
        }
        give(w, r.carton);
        EXPECT_EQ(anim(w), "ouvre_carton");
        step();
        EXPECT_EQ(get(r.carton), nullptr);
        // The results come in two stages: the component is there when the throwing animation
        // starts, and the open carton is checked once the worker is idle again.
        step_until([&] { return anim(w) == "jete_puce"; });
        auto comps = children_from(w, r.component);
        ASSERT_EQ(comps.size(), 1u);
        EXPECT_EQ(comps[0]->get_position(), r.component_at);
        step_until([&] { return anim(w) == "idle"; });
        auto open = children_from(w, names::kOpenCarton);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->get_position(), r.open_at);
    }
}

// The second carton is swallowed, not refused: it leaves the level, yet there is still one
// component and one open carton.
TEST_F(WorkerTest, ASecondCartonDuringTheOpeningGivesNothing) {
    FactoryWorker* w = worker("Zeruzudod_Ouvrier");
    give(w, "P1");
    // A few frames in, the first opening is still under way when the second carton arrives.
    step(5);
    give(w, "P2");
    settle();
    EXPECT_EQ(get("P2"), nullptr);
    EXPECT_EQ(children_from(w, names::kComponents[0]).size(), 1u);
    EXPECT_EQ(children_from(w, names::kOpenCarton).size(), 1u);
}

// A first component is held, a second of the same kind is left alone, and the other kind completes
// the pair and starts the welding. While welding, nothing more is taken.
TEST_F(WorkerTest, WeldersHoldOneOfEachKindAndIgnoreWhileBusy) {
    struct Row {
        const char* script;
        const char* makes;
        Vector2 at;
    };
    const Row rows[] = {{"Zeruzudod_Soudeur", names::kChip, {52, -10}},
                        {"Zeruzudod_Soudeur_inverse", names::kChip, {-22, -5}},
                        {"Hurobodame_Soudeuse", names::kChip, {52, -10}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        FactoryWorker* w = worker(r.script);
        give(w, "A1");
        EXPECT_TRUE(w->c1_ok);
        EXPECT_EQ(anim(w), "attrape_c1");
        give(w, "A2");  // a kind already held stays where it is
        give(w, "B1");
        EXPECT_TRUE(w->travail_en_cours);
        EXPECT_EQ(anim(w), "soude");
        step();
        EXPECT_NE(get("A2"), nullptr);
        EXPECT_EQ(get("A1"), nullptr);
        give(w, "B2");  // busy: left alone
        step();
        EXPECT_NE(get("B2"), nullptr);
        step_until([&] { return anim(w) == "jete_puce"; });
        auto made = children_from(w, r.makes);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->get_position(), r.at);
        // The worker stays busy after the chip has been thrown, so the test waits for the flag
        // rather than the animation. Both held kinds must be cleared by then.
        step_until([&] { return !w->travail_en_cours; }, 300);
        EXPECT_FALSE(w->c1_ok || w->c2_ok);
        // Kind two comes first this time, so a pair may be started with either kind.
        give(w, "B2");  // free again: takes the next pair
        EXPECT_TRUE(w->c2_ok);
    }
}

TEST_F(WorkerTest, TheGreedyWelderRemovesASecondKindTwo) {
    for (const char* script : {"Zeruzudod_Soudeur", "Hurobodame_Soudeuse"}) {
        SCOPED_TRACE(script);
        FactoryWorker* w = worker(script);
        give(w, "B1");
        give(w, "B2");
        step();
        // Both sides are booleans: B2 must be gone for Hurobodame_Soudeuse and still present for
        // Zeruzudod_Soudeur. Neither starts welding, as kind one is missing.
        EXPECT_EQ(get("B2") == nullptr, std::string(script) == "Hurobodame_Soudeuse");
        EXPECT_FALSE(w->travail_en_cours);
    }
}

// No product is given, so the shock does not depend on work. The hero is put on the worker's own
// position, and two steps must give exactly one electrocution.
TEST_F(WorkerTest, TheWelderElectrocutesTheHeroEvenWhenIdle) {
    worker("Zeruzudod_Soudeur");
    chip_hero()->set_global_position({0, -11});
    step(2);
    EXPECT_EQ(chip_hero()->electrocutions, 1);
}

TEST_F(WorkerTest, LiberationGivesOneHumanWithTheChoiceAndOneChip) {
    struct Row {
        const char* script;
        bool mirrored;
        const char* human;
        int64_t choix;
        bool human_mirrored;
    };
    // The human's choice depends on the worker's script: the first opener hands on 2, the second
    // 3, the plain welders 1. Openers pass their mirroring on, while a mirrored welder leaves an
    // upright human.
    const Row rows[] = {
        {"Zeruzudod_Ouvrier", true, names::kFactoryFreeMan, 2, true},
        {"Zeruzudod_Ouvrier2", false, names::kFactoryFreeMan, 3, false},
        {"Zeruzudod_Ouvrier_LAPIWIFI", false, names::kFactoryFreeMan, 4, false},
        {"Hurobodame_Ouvriere", true, names::kFactoryFreeWoman, 2, true},
        {"Hurobodame_Ouvriere2", false, names::kFactoryFreeWoman, 3, false},
        {"Zeruzudod_Soudeur", true, names::kFactoryFreeMan, 1, false},  // welders never mirror it
        {"Zeruzudod_Soudeur_inverse", false, names::kFactoryFreeMan, 1, false},
        {"Zeruzudod_Soudeur_LAPIWIFI", false, names::kFactoryFreeMan, 5, false},
        {"Hurobodame_Soudeuse", false, names::kFactoryFreeWoman, 1, false},
    };
    const char* waves[] = {"desimplantation_bleue", "desimplantation_verte", "desimplantation"};
    for (const Row& r : rows) {
        // Nine workers times three waves make 27 runs. Each loads a new level, because the wave
        // frees the worker.
        for (const char* wave : waves) {
            SCOPED_TRACE(std::string(r.script) + " " + wave);
            FactoryWorker* w = worker(r.script, r.mirrored ? R"(, "scale": [-1, 1])" : "");
            for (const char* other : {"desimplantation_rouge", "desimplantation_violette", "desimplantation_orange",
                                      "desimplantation_jaune", "desimplantation_blanche"})
                EXPECT_FALSE(w->has_method(other)) << other;
            give(w, "A1");  // what it holds is not given back
            give(w, "P1");
            // Taken before the wave, since the worker no longer exists after the step.
            const Vector2 place = w->get_global_position();
            w->call(wave);
            step();
            EXPECT_EQ(get("Ouvrier"), nullptr);
            EXPECT_EQ(chip_hero()->shakes, 1);
            EXPECT_EQ(chip_hero()->recalls, 1);
            auto humans = made_from(r.human);
            ASSERT_EQ(humans.size(), 1u);
            EXPECT_EQ(humans[0]->get_position(), place);
            EXPECT_EQ(humans[0]->get_scale().x, r.human_mirrored ? -1 : 1);
            EXPECT_EQ(humans[0]->get("choix").as_int(), r.choix);
            auto chips = made_from(names::kChip);
            ASSERT_EQ(chips.size(), 1u);
            // The offset is the same for mirrored workers: from (0, -11) the chip appears at (50,
            // -111) either way. It is the only chip, whatever the worker was holding.
            EXPECT_EQ(chips[0]->get_position(), place + Vector2(50, -100));
        }
    }
}

// The worker is still there for the second call because no frame passes in between, so it must
// itself ignore a wave once it has been freed by another.
TEST_F(WorkerTest, TwoWavesInOneFrameFreeOneHuman) {
    FactoryWorker* w = worker("Zeruzudod_Ouvrier");
    w->call("desimplantation_bleue");
    w->call("desimplantation_verte");
    step();
    EXPECT_EQ(made_from(names::kFactoryFreeMan).size(), 1u);
    EXPECT_EQ(made_from(names::kChip).size(), 1u);
}

TEST_F(WorkerTest, OneCartonReachingTwoOpenersIsOpenedOnce) {
    level(at("Mob/Zeruzudod/Zeruzudod_Ouvrier", "A", {0, -11}) + "," +
          at("Mob/Zeruzudod/Zeruzudod_Ouvrier", "B", {100, -11}) + "," + at(names::kClosedCarton, "P1", {-300, -200}));
    // The same node goes to both openers before any step, while it still exists. The first to
    // receive it claims it, and the second must not even start its animation.
    Node* carton = get("P1");
    get("A")->call("_on_ZoneTravail_body_entered", {Value(carton)});
    get("B")->call("_on_ZoneTravail_body_entered", {Value(carton)});
    EXPECT_EQ(anim(get("A")), "ouvre_carton");
    EXPECT_NE(anim(get("B")), "ouvre_carton");
    settle();
    EXPECT_EQ(made_from(names::kComponents[0]).size(), 1u);
}

// A choice of 4 only costs the component; the opening still runs to its end and leaves the open
// carton.
TEST_F(WorkerTest, AnOpenerWithAChoiceOutsideTheTableMakesNoComponent) {
    FactoryWorker* w = worker("Zeruzudod_Ouvrier", R"(, "choixcomposant": 4)");
    give(w, "P1");
    settle();
    EXPECT_TRUE(children_from(w, names::kComponents[0]).empty());
    EXPECT_EQ(children_from(w, names::kOpenCarton).size(), 1u);
}

}  // namespace
}  // namespace mir
