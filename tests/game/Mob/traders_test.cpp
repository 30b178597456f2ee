// The trading robots: the strings their timelines emit (money taken, capsules sold at one spot,
// masks, chips, the tenth letter slot, the dialog's end), talking again, and the skeleton's
// shuffle between walls.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_file.h"
#include "game/Global/Global.h"
#include "game/Mob/Zeruzudod/Traders.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// A member of "player" that counts the masks it is given.
class StandInMaskTaker : public Node2D {
    MIR_CLASS(StandInMaskTaker, Node2D)
public:
    int masks = 0;
    void Cado_Masque() { ++masks; }
};
MIR_REGISTER_SCRIPT(StandInMaskTaker, "Test/PreneurMasque") { c.method("Cado_Masque", &StandInMaskTaker::Cado_Masque); }

namespace {

// A floor between two walls 200 px apart, the hero and the two traders.
const char* const kShop = R"({"root": {"type": "Node2D", "name": "Boutique", "groups": ["usine"], "children": [
  {"type": "StaticBody2D", "name": "Sol", "children": [
    {"type": "CollisionShape2D", "name": "F", "properties": {"position": [100, 40], "shape": {"type": "rectangle", "extents": [200, 10]}}},
    {"type": "CollisionShape2D", "name": "G", "properties": {"position": [-10, 0], "shape": {"type": "rectangle", "extents": [10, 60]}}},
    {"type": "CollisionShape2D", "name": "D", "properties": {"position": [210, 0], "shape": {"type": "rectangle", "extents": [10, 60]}}}]},
  {"type": "Test/Player", "name": "Player", "properties": {"position": [-200, -200]}},
  {"instance": "Mob/Zeruzudod/ZeruzudodSquelette", "name": "Squelette", "properties": {"position": [100, 18]}},
  {"instance": "Mob/Zeruzudod/Caissiere_Rurizizerizu", "name": "Caissiere", "properties": {"position": [400, 18]}}]}})";

class TradersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneLibrary::get().add_virtual("Test/Boutique", kShop);
        load_level("Test/Boutique");
        taker = tree->current_scene()->make_child<StandInMaskTaker>();
        taker->add_to_group("player");
    }
    template <class T>
    T* trader(const char* name) {
        return dynamic_cast<T*>(tree->current_scene()->get_node_or_null(name));
    }
    std::string piece() { return dialog().get_variable("Piece").as_string(); }
    int capsules(Node* n) {
        int k = 0;
        for (Node* c : n->get_children()) k += c->scene_file_path() == game::names::kCapsule;
        return k;
    }
    StandInMaskTaker* taker = nullptr;
};

TEST_F(TradersTest, TheTimelinesStringsTakeMoneySellAndChip) {
    auto* cashier = trader<game::Caissiere_Rurizizerizu>("Caissiere");
    auto* skeleton = trader<game::ZeruzudodSquelette>("Squelette");
    ASSERT_NE(cashier, nullptr);
    ASSERT_NE(skeleton, nullptr);
    for (int talk = 0; talk < 2; ++talk) {  // talking again starts the timeline again
        SCOPED_TRACE(talk);
        global->current_piece = 3;
        cashier->Dialogue();
        EXPECT_TRUE(tree->is_paused());
        EXPECT_EQ(piece(), "3");
        cashier->dialog_listener("donne_piece");
        cashier->dialog_listener("donne_piece");
        EXPECT_EQ(global->current_piece, 1);
        EXPECT_EQ(piece(), "1");
        cashier->dialog_listener("quit");
        EXPECT_FALSE(tree->is_paused());
        EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
    }
    const int chips = hero()->implantations;
    cashier->dialog_listener("gelule");
    cashier->dialog_listener("gelule");
    cashier->dialog_listener("masque");
    cashier->dialog_listener("puce");
    EXPECT_EQ(capsules(cashier), 2);
    for (Node* c : cashier->get_children())
        if (c->scene_file_path() == game::names::kCapsule) {
            EXPECT_EQ(dynamic_cast<Node2D*>(c)->get_position(), Vector2(35, 35));
        }
    EXPECT_EQ(taker->masks, 1);
    EXPECT_EQ(hero()->implantations, chips + 1);
    // The skeleton sells nothing; its tenth slot fills "P10".
    skeleton->Dialogue();
    skeleton->dialog_listener("gelule");
    skeleton->dialog_listener("masque");
    skeleton->dialog_listener("P10");
    skeleton->dialog_listener("K");
    EXPECT_EQ(capsules(skeleton), 0);
    EXPECT_EQ(taker->masks, 1);
    EXPECT_EQ(dialog().get_variable("P10").as_string(), "K");
    skeleton->dialog_listener("quit");
    // No piece left: "donne_piece" changes nothing.
    global->current_piece = 0;
    skeleton->dialog_listener("donne_piece");
    EXPECT_EQ(global->current_piece, 0);
}

TEST_F(TradersTest, TheSkeletonShufflesAtAboutFivePixelsASecondAndTurnsAtWalls) {
    auto* s = trader<game::ZeruzudodSquelette>("Squelette");
    step(30);
    const double x0 = s->get_position().x;
    const int dir0 = s->direction;
    step(600);  // ten seconds
    const double moved = std::abs(s->get_position().x - x0);
    EXPECT_GT(moved, 30.0);
    EXPECT_LT(moved, 70.0);
    // Far enough to reach a wall: it turns and keeps to the room.
    bool turned = false;
    for (int t = 0; t < 60 * 60 && !turned; ++t) {
        step();
        turned = s->direction != dir0;
    }
    EXPECT_TRUE(turned);
    EXPECT_GT(s->get_position().x, -1.0);
    EXPECT_LT(s->get_position().x, 201.0);
}

}  // namespace
}  // namespace mir::test
