/*
 * Moves two kinds of creature sideways, one physics frame at a time, with speeds that change by
 * fixed steps rather than by elapsed time. The area signals only set flags; the physics step reads
 * them and does the moving. Both classes hook up their area and their repeating sound `Son` in
 * `ready`.
 */
#include "game/World/decors/limbes/FantomeLimbe.h"

#include "game/World/decors/elements/hazard.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
bool is_hero(const Node* body) { return body && body->is_in_group("player"); }
}  // namespace

void FantomeLimbe::ready() {
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    hazard::loop_sound(this, "Son");
}

void FantomeLimbe::_on_Zone_body_entered(Node* body) {
    if (is_hero(body)) en_mouvement = true;
}

void FantomeLimbe::physics_process(double) {
    if (!en_mouvement) return;
    util::play_animation(this, "AnimationPlayer", "avance");
    move_and_slide({speed, 0});
    // The test comes before the gain, so the speed can pass `kTopSpeed` by up to one step: 209.95
    // becomes 210.05 and then stays there.
    if (speed <= kTopSpeed) speed += kGain;
}

double Monstres_limbes::next_speed(double speed, bool hero_near) {
    if (!hero_near) return speed <= 220 ? speed + 0.2 : speed;
    if (speed >= 200) return speed - 1;
    if (speed <= 199 && speed >= 180) return speed - 0.7;
    return speed;
}

void Monstres_limbes::ready() {
    util::connect_method(this, "Zone_Player", "body_entered", "_on_Zone_Player_body_entered");
    util::connect_method(this, "Zone_Player", "body_exited", "_on_Zone_Player_body_exited");
    hazard::loop_sound(this, "Son");
}

void Monstres_limbes::_on_Zone_Player_body_entered(Node* body) {
    if (is_hero(body)) player_detect = true;
}

void Monstres_limbes::_on_Zone_Player_body_exited(Node* body) {
    if (is_hero(body)) player_detect = false;
}

void Monstres_limbes::physics_process(double) {
    // The speed changes before the move here, while the ghost moves first and gains afterwards.
    speed = next_speed(speed, player_detect);
    move_and_slide({speed, 0});
}

MIR_REGISTER_SCRIPT(FantomeLimbe, names::kLimboGhost) {
    c.property("en_mouvement", &FantomeLimbe::en_mouvement);
    c.property("speed", &FantomeLimbe::speed).exported();
    c.method("_on_Zone_body_entered", &FantomeLimbe::_on_Zone_body_entered);
}

MIR_REGISTER_SCRIPT(Monstres_limbes, names::kLimboMonsters) {
    c.property("speed", &Monstres_limbes::speed).exported();
    c.property("player_detect", &Monstres_limbes::player_detect);
    c.method("_on_Zone_Player_body_entered", &Monstres_limbes::_on_Zone_Player_body_entered);
    c.method("_on_Zone_Player_body_exited", &Monstres_limbes::_on_Zone_Player_body_exited);
}

}  // namespace mir::game
