// The wifi turret and its wave: five waves then the lasers, also when hits come between; the
// tenth hit's "impact" breaking it with the breakdown voice; a turret saved broken replaying its
// breakdown; hits with no target firing nothing; the wave's flight, push and end.
#include <gtest/gtest.h>

#include <algorithm>

#include "boss_fixture.h"
#include "engine/audio/audio_voice.h"
#include "engine/scene/scene_file.h"
#include "game/Mob/Lapiwifi_Boss/Onde_wifi.h"
#include "game/Mob/Lapiwifi_mini_boss.h"
#include "game/common/names.h"

namespace mir {
namespace {

using game::Lapiwifi_mini_boss;
using game::Onde_wifi;

class TurretTest : public test::BossTest {
protected:
    // The turret at (0, -200); the hero far off at first.
    Lapiwifi_mini_boss* turret(const std::string& props = "") {
        arena(at(game::names::kWifiTurret, "Tourelle", {0, -200}, props));
        auto* t = get<Lapiwifi_mini_boss>("Tourelle");
        t->rng().set_seed(7);
        return t;
    }
    // Ends the turret's animation and lets the deferred shots land; what it fired: "w" for a
    // wave, "L" for the pair of lasers, "" for nothing.
    std::string end_and_fire(Lapiwifi_mini_boss* t) {
        const std::vector<Node2D*> before = everywhere(game::names::kWifiWave);
        finish(t);
        step();
        for (Node2D* w : everywhere(game::names::kWifiWave))
            if (std::find(before.begin(), before.end(), w) == before.end()) return "w";
        if (playing(t) == "laser_tir" && !everywhere(game::names::kTurretLaser).empty() &&
            !everywhere(game::names::kTurretLaserMirrored).empty())
            return "L";
        return "";
    }
    static bool voice_playing(Node* t, const char* path) {
        auto* v = dynamic_cast<AudioVoice*>(t->get_node(path));
        return v && v->is_playing();
    }
};

TEST_F(TurretTest, FiveWavesThenTheLasersAlsoAcrossHits) {
    Lapiwifi_mini_boss* t = turret();
    EXPECT_EQ(playing(t), "idle");
    put_hero({0, -150});  // into Zone_proche
    EXPECT_EQ(playing(t), "mange");
    std::string fired;
    for (int i = 0; i < 14; ++i) {
        if (i == 2 || i == 9) {
            t->desimplantation_rouge();  // cuts an attack short; its "impact" leads to the next step
            EXPECT_EQ(playing(t), "impact");
        }
        const std::string shot = end_and_fire(t);
        fired += shot.empty() ? "-" : shot;
    }
    EXPECT_EQ(fired, "wwwwwLwwwwwLww");
    EXPECT_NEAR(t->vitesse_anim, 1.2, 1e-9);  // one step per "impact" that ended
}

TEST_F(TurretTest, TheTenthHitsImpactBreaksItForGood) {
    Lapiwifi_mini_boss* t = turret();
    put_hero({0, -150});
    for (int hit = 1; hit <= 9; ++hit) {
        t->desimplantation_jaune();
        finish(t);
        ASSERT_FALSE(t->lapiwifi_casse) << hit;
    }
    EXPECT_NEAR(t->vitesse_anim, 1.9, 1e-9);
    EXPECT_EQ(boss_hero()->shakes, 9);
    EXPECT_EQ(boss_hero()->recalls, 9);
    t->desimplantation_blanche();
    t->desimplantation_verte();  // during the same "impact": not restarted, but counted
    EXPECT_NEAR(t->kick_pitch(), 2.1, 1e-9);
    finish(t);
    EXPECT_TRUE(t->lapiwifi_casse);
    EXPECT_EQ(playing(t), "dead");
    EXPECT_TRUE(voice_playing(t, "lapiwifi_gen_fr"));
    EXPECT_FALSE(voice_playing(t, "lapiwifi_gen_eng"));
    EXPECT_FALSE(voice_playing(t, "Kick"));
    finish(t);
    EXPECT_EQ(playing(t), "idle_dead");
    const size_t waves = everywhere(game::names::kWifiWave).size();
    const size_t lasers = everywhere(game::names::kTurretLaser).size();
    t->shoot_projectile();
    t->shoot_laser();
    step();
    EXPECT_EQ(everywhere(game::names::kWifiWave).size(), waves);
    EXPECT_LE(everywhere(game::names::kTurretLaser).size(), lasers);
}

TEST_F(TurretTest, ASavedBrokenTurretReplaysItsBreakdown) {
    Lapiwifi_mini_boss* t = turret(R"(, "lapiwifi_casse": true)");
    EXPECT_EQ(playing(t), "impact");
    EXPECT_NEAR(t->kick_pitch(), 2.1, 1e-9);
    EXPECT_FALSE(voice_playing(t, "Kick"));
    finish(t);
    EXPECT_EQ(playing(t), "dead");
    EXPECT_TRUE(voice_playing(t, "lapiwifi_gen_fr"));
    put_hero({0, -150});  // a broken turret takes no target
    EXPECT_EQ(playing(t), "dead");
}

TEST_F(TurretTest, ABrokenTurretIsStillBrokenAfterASaveAndAReload) {
    Lapiwifi_mini_boss* t = turret();
    for (int hit = 0; hit < 10; ++hit) {
        t->desimplantation_rouge();
        finish(t);
    }
    ASSERT_TRUE(t->lapiwifi_casse);
    global->Save();
    step(2);
    turret();  // the level again, its turret whole, until the world's records replace it
    global->on_world_entered("Usine6");
    step(2);
    const auto turrets = group("ennemis");
    ASSERT_EQ(turrets.size(), 1u);
    auto* again = dynamic_cast<Lapiwifi_mini_boss*>(turrets[0]);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->lapiwifi_casse);
    EXPECT_EQ(playing(again), "impact");
    EXPECT_NEAR(again->kick_pitch(), 2.1, 1e-9);
}

TEST_F(TurretTest, WithoutATargetHitsLeadToAttacksThatFireNothing) {
    Lapiwifi_mini_boss* t = turret();
    t->desimplantation_orange();
    std::string fired;
    for (int i = 0; i < 7; ++i) fired += end_and_fire(t);
    EXPECT_EQ(fired, "");
    EXPECT_EQ(t->comptatak, 1);  // five waves and a laser went by, unfired
    EXPECT_EQ(playing(t), "idle_mechant");
}

TEST_F(TurretTest, TheWatchAreaAloneTakesATargetButStartsNothing) {
    Lapiwifi_mini_boss* t = turret();
    put_hero({200, -200});  // inside the watch area, far from Zone_proche
    EXPECT_EQ(playing(t), "idle");
    run(2);
    EXPECT_EQ(playing(t), "idle");
    t->desimplantation_bleue();
    EXPECT_EQ(end_and_fire(t), "w");
}

TEST_F(TurretTest, TheWavePushesTheHeroAlongItsFlightAndGoes) {
    arena("", {0, -20});
    auto made = SceneLibrary::get().instance(game::names::kWifiWave);
    auto* wave = dynamic_cast<Onde_wifi*>(tree->root()->add_child(std::move(made)));
    ASSERT_NE(wave, nullptr);
    wave->set_global_position({-90, -20});
    const int frames = step_until([&] { return !boss_hero()->impacts.empty(); }, 120);
    EXPECT_NEAR(frames, 27, 3);  // 84 px to the hero's side at 180 px/s
    ASSERT_EQ(boss_hero()->impacts.size(), 1u);
    EXPECT_NEAR(boss_hero()->impacts[0].x, 300, 1e-9);
    EXPECT_NEAR(boss_hero()->impacts[0].y, 0, 1e-9);
    step();
    EXPECT_TRUE(everywhere(game::names::kWifiWave).empty());

    auto lost = SceneLibrary::get().instance(game::names::kWifiWave);
    auto* away = dynamic_cast<Onde_wifi*>(tree->root()->add_child(std::move(lost)));
    away->direction = {0, -1};
    away->set_global_position({400, -100});
    run(3.9);
    EXPECT_EQ(everywhere(game::names::kWifiWave).size(), 1u);
    run(0.2);
    EXPECT_TRUE(everywhere(game::names::kWifiWave).empty());
}

}  // namespace
}  // namespace mir
