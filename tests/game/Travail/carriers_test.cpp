// The carriers: their loops and turns, the contact rules (pick-ups, hand-overs in both report
// orders), drops and their cooldowns, the zones that ask only on entry, and a thing taken by one
// detector that nobody else takes in the same step.
#include <gtest/gtest.h>

#include "engine/scene/timer.h"
#include "game/World/Travail/PixelCarrier.h"
#include "game/World/Travail/PixelLine.h"
#include "game/World/Travail/PixelShop.h"
#include "game/common/node_util.h"
#include "game/common/names.h"
#include "work_fixture.h"

namespace mir {
namespace {

namespace names = game::names;
using game::PixelCarrier;

const std::string kLoop = "World/Travail/Ouvrier_Pixel";
const std::string kRandom = "World/Travail/Ouvrier_Pixel_Random";

// The tests mostly call touched() themselves on things placed far apart, instead of waiting for
// the detectors, so they decide which side reports first and how often.
class CarrierTest : public test::WorkTest {
protected:
    PixelCarrier* carrier(const std::string& path) { return get<PixelCarrier>(path); }
    // A missing timer counts as not running.
    bool running(Node* n, const char* timer) {
        auto* t = n->get_node_as<Timer>(timer);
        return t && !t->is_stopped();
    }
};

TEST_F(CarrierTest, LoopCarriersTurnAtEachWallInTheirSense) {
    for (bool dame : {false, true}) {
        SCOPED_TRACE(dame);
        // The last argument is a raw piece of JSON that begins with a comma, because it continues
        // a list of properties.
        floor(at(kLoop, "C", {100, 60}, std::string(R"(, "speed": 90, "dame": )") + (dame ? "true" : "false")), kNoHero);
        PixelCarrier* c = carrier("C");
        std::vector<int64_t> seen;
        // The limit of 1500 steps ends the loop if the carrier stops turning; the comparison below
        // then fails on a short list instead of hanging.
        for (int i = 0; i < 1500 && seen.size() < 4; ++i) {
            const int64_t before = c->current_index;
            step();
            if (c->current_index != before) seen.push_back(c->current_index);
        }
        // current_index runs through four headings and wraps: 0, 1, 2, 3, 0 in the ordinary sense,
        // and 0, 3, 2, 1, 0 with dame set.
        EXPECT_EQ(seen, dame ? std::vector<int64_t>({3, 2, 1, 0}) : std::vector<int64_t>({1, 2, 3, 0}));
    }
}

TEST_F(CarrierTest, ASpeedOfZeroOrLessIsTheDefault) {
    // Must exist before floor(), since the messages counted below come while the carriers are set
    // up.
    LogCapture log;
    floor(at(kLoop, "C", {60, 60}, R"(, "speed": 0)") + "," + at(kRandom, "R", {60, 90}, R"(, "speed": -3)"), {150, 60});
    EXPECT_EQ(carrier("C")->speed, PixelCarrier::kDefaultSpeed);
    EXPECT_EQ(carrier("R")->speed, PixelCarrier::kDefaultSpeed);
    EXPECT_EQ(log.count("is not a speed"), 2u);
}

TEST_F(CarrierTest, AGruntTurnsAtOnceAndASecondWithinTheCooldownDoesNothing) {
    floor(at(kLoop, "C", {60, 60}), kNoHero);
    PixelCarrier* c = carrier("C");
    step();
    c->Quart_de_tour();
    EXPECT_EQ(c->current_index, 1);
    c->Quart_de_tour();
    EXPECT_EQ(c->current_index, 1) << "within the cooldown";
    const double y = c->get_position().y;
    step(10);
    EXPECT_GT(c->get_position().y, y) << "off down at once";
    // Lets the turn cooldown run out, so the next grunt counts and takes the index from 1 to 2.
    run(1);
    c->Quart_de_tour();
    EXPECT_EQ(c->current_index, 2);
}

TEST_F(CarrierTest, ABlockedCarrierTurnsAsAtAWall) {
    const std::pair<const char*, Vector2> blockers[] = {{"World/Travail/Ouvrier_PIxel_Travail", {0, 0}},
                                                        {"World/Travail/Caisse_pixel", {0, 0}},
                                                        {"World/Travail/Player_Pixel", {0, 0}}};
    for (const auto& [scene, _] : blockers) {
        SCOPED_TRACE(scene);
        // The blocker stands 22 px ahead on the carrier's row, well before any wall, so a turn can
        // only come from the blocker.
        floor(at(kLoop, "C", {60, 60}, R"(, "speed": 30)") + "," + at(scene, "B", {82, 60}), kNoHero);
        PixelCarrier* c = carrier("C");
        step(60);
        EXPECT_EQ(c->current_index, 1);
        // The carrier left x = 60 and turned down before reaching 76, so it neither passed through
        // the blocker at 82 nor pushed on against it.
        EXPECT_LT(c->get_position().x, 76);
    }
}

TEST_F(CarrierTest, RandomCarriersTurnOffWallsAndHaveNoLoop) {
    floor(at(kRandom, "R", {100, 60}, R"(, "speed": 90)"), kNoHero);
    PixelCarrier* r = carrier("R");
    // A fixed seed makes the same walk on each run, so the count of turns below does not vary.
    r->rng().set_seed(7);
    int turns = 0;
    for (int i = 0; i < 900; ++i) {
        const Vector2 before = r->direction;
        step();
        // Only a change of heading is counted; a draw that gave the same heading again would not
        // show here.
        if (r->direction != before) {
            ++turns;
            EXPECT_NEAR(r->direction.length(), 1.0, 1e-9);
            EXPECT_TRUE(r->direction.x == 0 || r->direction.y == 0) << "straight on an axis";
        }
        // ASSERT rather than EXPECT: once the carrier is out of the room, each later step would
        // fail as well.
        ASSERT_GT(r->get_position().x, 0);
        ASSERT_LT(r->get_position().x, 200);
    }
    EXPECT_GE(turns, 3);
    const Vector2 heading = r->direction;
    // Goes through the script's method names, as has_method does below. A loop carrier turns half
    // round on Carton(), but this one has no index to move and keeps its direction.
    r->call("Carton");
    EXPECT_EQ(r->direction, heading) << "turning back leaves its heading";
    EXPECT_FALSE(r->has_method("Quart_de_tour"));
}

TEST_F(CarrierTest, EmptyCarriersPickUpWhatTheyTouch) {
    struct Row {
        const char* scene;
        const char* group;  // given by the test where a maker would give it
        bool PixelCarrier::*flag;
        const char* holds_group;
        bool drop_cooldown;
    };
    // holds_group is set only for the components, so it also tells the last check which rows
    // expect no turn. The flag is a pointer to a member, read on the carrier with ->*.
    const Row rows[] = {
        {names::kPixelClosedCarton, nullptr, &PixelCarrier::porte_carton, nullptr, false},
        {names::kPixelOpenCarton, "carton_ouvert", &PixelCarrier::porte_carton_ouvert, nullptr, true},
        {names::kPixelComponents[0], nullptr, &PixelCarrier::porte_composant1, "porte_puce_c1", true},
        {names::kPixelComponents[1], nullptr, &PixelCarrier::porte_composant2, "porte_puce_c2", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        floor(at(kLoop, "C", {30, 30}) + "," + at(r.scene, "T", {150, 90}), kNoHero);
        PixelCarrier* c = carrier("C");
        Node* thing = get("T");
        if (r.group) thing->add_to_group(r.group);
        const int64_t index = c->current_index;
        // The thing lies 120 px to the side and 60 px below, so this call is the contact, not a
        // report from the detector.
        c->touched(thing);
        EXPECT_TRUE(c->*r.flag);
        EXPECT_TRUE(c->is_in_group("porteur"));
        if (r.holds_group) {
            EXPECT_TRUE(c->is_in_group(r.holds_group));
        }
        // The thing is only queued, not yet freed, so the pointer can still be read here.
        EXPECT_TRUE(thing->is_queued_for_deletion());
        EXPECT_TRUE(running(c, "TimerEchange"));
        EXPECT_EQ(running(c, "Timer_Depose"), r.drop_cooldown);
        // cartons turn it back, components do not
        EXPECT_EQ(c->current_index, r.holds_group ? index : (index + 2) % 4);
    }
}

// Two carriers meet, one holding a closed carton; both detectors report once.
TEST_F(CarrierTest, HandOverOfAClosedCartonInBothReportOrders) {
    for (bool holder_first : {false, true}) {
        SCOPED_TRACE(holder_first);
        floor(at(kLoop, "G", {30, 30}) + "," + at(kLoop, "R", {150, 90}), kNoHero);
        PixelCarrier* g = carrier("G");
        PixelCarrier* r = carrier("R");
        g->Carton();
        // Taking the carton has already turned G back; starting again from 0 leaves only the turns
        // of the hand-over in the checks below.
        g->current_index = 0;
        if (holder_first) {
            g->touched(r);
            r->touched(g);
        } else {
            r->touched(g);
            EXPECT_TRUE(g->porte_carton) << "the empty one's report does nothing";
            g->touched(r);
        }
        // When the holder reports first, G gives to R and both go from 0 to 2; then R's report
        // finds it holding and gives the carton back, taking both from 2 to 0. In the other order
        // R's report comes while it is empty, so there is one hand-over and both end at 2.
        EXPECT_EQ(g->porte_carton, holder_first) << "handed straight back when the holder reports first";
        EXPECT_EQ(r->porte_carton, !holder_first);
        EXPECT_EQ(g->current_index, holder_first ? 0 : 2);
        EXPECT_EQ(r->current_index, holder_first ? 0 : 2);
        EXPECT_EQ(g->is_in_group("porteur"), g->porte_carton);
        EXPECT_EQ(r->is_in_group("porteur"), r->porte_carton);
    }
}

TEST_F(CarrierTest, OpenCartonsAndComponentsAreNeverHandedOn) {
    floor(at(kLoop, "G", {30, 30}) + "," + at(kLoop, "R", {150, 90}) + "," +
              at("World/Travail/Ouvrier_PIxel_Travail", "U", {100, 100}) + "," + at("World/Travail/Camion", "K", {100, 60}) +
              "," + at(names::kPixelComponents[0], "A", {180, 20}),
          kNoHero);
    PixelCarrier* g = carrier("G");
    g->touched(get("A"));
    for (const char* other : {"R", "U", "K"}) {
        // Without this wait a refusal could come from the cooldown alone and would prove nothing
        // about the load.
        run(0.6);  // past the hand-over cooldown
        g->touched(get(other));
        EXPECT_TRUE(g->porte_composant1) << other;
    }
    EXPECT_FALSE(carrier("R")->is_in_group("porteur"));
    EXPECT_EQ(get<game::Camion>("K")->compte_puce, 0);
}

TEST_F(CarrierTest, LoadedAndClosedCartonsGoToTheTruckAndTheUnpacker) {
    floor(at(kLoop, "C", {30, 30}) + "," + at("World/Travail/Ouvrier_PIxel_Travail", "U", {100, 100}) + "," +
              at("World/Travail/Camion", "K", {100, 60}),
          kNoHero);
    PixelCarrier* c = carrier("C");
    c->Carton_puce();
    c->touched(get("U"));
    EXPECT_TRUE(c->porte_carton_puce) << "the unpacker takes no loaded carton";
    // No time passes after the unpacker's refusal, yet the truck accepts, so the refusal came from
    // the kind of load and not from a cooldown.
    c->touched(get("K"));
    EXPECT_FALSE(c->is_in_group("porteur"));
    EXPECT_EQ(get<game::Camion>("K")->compte_puce, 1);
    // The delivery to the truck has just taken place; the wait clears the hand-over cooldown
    // before the unpacker is tried again.
    run(0.6);
    c->Carton();
    c->touched(get("U"));
    EXPECT_FALSE(c->porte_carton);
    // The opening animation shows that the unpacker received the carton, not merely that the
    // carrier lost it.
    EXPECT_EQ(game::util::current_animation(get("U"), "AnimationPlayer"), "ouvre_carton");
}

TEST_F(CarrierTest, DropsWaitTwoSecondsAndDroppedCartonsAreNotTakenAgain) {
    floor(at(kLoop, "C", {30, 30}) + "," + at(names::kPixelOpenCarton, "O", {150, 90}) + "," +
              at(names::kPixelOpenCarton, "O2", {160, 90}) + "," + at(names::kPixelClosedCarton, "F", {170, 90}),
          kNoHero);
    PixelCarrier* c = carrier("C");
    // Set on the live node, because a zero given in the scene is replaced by the default speed.
    // Standing still, the carrier meets no wall that would change its index, and the drop position
    // can be compared exactly.
    c->speed = 0;
    get("O")->add_to_group("carton_ouvert");
    get("O2")->add_to_group("carton_ouvert");
    c->touched(get("O"));
    c->_create_carton();
    step();
    EXPECT_TRUE(c->porte_carton_ouvert) << "not within 2 s of the pick-up";
    run(2.1);
    // Read after the pick-up, which has already turned the carrier once; the drop turns it again,
    // so 0 became 2 and goes back to 0.
    const int64_t index = c->current_index;
    c->_create_carton();
    step();
    EXPECT_FALSE(c->is_in_group("porteur"));
    EXPECT_EQ(c->current_index, (index + 2) % 4);
    std::vector<Node2D*> dropped;
    // O2 comes from the same scene and was never picked up, so it is left out by name; what
    // remains is the carton just dropped.
    for (Node2D* n : made_from(names::kPixelOpenCarton))
        if (n->get_name() != "O2") dropped.push_back(n);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_FALSE(dropped[0]->is_in_group("carton_ouvert"));
    EXPECT_EQ(dropped[0]->get_position(), c->get_position() + Vector2(-7, -7));
    c->touched(dropped[0]);
    c->touched(get("O2"));
    EXPECT_FALSE(c->porte_carton) << "no open carton within 2 s of a drop, and never a dropped one";
    c->touched(get("F"));
    EXPECT_TRUE(c->porte_carton) << "a closed carton at once";
}

TEST_F(CarrierTest, ZonesAskOnlyOnEntry) {
    const std::string zone = R"({"type": "Area2D", "name": "Zone_Carton_vide", "properties": {"collision_layer": 0,
      "collision_mask": 36}, "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"position": [150, 60],
      "shape": {"type": "rectangle", "extents": [40, 50]}}}]})";
    floor(zone + "," + at(kLoop, "C", {150, 60}) + "," + at(names::kPixelOpenCarton, "O", {20, 20}), kNoHero,
          "World/Usine_Travail_1");
    PixelCarrier* c = carrier("C");
    // With no speed of its own the carrier crosses the zone's edge only when the test moves it.
    c->speed = 0;
    // The zone sees the carrier enter while it is empty, so that entry is used up before the
    // carton is taken.
    step(2);
    get("O")->add_to_group("carton_ouvert");
    c->touched(get("O"));
    // Longer than the 2 s drop cooldown, so keeping the carton is not just the cooldown at work.
    run(3);
    EXPECT_TRUE(c->porte_carton_ouvert) << "took it inside the zone: carried until the next entry";
    // The zone begins at x = 150 - 40 = 110, so 40 is outside. The steps after each move let the
    // zone notice the exit and then the new entry; moving out and back without them could pass
    // unseen.
    c->set_position({40, 60});
    step(2);
    c->set_position({150, 60});
    step(2);
    EXPECT_FALSE(c->porte_carton_ouvert);
    // O was removed when it was picked up, so the single open carton is the one the zone made the
    // carrier drop.
    EXPECT_EQ(made_from(names::kPixelOpenCarton).size(), 1u);
}

TEST_F(CarrierTest, AThingTakenInOneStepIsTakenByNobodyElse) {
    floor(at(kLoop, "A", {30, 30}) + "," + at(kLoop, "B", {150, 30}) + "," + at(names::kPixelClosedCarton, "F", {100, 100}) +
              "," + at(names::kPixelOpenCarton, "O1", {60, 100}) + "," + at(names::kPixelOpenCarton, "O2", {140, 100}) +
              "," + at(names::kPixelChip, "P", {100, 60}) + "," + at("World/Travail/Camion", "K", {180, 100}),
          kNoHero);
    PixelCarrier* a = carrier("A");
    PixelCarrier* b = carrier("B");
    // No step runs between the two calls, so F is still found by name the second time although it
    // is already queued for deletion. B has to be refused because the carton is taken, not because
    // it is gone.
    a->touched(get("F"));
    b->touched(get("F"));
    EXPECT_TRUE(a->porte_carton);
    EXPECT_FALSE(b->porte_carton) << "two carriers, one carton";
    auto* o1 = get<game::carton_pixel_ouvert>("O1");
    auto* o2 = get<game::carton_pixel_ouvert>("O2");
    o1->_on_body_entered(get("P"));
    o2->_on_body_entered(get("P"));
    EXPECT_TRUE(o1->puce_chargee);
    EXPECT_FALSE(o2->puce_chargee) << "one chip, one carton";
    run(0.6);
    // A still holds the closed carton from above; it must be empty before it can take the loaded
    // one.
    a->donne_Carton();
    o1->_on_body_entered(a);
    // A took the loaded carton in the line above, and again no step separates the calls, so O1 is
    // still there to be touched by B.
    o1->_on_body_entered(b);
    EXPECT_TRUE(a->porte_carton_puce);
    EXPECT_FALSE(b->porte_carton_puce) << "one loaded carton, one carrier";
    a->touched(get("K"));
    b->touched(get("K"));
    EXPECT_EQ(get<game::Camion>("K")->compte_puce, 1);
    // Only A had a load to deliver, so B's contact with the truck adds neither a chip nor a coin.
    EXPECT_EQ(global->current_piece, 1) << "paid once";
}

}  // namespace
}  // namespace mir
