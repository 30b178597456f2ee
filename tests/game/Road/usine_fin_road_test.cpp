// The checked-in road through the nature world (usine_fin_road.replay): from its station past the
// beds and the crying man, through the meadow, which sends the titmice after the hero, and along
// the credits train to beyond its pilot, where it runs forward at full speed with its music and
// rolls the credits; at the end of its run the world closes its wipe and opens the logo screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_voice.h"
#include "game/Objects/Vehicules/ALE_803/Train_ALe_803_Amis.h"
#include "game/World/Fin/Generique_fin_usine.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(UsineFinRoad, TheMeadowsTitmiceAndTheCreditsTrainsRunToTheLogo) {
    ReplayRoad road("World/Usine_Fin", "game/Road/usine_fin_road.replay", 3);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    bool sun_rose = false, music = false, credits_rolled = false, logo = false;
    size_t titmice = 0;
    double top_speed = 0;
    for (int f = 0; f < 3000 && !logo; ++f) {
        tree.tick();
        Node* scene = tree.current_scene();
        if (!scene) continue;
        logo = scene->get_name() == "Intro_logo";
        if (logo) break;
        if (auto* sun = dynamic_cast<Node2D*>(scene->get_node_or_null("Fond_Ciel/Ciel/soleil")))
            sun_rose = sun_rose || sun->get_position().y < 150;
        titmice = std::max(titmice, tree.get_nodes_in_group("mouche_mort").size());
        if (auto* t = dynamic_cast<game::Train_ALe_803_Amis*>(scene->get_node_or_null("Train_ALe_803_Amis"))) {
            top_speed = std::max(top_speed, t->current_speed);
            if (auto* m = dynamic_cast<AudioVoice*>(t->get_node_or_null("Musique"))) music = music || m->is_playing();
        }
        if (auto* g = dynamic_cast<game::Generique_fin_usine*>(scene->get_node_or_null("Generique/Generique_fin_usine")))
            credits_rolled = credits_rolled || g->bouge_generique;
    }
    EXPECT_TRUE(sun_rose) << "the sun rises over the nature world";
    EXPECT_GE(titmice, 1u) << "the meadow sent the titmice";
    EXPECT_NEAR(top_speed, 4.0, 1e-3) << "past the pilot the train ran at full speed";
    EXPECT_TRUE(music);
    EXPECT_TRUE(credits_rolled);
    EXPECT_TRUE(logo) << "the train's run ended on the logo screen";
}

}  // namespace
}  // namespace mir::test
