#include "pet_fixture.h"

#include "engine/scene/timer.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(PetHero, "Test/PetHero") {
    c.property("velocity", &PetHero::velocity);
    c.property("speed", &PetHero::speed);
    c.property("jump_velocity", &PetHero::jump_velocity);
    c.method("electrocute", &PetHero::electrocute);
    c.method("force_jump", &PetHero::force_jump);
}

Node* PetTest::level(const std::string& extra, Vector2 hero_at) {
    return hud_level("Test/Pets",
                     stand_in_hero("Test/PetHero", hero_at, 1, 11) + ",\n" + slab("Sol", -400, 0, 100, 20) + ",\n" +
                         slab("Sol2", 200, 0, 400, 20) + ",\n" + slab("Mur", 380, -100, 400, 0),
                     extra);
}

void PetTest::stop_timer(const std::string& path) {
    // A path that leads to no Timer is passed over without failing the test.
    if (auto* t = get<Timer>(path)) t->stop();
}

}  // namespace mir::test
