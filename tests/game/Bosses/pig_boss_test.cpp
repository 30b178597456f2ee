// The pig boss: seated until a talk ends, the letter slots (ten), the calm walk after the hero it
// met, the hostile taser (one shock per run of TimerElectroc, each a heavy blow), a hostile boss
// that never met the hero staying put, and the transhumaniser and the sucked brain in either
// order leading to the burst that shakes the hero and bursts the first walls.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "engine/dialog/dialog_system.h"
#include "engine/physics/collision_object_2d.h"
#include "game/Mob/PorcPatron.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

using game::PorcPatron;

class FirstWall : public StaticBody2D {
    MIR_CLASS(FirstWall, StaticBody2D)
public:
    int bursts = 0;
    void feu() { ++bursts; }
};
MIR_REGISTER_SCRIPT(FirstWall, "Test/FirstWall") { c.method("feu", &FirstWall::feu); }

class PigBossTest : public test::BossTest {
protected:
    PorcPatron* pig() {
        arena(at(game::names::kPigBoss, "Porc", {0, -32}) +
              R"(, {"type": "Test/FirstWall", "name": "Mur", "groups": ["beton_1er"],
                    "properties": {"position": [0, -500], "collision_layer": 0}})");
        return get<PorcPatron>("Porc");
    }
    std::string var(const std::string& name) { return dialog().variables().text(name); }
};

TEST_F(PigBossTest, SeatedUntilATalkEndsThenItFollowsTheHeroItMet) {
    PorcPatron* p = pig();
    EXPECT_EQ(playing(p), "assis");
    EXPECT_EQ(p->talker.timeline, "Usine7/PorcPatron");
    put_hero({20, -20});  // into ZoneDialogue: remembered, the bubble shown
    EXPECT_TRUE(game::util::is_shown(p, "ZoneDialogue/Bulle"));
    EXPECT_EQ(p->player_reference.get(), boss_hero());
    run(1);
    EXPECT_EQ(playing(p), "assis");
    for (const char* s : {"P10", "B", "puce", "quit"}) p->dialog_listener(s);
    EXPECT_EQ(var("P10"), "B");  // every string, "quit" included, writes the letter again
    EXPECT_EQ(boss_hero()->implantations, 1);
    EXPECT_TRUE(p->dialogue_ok);
    step();
    EXPECT_EQ(playing(p), "idle");  // the hero still stands in its zone
    EXPECT_EQ(p->velocity.x, 0);
    put_hero({-300, -20});
    EXPECT_FALSE(game::util::is_shown(p, "ZoneDialogue/Bulle"));
    EXPECT_TRUE(p->bougeable);
    const double x0 = p->get_global_position().x;
    run(2.4);
    EXPECT_EQ(playing(p), "marche");
    const double walked = x0 - p->get_global_position().x;
    EXPECT_GT(walked, 10);  // at 20 px/s, with its pauses between strides
    EXPECT_LT(walked, 48);
    put_hero({p->get_global_position().x - 40, -20});  // behind it: into ZOne_dos
    EXPECT_EQ(p->get_scale().x, -1);
}

TEST_F(PigBossTest, HostileItTasersOncePerRunOfItsTimer) {
    PorcPatron* p = pig();
    put_hero({20, -20});
    put_hero({-300, -20});  // met while calm
    p->stop_pollution();
    step();
    EXPECT_EQ(p->speed, PorcPatron::HOSTILE_SPEED);
    EXPECT_EQ(playing(p), "marche_attack");
    EXPECT_LT(p->velocity.x, 0);
    put_hero({p->get_global_position().x + 20, -20});
    EXPECT_EQ(playing(p), "tazer");
    EXPECT_EQ(boss_hero()->electrocutions, 1);
    EXPECT_EQ(boss_hero()->heavy_blows, 1);
    put_hero({-600, -20});
    put_hero({p->get_global_position().x + 20, -20});  // again at once: "tazer", no shock
    EXPECT_EQ(playing(p), "tazer");
    EXPECT_EQ(boss_hero()->electrocutions, 1);
    run(1.6);
    put_hero({-600, -20});
    put_hero({p->get_global_position().x + 20, -20});
    EXPECT_EQ(boss_hero()->electrocutions, 2);
    EXPECT_EQ(boss_hero()->heavy_blows, 2);
}

TEST_F(PigBossTest, AHostileBossThatNeverMetTheHeroStaysPutButTasers) {
    PorcPatron* p = pig();
    p->stop_pollution();
    put_hero({-300, -20});
    run(1);
    EXPECT_EQ(p->velocity.x, 0);
    EXPECT_EQ(playing(p), "idle_attack");
    put_hero({20, -20});
    EXPECT_EQ(playing(p), "tazer");
    EXPECT_EQ(boss_hero()->electrocutions, 1);
    EXPECT_EQ(p->player_reference.get(), nullptr);
}

TEST_F(PigBossTest, TransAndSuckInEitherOrderLeadToTheBurst) {
    for (bool suck_first : {false, true}) {
        SCOPED_TRACE(suck_first);
        PorcPatron* p = pig();
        if (suck_first) {
            p->suce_cerveau();
            step();
            EXPECT_EQ(playing(p), "assis");  // nothing to see yet
        }
        p->trans_transition();
        EXPECT_EQ(playing(p), "trans");
        if (!suck_first) {
            finish(p);
            EXPECT_EQ(playing(p), "trans");  // again, while the brain is still there
            p->suce_cerveau();
        }
        p->stop_pollution();  // too late: it no longer moves
        put_hero({20, -20});
        EXPECT_EQ(boss_hero()->electrocutions, 0);
        finish(p);
        EXPECT_EQ(playing(p), "trans2");
        run(2.1);
        EXPECT_EQ(playing(p), "eclate");
        finish(p);
        step();
        EXPECT_EQ(boss_hero()->shakes, 1);
        EXPECT_EQ(boss_hero()->dances, 1);
        EXPECT_EQ(dynamic_cast<FirstWall*>(get<Node>("Mur"))->bursts, 1);
        EXPECT_TRUE(p->get_node_as<CollisionShape2D>("CollisionShape2D")->is_disabled());
    }
}

}  // namespace
}  // namespace mir
