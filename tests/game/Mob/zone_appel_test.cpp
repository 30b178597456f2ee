// The calling trigger of the test levels: on the entering body, or on a whole target group; only
// bodies of its group set it off; the once-only form fires once.
#include <gtest/gtest.h>

#include "drone_fixture.h"
#include "game/World/Zone_Appel.h"

namespace mir {
namespace {

using game::Zone_Appel;

class ZoneAppelTest : public test::DroneTest {
protected:
    Zone_Appel* zone(const std::string& props) {
        drone_level(at("World/Zone_Appel", "Zone", {0, -20}, props) + R"(,
          {"type": "Test/DroneHero", "name": "Autre", "groups": ["cible"]},
          {"type": "Test/DroneHero", "name": "Autre2", "groups": ["cible"]},
          {"type": "Node2D", "name": "Muet", "groups": ["cible"]})");
        for (const char* n : {"Autre", "Autre2"}) get(n)->remove_from_group("player");  // stand-ins join it
        return get<Zone_Appel>("Zone");
    }
    int electrocutions(const char* n) { return get<test::DroneHero>(n)->electrocutions; }
};

TEST_F(ZoneAppelTest, CallsTheEnteringBodyOrEveryMemberOfTheTargetGroup) {
    Zone_Appel* z = zone(R"(, "methode": "electrocute")");
    z->_on_body_entered(get("Autre"));  // not of the group "player"
    EXPECT_EQ(electrocutions("Autre"), 0);
    z->_on_body_entered(drone_hero());
    z->_on_body_entered(drone_hero());
    EXPECT_EQ(drone_hero()->electrocutions, 2);

    z = zone(R"(, "methode": "electrocute", "groupe_cible": "cible")");
    z->_on_body_entered(drone_hero());
    EXPECT_EQ(drone_hero()->electrocutions, 0);
    EXPECT_EQ(electrocutions("Autre"), 1);
    EXPECT_EQ(electrocutions("Autre2"), 1);
    EXPECT_EQ(z->appels, 2);  // the member without the method is skipped
}

TEST_F(ZoneAppelTest, OnceOnlyAndAnyGroupWhenTheGroupIsEmpty) {
    Zone_Appel* z = zone(R"(, "methode": "electrocute", "groupe": "", "une_fois": true)");
    z->_on_body_entered(get("Autre"));
    z->_on_body_entered(drone_hero());
    EXPECT_EQ(electrocutions("Autre"), 1);
    EXPECT_EQ(drone_hero()->electrocutions, 0);
}

TEST_F(ZoneAppelTest, ABodyWalkingInSetsItOff) {
    drone_level(at("World/Zone_Appel", "Zone", {0, -20}, R"(, "methode": "electrocute", "collision_mask": 4)") +
                R"(, {"type": "Test/DroneHero", "name": "Marcheur",
                      "properties": {"position": [-60, -20], "collision_layer": 4, "collision_mask": 0},
                      "children": [{"type": "CollisionShape2D", "name": "S",
                                    "properties": {"shape": {"type": "rectangle", "extents": [4, 4]}}}]})");
    step(2);
    EXPECT_EQ(electrocutions("Marcheur"), 0);
    get<Node2D>("Marcheur")->set_position({0, -20});
    step(3);
    EXPECT_EQ(electrocutions("Marcheur"), 1);
}

}  // namespace
}  // namespace mir
