// The line's fixed workers, chips, crate and hatch: the unpacker's cycle and its second carton,
// the welder's intake (floor and carriers, the second kind 1, busy until "idle" ends), the
// liberation (one man, one chip, no shake), the chip's pursuit, the crate's clamp and walls, and
// the hatch's one-flag presence and its carton's layer.
#include <gtest/gtest.h>

#include "engine/physics/physics_body_2d.h"
#include "game/World/Travail/PixelCarrier.h"
#include "game/World/Travail/PixelLine.h"
#include "game/World/Travail/PixelWorker.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "work_fixture.h"

namespace mir {
namespace {

namespace names = game::names;
using game::PixelWorker;

// Both fixed workers run on the same PixelWorker type in these tests; the scene decides which of
// the two a test gets.
const std::string kUnpacker = "World/Travail/Ouvrier_PIxel_Travail";
const std::string kWelder = "World/Travail/Ouvrier_Soudeur_Pixel";

// The tests place the workers with no hero where they can and call their handlers directly, so a
// cycle starts on a known frame. The helpers then follow a worker by the name of its current
// animation.
class LineTest : public test::WorkTest {
protected:
    std::string anim(Node* n) { return game::util::current_animation(n, "AnimationPlayer"); }
    // Steps until `n` plays something else than `now`.
    void play_out(Node* n, const std::string& now) {
        // The frame count is not checked here, so an animation still playing after 300 frames
        // shows up as a failure in the caller's next expectation.
        step_until([&] { return anim(n) != now; }, 300);
    }
    // Finds instances of a scene anywhere in the level, then keeps the direct children of `maker`.
    // This ties a product to the worker that made it and leaves out the ones the floor started
    // with.
    std::vector<Node2D*> children_from(Node* maker, const std::string& scene) {
        std::vector<Node2D*> out;
        for (Node2D* n : made_from(scene))
            if (n->get_parent() == maker) out.push_back(n);
        return out;
    }
};

// The carton is handed over through touched(), so no walking is involved. The animation order is
// ouvre_carton, jete_puce, idle: the component is there when the first ends and the open carton
// when the second ends.
TEST_F(LineTest, TheUnpackerMakesAComponentThenAnOpenCarton) {
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        // Each pass builds a new floor, so the second choice starts with an idle worker and no
        // products left from the first.
        floor(at(kUnpacker, "U", {100, 60}, ", \"choixcomposant\": " + std::to_string(choice)) + "," +
                  at(names::kPixelClosedCarton, "F", {30, 30}),
              kNoHero);
        auto* u = get<PixelWorker>("U");
        u->touched(get("F"));
        EXPECT_EQ(anim(u), "ouvre_carton");
        play_out(u, "ouvre_carton");
        step();
        auto parts = children_from(u, names::kPixelComponents[choice]);
        ASSERT_EQ(parts.size(), 1u);
        // Positions are relative to the worker: with him at (100, 60), unscaled, the component
        // lies at (95, 71) in the room.
        EXPECT_EQ(parts[0]->get_position(), Vector2(-5, 11));
        play_out(u, "jete_puce");
        step();
        auto open = children_from(u, names::kPixelOpenCarton);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->get_position(), Vector2(5, 7));
        EXPECT_TRUE(open[0]->is_in_group("carton_ouvert"));
        EXPECT_EQ(anim(u), "idle");
    }
}

// What a second carton does depends on the stage it arrives in. During ouvre_carton it changes
// nothing, so one component comes out. During jete_puce the first component already exists and the
// cycle begins again, so a second one follows.
TEST_F(LineTest, ASecondCartonDuringTheCycleIsLostOrRestartsIt) {
    for (const char* during : {"ouvre_carton", "jete_puce"}) {
        SCOPED_TRACE(during);
        floor(at(kUnpacker, "U", {100, 60}), kNoHero);
        auto* u = get<PixelWorker>("U");
        u->Attrape_Carton();
        // The first case needs no wait, since Attrape_Carton() has just started ouvre_carton.
        if (std::string(during) == "jete_puce") play_out(u, "ouvre_carton");
        step(2);
        u->Attrape_Carton();
        // The wait is twice that of play_out(), because a restarted cycle has to go through both
        // animations again.
        step_until([&] { return anim(u) == "idle"; }, 600);
        step(2);
        EXPECT_EQ(children_from(u, names::kPixelComponents[0]).size(), std::string(during) == "jete_puce" ? 2u : 1u);
        EXPECT_EQ(children_from(u, names::kPixelOpenCarton).size(), 1u) << "the first carton's open carton is never made";
    }
}

// Follows one welding job from the first part to the next one: two parts in, one chip out, then a
// pause in which nothing is accepted. The parts are offered through welder_intake(), which takes
// either a loose component or a carrier holding one.
TEST_F(LineTest, TheWelderTakesOneOfEachKindFromFloorAndCarriersAndStaysBusyUntilIdleEnds) {
    floor(at(kWelder, "W", {100, 60}) + "," + at(names::kPixelComponents[0], "A1", {20, 20}) + "," +
              at(names::kPixelComponents[0], "A2", {30, 20}) + "," + at("World/Travail/Ouvrier_Pixel", "C", {40, 90}) +
              "," + at(names::kPixelComponents[1], "B1", {50, 20}) + "," + at(names::kPixelComponents[1], "B2", {60, 20}),
          kNoHero);
    auto* w = get<PixelWorker>("W");
    auto* c = get<game::PixelCarrier>("C");
    w->welder_intake(get("A1"));
    EXPECT_TRUE(w->c1_ok);
    EXPECT_EQ(anim(w), "attrape_c1");
    // c1_ok is already set by A1, so the same kind is refused while the other kind is still
    // awaited.
    w->welder_intake(get("A2"));
    EXPECT_FALSE(get("A2")->is_queued_for_deletion()) << "a second kind 1 stays on the floor";
    // The carrier picks B1 up first; the welder is then given the carrier itself, not the
    // component.
    c->touched(get("B1"));
    ASSERT_TRUE(c->porte_composant2);
    w->welder_intake(c);
    EXPECT_FALSE(c->porte_composant2) << "taken from the carrier's hands";
    EXPECT_FALSE(c->is_in_group("porteur"));
    // With both kinds in hand the welding starts in the same call, with no frame run in between.
    EXPECT_EQ(anim(w), "soude");
    EXPECT_TRUE(w->travail_en_cours);
    play_out(w, "soude");
    ASSERT_EQ(children_from(w, names::kPixelChip).size(), 1u);
    EXPECT_EQ(children_from(w, names::kPixelChip)[0]->get_position(), Vector2(0, 7));
    play_out(w, "jete_puce");
    EXPECT_EQ(anim(w), "idle");
    EXPECT_FALSE(w->c1_ok);
    // c1_ok has been cleared with the finished job, so only travail_en_cours can be what refuses
    // the part here.
    w->welder_intake(get("A2"));
    EXPECT_FALSE(w->c1_ok) << "busy until its idle has ended once";
    play_out(w, "idle");
    // The busy flag may clear a little after the animation name changes, so it is waited for on
    // its own, for up to 120 frames.
    step_until([&] { return !w->travail_en_cours; }, 120);
    w->welder_intake(get("A2"));
    EXPECT_TRUE(w->c1_ok);
}

TEST_F(LineTest, LiberationGivesOneFreeManAndOneChipWithoutAShake) {
    struct Row {
        const std::string scene;
        int choice;
        bool mirrored;
    };
    const Row rows[] = {{kUnpacker, 2, true}, {kWelder, 1, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        floor(at(r.scene, "W", {100, 60}, r.mirrored ? R"(, "scale": [-1, 1])" : "") + "," +
                  R"({"type": "Test/ShakenHero", "name": "Heros"})",
              kNoHero);
        auto* hero = get<test::ShakenHero>("Heros");
        Node* w = get("W");
        // Both colours are called in the same frame, before the worker has left the tree. The
        // second call must not produce another man or another chip.
        w->call("desimplantation_bleue");
        w->call("desimplantation_verte");
        step(2);
        auto men = made_from(names::kFactoryFreeMan);
        ASSERT_EQ(men.size(), 1u);
        EXPECT_EQ(men[0]->get_position(), Vector2(100, 60));
        EXPECT_EQ(men[0]->get("choix").as_int(), r.choice);
        EXPECT_EQ(men[0]->get_scale().x, r.mirrored ? -1 : 1);
        auto chips = made_from(names::kChip);
        ASSERT_EQ(chips.size(), 1u);
        EXPECT_EQ(get("W"), nullptr);
        EXPECT_EQ(hero->shakes, 0);
    }
}

// The hero starts 40 to the right on the same height, so the direction while pursuing is close to
// (1, 0). The fixed seed makes the random pauses and turns the same on each run.
TEST_F(LineTest, AChipWalksAtTheHeroInItsAntennaElseWanders) {
    floor(at(names::kPixelChip, "P", {100, 60}), {140, 60});
    auto* p = get<game::Puce_pixel>("P");
    p->rng().set_seed(3);
    step(2);
    ASSERT_TRUE(p->is_pursuing);
    int paused = 0;
    for (int i = 0; i < 60; ++i) {
        const double x = p->get_position().x;
        step();
        EXPECT_NEAR(p->direction.x, 1.0, 0.05);
        // An x that is exactly unchanged marks a paused frame. At one in ten, 60 frames give about
        // 6, well inside the limits of 1 to 14.
        if (p->get_position().x == x) ++paused;
    }
    EXPECT_GT(p->get_position().x, 100);
    EXPECT_GT(paused, 0) << "about one frame in ten";
    EXPECT_LT(paused, 15);
    get<Node2D>("Player")->set_position({20, 110});
    step(2);
    EXPECT_FALSE(p->is_pursuing);
    int changes = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector2 d = p->direction;
        step();
        if (p->direction != d) ++changes;
    }
    // At three in ten, 300 frames give about 90 changes; the wide limits leave room for the luck
    // of the seed.
    EXPECT_GT(changes, 50);
    EXPECT_LT(changes, 140) << "about three frames in ten";
}

// The crate's body mode follows the hero's nearness: Static with him 40 away, Character with him 8
// away. While it can move, its speed is cut to 5 whatever pushed it.
TEST_F(LineTest, TheCrateMovesOnlyWithTheHeroAtAtMostFiveAndBouncesOffWalls) {
    floor(at("World/Travail/Caisse_pixel", "K", {100, 60}), {60, 60});
    auto* k = get<game::Caisse_pixel>("K");
    step(2);
    EXPECT_EQ(k->get_mode(), RigidBody2D::Static);
    get<Node2D>("Player")->set_position({92, 60});
    step(2);
    EXPECT_EQ(k->get_mode(), RigidBody2D::Character);
    k->set_linear_velocity({100, 0});
    step();
    // The small margin covers rounding when the velocity is scaled down to length 5.
    EXPECT_LE(k->get_linear_velocity().length(), 5.0 + 1e-9);
    // against the right wall: the x speed reverses
    k->set_position({192.9, 60});
    // The right wall's inner face is at x = 205 - 5 = 200, 7.1 from the crate's centre. The hero
    // is moved along too, 13.4 behind, since without him near the crate would turn Static and
    // never bounce.
    get<Node2D>("Player")->set_position({179.5, 60});
    k->set_linear_velocity({5, 0});
    step_until([&] { return k->get_linear_velocity().x < 0; }, 20);
    EXPECT_LT(k->get_linear_velocity().x, 0);
    get<Node2D>("Player")->set_position({20, 110});
    step(2);
    EXPECT_EQ(k->get_mode(), RigidBody2D::Static) << "immovable once the hero has gone";
}

// Hero and crate both stand on the hatch from the start. Presence is one flag and not a count, so
// the hero's leaving clears it although the crate has not moved.
TEST_F(LineTest, TheHatchSpitsWhileSomeoneStandsOnItAndOneLeavingStopsIt) {
    floor(at("World/Travail/Trappe_Carton_pixel", "H", {100, 26}) + "," + at("World/Travail/Caisse_pixel", "K", {100, 46}),
          {100, 31});
    auto* h = get<game::Trappe_Carton_pixel>("H");
    step(2);
    EXPECT_TRUE(h->detecteur_presence);
    run(2);
    auto cartons = made_from(names::kPixelClosedCarton);
    ASSERT_GE(cartons.size(), 1u);
    EXPECT_EQ(cartons[0]->get_parent(), h);
    EXPECT_EQ(cartons[0]->get_position(), Vector2(0, 22));
    EXPECT_EQ(cartons[0]->effective_z(), h->effective_z() + 22) << "layer 22 above the hatch";
    get<Node2D>("Player")->set_position({20, 110});
    step(2);
    EXPECT_FALSE(h->detecteur_presence) << "the crate still stands there";
    EXPECT_EQ(anim(h), "idle");
    // The cartons made so far are counted after the hatch has gone idle; the same count two
    // seconds later shows that it has stopped.
    const size_t made = made_from(names::kPixelClosedCarton).size();
    run(2);
    EXPECT_EQ(made_from(names::kPixelClosedCarton).size(), made);
}

}  // namespace
}  // namespace mir
