// World 5's chip line waits for the hero: its hatches are held from the level's entry, the
// activation zone over the hall runs them while he is over it and stops them once he has left,
// so the hall does not fill with cartons and components while he is elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialog/dialog_node.h"
#include "engine/input/input.h"
#include "game/Global/Global.h"
#include "game/Mob/Puce_Grosse.h"
#include "game/Mob/RH/Medorodor_RH.h"
#include "game/Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce.h"
#include "game/Objects/Cracheurs/Spitter.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(Usine5Line, TheHatchesWaitForTheHeroAndRunOnlyWhileHeIsOverTheHall) {
    ReplayRoad road("World/Usine-5", "", 5);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    std::vector<game::Spitter*> hatches;
    for (Node* n : tree.get_nodes_in_group("chaine5"))
        if (auto* s = dynamic_cast<game::Spitter*>(n)) hatches.push_back(s);
    ASSERT_EQ(hatches.size(), 7u);  // the timed hatch is no spitter
    auto running = [&] {
        int n = 0;
        for (const game::Spitter* s : hatches) n += s->active ? 1 : 0;
        return n;
    };
    auto spat = [&] {
        size_t n = 0;
        for (const game::Spitter* s : hatches) n += s->get_child_count();
        return n;
    };
    tree.step(120);
    const size_t parts = spat();  // the hatches' own sprite, sound and animation player
    EXPECT_EQ(parts, 3 * hatches.size());
    tree.step(600);
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(spat(), parts) << "nothing spat before the hero came";

    auto* hero = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero);
    hero->set_global_position({90 * 16, 300});  // on the bridge over the hall
    tree.step(180);
    EXPECT_EQ(running(), 7) << "the zone started every hatch";
    tree.step(300);
    EXPECT_GT(spat(), parts) << "and they spat";

    hero->set_global_position({5 * 16, 300});  // back at the gate
    tree.step(180);
    EXPECT_EQ(running(), 0) << "the zone stopped them again";
}

// The packer on the chip line is freed by music: each turn of the kick wheel on the bridge above
// lets its mallet fall on it, a kick for every dancer of the level. Standing by, nothing counts;
// turned in time (slower than the packer's kick timer), each turn is a kick, counted unless he is
// packing, until his threshold frees him.
TEST(Usine5Packer, TurningTheKickWheelInTimeFreesThePacker) {
    ReplayRoad road("World/Usine-5", "", 5);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    tree.step(100);
    Node* level = tree.current_scene();
    auto* packer = dynamic_cast<game::Hu_Ouvrier_Grosse_Puce*>(level->get_node_or_null("Chaine/Emballeur"));
    auto* wheel = dynamic_cast<Node2D*>(level->get_node_or_null("Kick/VolantMusicV2_Kick"));
    auto* hero = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(packer && wheel && hero);
    ASSERT_TRUE(packer->is_in_group("danseur") && packer->is_in_group("ennemis"));
    // The bugged computers' CDs are not what is tested here: they would knock him off the wheel.
    for (const char* bug : {"Bureaux/Ordobug", "Bureaux/Ordobug2"}) level->get_node(bug)->queue_free();
    hero->set_global_position(wheel->get_global_position() + Vector2{-30, 19});  // on the bridge, hand on it
    tree.step(120);
    EXPECT_EQ(packer->compte_kick, 0) << "no kick until the wheel turns";

    int turns = 0;
    for (; turns < 400 && !packer->libre; ++turns) {
        Input::of(tree).action_press("action");
        tree.step(3);
        Input::of(tree).action_release("action");
        tree.step(27);  // two turns a second
    }
    tree.step(120);
    EXPECT_TRUE(packer->libre) << "after " << turns << " turns, " << packer->compte_kick << " kicks of "
                               << packer->valeur_aleatoire;
    EXPECT_GE(packer->compte_kick, packer->valeur_aleatoire);
    EXPECT_TRUE(packer->is_in_group("amis"));
    EXPECT_FALSE(packer->is_in_group("ennemis"));
}

// The HR office at the end of world 5, with the red wave's hits given straight to the big chips:
// the director talks at the first hit until the fight begins, the third chip down frees
// Medorodor, and his talk gives the notebook back and opens the stage's report.
TEST(Usine5HrOffice, TheFightWonFreesMedorodorWhoseTalkGivesTheNotebookBackAndOpensTheReport) {
    ReplayRoad road("World/Usine-5", "", 5);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    tree.step(100);
    Node* level = tree.current_scene();
    auto* hero = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player"));
    auto* medorodor = dynamic_cast<game::Medorodor_RH*>(level->get_node_or_null("RH/Medorodor_RH"));
    ASSERT_TRUE(hero && medorodor);
    game::Global* global = game::Global::of(&tree);
    hero->set_global_position({265 * 16, 308});  // in the office, past the smoke
    tree.step(60);
    EXPECT_FALSE(global->has_cahier) << "the office took the notebook";
    // His letters are not what is tested here: the hero waits by the wheel during the fight.
    hero->set_global_position({236 * 16, 308});

    auto tap = [&](const char* a) {
        Input::of(tree).action_press(a);
        tree.step(3);
        Input::of(tree).action_release(a);
        tree.step(9);
    };
    for (int round = 0; round < 600 && !medorodor->is_libre; ++round) {
        if (tree.is_paused()) {
            tap("ui_accept");  // through the director's talk
            continue;
        }
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "RH/Puce_Grosse" + std::to_string(i);
            if (auto* chip = dynamic_cast<game::Puce_Grosse*>(level->get_node_or_null(name)); chip && chip->puce_active) {
                chip->desimplantation_rouge();
                break;  // one red hit at a time, on the first chip still standing
            }
        }
        tree.step(30);
    }
    ASSERT_TRUE(medorodor->is_libre) << "the third chip down freed him";
    hero->set_global_position({(264 + 26) * 16, 308});
    tree.step(30);
    auto dialog = [&]() -> DialogNode* {
        std::vector<Node*> todo{tree.root()};
        while (!todo.empty()) {
            Node* n = todo.back();
            todo.pop_back();
            if (auto* d = dynamic_cast<DialogNode*>(n); d && !d->is_finished()) return d;
            for (Node* c : n->get_children()) todo.push_back(c);
        }
        return nullptr;
    };
    bool report = false;
    medorodor->Dialogue();
    for (int i = 0; i < 60 && !report; ++i) {
        if (DialogNode* d = dialog(); d && d->runner().state() == DialogRunner::State::Choice) {
            d->choose(1);  // "Oui !": close the stage
            tree.step(12);
        } else {
            tap("ui_accept");
        }
        for (Node* s : tree.get_nodes_in_group("menu_telepuce")) report = report || s->get_name() == "Menu_Bravo_stage";
    }
    EXPECT_TRUE(global->has_cahier) << "\"cahier\" gave the notebook back";
    EXPECT_TRUE(report) << "\"fin\" opened the stage's report";
}

// World 5 is entered from its portal on the world map once "usine5" is open, through its loading
// screen, and its root is the world the save files its entities under.
TEST(Usine5Portal, TheOpenPortalOnTheMapLeadsIntoWorldFive) {
    ReplayRoad road("World/Carte/CarteUsine", "", 5);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global::of(&tree)->unlock_world("usine5");
    tree.change_scene("World/Carte/CarteUsine");  // the map works its portals out on entry
    tree.step(80);
    auto* portal = dynamic_cast<game::BouleBlanche*>(
        tree.current_scene()->get_node_or_null("Lumieres/Portails/BouleBlancheUsine5"));
    auto* avatar = dynamic_cast<Node2D*>(tree.get_first_node_in_group("playercarte"));
    ASSERT_TRUE(portal && avatar);
    ASSERT_FALSE(portal->bloquee);
    avatar->set_global_position(portal->get_global_position());
    tree.step(10);
    ASSERT_TRUE(portal->touchee);
    Input::of(tree).action_press("action");
    tree.step(3);
    Input::of(tree).action_release("action");
    bool entered = false;
    for (int i = 0; i < 600 && !entered; ++i) {
        tree.tick();
        entered = tree.current_scene() && tree.current_scene()->get_name() == "Usine5";
    }
    EXPECT_TRUE(entered);
}

}  // namespace
}  // namespace mir::test
