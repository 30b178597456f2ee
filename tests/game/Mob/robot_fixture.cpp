#include "robot_fixture.h"

#include "engine/scene/scene_tree.h"
#include "game/common/names.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(RobotHero, "Test/RobotHero") {
    c.property("shakes", &RobotHero::shakes);
    c.property("velocity", &RobotHero::velocity);
    c.method("apply_shake", &RobotHero::apply_shake);
    c.method("_on_TimerRetourCassette_timeout", &RobotHero::_on_TimerRetourCassette_timeout);
    c.method("Cado_Masque", &RobotHero::Cado_Masque);
}

Node* RobotTest::level(const std::string& extra, const std::string& hero) {
    // The hero's node must stay named "Player", whatever its type, because robot_hero() finds it
    // by that name.
    return hud_level("Test/Robots",
                     R"({"type": ")" + hero + R"(", "name": "Player", "properties": {"position": [-350, -40]}},)" +
                         slab("Sol", -400, 0, 120, 20) + ",\n" + slab("Sol2", 200, 0, 400, 20) + ",\n" +
                         slab("Mur", 300, -100, 320, 0),
                     extra);
}

}  // namespace mir::test
