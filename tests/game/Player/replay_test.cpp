// A scripted 20-second run through the test level: the hero's track, coins and lives give a
// fixed digest. The route: the hill, over the climbing wall, the double jump over the pit, the
// glide up the wind shaft, the high ledge, the trampoline, the boost gem, then the hazards. Rerun with
// MIRDOLAN_PRINT_DIGEST=1 to print the track after an intended change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/os/random.h"
#include "hero_fixture.h"
#include "support/digest.h"

using namespace mir;
using namespace mir::test;
using game::Player;

namespace {

class Replay : public HeroTest {};

}  // namespace

TEST_F(Replay, TwentySecondsThroughTheTestLevel) {
    seed_shared_rng(1234);
    Node* root = load_level("World/World");
    ASSERT_NE(root, nullptr);
    P = root->get_node_as<Player>("Player");
    ASSERT_NE(P, nullptr);
    // Frame -> (action, press?) script: run right, hop the hill, climb the wall, double-jump
    // the gap, then walk on into the wind shaft.
    struct Key {
        int frame;
        const char* action;
        bool down;
    };
    const Key script[] = {
        {10, "right", true},  {100, "jump", true},  {104, "jump", false}, {200, "jump", true},    {215, "jump", false},
        {222, "jump", true},  {226, "jump", false}, {285, "jump", true},  {295, "jump", false},   {300, "jump", true},
        {310, "jump", false}, {360, "up", true},    {700, "up", false},   {1150, "right", false},
    };
    const bool print_track = std::getenv("MIRDOLAN_PRINT_DIGEST") != nullptr;
    uint64_t h = kDigestStart;
    size_t k = 0;
    for (int f = 0; f < 1200; ++f) {
        while (k < std::size(script) && script[k].frame == f) {
            if (script[k].down) press(script[k].action);
            else release(script[k].action);
            ++k;
        }
        step();
        if (f % 30 == 29) {
            Node* hero = tree->get_first_node_in_group("player");
            auto* p = hero ? dynamic_cast<Player*>(hero) : P;
            Vector2 pos = p->get_global_position();
            h = fnv(h, std::llround(pos.x));
            h = fnv(h, std::llround(pos.y));
            h = fnv(h, p->state);
            h = fnv(h, global->current_coins);
            h = fnv(h, global->vie);
            if (print_track)
                std::printf("f=%d pos=(%.1f, %.1f) state=%lld coins=%lld vie=%lld\n", f, pos.x, pos.y,
                            (long long)p->state, (long long)global->current_coins, (long long)global->vie);
        }
    }
    if (print_track) std::printf("digest=%llu\n", (unsigned long long)h);
    // Where the run ends: at the far hazards, after the wind shaft, the ledge and the trampoline,
    // up again after a shock and two projectiles, the second of which took the last coin.
    EXPECT_GT(P->get_global_position().x, 3000);
    EXPECT_FALSE(P->mort);
    EXPECT_EQ(global->vie, 2);
    EXPECT_EQ(global->current_coins, 4);
    EXPECT_TRUE(group("mouche_mort").empty()) << "the lost life took the flies";
    EXPECT_EQ(h, 10407580651365973275ull) << "digest changed";
}
