// The work-force office and its set pieces: the secretary's listener, the mission lift (no
// mission, no save point, a destination with no scene), the apartment's visits, the light chains
// and the kick light.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_system.h"
#include "engine/physics/pin_joint_2d.h"
#include "game/Objects/Lumieres/Lights.h"
#include "game/Objects/Lumieres/lumiere_chaine/Chaine.h"
#include "game/World/decors/usine/ForceTravail/Force_Travail_porte_transport.h"
#include "game/World/decors/usine/ForceTravail/Secretaire_Force_Travail.h"
#include "game/World/decors/usine/appartement/Appartement.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "work_fixture.h"

namespace mir {
namespace {

namespace names = game::names;
// The secretary and the lift both come from this folder.
const std::string kOffice = "World/decors/usine/ForceTravail/";

class OfficeTest : public test::WorkTest {
protected:
    // A floor with the stand-in hero (a body) at `hero_at` and `extra`.
    Node* office(const std::string& extra, Vector2 hero_at = {20, 100}) {
        return floor(R"({"type": "Test/Player", "name": "Player", "properties": {"position": [)" + std::to_string(hero_at.x) +
                         ", " + std::to_string(hero_at.y) +
                         R"(], "collision_layer": 2}, "children": [{"type": "CollisionShape2D", "name": "S", "properties":
                         {"shape": {"type": "rectangle", "extents": [4, 6]}}}]})" +
                         (extra.empty() ? "" : "," + extra),
                     kNoHero);
    }
    void move_hero(Vector2 p) {
        get<Node2D>("Player")->set_position(p);
        // Zones notice a jump only once frames have run, so a test can check the effect of a move
        // right after this call.
        step(2);
    }
    std::string variable(const std::string& name) {
        return tree->service<DialogSystem>().get_variable(name).as_string();
    }
};

// The listener is fed its words directly, without playing the timeline. A mission word changes the
// lift's destination and the label at once; other words act on the dialog, the pause or the hero.
TEST_F(OfficeTest, TheSecretarysListener) {
    office(at(kOffice + "Secretaire_Force_Travail", "S", {60, 60}) + "," + at(kOffice + "Force_Travail_porte_transport", "L", {150, 60}));
    auto* s = get<game::Secretaire_Force_Travail>("S");
    auto* lift = get<game::Force_Travail_porte_transport>("L");
    s->Dialogue();
    ASSERT_TRUE(tree->is_paused());
    // Compared as a typed value, so the text "0" would not pass.
    EXPECT_EQ(tree->service<DialogSystem>().get_variable("Piece"), Value(int64_t(0))) << "a number";
    s->dialog_listener("mission2");
    EXPECT_EQ(lift->destination, "Usine_Travail_2");
    s->dialog_listener("mission1");
    EXPECT_EQ(lift->destination, "Usine_Travail_1") << "the last one wins";
    EXPECT_EQ(game::util::caption(s, "Label_Mission"), " MISSION 1");
    // A variable is set by two words in a row: the first names it and the next one is its value,
    // so P10 becomes "Q".
    s->dialog_listener("P10");
    s->dialog_listener("Q");
    EXPECT_EQ(variable("P10"), "Q");
    s->dialog_listener("pause_stop");
    EXPECT_FALSE(tree->is_paused());
    s->dialog_listener("puce");
    EXPECT_EQ(hero()->implantations, 1);
    // The pause is already off, so this checks that quitting does not bring it back.
    s->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
}

// The door opens for the hero in all three cases, but only a destination with a scene makes the
// lift save and leave. An empty one is ignored without a log line, and an unknown one is logged
// once.
TEST_F(OfficeTest, TheLiftLeavesOnlyWithAMissionAndSavesBeforeItGoes) {
    struct Row {
        const char* destination;
        bool leaves;
    };
    // The leaving row has to stay last: its save.dat would make the check for no file fail in a
    // row after it.
    const Row rows[] = {{"", false}, {"Usine_Travail_9", false}, {"Usine_Travail_1", true}};  // the save stays
    for (const Row& r : rows) {
        SCOPED_TRACE(r.destination);
        LogCapture log;
        office(at(kOffice + "Force_Travail_porte_transport", "L", {150, 100}, std::string(R"(, "destination": ")") +
                                                                               r.destination + "\""));
        step(2);
        move_hero({150, 95});
        EXPECT_EQ(game::util::current_animation(get("L"), "AnimationPlayer"), "ouvre");
        step(4);
        // Checked before the departure, so a save seen here was written before the scene changed.
        EXPECT_EQ(user_file_exists("save.dat"), r.leaves) << "no save point: the run state saves";
        run(1);
        EXPECT_EQ(tree->current_scene()->get_name() == "Usine_Travail_1", r.leaves);
        EXPECT_EQ(log.count("Usine_Travail_9"), std::string(r.destination) == "Usine_Travail_9" ? 1u : 0u);
    }
}

// The visits are counted in compteur, and a timer takes the count back to 0 after the second one.
// The count chooses the answer: 1 for the surprise, 2 for the tomato.
TEST_F(OfficeTest, TheNeighbourIsSurprisedThenLeavesATomatoThenStartsAgain) {
    office(at("World/decors/usine/appartement/Appartement", "A", {100, 60}) + "," +
           at("World/Travail/Caisse_pixel", "K", {30, 30}));
    auto* a = get<game::Appartement>("A");
    move_hero({100, 60});
    EXPECT_EQ(a->compteur, 1);
    EXPECT_EQ(game::util::current_animation(a, "AnimationPlayer"), "surpris");
    // The hero has to leave first, since a visit is counted when he comes in and not while he
    // stays.
    move_hero({20, 100});
    move_hero({100, 60});
    step();
    EXPECT_EQ(a->compteur, 2);
    auto tomatoes = made_from(names::kTomatoFruit);
    ASSERT_EQ(tomatoes.size(), 1u);
    EXPECT_EQ(tomatoes[0]->get_parent(), a);
    // Relative to the apartment at (100, 60), unscaled, this is (83, 76) in the room.
    EXPECT_EQ(tomatoes[0]->get_position(), Vector2(-17, 16));
    run(2);
    EXPECT_EQ(a->compteur, 0) << "the timer's end starts the cycle again";
    // a third visit before the second timer ends: no more answers
    move_hero({20, 100});
    move_hero({100, 60});
    move_hero({20, 100});
    move_hero({100, 60});
    move_hero({20, 100});
    move_hero({100, 60});
    // Three quick visits go past the count the reset belongs to, so two more seconds leave it at
    // 3.
    EXPECT_EQ(a->compteur, 3);
    run(2);
    EXPECT_EQ(a->compteur, 3);
    // a body that is not the hero only shows the second picture at count 1
    a->compteur = 1;
    // The picture is hidden first, so seeing it afterwards can only come from the crate's entry.
    game::util::set_shown(a, "Appartement2", false);
    a->_on_body_entered(get("K"));
    EXPECT_TRUE(game::util::is_shown(a, "Appartement2"));
    EXPECT_EQ(a->compteur, 1);
}

// Each row gives the links asked for, the link scene, and the links and pins that should result.
// With a link scene that cannot be loaded, the chain falls back to the end piece on one pin,
// whatever number was asked for.
TEST_F(OfficeTest, LightChainsHangTheirLinksAndTheEndPiece) {
    struct Row {
        int links;
        const char* scene;
        int made, pins;
    };
    const Row rows[] = {{5, "Objects/Lumieres/lumiere_chaine/Maillon", 5, 5},
                        {1, "Objects/Lumieres/lumiere_chaine/Maillon", 1, 1},
                        {0, "Objects/Lumieres/lumiere_chaine/Maillon", 0, 0},
                        {4, "Objects/Lumieres/lumiere_chaine/Absent", 1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.links);
        LogCapture log;
        office(at("Objects/Lumieres/lumiere_chaine/Chaine_Lumiere", "C", {100, 20},
                  ", \"nombre_maillons\": " + std::to_string(r.links) + R"(, "maillon_scene": ")" + r.scene + "\""));
        auto* c = get<game::Chaine>("C");
        int pins = 0;
        // The chain is already complete after the floor has loaded, so the children are counted
        // without running a frame.
        for (Node* n : c->get_children()) pins += dynamic_cast<PinJoint2D*>(n) ? 1 : 0;
        EXPECT_EQ(pins, r.pins);
        // The end piece is one of the chain's two own children, so it is taken off the links made.
        // Five links give 2 + 5 + 4 = 11 children, one gives 2 + 1 + 0 = 3 and none gives 2.
        EXPECT_EQ(c->get_children().size(), size_t(2 + r.pins + (r.made > 0 ? r.made - 1 : 0)));
        if (r.links == 1) {
            auto* end = c->get_node_as<Node2D>("chaine_maillon_fixe2");
            EXPECT_EQ(end->get_position(), c->get_node_as<Node2D>("chaine_maillon_fixe")->get_position())
                << "one link: the end piece alone, at the top link";
        }
        if (r.links == 5) {
            auto* end = c->get_node_as<Node2D>("chaine_maillon_fixe2");
            // Five links put the end piece four steps below the top one, 4 * 10 = 40.
            EXPECT_EQ(end->get_position().y, c->get_node_as<Node2D>("chaine_maillon_fixe")->get_position().y + 40);
        }
        EXPECT_EQ(log.count("only the end piece"), std::string(r.scene).find("Absent") != std::string::npos ? 1u : 0u);
    }
}

// A blink turns the light off for a moment and then on again. Kicks that overlap must not end with
// it off.
TEST_F(OfficeTest, KicksDuringABlinkLeaveTheLightOn) {
    office(at("Objects/Lumieres/Light_kick", "K", {100, 20}));
    auto* k = get<game::Light_kick>("K");
    k->_boom();
    EXPECT_TRUE(k->enabled);
    // Seven frames are about 0.117 s, just past the moment it goes off.
    step(7);
    EXPECT_FALSE(k->enabled) << "off 0.1 s after";
    k->_boom();
    EXPECT_TRUE(k->enabled) << "a kick while off: on at once";
    k->_boom();
    // Half a second lets the overlapping blinks finish, so this is the state the light settles in.
    run(0.5);
    EXPECT_TRUE(k->enabled);
    // Turned off by hand here, so a kick is shown to light it whatever put it out.
    k->enabled = false;
    k->_boom();
    EXPECT_TRUE(k->enabled);
}

}  // namespace
}  // namespace mir
