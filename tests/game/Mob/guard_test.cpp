// The prison guard: facing left from its first frame, the taser on a fugitive behind its back,
// the stomp that keeps it down for good, and its key.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/Zeruzudod/Gardien.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir::test {

// An escaped prisoner: counts the shocks it takes.
class StandInFugitive : public Node2D {
    MIR_CLASS(StandInFugitive, Node2D)
public:
    int shocks = 0;
    void electrocute() { ++shocks; }
};
MIR_REGISTER_SCRIPT(StandInFugitive, "Test/Fugitif") { c.method("electrocute", &StandInFugitive::electrocute); }

namespace {

class GuardTest : public RobotTest {
protected:
    void SetUp() override {
        RobotTest::SetUp();
        const char* scene = "Mob/Zeruzudod/Zeruzudod_Gardien_prison";
        // Two guards 200 px apart: one with the default properties, which include the key, and one
        // without it. The last argument is spliced into the properties, hence its leading comma.
        level(at(scene, "Gardien", {-100, -12}) + "," + at(scene, "SansClef", {-300, -12}, ", \"PorteClef\": false"));
        guard = get<game::Zeruzudod_Gardien_prison>("Gardien");
        // A fatal failure in SetUp keeps the test body from running, so the tests use `guard`
        // without checking it.
        ASSERT_NE(guard, nullptr);
    }
    bool key_shown(Node* g) { return dynamic_cast<CanvasItem*>(g->get_node_or_null("Area_Clef"))->is_visible(); }
    game::Zeruzudod_Gardien_prison* guard = nullptr;
};

TEST_F(GuardTest, FacesLeftAndTasersAFugitiveBehindItsBackWithoutTurning) {
    // Read before any step: direction, sprite and child offsets must already agree when the guard
    // enters the level.
    EXPECT_EQ(guard->direction, -1);
    EXPECT_FALSE(guard->get_node_as<Sprite>("roboman")->flip_h);
    EXPECT_EQ(guard->get_node_as<Node2D>("electricte_boule")->get_position().x, -20.0);
    EXPECT_EQ(guard->get_node_as<Node2D>("Area_Clef")->get_position().x, 0.0);
    guard->direction = -1;
    step();
    // Made at the origin, so x = 0 is to the right of the guard at x = -100, which faces left.
    auto* fugitive = tree->current_scene()->make_child<StandInFugitive>();
    fugitive->add_to_group("fugitif");
    guard->_on_Zone_electrocute_body_entered(fugitive);  // behind it: on its right
    // The shock is given inside the handler itself; no frame has to pass.
    EXPECT_EQ(fugitive->shocks, 1);
    EXPECT_TRUE(guard->attaque);
    EXPECT_EQ(guard->direction, -1);
    EXPECT_EQ(guard->state(), "tazer");
    EXPECT_DOUBLE_EQ(guard->pace(), 1.0);
    guard->_on_Zone_electrocute_body_exited(fugitive);
    EXPECT_FALSE(guard->attaque);
}

TEST_F(GuardTest, AStompedGuardStaysDownButStillTasers) {
    RobotHero* hero = robot_hero();
    // The downward speed is what makes the touch on the head a stomp.
    hero->velocity = {0, 200};
    guard->_on_Tete_body_entered(hero);
    const Vector2 at = guard->get_position();
    // 1800 frames, 30 seconds, to show that the guard neither gets up nor walks off; half a pixel
    // of settling is allowed.
    step(60 * 30);
    EXPECT_TRUE(guard->is_flat);
    EXPECT_NEAR(guard->get_position().x, at.x, 0.5);
    auto* fugitive = tree->current_scene()->make_child<StandInFugitive>();
    fugitive->add_to_group("fugitif");
    guard->_on_Zone_electrocute_body_entered(fugitive);
    EXPECT_EQ(fugitive->shocks, 1);
}

TEST_F(GuardTest, TheKeyShowsOnlyWhileTheGuardCarriesIt) {
    EXPECT_TRUE(key_shown(guard));
    // The picture and the group are checked apart: one is what the player sees, the other marks
    // the area as a key to take.
    EXPECT_TRUE(guard->get_node_or_null("Area_Clef")->is_in_group("clef"));
    EXPECT_FALSE(key_shown(tree->current_scene()->get_node("SansClef")));
    EXPECT_FALSE(tree->current_scene()->get_node("SansClef/Area_Clef")->is_in_group("clef")) << "no key to take";
    guard->Perd_ses_clefs();
    step(10);
    EXPECT_FALSE(guard->PorteClef);
    EXPECT_FALSE(key_shown(guard));
    EXPECT_FALSE(guard->get_node_or_null("Area_Clef")->is_in_group("clef")) << "a robbed guard hands out no more keys";
}

// The prisoner's touch takes the key from the guard, who shows it no more.
TEST_F(GuardTest, ThePrisonerTakesTheKey) {
    std::string err;
    auto n = SceneLibrary::get().instance("Player/Mirdolan_Prisonnier", &err);
    ASSERT_NE(n, nullptr) << err;
    auto* prisoner = dynamic_cast<Node2D*>(n.get());
    prisoner->set_position({-300, -12});
    tree->current_scene()->add_child(std::move(n));
    // One frame away from the guard first, beside the one that has no key, so that the move below
    // is a real entry into the key's area. The three frames after it let the overlap be noticed.
    step();
    prisoner->set_position(guard->get_position());
    step(3);
    EXPECT_FALSE(guard->PorteClef);
    EXPECT_FALSE(key_shown(guard));
    EXPECT_TRUE(prisoner->get("Porte_Clef").as_bool());
}

// Each of the four waves frees the guard into the crocodile with one chip, voter or not; the other
// waves leave it standing.
TEST_F(GuardTest, TheFourWavesFreeTheCrocodileWhateverTheVote) {
    for (const char* wave :
         {"desimplantation", "desimplantation_jaune", "desimplantation_bleue", "desimplantation_verte"})
        for (bool vote : {false, true}) {
            SCOPED_TRACE(std::string(wave) + (vote ? " (voter)" : ""));
            // Each case replaces the level, so `guard` from SetUp no longer points to a live node
            // and the new guard is looked up by name.
            level(at("Mob/Zeruzudod/Zeruzudod_Gardien_prison", "Gardien", {-100, -12}, vote ? ", \"Vote\": true" : ""));
            get<Node>("Gardien")->call(wave);
            step(2);
            EXPECT_EQ(made_from(game::names::kCrocodile).size(), 1u);
            // Other robots with a vote turn into sheep; this one must not, even as a voter.
            EXPECT_TRUE(made_from(game::names::kSheepHuman).empty());
            EXPECT_EQ(made_from(game::names::kChip).size(), 1u);
        }
    level(at("Mob/Zeruzudod/Zeruzudod_Gardien_prison", "Gardien", {-100, -12}));
    EXPECT_FALSE(get<Node>("Gardien")->has_method("desimplantation_rouge"));
}

}  // namespace
}  // namespace mir::test
