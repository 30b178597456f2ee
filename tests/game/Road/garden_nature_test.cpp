// The garden's test level from its second checked-in replay: walking left from the start past the
// signpost birds and the animals into the petrol pool and the blue pool. MIRDOLAN_PRINT_TRACE=1
// prints the run every ten ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/Eau/Scenes/Stone.h"
#include "game/UI/DialogBox/DialogBox.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// The splashes made from `scene` within 40 px of `p`.
size_t near(SceneTree& tree, const char* scene, Vector2 p) {
    size_t n = 0;
    for (Node* c : tree.current_scene()->get_children()) {
        auto* s = dynamic_cast<Node2D*>(c);
        n += s && c->scene_file_path() == scene && s->get_global_position().distance_to(p) < 40 ? 1 : 0;
    }
    return n;
}

TEST(GardenRoad, ReplayWalksPastTheBirdsAndAnimalsIntoBothPools) {
    ReplayRoad road(game::names::kGardenTestLevel, "game/Road/garden_nature.replay", 25);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global* g = game::Global::of(&tree);
    ASSERT_NE(g, nullptr);
    Node* level = tree.current_scene();
    ASSERT_NE(level, nullptr);
    auto* frog = level->get_node_as<Node2D>("grenouille");
    auto* label = level->get_node_as<game::DialogBox>("UI/Label");
    ASSERT_NE(frog, nullptr);
    ASSERT_NE(label, nullptr);

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    std::set<std::string> captions;
    bool label_opened = false, petrol = false;
    size_t splashes = 0, blue_splashes = 0;
    const double frog_start = frog->get_position().y;
    double frog_top = frog_start;
    for (int f = 1; f <= 500; ++f) {
        tree.tick();
        if (!g->text_box.empty()) captions.insert(g->text_box);
        label_opened = label_opened || label->ouvert;
        // The stones splash at the start; the hero's own splashes are the ones beside him.
        auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
        if (hero) {
            splashes += near(tree, game::names::kSplash, hero->get_global_position());
            blue_splashes += near(tree, game::names::kBlueSplash, hero->get_global_position());
            if (auto* t = hero->get_node_as<Timer>("TimerPetrole"); t && !t->is_stopped()) petrol = true;
        }
        frog_top = std::min(frog_top, frog->get_position().y);
        if (trace && f % 10 == 0) {
            std::printf("%4d x %.0f y %.0f coins %lld text \"%s\" splashes %zu/%zu\n", f,
                        hero ? hero->get_global_position().x : 0.0, hero ? hero->get_global_position().y : 0.0,
                        (long long)g->current_coins, g->text_box.c_str(), splashes, blue_splashes);
        }
    }
    // The road plays in English, as the headless runner does without a French locale.
    EXPECT_TRUE(captions.count("The titmice show\nthe way.")) << "the text bird's sign";
    EXPECT_TRUE(captions.count("Jump into the water!")) << "the tutorial bird's";
    EXPECT_TRUE(label_opened) << "the tutorial bird opened the speech label";
    EXPECT_FALSE(label->ouvert) << "and closed it as he went on";
    EXPECT_LT(frog_top, frog_start - 60) << "the frog leapt away from him";
    EXPECT_GE(splashes, 1u) << "into the petrol pool";
    EXPECT_TRUE(petrol) << "its petrol on him";
    EXPECT_GE(blue_splashes, 1u) << "into the blue pool";
    for (const char* stone : {"Stone", "Stone_Bleue"}) {
        auto* s = level->get_node_as<game::Stone>(stone);
        ASSERT_NE(s, nullptr) << stone;
        EXPECT_EQ(s->gravity, 11) << stone << " sank slower";
    }
    EXPECT_EQ(g->current_coins, 2) << "nothing there hurts him";
    auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
    ASSERT_NE(hero, nullptr);
    EXPECT_LT(hero->get_global_position().x, -940) << "he stands in the blue pool";
}

}  // namespace
}  // namespace mir::test
