// The free factory humans and the packer: what a drummed carton gives by choice, deafness until
// `TimerLibre`, the woman's blows on the walls, re-chipping into the chosen worker, and the
// packer's counting, thresholds, refusals and a freed packer saved and reloaded.
#include <gtest/gtest.h>

#include "chip_fixture.h"
#include "engine/physics/collision_object_2d.h"
#include "game/Global/Global.h"
#include "game/Mob/Zeruzudod/FactoryHuman.h"
#include "game/Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

namespace names = game::names;
using game::FactoryHuman;
using game::Hu_Ouvrier_Grosse_Puce;

// The tests place one free human or one packer in a small level, call its signal handlers by name,
// and step the simulation until an animation, timer or freed node shows the result. Products stand
// well away from the character, so the test decides when one is handed over. Human tests go from a
// drummed carton to what it leaves, then to the chip that turns the human back into a worker.
// Packer tests go from packing and kicks to liberation, then through a save and a reload.
class HumanTest : public test::ChipTest {
protected:
    // The choice goes in as a JSON property with its own leading comma, so 2 becomes `, "choix":
    // 2`. `extra` is the opposite: it holds whole entities and must not begin with a comma, since
    // one is added here.
    FactoryHuman* human(const char* scene, int64_t choix, const std::string& extra = "") {
        level(at(scene, "Humain", {0, -11}, R"(, "choix": )" + std::to_string(choix)) + "," +
              at(names::kClosedCarton, "P1", {-300, -200}) + "," + at(names::kComponents[0], "A1", {-250, -200}) +
              (extra.empty() ? "" : "," + extra));
        return get<FactoryHuman>("Humain");
    }
    // Calls the handler directly, so it works even while the detection shape is still disabled. A
    // name that is not in the level would reach the handler as a null node.
    void give(Node* to, const char* what) { to->call(handler_, {Value(get(what))}); }
    std::string anim(Node* n) { return game::util::current_animation(n, "AnimationPlayer"); }
    const char* handler_ = "_on_ZoneDetect_body_entered";
};

TEST_F(HumanTest, ACartonDrummedByChoice) {
    struct Row {
        const char* scene;
        int64_t choix;
        const char* component;
        Vector2 component_at, crushed_at;
    };
    // Choices 2 and 3 give components 0 and 1, so the index is the choice minus 2. Choices 1 and 5
    // give nothing. The man's component lies to the right of his crushed carton, the woman's to
    // the left of hers.
    const Row rows[] = {{names::kFactoryFreeMan, 1, nullptr, {}, {}},
                        {names::kFactoryFreeMan, 2, names::kComponents[0], {42, -5}, {-22, 0}},
                        {names::kFactoryFreeWoman, 3, names::kComponents[1], {-12, -5}, {48, 0}},
                        {names::kFactoryFreeMan, 5, nullptr, {}, {}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + " " + std::to_string(r.choix));
        FactoryHuman* h = human(r.scene, r.choix);
        give(h, "P1");
        EXPECT_EQ(anim(h), "h_perc_carton_usine");
        // The carton's remains are looked up only once the second drumming animation has started;
        // by then the carton itself must be gone.
        step_until([&] { return anim(h) == "h_perc_carton_usine_2"; });
        EXPECT_EQ(get("P1"), nullptr);
        auto crushed = children_from(h, names::kCrushedCarton);
        // A null component also means no crushed carton: the drummed carton disappears and leaves
        // nothing behind.
        if (!r.component) {
            EXPECT_TRUE(crushed.empty());
            EXPECT_TRUE(children_from(h, names::kComponents[0]).empty());
            continue;
        }
        auto comps = children_from(h, r.component);
        ASSERT_EQ(comps.size(), 1u);
        EXPECT_EQ(comps[0]->get_position(), r.component_at);
        ASSERT_EQ(crushed.size(), 1u);
        EXPECT_EQ(crushed[0]->get_position(), r.crushed_at);
        // A component is only destroyed.
        give(h, "A1");
        EXPECT_EQ(anim(h), "h_perc_puce_usine");
        step_until([&] { return anim(h) == "h_idle_usine"; });
        EXPECT_EQ(get("A1"), nullptr);
    }
}

// Deafness here is the disabled shape of the detection zone. The other tests need not wait for it,
// because they call the handler themselves.
TEST_F(HumanTest, DeafUntilTimerLibre) {
    FactoryHuman* h = human(names::kFactoryFreeMan, 2);
    auto* shape = get<CollisionShapeBase>("Humain/ZoneDetect/CollisionShape2D");
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->is_disabled());
    run(1.1);
    EXPECT_FALSE(shape->is_disabled());
    (void)h;
}

// Each end of the drumming animation must reach both counters in full, 12 and 12 rather than 6
// each, and shake the hero and make her dance once per blow.
TEST_F(HumanTest, TwelveCartonsDrummedByTheWomanAreTwelveKnocksOnEveryWall) {
    FactoryHuman* h =
        human(names::kFactoryFreeWoman, 2,
              R"({"type": "Test/KnockCounter", "name": "M1"}, {"type": "Test/KnockCounter", "name": "M2"})");
    for (int i = 0; i < 12; ++i) {
        // Feeding in the animation's end replaces twelve real cartons. The step after it puts each
        // blow in a frame of its own.
        h->call("_on_AnimationPlayer_animation_finished", {Value(std::string("h_perc_carton_usine"))});
        step();
    }
    EXPECT_EQ(get<test::KnockCounter>("M1")->knocks, 12);
    EXPECT_EQ(get<test::KnockCounter>("M2")->knocks, 12);
    EXPECT_EQ(chip_hero()->mini_shakes, 12);
    EXPECT_EQ(chip_hero()->dances, 12);
}

TEST_F(HumanTest, AChipMakesTheChosenWorkerAgainAndHerProductsGo) {
    FactoryHuman* h = human(names::kFactoryFreeWoman, 3);
    give(h, "P1");
    step_until([&] { return anim(h) == "h_perc_carton_usine_2"; });
    ASSERT_EQ(children_from(h, names::kComponents[1]).size(), 1u);
    // Read before the chip goes in, because the human is freed by the next step and `h` must not
    // be used after that.
    const Vector2 place = h->get_global_position();
    h->call("implantation");
    h->call("implantation");  // a second chip in the same frame
    step();
    EXPECT_EQ(get("Humain"), nullptr);
    // Two chips in one frame must still make one worker. Choice 3 picks entry 2 of the women's
    // table, the choice minus 1.
    auto workers = made_from(names::kFactoryWomenWorkers[2]);
    ASSERT_EQ(workers.size(), 1u);
    EXPECT_EQ(workers[0]->get_position(), place);
    EXPECT_TRUE(made_from(names::kComponents[1]).empty());

    // With a choice outside the table the human just goes.
    h = human(names::kFactoryFreeMan, 9);
    // Choice 9 has no worker, so the human is removed and no entry of the men's table may appear.
    h->call("implantation");
    step();
    EXPECT_EQ(get("Humain"), nullptr);
    for (const char* w : names::kFactoryMenWorkers) EXPECT_TRUE(made_from(w).empty()) << w;
}

class PackerTest : public test::ChipTest {
protected:
    Hu_Ouvrier_Grosse_Puce* packer(int64_t threshold, const std::string& props = "") {
        level(at("Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce", "Packer", {0, -11}, props) + "," +
              at(names::kComponents[0], "A1", {-250, -200}) + "," + at(names::kComponents[1], "B1", {-200, -200}));
        auto* p = get<Hu_Ouvrier_Grosse_Puce>("Packer");
        // Set after loading, so it replaces whatever threshold the packer had and the number of
        // kicks needed is known.
        p->valeur_aleatoire = threshold;
        return p;
    }
    // One kick, counted at once or after the kick timer, and its "boum" played out.
    void kick(Hu_Ouvrier_Grosse_Puce* p) {
        p->call("_boom");
        run(0.45);
    }
    std::string anim(Node* n) { return game::util::current_animation(n, "AnimationPlayer"); }
};

// The busy flag goes up inside the first call, so a second component offered in the same frame is
// refused and stays in the level.
TEST_F(PackerTest, ItPacksAComponentIntoAClosedCarton) {
    auto* p = packer(120);
    EXPECT_GE(p->valeur_aleatoire, 100);
    p->call("_on_ZoneTravail_body_entered", {Value(get("A1"))});
    EXPECT_TRUE(p->travail_en_cours);
    p->call("_on_ZoneTravail_body_entered", {Value(get("B1"))});  // busy: refused
    step();
    EXPECT_EQ(get("A1"), nullptr);
    EXPECT_NE(get("B1"), nullptr);
    auto cartons = children_from(p, names::kClosedCarton);
    ASSERT_EQ(cartons.size(), 1u);
    EXPECT_EQ(cartons[0]->get_position(), Vector2(0, 32));
}

TEST_F(PackerTest, ThresholdOf120) {
    auto* p = packer(120);
    // One short of the threshold: 119 kicks at 0.45 each, about 53.6 of simulated time, and the
    // packer must still be captive.
    for (int i = 0; i < 119; ++i) kick(p);
    EXPECT_EQ(p->compte_kick, 119);
    EXPECT_FALSE(p->libre);
    EXPECT_EQ(chip_hero()->mini_shakes, 0);
    // The 120th kick is counted at once: the animation and the small shake are checked with no
    // step in between.
    p->call("_boom");
    EXPECT_EQ(anim(p), "desimplantation");
    EXPECT_EQ(chip_hero()->mini_shakes, 1);
    run(1.1);
    EXPECT_TRUE(p->libre);
    EXPECT_TRUE(p->is_in_group("amis"));
    EXPECT_FALSE(p->is_in_group("ennemis"));
}

// A kick during packing raises `boom` without adding to the count. While `boom` is set components
// are refused, even after packing has ended, until a counted kick has played out.
TEST_F(PackerTest, AKickWhilePackingIsNotCountedAndComponentsWaitForTheNextBoum) {
    auto* p = packer(120);
    p->call("_on_ZoneTravail_body_entered", {Value(get("A1"))});
    p->call("_boom");
    EXPECT_EQ(p->compte_kick, 0);
    EXPECT_TRUE(p->boom);
    run(1);  // packing ends; boom stays set
    p->call("_on_ZoneTravail_body_entered", {Value(get("B1"))});
    EXPECT_FALSE(p->travail_en_cours);
    kick(p);  // counted; its "boum" end clears the refusal
    EXPECT_EQ(p->compte_kick, 1);
    EXPECT_FALSE(p->boom);
}

TEST_F(PackerTest, ThresholdOf200PackingAfter199Kicks) {
    auto* p = packer(200);
    // Writing the count directly saves playing 199 kicks; the next one is the 200th.
    p->compte_kick = 199;
    p->call("_on_ZoneTravail_body_entered", {Value(get("A1"))});
    p->call("_boom");
    run(0.5);  // the kick timer
    EXPECT_EQ(anim(p), "desimplantation");
    // On this delayed path the packer is released although the count stays at 199 and the hero is
    // not shaken, unlike the immediate path at 120.
    EXPECT_EQ(p->compte_kick, 199);
    EXPECT_EQ(chip_hero()->mini_shakes, 0);
    run(1.1);
    EXPECT_TRUE(p->libre);
}

TEST_F(PackerTest, ItStartsFreeOutOfEnnemisAndAFreedPackerReloadsFree) {
    auto* p = packer(120, R"(, "libre": true)");
    EXPECT_TRUE(p->libre);
    EXPECT_EQ(anim(p), "libre");
    p->call("_on_ZoneTravail_body_entered", {Value(get("A1"))});
    EXPECT_FALSE(p->travail_en_cours);

    // Freed by kicks, saved, and loaded again.
    p = packer(100);
    // With the threshold at 100, the single kick below makes 99 + 1 and frees the packer.
    p->compte_kick = 99;
    p->call("_boom");
    run(1.1);
    ASSERT_TRUE(p->libre);
    ASSERT_TRUE(global->Save_Amis_item_objets(names::kSaveFile));
    Dictionary w = read_save().get("worlds").as_dict().get("Usine1").as_dict();
    ASSERT_EQ(w.get("amis").as_array().size(), 1u);
    EXPECT_TRUE(w.get("ennemis").as_array().empty());
    Dictionary rec = w.get("amis").as_array()[0].as_dict();
    Node* root = tree->current_scene();
    get("Packer")->queue_free();
    // The old packer must be gone before the record is spawned, or the count of one below would
    // include it.
    step();
    global->_spawn_entity(rec, root);
    step();
    auto back = made_from("Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0]->get("libre").as_bool());
    EXPECT_EQ(anim(back[0]), "libre");
}

}  // namespace
}  // namespace mir
