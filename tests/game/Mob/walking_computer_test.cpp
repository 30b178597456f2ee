// The walking computers, the walking phone and the CD: cracks up to each walker's limit, the
// wreck leaving "phone" and its sounds dying in 198 frames, salvos of three aimed shots, the
// blow-up on contact, turns at ledges and walls, and the CD's contact order, its return through
// every walker on its way, and its end when the level goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drone_fixture.h"
#include "engine/audio/audio_voice.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/CD_rom.h"
#include "game/Mob/WalkingComputer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

using game::CD_rom;
using game::WalkingComputer;

class WalkingComputerTest : public test::DroneTest {
protected:
    WalkingComputer* walker(const char* scene, Vector2 p = {0, -10}, const std::string& extra = "") {
        drone_level(at(scene, "Ordi", p) + extra);
        return get<WalkingComputer>("Ordi");
    }
    std::vector<CD_rom*> cds() {
        std::vector<CD_rom*> out;
        for (Node* n : tree->root()->get_children())
            if (auto* cd = dynamic_cast<CD_rom*>(n); cd && !cd->is_queued_for_deletion()) out.push_back(cd);
        return out;
    }
    CD_rom* throw_cd(Vector2 from, Vector2 to) {
        auto made = SceneLibrary::get().instance(game::names::kCdRom);
        auto* cd = dynamic_cast<CD_rom*>(tree->root()->add_child(std::move(made)));
        cd->set_global_position(from);
        cd->set_target(to);
        return cd;
    }
    static double pitch(Node* n, const char* sound) {
        return dynamic_cast<AudioVoice*>(n->get_node(sound))->get_pitch_scale();
    }
};

TEST_F(WalkingComputerTest, CracksUpToTheLimitThenTheWreckLeavesPhoneAndFadesOut) {
    struct Row {
        const char* scene;
        int limit;
        const char* crack_anim;
    };
    const Row rows[] = {{"Mob/Ordobug", 6, "bug"}, {"Mob/OrdoBug_", 3, "bug"}, {"Mob/Bug_Phone", 3, "impact"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        WalkingComputer* w = walker(row.scene);
        w->start_shooting_sequence();  // while it shoots the crack animation shows whole
        for (int i = 1; i < row.limit; ++i) w->craquage();
        EXPECT_FALSE(w->phone_casse);
        EXPECT_EQ(game::util::current_animation(w, "AnimationPlayer"), row.crack_anim);
        w->craquage();
        EXPECT_TRUE(w->phone_casse);
        EXPECT_EQ(game::util::current_animation(w, "AnimationPlayer"), "explose");
        w->craquage();
        EXPECT_EQ(w->nombre_dimpact, row.limit);
        EXPECT_TRUE(w->is_in_group("phone"));
        const int frames = step_until([&] { return pitch(w, "Son_Craque") <= 0.0100001; }, 400);
        EXPECT_NEAR(frames, 198, 1);
        EXPECT_FALSE(w->is_in_group("phone"));  // "explose" has ended by then
        EXPECT_FALSE(w->active);
        EXPECT_NEAR(pitch(w, "Son_Bip"), pitch(w, "Son_Craque"), 1e-9);
        step();
        EXPECT_FALSE(dynamic_cast<AudioVoice*>(w->get_node("Son_Craque"))->is_playing());
    }
}

TEST_F(WalkingComputerTest, ASalvoThrowsThreeCdsAtWhereTheHeroStood) {
    WalkingComputer* w = walker("Mob/Ordobug");
    w->_on_zone_active_body_entered(drone_hero());
    EXPECT_TRUE(w->is_shooting);
    ASSERT_GE(step_until([&] { return !w->is_shooting; }, 240), 0);
    const std::vector<CD_rom*> thrown = cds();
    ASSERT_EQ(thrown.size(), 3u);
    for (CD_rom* cd : thrown) EXPECT_EQ(cd->target_position, drone_hero()->get_global_position());
    EXPECT_EQ(w->compte_tir, 0);
    EXPECT_EQ(game::util::current_animation(w, "AnimationPlayer"), "marche");
    // The CDs arrive and go (the walker may have started another salvo meanwhile).
    std::vector<NodeRef> refs(thrown.begin(), thrown.end());
    EXPECT_GE(
        step_until([&] { return std::none_of(refs.begin(), refs.end(), [](const NodeRef& r) { return bool(r); }); },
                   300),
        0);

    // Nobody to aim at: the salvo plays and throws nothing.
    w = walker("Mob/Ordobug");
    drone_hero()->remove_from_group("player");
    w->start_shooting_sequence();
    ASSERT_GE(step_until([&] { return !w->is_shooting; }, 240), 0);
    EXPECT_TRUE(cds().empty());
}

TEST_F(WalkingComputerTest, TouchingAWalkerBlowsItUpInTheHerosFaceAndItHangsThere) {
    struct Row {
        const char* scene;
        int shocks, burns;
    };
    const Row rows[] = {{"Mob/Ordobug", 1, 0}, {"Mob/OrdoBug_", 1, 0}, {"Mob/Bug_Phone", 0, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        WalkingComputer* w = walker(row.scene, {-100, -60});  // in mid-fall
        step(5);
        w->_on_Zone_Boom_body_entered(drone_hero());
        w->_on_Zone_Boom_body_entered(drone_hero());
        EXPECT_EQ(drone_hero()->electrocutions, row.shocks);
        EXPECT_EQ(drone_hero()->burns, row.burns);
        const Vector2 at = w->get_global_position();
        step(30);
        EXPECT_EQ(w->get_global_position(), at);
        w->_on_zone_active_body_entered(drone_hero());
        EXPECT_FALSE(w->is_shooting);
    }
}

TEST_F(WalkingComputerTest, WalkersTurnAtTheLedgeAndTheWall) {
    struct Row {
        const char* scene;
        double x, dir;
    };
    // Toward the floor's left end, and toward the wall at x 300 on the second floor.
    const Row rows[] = {{"Mob/Ordobug", -370, -1}, {"Mob/OrdoBug_", -370, -1}, {"Mob/Bug_Phone", -370, -1},
                        {"Mob/Ordobug", 270, 1},   {"Mob/OrdoBug_", 270, 1},   {"Mob/Bug_Phone", 270, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " at " + std::to_string(row.x));
        WalkingComputer* w = walker(row.scene, {row.x, -10});
        w->direction = {row.dir, 0};
        drone_hero()->remove_from_group("player");  // no salvo
        w->rng().set_seed(5);
        ASSERT_GE(step_until([&] { return w->direction.x == -row.dir; }, 600), 0);
        run(3);
        EXPECT_GT(w->get_global_position().y, -12);  // still on its floor
        EXPECT_LT(w->get_global_position().y, 0);
        EXPECT_GT(w->get_global_position().x, row.dir < 0 ? -400 : 200);
        EXPECT_LT(w->get_global_position().x, row.dir < 0 ? 120 : 300);
    }
}

TEST_F(WalkingComputerTest, EndRulesPauseForAFrameOrPickByTheSalvo) {
    // On open floor the computer's pause (choices 1 and 3) lasts one frame; its bleep still starts.
    WalkingComputer* w = walker("Mob/Ordobug", {-200, -10});
    drone_hero()->remove_from_group("player");
    step();
    EXPECT_FALSE(w->is_rotating);  // a new walker sees its floor from its first frame
    ASSERT_GE(step_until([&] { return !w->is_rotating && !w->is_shooting && w->velocity.x != 0; }, 240), 0);
    for (uint64_t seed = 1;; ++seed) {
        RandomNumberGenerator probe(seed);
        if (probe.randi() % 4 % 2 == 1) {
            w->rng().set_seed(seed);
            break;
        }
    }
    w->random_ou_tir();
    EXPECT_EQ(game::util::current_animation(w, "AnimationPlayer"), "idle");
    EXPECT_EQ(w->velocity.x, 0);
    EXPECT_TRUE(dynamic_cast<AudioVoice*>(w->get_node("Son_Bip"))->is_playing());
    step();
    EXPECT_EQ(game::util::current_animation(w, "AnimationPlayer"), "marche");
    EXPECT_NEAR(w->velocity.x, 50 * w->direction.x, 1e-9);

    // The other two: outside a salvo the end of "idle" walks on; inside one it picks tir, idle
    // or muscu.
    for (const char* scene : {"Mob/OrdoBug_", "Mob/Bug_Phone"}) {
        SCOPED_TRACE(scene);
        w = walker(scene, {-200, -10});
        drone_hero()->remove_from_group("player");
        w->_on_AnimationPlayer_animation_finished("idle");
        EXPECT_EQ(game::util::current_animation(w, "AnimationPlayer"), "marche");
        w->start_shooting_sequence();
        std::set<std::string> seen;
        for (int i = 0; i < 30; ++i) {
            w->_on_AnimationPlayer_animation_finished("muscu");
            seen.insert(game::util::current_animation(w, "AnimationPlayer"));
        }
        EXPECT_EQ(seen, (std::set<std::string>{"tir", "idle", "muscu"}));
        EXPECT_TRUE(w->is_shooting);
    }
}

TEST_F(WalkingComputerTest, TheCdHitsTheHeroWithImpactCdFirstAndIsGone) {
    walker("Mob/Ordobug");
    CD_rom* cd = throw_cd({0, -40}, {-400, -40});
    step(2);
    cd->_on_Detection_body_entered(drone_hero());
    EXPECT_EQ(drone_hero()->calls, (std::vector<std::string>{"impact_cd", "impact"}));
    ASSERT_EQ(drone_hero()->impacts.size(), 1u);
    EXPECT_NEAR(drone_hero()->impacts[0].x, -360.555, 0.001);  // flying left: pushed left
    EXPECT_EQ(drone_hero()->impacts[0].y, 0);
    EXPECT_TRUE(cd->is_queued_for_deletion());
}

TEST_F(WalkingComputerTest, AReturnedCdCracksEveryWalkerOnItsWayAndFliesOn) {
    drone_level(at("Mob/Ordobug", "A", {0, -10}) + ",\n" + at("Mob/Bug_Phone", "B", {60, -10}));
    drone_hero()->remove_from_group("player");
    auto* a = get<WalkingComputer>("A");
    auto* b = get<WalkingComputer>("B");
    a->set_physics_process(false);
    b->set_physics_process(false);
    CD_rom* own = throw_cd({-60, -10}, {100, -10});  // not returned: passes through harmlessly
    ASSERT_GE(step_until([&] { return cds().empty(); }, 120), 0);
    EXPECT_EQ(a->nombre_dimpact + b->nombre_dimpact, 0);
    (void)own;
    CD_rom* cd = throw_cd({-60, -10}, {-100, -10});
    cd->reflect({150, -10});
    EXPECT_TRUE(cd->is_reflected);
    ASSERT_GE(step_until([&] { return cds().empty(); }, 180), 0);
    EXPECT_EQ(a->nombre_dimpact, 1);
    EXPECT_EQ(b->nombre_dimpact, 1);
}

TEST_F(WalkingComputerTest, ACdDoesNotOutliveItsLevel) {
    walker("Mob/Ordobug");
    throw_cd({0, -40}, {-4000, -40});
    step(3);
    ASSERT_EQ(cds().size(), 1u);
    walker("Mob/Bug_Phone");  // the next level
    step();
    EXPECT_TRUE(cds().empty());
}

}  // namespace
}  // namespace mir
