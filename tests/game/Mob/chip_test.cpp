// The chip and the chip projectile: colour answers, cars and bicycles in the touch and head
// areas, a bursting chip that hangs and chips nothing, the life timer restarted on screen entry,
// and the projectile's flight through a wall.
#include <gtest/gtest.h>

#include "engine/scene/timer.h"
#include "game/Mob/Puce.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir {
namespace {

using game::Puce;
using game::Puce_Projectile;

// Each test works on one chip or projectile, with robot_hero() counting the shakes, recalls and
// implantations it causes.
class ChipTest : public test::RobotTest {
protected:
    // Unlike the text of extra nodes in some other fixtures, extra here comes without a leading
    // comma: the comma is added only when there is something to join. Each call loads the level
    // again, which also gives the next table row a hero with counters at zero.
    Puce* chip(Vector2 p = {-100, -30}, const std::string& extra = "") {
        level(at(game::names::kChip, "Puce", p) + (extra.empty() ? "" : ",\n" + extra));
        return get<Puce>("Puce");
    }
    // A bare Node2D with a group and no collision shape never enters an area by itself; the tests
    // hand it to the handlers.
    static std::string body(const std::string& name, const std::string& group) {
        return R"({"type": "Node2D", "name": ")" + name + R"(", "groups": [")" + group + R"("]})";
    }
};

TEST_F(ChipTest, WavesThatBurstItEndTheThrow) {
    struct Row {
        const char* entry;
        bool bursts;
    };
    const Row rows[] = {{"desimplantation", true},           {"desimplantation_jaune", true},
                        {"desimplantation_blanche", true},   {"desimplantation_bleue", true},
                        {"desimplantation_verte", true},     {"desimplantation_rouge", false},
                        {"desimplantation_violette", false}, {"desimplantation_orange", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        Puce* p = chip();
        // Which waves reach the chip is settled by the methods it has, so for the last three
        // colours the missing entry is itself the expected result, and nothing is called.
        EXPECT_EQ(p->has_method(row.entry), row.bursts);
        // Twice: a burst is started once.
        for (int i = 0; i < 2; ++i)
            if (p->has_method(row.entry)) p->call(row.entry);
        EXPECT_EQ(p->desimplantation_en_cours, row.bursts);
        EXPECT_EQ(robot_hero()->shakes, row.bursts ? 1 : 0);  // one boom, however many waves
        EXPECT_EQ(robot_hero()->recalls, row.bursts ? 1 : 0);
    }
}

TEST_F(ChipTest, VehiclesCrushItShakingOnlyFromAboveOrOnABicycle) {
    struct Row {
        const char* group;
        bool head;
        int shakes;
    };
    // Only a car touching from the side crushes without a shake; a bicycle shakes in both areas.
    const Row rows[] = {
        {"voiture", false, 0}, {"voiture", true, 1}, {"velo_player", false, 1}, {"velo_player", true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.group) + (row.head ? " head" : " touch"));
        Puce* p = chip({-100, -30}, body("Vehicule", row.group));
        Node* v = get("Vehicule");
        if (row.head) p->_on_Tete_body_entered(v);
        else p->_on_Implantation_body_entered(v);
        EXPECT_TRUE(p->desimplantation_en_cours);
        EXPECT_EQ(robot_hero()->shakes, row.shakes);
        // A crush does not recall the hero, whereas a bursting wave does so once.
        EXPECT_EQ(robot_hero()->recalls, 0);
    }
}

TEST_F(ChipTest, ABurstingChipHangsChipsNothingAndGoesWhenTheBurstEnds) {
    Puce* p = chip({-100, -60});
    // A few frames of fall first, so that standing still afterwards is due to the burst and not to
    // a chip that never moved.
    step(3);
    p->desimplantation();
    const Vector2 hang = p->get_position();
    p->_on_Implantation_body_entered(robot_hero());
    EXPECT_EQ(robot_hero()->implantations, 0);
    step(10);
    // Checked before p is read again, since the node is freed when the burst ends. The wait below
    // asks by name for the same reason.
    ASSERT_NE(get("Puce"), nullptr);
    EXPECT_EQ(p->get_position(), hang);
    EXPECT_GE(step_until([&] { return get("Puce") == nullptr; }, 120), 0);
}

TEST_F(ChipTest, ItChipsTheHeroOnceAndLeaves) {
    Puce* p = chip();
    p->_on_Implantation_body_entered(robot_hero());
    EXPECT_EQ(robot_hero()->implantations, 1);
    // The chip hides at once but is removed only in the next step, which is why p can still be
    // read here.
    EXPECT_FALSE(p->is_visible());
    step();
    EXPECT_EQ(get("Puce"), nullptr);
}

TEST_F(ChipTest, ItsLifeRestartsEachTimeItComesOnScreen) {
    Puce* p = chip();
    p->set_physics_process(false);  // kept off screen: the test says when it comes on
    const double life = get<Timer>("Puce/Timer")->wait_time;
    run(life + 1);  // never seen: never expires
    ASSERT_NE(get("Puce"), nullptr);
    p->_on_VisibilityNotifier2D_screen_entered();
    // Two runs of 0.75 make 1.5 lives since the first entry, so the chip survives only if the
    // second entry restarted the timer. The last 0.3 then brings it to 1.05 lives since that
    // restart.
    run(life * 0.75);
    p->_on_VisibilityNotifier2D_screen_entered();
    run(life * 0.75);
    ASSERT_NE(get("Puce"), nullptr);
    run(life * 0.3);
    EXPECT_EQ(get("Puce"), nullptr);
}

TEST_F(ChipTest, TheProjectileFliesThroughTheWallThenFallsOnItsLastVelocity) {
    level(at(game::names::kChipProjectile, "Tir", {250, -50}));
    auto* p = get<Puce_Projectile>("Tir");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->has_method("desimplantation_verte"));
    p->set_target({400, -50});
    run(0.5);
    // 150 px at 460 px/s take about 0.33 seconds, so half a second is enough to arrive. The
    // tolerance is one frame of flight, 460 / 60 or about 7.7 px.
    EXPECT_NEAR(p->get_position().x, 400, 460.0 / 60 + 0.01);  // through the wall at 300, on its point
    EXPECT_NEAR(p->get_position().y, -50, 0.01);
    step_until([&] { return !p->tir_en_cours; }, 240);
    const Vector2 last = p->velocity;
    // The shot ends at full speed: the velocity is handed over to the fall as it was, and gravity
    // acts from the next step.
    EXPECT_NEAR(last.length(), 460, 0.5);
    step();
    EXPECT_GT(p->velocity.y, last.y);  // gravity now bends it
    // The giant robot absorbs it without harm.
    level(at(game::names::kChipProjectile, "Tir", {0, -50}) + ",\n" + body("Boss", "robopork"));
    // The level was loaded again, so the earlier pointer no longer stands for the projectile.
    p = get<Puce_Projectile>("Tir");
    p->_on_Implantation_body_entered(get("Boss"));
    step();
    EXPECT_EQ(get("Tir"), nullptr);
}

}  // namespace
}  // namespace mir
