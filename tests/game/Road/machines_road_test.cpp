// The road machines' test level from its checked-in replay, as the headless runner plays it: the
// tyre made a ball, a petrol man following the hero and throwing him up, a chip and a weedkiller
// dose taken from the sprayers, a sentry's beam, the cars through the tunnel, righted and stopped
// by the pump stand-in, and the hero run over.
// MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Mob/Petroboy.h"
#include "game/Mob/Pneu.h"
#include "game/Mob/Voiture.h"
#include "game/Player/Player.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

using game::Player;

// Plays the replay for 2300 ticks and judges it in two ways. What may last only a while, such as a
// throw, an appearance or a car's speed, is caught inside the loop in flags that stay set and in
// running extremes. What must still hold at the end is read from the level's nodes and the globals
// after the last tick. Moving the loop's checks after it would miss states the hero has since
// left.
TEST(MachinesRoad, ReplayMeetsEveryRoadMachine) {
    ReplayRoad road(game::names::kMachinesTestLevel, "game/Road/machines.replay", 28);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    std::set<const Node*> cars_seen;
    double highest_in_yard = 0, top_speed = 0;
    bool implanted = false, run_over = false, roof_righted = false;
    int64_t doses = 0;
    int blinded_at = -1;
    for (int f = 1; f <= 2300; ++f) {
        tree.tick();
        Node* level = tree.current_scene();
        auto* hero = dynamic_cast<Player*>(tree.get_first_node_in_group("player"));
        if (hero) {
            const Vector2 p = hero->get_global_position();
            // Up is negative y, so the smallest y is the highest point. The start value 0 means
            // that only heights above that line register, and the x window leaves out anything he
            // does elsewhere in the level.
            if (p.x > 600 && p.x < 1000) highest_in_yard = std::min(highest_in_yard, p.y);
            // The hero has one `apparence` at a time, so a later one replaces the chip's; the flag
            // remembers that it was seen.
            implanted = implanted || hero->apparence == Player::Implante;
            run_over = run_over || hero->apparence == Player::Ecrase_voiture;
            doses = std::max(doses, hero->roundup_count);
            // Keeps the first blinded tick only. Ticks count from 1, so -1 can't be mistaken for a
            // real one.
            if (hero->aveugler && blinded_at < 0) blinded_at = f;
        }
        if (auto* roof = dynamic_cast<game::Voiture*>(level->get_node_or_null("Voiture_Toit")))
            roof_righted = roof_righted || (f > 30 && std::fabs(roof->get_rotation_degrees()) < 30);
        for (Node* c : tree.get_nodes_in_group("voiture")) {
            // Pointers serve here as identities and are not followed, so a car that has left the
            // tree can stay in the set.
            cars_seen.insert(c);
            if (auto* v = dynamic_cast<game::Voiture*>(c)) top_speed = std::max(top_speed, v->get_linear_velocity().length());
        }
        if (trace && f % 10 == 0) {
            auto* g = game::Global::of(level);
            std::string cars;
            for (Node* c : tree.get_nodes_in_group("voiture"))
                if (auto* v = dynamic_cast<game::Voiture*>(c))
                    cars += " " + std::to_string(int(v->get_global_position().x)) + "@" +
                            std::to_string(int(v->get_linear_velocity().length())) + (v->rouge_active ? "R" : "");
            // The temporary string behind `c_str()` lives until the whole printf call ends, so it
            // must stay inside this expression.
            std::printf("%4d hero %s coins %lld vie %lld blind %d cars%s\n", f,
                        hero ? (std::to_string(int(hero->get_global_position().x)) + "," +
                                std::to_string(int(hero->get_global_position().y)))
                                   .c_str()
                             : "-",
                        (long long)g->current_coins, (long long)g->vie, blinded_at, cars.c_str());
        }
    }
    Node* level = tree.current_scene();
    auto* tyre = dynamic_cast<game::Pneu*>(level->get_node_or_null("Pneu"));
    ASSERT_NE(tyre, nullptr);
    EXPECT_EQ(tyre->state, game::Pneu::BALLE);
    EXPECT_LT(highest_in_yard, -30) << "a petrol man threw the hero up";
    auto* petrol = dynamic_cast<game::PetrolMan*>(level->get_node_or_null("Petroboy"));
    ASSERT_NE(petrol, nullptr);
    EXPECT_TRUE(petrol->player_reference) << "the petrol man follows him for good";
    EXPECT_TRUE(implanted) << "a chip from the chip sprayer";
    EXPECT_GE(doses, 1) << "a weedkiller dose";
    EXPECT_GT(blinded_at, 0) << "a sentry's beam blinded him";
    EXPECT_TRUE(roof_righted);
    // Two cars are left at the end, so a third one seen means that at least one came or went
    // during the run.
    EXPECT_GE(cars_seen.size(), 3u) << "the tunnel let a new car out";
    EXPECT_GT(top_speed, 250) << "the cars sped up";
    const auto cars = tree.get_nodes_in_group("voiture");
    EXPECT_EQ(cars.size(), 2u);
    for (Node* c : cars) EXPECT_TRUE(dynamic_cast<game::Voiture*>(c)->stop_) << "the pump stand-in stopped it";
    EXPECT_TRUE(run_over);
    auto* g = game::Global::of(level);
    EXPECT_EQ(g->vie, 2);
    EXPECT_EQ(g->current_coins, 4);
}

}  // namespace
}  // namespace mir::test
