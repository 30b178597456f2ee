// Gravity and wind areas, the trampoline's bounce area, return points and the push-back zone,
// and the wandering flyers' steering.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_voice.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/GravityArea/Assets/GravityArea.h"
#include "game/Objects/Trampoline/Assets/BounceArea.h"
#include "game/Objects/Wind/Assets/Wind.h"
#include "game/Player/Player.h"
#include "game/World/decors/animaux/Abeille.h"
#include "game/support/game_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;

namespace {

// level() must run before node(), which looks names up in the level loaded last. Y grows downward:
// the floor's top is at y = 0 and a negative y is above it.
class Areas : public GameTest {
protected:
    // A floor, the hero at `hero` and the extra nodes.
    Player* level(const std::string& extra, Vector2 hero) {
        // A new name for each level, across the tests of the run too, so that no earlier text or
        // cached scene can answer for it. The flyers' sound test builds six levels in a row.
        static int n = 0;
        std::string name = "Test/AreasLevel" + std::to_string(++n);
        char pos[64];
        std::snprintf(pos, sizeof pos, "[%g, %g]", hero.x, hero.y);
        // `extra` is set between two commas, so it must hold at least one node and have no comma
        // at either end.
        std::string text = R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
          {"type": "StaticBody2D", "name": "Sol", "children": [{"type": "CollisionPolygon2D", "name": "C",
            "properties": {"polygon": [[-3000, 0], [3000, 0], [3000, 40], [-3000, 40]]}}]},
          )" + extra + R"(,
          {"instance": "Player/Player", "name": "Player", "properties": {"position": )" +
                           pos + "}}]}}";
        SceneLibrary::get().add_virtual(name, text);
        Node* root = load_level(name);
        // Null when the level fails to load, which callers can catch with an ASSERT before using
        // the hero.
        return root ? root->get_node_as<Player>("Player") : nullptr;
    }
    Node* node(const std::string& n) { return tree->current_scene()->get_node(n); }
};

}  // namespace

TEST_F(Areas, TwoGravityAreasAverageAndLeavingOneKeepsTheOther) {
    Player* p = level(R"({"instance": "Objects/GravityArea/GravityArea", "name": "G1", "properties": {"scale": [4, 4]}},
        {"instance": "Objects/GravityArea/GravityArea", "name": "G2",
         "properties": {"position": [100, 0], "scale": [4, 4], "def_gravity_normal": [1, 0]}})",
                      {60, -11.1});
    ASSERT_NE(p, nullptr);
    step(2);
    // The two areas have different normals, and each has its own entry. Compare
    // GravityKeysShareEqualStarts, where they differ in position alone.
    ASSERT_EQ(p->gravity_influence.size(), 2u);
    // The normal needs time to settle, and without the reset on each turn the hero could drift out
    // of an area meanwhile.
    for (int i = 0; i < 200; ++i) {
        p->set_position({60, -11.1});  // hold him where both areas reach
        step(1);
    }
    // The default normal (0, 1) and G2's (1, 0) add up to (1, 1), which normalizes to about
    // (0.707, 0.707).
    Vector2 mean = Vector2{1, 1}.normalized();
    EXPECT_NEAR(p->gravity_normal.x, mean.x, 1e-3);
    EXPECT_NEAR(p->gravity_normal.y, mean.y, 1e-3);
    // Out of reach of both areas, so both entries must go.
    p->set_position({-200, -11.1});
    step(2);
    EXPECT_EQ(p->gravity_influence.size(), 0u);
}

TEST_F(Areas, GravityKeysShareEqualStarts) {
    Player* p = level(R"({"instance": "Objects/GravityArea/GravityArea", "name": "G1", "properties": {"scale": [4, 4]}},
        {"instance": "Objects/GravityArea/GravityArea", "name": "G2", "properties": {"position": [40, 0], "scale": [4, 4]}})",
                      {20, -11.1});
    step(2);
    // The hero stands 20 from each centre, within reach of both, yet there is one entry: areas
    // with the same key share it.
    EXPECT_EQ(p->gravity_influence.size(), 1u);
    EXPECT_EQ(node("G1")->get("name_id").as_string(), "0(0, 1)");
}

TEST_F(Areas, WindVectorAndParticles) {
    level(R"({"instance": "Objects/Wind/Wind", "name": "W1"},
        {"instance": "Objects/Wind/Wind", "name": "W2", "properties": {"position": [500, -100], "rotation": 1.5707963267948966}})",
          {-500, -11.1});
    auto* w1 = static_cast<game::Wind*>(node("W1"));
    auto* w2 = static_cast<game::Wind*>(node("W2"));
    // Unrotated, the wind blows straight up with length 64. W2's quarter turn takes (0, -64) to
    // (64, 0). The tolerance is there because the cosine of a rounded pi/2 is not exactly zero.
    EXPECT_NEAR(w1->wind_vector().x, 0, 1e-9);
    EXPECT_NEAR(w1->wind_vector().y, -64, 1e-9);
    EXPECT_NEAR(w2->wind_vector().x, 64, 1e-9);
    EXPECT_NEAR(w2->wind_vector().y, 0, 1e-9);
    auto* parts = w1->get_node_as<CPUParticles2D>("Particles");
    ASSERT_NE(parts, nullptr);
    EXPECT_NEAR(parts->lifetime, 1.0 / 6.0, 1e-9);
    EXPECT_EQ(parts->get_amount(), 9);
    EXPECT_NE(w1->get("name_id").as_string(), w2->get("name_id").as_string());
}

TEST_F(Areas, BounceOnlyOnceLowerThanTheEntry) {
    Player* p =
        level(R"({"instance": "Objects/Trampoline/Trampoline", "name": "T", "properties": {"position": [0, 0]}})",
              {300, -11.1});
    step(2);
    auto* area = static_cast<game::BounceArea*>(node("T/BounceArea"));
    // Rising into the area: remembered, not bounced.
    p->set_position({0, -10});
    p->velocity = {0, -400};
    // The hero started at x = 300, clear of the trampoline, so this step brings his first entry
    // into the area.
    step(1);
    // A null pointer would mean that no entry height is recorded for this body, so the test stops
    // before reading through it.
    ASSERT_NE(area->initial_y(p), nullptr);
    EXPECT_FALSE(p->forced_jump);
    // Lower than at entry: bounced.
    p->set_position({0, *area->initial_y(p) + 3});
    // Larger y is lower on screen: had he entered at -10, he would now be at -7.
    step(1);
    EXPECT_TRUE(p->forced_jump);
}

TEST_F(Areas, ReturnPointsAndPushBack) {
    Player* p =
        level(R"({"instance": "Objects/Zone_Retour/Zone_Retour", "name": "A", "properties": {"position": [200, -20]}},
        {"instance": "Objects/Zone_Retour/Zone_Retour", "name": "B", "properties": {"position": [400, -20]}},
        {"instance": "Objects/Zone_Retour/Zone_Retour_Arriere", "name": "Recul", "properties": {"position": [1500, -20]}})",
              {0, -11.1});
    step(2);
    // Standing at x = 0 the hero touches neither point, and a point does not join the group by
    // just being in the level.
    EXPECT_TRUE(group("zone_retour").empty());
    LogCapture log;
    p->set_position({200, -11.1});
    step(2);
    p->set_position({400, -11.1});
    step(2);
    // The later point replaces the earlier one: after A and then B, B alone is in the group.
    ASSERT_EQ(group("zone_retour").size(), 1u);
    EXPECT_EQ(group("zone_retour")[0]->get_name(), "B");
    EXPECT_TRUE(log.contains("zone_retour_activee"));
    p->set_position({1500, -11.1});
    step(2);
    // The zone pushes him back by 900, the distance named in the log line: 1500 - 900 = 600.
    EXPECT_NEAR(p->get_global_position().x, 600, 1.0);
    EXPECT_TRUE(log.contains("player retour arriere de :900"));
}

TEST(Flyers, TurnOnlyTowardTargetsMoreThan15DegreesCounterClockwiseOnScreen) {
    // The bee is never put in a tree, so update_direction() has to work from its fields alone.
    game::Abeille bee;
    struct Case {
        double target_deg;
        bool turns;
    };
    for (Case c :
         {Case{90, false}, Case{10, false}, Case{-10, false}, Case{-20, true}, Case{-90, true}, Case{-170, true}}) {
        SCOPED_TRACE(c.target_deg);
        bee.direction = {1, 0};
        // The same bee serves each case, so heading and counter are reset; a counter of 1
        // afterwards is the sign that it turned.
        bee.frames_since_change = 0;
        bee.new_direction = Vector2::from_angle(c.target_deg * M_PI / 180);
        bee.new_target_chance = 0;  // keep the target
        bee.update_direction();
        EXPECT_EQ(bee.frames_since_change, c.turns ? 1 : 0);
        if (c.turns) {
            double len = bee.direction.length();
            double th = c.target_deg * M_PI / 180;
            // A turn mixes 0.9 of the old heading with 0.1 of the new one and does not normalize
            // the result. The squared length is 0.81 + 0.01 + 0.18 cos(th); at -90 degrees the
            // length is sqrt(0.82), about 0.906.
            EXPECT_NEAR(len, std::sqrt(0.82 + 0.18 * std::cos(th)), 1e-9);
        }
    }
}

// The sounding flyers chain their four sounds, the goldfish's bubbles and the wind loop: over
// four seconds (longer than any one sound) something of each is always playing.
TEST_F(Areas, FlyersAndWindSoundWithoutABreak) {
    struct Row {
        const char* scene;
        std::vector<std::string> players;
    };
    const Row rows[] = {
        {"World/decors/animaux/Abeille", {"Son1", "Son2", "Son3", "Son4"}},
        {"World/decors/animaux/Frelon", {"Son1", "Son2", "Son3", "Son4"}},
        {"World/decors/animaux/Mouche_a_merde", {"Son1", "Son2", "Son3", "Son4"}},
        {"World/decors/animaux/Poisson_Rouge", {"Bulles"}},
        {"Objects/Wind/Wind", {"Son"}},
        {"Objects/Wind/Vent_Lapiwifi", {"Son", "Son2"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        level(std::string(R"({"instance": ")") + r.scene +
                  R"(", "name": "Sujet", "properties": {"position": [0, -200]}})",
              {300, -10});
        Node* subject = node("Sujet");
        ASSERT_TRUE(subject);
        // Counts the ticks on which none of the listed players sounds. Since zero is expected, a
        // gap of even one tick between two chained sounds fails the row.
        int silent = 0;
        for (int t = 0; t < 240; ++t) {
            step();
            bool any = false;
            for (const auto& p : r.players) {
                // A missing child and a child that is no voice both end up null here, so one
                // assertion, which prints the name, covers the two cases.
                auto* v = dynamic_cast<AudioVoice*>(subject->get_node_or_null(p));
                ASSERT_TRUE(v) << p;
                any = any || v->is_playing();
            }
            silent += any ? 0 : 1;
        }
        EXPECT_EQ(silent, 0);
    }
}
