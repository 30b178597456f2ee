// The checked-in road through world 4 (usine4_road.replay), in French and in English: the hero
// rides the bicycle along the street until the patrolling sentry's laser throws him off, crosses
// the bridge over the enemy car's lane, is carried through the tunnel under the hill, picks up the
// supermarket's double cassette, crosses the vote square under its posters (English pictures in
// English) and lit TVs, gets the pencil from Medorodor once the dahlia has fallen from his shelf
// onto him, eats the talking mushroom through its dialog (the trip shows Mario), cuts the large
// wheel (the smoke before the exit clears with it), boards the handyman's car and drives it, the
// fast control drone after him, into the stage end, whose report opens the world map with world
// 5's portal open.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "game/Global/Global.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(Usine4Road, TheRoadThroughWorldFourTakesTheTunnelCutsTheWheelAndDrivesIntoTheStageEnd) {
    for (const char* locale : {"fr_FR", "en_GB"}) {
        SCOPED_TRACE(locale);
        OS::get().set_locale(locale);
        const bool english = std::string(locale) != "fr_FR";
        ReplayRoad road("World/Usine-4", "game/Road/usine4_road.replay", 4);
        ASSERT_EQ(road.error(), "");
        SceneTree& tree = road.tree;
        auto at = [&](const char* path) {
            return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr;
        };
        for (int f = 0; f < 20; ++f) tree.tick();
        auto* poster = dynamic_cast<Sprite*>(at("Map/Votez4"));
        ASSERT_TRUE(poster);
        EXPECT_EQ(poster->texture_path() == game::names::kVotePosterEnglish3, english) << poster->texture_path();
        auto* tv = dynamic_cast<AnimationPlayer*>(at("Map/telepuce2/AnimationPlayer"));
        ASSERT_TRUE(tv);
        EXPECT_EQ(tv->get_current_animation(), "affiche");
        EXPECT_EQ(dynamic_cast<CanvasItem*>(at("Objets/OIseau_Tuto_ENG"))->is_visible(), english);

        game::Global* global = game::Global::of(&tree);
        bool tunnelled = false, cut = false, smoke_cleared = false, report = false, on_map = false;
        bool drove = false, chased = false, double_cassette = false, rode = false, thrown = false;
        bool trip = false, mario = false;
        double furthest = 0;
        for (int f = 0; f < 9000 && !on_map; ++f) {
            tree.tick();
            if (auto* p = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player"))) {
                const double x = p->get_global_position().x;
                // Walking, the hero never gets past the hill's foot (column 150): only the tunnel does.
                tunnelled = tunnelled || (furthest < 150 * 16 && x > 169 * 16);
                furthest = std::max(furthest, x);
                double_cassette = double_cassette || p->double_k7 >= 3;  // one at the start, two from the pickup
            }
            if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros")))
                cut = wheel->pollution_coupee;
            if (auto* bike = dynamic_cast<Node2D*>(at("Rue/Velo"))) {
                const bool riding = bike->is_in_group("velo_player");
                // Off the bicycle well short of the bridge (column 64): the sentry's laser.
                thrown = thrown || (rode && !riding && bike->get_global_position().x < 60 * 16);
                rode = rode || riding;
            }
            trip = trip || !tree.get_nodes_in_group("menu_champi").empty();
            if (auto* m = dynamic_cast<CanvasItem*>(at("Coin/Mario"))) mario = mario || m->is_visible();
            // Driving, the hero is in the car: nothing is in "player" while the car rolls on.
            if (auto* car = dynamic_cast<Node2D*>(at("Fin/VoitureBricoltou")))
                drove = drove || (!tree.get_first_node_in_group("player") && car->get_global_position().x > 337 * 16);
            Node* drone = at("Fin/Drone_ctrl3_v3speed");
            chased = chased || (drone && drone->get("bougeable").as_bool());
            if (Node* smoke = at("Fumee/Fumee_Noire")) smoke_cleared = smoke->get("coupe").as_bool();
            for (Node* s : tree.get_nodes_in_group("menu_telepuce"))
                report = report || s->get_name() == "Menu_Bravo_stage";
            on_map = tree.current_scene() && tree.current_scene()->get_name() == "CarteUsine";
        }
        ASSERT_TRUE(on_map) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
        EXPECT_TRUE(rode) << "he rode the bicycle along the street";
        EXPECT_TRUE(thrown) << "the patrolling sentry's laser threw him off";
        EXPECT_TRUE(tunnelled) << "the tunnel carried him under the hill";
        EXPECT_TRUE(double_cassette) << "the supermarket's double cassette was picked up on the way";
        EXPECT_TRUE(global->has_crayon) << "Medorodor, calmed by the dahlia, handed over the pencil";
        EXPECT_TRUE(trip) << "the talking mushroom, eaten through its dialog, started the trip";
        EXPECT_TRUE(mario) << "the trip showed Mario";
        EXPECT_TRUE(cut);
        EXPECT_TRUE(smoke_cleared) << "the wheel's cut stopped the smoke before the exit";
        EXPECT_TRUE(report) << "the stage end showed its report";
        EXPECT_TRUE(drove) << "he drove the handyman's car into the stage end";
        EXPECT_TRUE(chased) << "the fast drone took after him";
        EXPECT_TRUE(global->is_world_unlocked("usine5"));
    }
    OS::get().set_locale("fr_FR");
}

}  // namespace
}  // namespace mir::test
