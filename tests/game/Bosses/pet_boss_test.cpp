// The factory-6 boss and its pipes: the table of animation ends, the first electrification after
// three picks and later ones after four, one wave per animation striking every pipe once, a pipe
// breaking at its eighth strike at the earliest and telling the boss once, the skull and belly
// stages to the end and the stopped pumps, the smiley ring, the electrified zones, and a beaten
// boss that stays beaten under the umbrella.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "engine/anim/animation_player.h"
#include "engine/physics/pin_joint_2d.h"
#include "game/Mob/Lapiwifi_Boss.h"
#include "game/Mob/Lapiwifi_Boss/Tuyau.h"
#include "game/Mob/Smiley.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

using game::Lapiwifi_Boss;
using game::Tuyau;

// What the boss reaches by its groups: the level's pump tiles ("usine6") and a pipe that counts.
class PumpTiles : public Node2D {
    MIR_CLASS(PumpTiles, Node2D)
public:
    int stops = 0;
    void stop_pompage() { ++stops; }
};
class CountingPipe : public Node2D {
    MIR_CLASS(CountingPipe, Node2D)
public:
    int strikes = 0;
    void boom() { ++strikes; }
};
MIR_REGISTER_SCRIPT(PumpTiles, "Test/PumpTiles") { c.method("stop_pompage", &PumpTiles::stop_pompage); }
MIR_REGISTER_SCRIPT(CountingPipe, "Test/CountingPipe") { c.method("boom", &CountingPipe::boom); }

class PetBossTest : public test::BossTest {
protected:
    Lapiwifi_Boss* boss(const std::string& extra = "") {
        std::string nodes = at(game::names::kPetBoss, "Boss", {0, -200}) +
                            R"(, {"type": "Test/PumpTiles", "name": "Pompes", "groups": ["usine6"]})";
        if (!extra.empty()) nodes += ", " + extra;
        arena(nodes);
        auto* b = get<Lapiwifi_Boss>("Boss");
        b->rng().set_seed(11);
        return b;
    }
    int stops() { return get<PumpTiles>("Pompes")->stops; }
    std::string belly(Lapiwifi_Boss* b) { return playing(b, "Ventre"); }
    // Plays `anim` and lets it end.
    void end_of(Lapiwifi_Boss* b, const char* anim) {
        game::util::play_animation(b, "AnimationPlayer", anim);
        finish(b);
    }
};

TEST_F(PetBossTest, EachAnimationEndLeadsOnByTheTable) {
    struct Row {
        const char* ends;
        int64_t compte_before;
        const char* next;  // "pick" for any of the four attacks
        int64_t compte_after;
    };
    const Row rows[] = {
        {"garde", 7, "electrize", 0},  {"Smiley_x3", 9, "electrize", 0}, {"Smiley", 3, "pick", 5},
        {"garde", 1, "pick", 3},       {"electrize", 5, "garde", 0},     {"laser", 4, "garde", 0},
        {"desimplante", 2, "electrize", 2}, {"impact", 2, "laser", 2},   {"tete_boum", 2, "casse", 2},
        {"impact_2", 2, "casse", 2},   {"casse", 2, "casse", 2},
    };
    Lapiwifi_Boss* b = boss();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ends);
        b->compte = row.compte_before;
        b->impact = true;
        end_of(b, row.ends);
        EXPECT_FALSE(b->impact);
        EXPECT_EQ(b->compte, row.compte_after);
        const std::string next = playing(b);
        if (std::string(row.next) == "pick")
            EXPECT_TRUE(next == "garde" || next == "laser" || next == "Smiley" || next == "Smiley_x3") << next;
        else
            EXPECT_EQ(next, row.next);
    }
    b->impact = true;
    end_of(b, "fin");  // not in the table: nothing follows and waves stay shut out
    EXPECT_TRUE(b->impact);
    EXPECT_FALSE(b->get_node_as<AnimationPlayer>("AnimationPlayer")->is_playing());
}

TEST_F(PetBossTest, TheFirstElectrificationAfterThreePicksLaterOnesAfterFour) {
    // Over a few seeds: picks counted from the opening guard, or from the end of an electrification
    // or of a laser (a picked laser starts the count again).
    int firsts = 0, laters = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Lapiwifi_Boss* b = boss();
        b->rng().set_seed(seed);
        bool first = true;
        int picks = 0;
        for (int i = 0; i < 120; ++i) {
            const std::string ended = playing(b);
            finish(b);
            const std::string next = playing(b);
            if (next == "electrize") {
                EXPECT_EQ(picks, first ? 3 : 4);
                (first ? firsts : laters)++;
                first = false;
                picks = 0;
            } else if (ended == "garde" || ended == "Smiley" || ended == "Smiley_x3") {
                ++picks;
            } else if (ended == "laser" || ended == "electrize") {
                first = false;
                picks = 0;
            }
        }
    }
    EXPECT_GT(firsts, 0);
    EXPECT_GT(laters, 5);
}

TEST_F(PetBossTest, OneWavePerAnimationAndEachStrikesEveryPipe) {
    Lapiwifi_Boss* b = boss(R"({"type": "Test/CountingPipe", "name": "P1", "groups": ["tuyau"]},
                               {"type": "Test/CountingPipe", "name": "P2", "groups": ["tuyau"]})");
    b->get_node("zone_impact_lapiwifi")->call("desimplantation_rouge");  // before the opening guard ends
    EXPECT_EQ(get<CountingPipe>("P1")->strikes, 0);
    finish(b);
    b->get_node("zone_impact_lapiwifi")->call("desimplantation_orange");
    b->get_node("zone_impact_lapiwifi")->call("desimplantation_jaune");  // same animation: ignored
    EXPECT_EQ(playing(b), "desimplante");
    EXPECT_EQ(get<CountingPipe>("P1")->strikes, 1);
    EXPECT_EQ(get<CountingPipe>("P2")->strikes, 1);
    EXPECT_EQ(boss_hero()->shakes, 1);
    EXPECT_EQ(boss_hero()->recalls, 1);
    EXPECT_FALSE(b->get_node("zone_impact_lapiwifi")->has_method("desimplantation_bleue"));
    finish(b);  // "desimplante" ends: "electrize", waves accepted again
    EXPECT_EQ(playing(b), "electrize");
    b->get_node("zone_impact_lapiwifi")->call("desimplantation_jaune");
    EXPECT_EQ(get<CountingPipe>("P2")->strikes, 2);
    b->coup_restant = 0;  // eight pipes broken: still the pipes phase
    finish(b);
    b->desimplantation();
    EXPECT_EQ(playing(b), "desimplante");
    EXPECT_FALSE(b->ptc);
}

TEST_F(PetBossTest, APipeBreaksAtItsEighthStrikeAtTheEarliestAndTellsTheBossOnce) {
    Lapiwifi_Boss* b = boss(at(game::names::kPetBossPipe, "Tuyau", {300, -300}));
    auto* pipe = get<Tuyau>("Tuyau");
    step(30);  // the chain settles
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        pipe->casse = false;
        pipe->compte = 0;
        pipe->rng().set_seed(seed);
        b->coup_restant = 8;
        int strikes = 0;
        while (!pipe->casse && strikes < 100) {
            pipe->boom();
            ++strikes;
            if (!pipe->casse) {
                EXPECT_LE(pipe->compte, Tuyau::BREAKING_COUNT);
            }
        }
        EXPECT_GE(strikes, 8);
        EXPECT_EQ(pipe->compte, Tuyau::BREAKING_COUNT);
        EXPECT_EQ(b->coup_restant, 7);
        pipe->boom();
        EXPECT_EQ(b->coup_restant, 7);
    }
    EXPECT_EQ(playing(pipe), "fin");
    EXPECT_EQ(pipe->get_node_as<PinJoint2D>("PinJoint8")->get_node_b(), "");
    EXPECT_NE(pipe->get_node_as<PinJoint2D>("PinJoint7")->get_node_b(), "");
    const double y = pipe->get_node_as<Node2D>("Bonome_Papier8")->get_global_position().y;
    run(1);
    EXPECT_GT(pipe->get_node_as<Node2D>("Bonome_Papier8")->get_global_position().y, y + 20);  // it falls
}

TEST_F(PetBossTest, TheSkullAndBellyStagesToTheEndAndThePumpsStop) {
    Lapiwifi_Boss* b = boss();
    finish(b);
    for (int i = 0; i < 9; ++i) b->fragilise();
    EXPECT_EQ(b->coup_restant, -1);
    struct Stage {
        const char* anim;
        int64_t coupfinal;
        const char* belly;
    };
    const Stage stages[] = {{"tete_boum", 0, "default"}, {"impact_2", 1, "default"}, {"impact_2", 2, "casse1"},
                            {"impact_2", 3, "casse1"},   {"impact_2", 4, "casse2"},  {"impact_2", 5, "casse2"},
                            {"impact_2", 6, "casse3"},   {"impact_2", 7, "casse4"},  {"fin", 8, "casse5"}};
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.coupfinal);
        EXPECT_FALSE(b->impact);
        b->desimplantation();
        EXPECT_EQ(playing(b), s.anim);
        EXPECT_EQ(b->coupfinal, s.coupfinal);
        EXPECT_EQ(belly(b), s.belly);
        EXPECT_TRUE(b->ptc);
        if (s.coupfinal < 8) {
            finish(b);
            EXPECT_EQ(playing(b), "casse");
        }
    }
    EXPECT_EQ(stops(), 1);
    finish(b);
    b->desimplantation();  // "fin" never opens the boss again
    EXPECT_EQ(stops(), 1);
}

TEST_F(PetBossTest, TheUmbrellaBeforeAndAfterTheCrack) {
    Lapiwifi_Boss* b = boss();
    b->compte = 5;
    b->coup_parapluie();
    EXPECT_EQ(playing(b), "impact");
    finish(b);
    EXPECT_EQ(playing(b), "laser");
    finish(b);
    EXPECT_EQ(playing(b), "garde");
    EXPECT_EQ(b->compte, 0);
    b->ptc = true;
    b->coup_parapluie();
    EXPECT_EQ(playing(b), "impact_2");
    finish(b);
    EXPECT_EQ(playing(b), "casse");
    EXPECT_EQ(b->coupfinal, 0);
    EXPECT_EQ(b->coup_restant, 8);
}

TEST_F(PetBossTest, ABeatenBossStaysBeatenUnderTheUmbrella) {
    global->unlock_world("usine7");
    Lapiwifi_Boss* b = boss();
    EXPECT_EQ(playing(b), "fin");
    EXPECT_EQ(belly(b), "casse5");
    EXPECT_EQ(stops(), 1);
    b->desimplantation();  // "fin" keeps waves out
    EXPECT_EQ(stops(), 1);
    b->coup_parapluie();
    EXPECT_EQ(playing(b), "impact_2");
    finish(b);
    EXPECT_EQ(playing(b), "casse");  // not "laser" and the attack cycle with its pipes again
    b->desimplantation();
    EXPECT_EQ(playing(b), "fin");
    EXPECT_EQ(belly(b), "casse5");
    EXPECT_EQ(stops(), 2);
}

TEST_F(PetBossTest, TheRingAndTheElectrifiedZones) {
    Lapiwifi_Boss* b = boss();
    put_hero({-200, -130});  // under Zone_Elec, which is off outside "electrize"
    EXPECT_EQ(boss_hero()->electrocutions, 0);
    b->shoot_smiley();
    const auto ring = everywhere(game::names::kSmiley);
    ASSERT_EQ(ring.size(), 8u);
    const Vector2 centre{0, -200};
    for (Node2D* n : ring) {
        auto* s = dynamic_cast<game::Smiley*>(n);
        EXPECT_NEAR(s->get_global_position().distance_to(centre + Vector2{0, -80}), 0, 1e-6);
        const Vector2 d = s->target_position - centre;
        EXPECT_FALSE(std::abs(d.y) < 1e-6 && d.x > 0) << "a shot heads straight right";
    }
    EXPECT_NEAR(dynamic_cast<game::Smiley*>(ring[0])->target_position.x, -200, 1e-6);
    EXPECT_NEAR(dynamic_cast<game::Smiley*>(ring[2])->target_position.y, 100, 1e-6);  // 300 px below the boss
    game::util::play_animation(b, "AnimationPlayer", "electrize");
    step(2);
    EXPECT_EQ(boss_hero()->electrocutions, 1);
    for (Node2D* n : ring) n->queue_free();
    boss_hero()->remove_from_group("player");
    b->shoot_smiley();
    step();
    EXPECT_TRUE(everywhere(game::names::kSmiley).empty());
}

}  // namespace
}  // namespace mir
