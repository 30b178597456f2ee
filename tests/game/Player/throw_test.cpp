// The cassette throw, recall and end of a throw, through the hero's "action" press.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/RadioCassette/Boule_feu.h"
#include "game/Objects/RadioCassette/Cassette.h"
#include "game/support/recordings.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;

namespace {

// Everything a throw puts into the level is found through the "k7" group, so these tests count
// fireballs and cassettes alike.
class Throw : public HeroTest {
protected:
    // The hero on the floor with the radio-cassette in hand.
    Player* armed() {
        // The item has to be both selected and owned before the level starts, since selecting it
        // alone does not give the hero the cassette look.
        write_tone(0, 600, 1.0);
        global->selected_item = "Cassette";
        global->add_item("cassette");
        level("", {0, -12}, 30);
        return P;
    }
    void face(bool left) { P->get_node_as<Sprite>("Sprite")->flip_h = left; }
    // A freed node can stay in its group until the end of the frame, so nodes already queued for
    // deletion are left out of the count.
    std::vector<Node2D*> cassettes() {
        std::vector<Node2D*> out;
        for (Node* n : group("k7"))
            if (!n->is_queued_for_deletion()) out.push_back(dynamic_cast<Node2D*>(n));
        return out;
    }
    // An extra cassette at `at`, as an earlier throw leaves one.
    Node2D* stray(Vector2 at) {
        // The scene takes ownership of the new node, and the raw pointer is good only while that
        // node lives. Without gravity the cassette stays where it is put until a recall moves it.
        // Its global position is set after add_child, when it has a parent to be measured against.
        auto n = instance_scene("Objects/RadioCassette/Cassette");
        auto* k = dynamic_cast<Node2D*>(tree->current_scene()->add_child(std::move(n)));
        k->set("gravity_scale", 0.0);
        k->set_global_position(at);
        return k;
    }
};

TEST_F(Throw, PlacesImpulsesAndTheDoubleCounter) {
    struct Case {
        const char* name;
        bool left;
        // A counter above 1 throws two and drops by one, so 3 becomes 2 and 2 becomes 1. At 1 the
        // throw is single and the counter stays there.
        int64_t double_k7;
        std::vector<double> dx;  // offsets of the instances from the hero, in order
        int64_t counter_after;
    };
    const Case cases[] = {
        {"single, facing right", false, 1, {42}, 1},
        {"single, facing left", true, 1, {-42}, 1},
        {"bonus, facing right", false, 3, {42, -42}, 2},
        {"bonus, facing left", true, 2, {-42, 42}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        armed();
        face(c.left);
        P->double_k7 = c.double_k7;
        // Read before the press, because the offsets count from where the hero stood at the throw.
        // A right-hand cassette is due at x + 42, 10 px above his origin.
        const Vector2 at = P->get_global_position() + Vector2{0, -10};
        tap("action");
        auto ks = cassettes();
        ASSERT_EQ(ks.size(), c.dx.size());
        for (size_t i = 0; i < ks.size(); ++i) {
            EXPECT_NEAR(ks[i]->get_global_position().x, at.x + c.dx[i], 1e-6);
            EXPECT_NEAR(ks[i]->get_global_position().y, at.y, 1e-6);
            // "direction" points back towards the hero: an offset of 42 gives (-1, 0) and one of
            // -42 gives (1, 0).
            EXPECT_EQ(ks[i]->get("direction").as_vector2(), Vector2(c.dx[i] > 0 ? -1 : 1, 0));
        }
        EXPECT_EQ(P->double_k7, c.counter_after);
        EXPECT_TRUE(P->cassette_loaded && P->cassette_sortie);
        step(3);
        // The second cassette of a double throw starts behind the hero but must still fly
        // forwards, so the sign of the speed is taken from his facing and not from the offset.
        for (Node2D* k : cassettes()) {
            double vx = dynamic_cast<RigidBody2D*>(k)->get_linear_velocity().x;
            EXPECT_GT(c.left ? -vx : vx, 50) << "every cassette flies the way the hero faces";
        }
    }
}

TEST_F(Throw, ABurningHeadThrowsFireballs) {
    armed();
    P->double_k7 = 2;
    // A running fire timer is all this test needs to make the head count as burning.
    P->timer(Player::T_TimerFeu)->start();
    tap("action");
    auto ks = cassettes();
    ASSERT_EQ(ks.size(), 2u);
    for (Node2D* k : ks) EXPECT_NE(dynamic_cast<game::Boule_feu*>(k), nullptr);
}

TEST_F(Throw, OnePickupGivesTwoDoubleThrows) {
    armed();
    P->Bonus_double_K7();
    std::vector<size_t> counts;
    for (int i = 0; i < 3; ++i) {
        tap("action");
        counts.push_back(cassettes().size());
        // Calling the timeout by hand ends the throw at once. Otherwise the next press would
        // recall the cassettes instead of throwing again.
        P->_on_TimerRetourCassette_timeout();
        step(30);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 2, 1}));
}

TEST_F(Throw, RadioModeThrowsNothingAndAPressRecalls) {
    armed();
    P->Mode_Radio_Cassettte_ON();
    tap("action");
    EXPECT_TRUE(cassettes().empty());
    EXPECT_FALSE(P->cassette_loaded);

    P->Mode_Radio_Cassettte_OFF();
    step(30);
    tap("action");
    ASSERT_EQ(cassettes().size(), 1u);
    step(30);
    // With a cassette already out, radio mode does not block the press: it starts the recall.
    P->Mode_Radio_Cassettte_ON();
    tap("action");
    EXPECT_TRUE(P->Cassette_en_retour);
}

TEST_F(Throw, RecallBringsEveryCassetteBackAndFreesThemWithin50px) {
    armed();
    tap("action");
    step(30);
    Node2D* old = stray(P->get_global_position() + Vector2{-300, -40});  // an earlier throw's
    tap("action");
    ASSERT_TRUE(P->Cassette_en_retour);
    step(1);
    EXPECT_TRUE(P->running(Player::T_TimerRetourCassette)) << "started by the first recall step";
    // The recall frees this node during the loop below, so the lambda asks the NodeRef on every
    // step and does not touch a dangling pointer.
    NodeRef old_ref(old);
    // Larger than any distance in the level, so the first comparison passes.
    double last = 1e9;
    int frames = step_until(
        [&] {
            if (Node2D* o = old_ref.as<Node2D>()) {
                double d = o->get_global_position().distance_to(P->get_global_position());
                EXPECT_LE(d, last + 1e-6) << "it only comes nearer";
                last = d;
            }
            return cassettes().empty();
        },
        120);
    ASSERT_GE(frames, 0);
    // The stray starts 300 px across and 40 px up, about 303 px away. Less the 50 px at which it
    // is freed, that leaves about 253 px, or some 36 frames at 7 px each.
    EXPECT_LE(frames, 50) << "about 260 px at 7 px a frame";
    EXPECT_FALSE(P->Cassette_en_retour || P->cassette_sortie || P->cassette_loaded);
}

TEST_F(Throw, TheRecallTimerEndsTheThrowAnywhere) {
    armed();
    tap("action");
    step(30);
    // At 7 px a frame, 3000 px would take over 400 frames, more than the 200 allowed, so only the
    // timer can end this recall in time.
    stray(P->get_global_position() + Vector2{3000, 0});
    tap("action");
    const int frames = step_until([&] { return cassettes().empty(); }, 200);
    EXPECT_NEAR(frames, 120, 3) << "the recall timer's two seconds";
    EXPECT_FALSE(P->Cassette_en_retour || P->cassette_sortie || P->cassette_loaded);
}

TEST_F(Throw, CassettesOutLeaveWithTheLevel) {
    armed();
    tap("action");
    ASSERT_EQ(cassettes().size(), 1u);
    // The cassette belongs to the scene it was thrown in, so replacing that scene must take it
    // away too.
    level();  // another scene
    EXPECT_TRUE(group("k7").empty());
}

TEST_F(Throw, AThrownSceneThatDoesNotLoadThrowsNothing) {
    armed();
    SceneLibrary::get().add_virtual("Objects/RadioCassette/Cassette", "{ broken");
    tap("action");
    // Back to the real scene for the tests that follow.
    std::ifstream f(std::string(MIRDOLAN_CONTENT_DIR) + "/scenes/Objects/RadioCassette/Cassette.json");
    SceneLibrary::get().add_virtual("Objects/RadioCassette/Cassette",
                                    std::string(std::istreambuf_iterator<char>(f), {}));
    EXPECT_TRUE(cassettes().empty());
    // The flags must stay down as well, or the hero would count a cassette as out when none
    // exists.
    EXPECT_FALSE(P->cassette_loaded || P->cassette_sortie);
}

}  // namespace
