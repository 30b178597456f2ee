/*
 * Carries a projectile in a straight line until a contact or its timer frees it. `direction`
 * should be set before the node enters the tree, because ready() turns the picture from it once.
 */
#include "game/Mob/Lapiwifi_Boss/Onde_wifi.h"

#include "game/common/node_util.h"

namespace mir::game {

void Onde_wifi::ready() {
    util::connect_method(this, "Touche", "body_entered", "_on_Touche_body_entered");
    set_rotation(direction.angle());
    wait_seconds(LIFETIME, [this] { queue_free(); });
}

void Onde_wifi::physics_process(double dt) {
    set_global_position(get_global_position() + direction * (speed * dt));
}

void Onde_wifi::_on_Touche_body_entered(Node* body) {
    // queue_free() leaves the node alive for the moment, so a second body entering in the same
    // step is turned away here.
    if (!body || is_queued_for_deletion()) return;
    if (body->is_in_group("player") && body->has_method("impact")) {
        body->call("impact", {direction.normalized() * impact_force});
        queue_free();
    } else if (body->is_in_group("sol")) {
        queue_free();
    }
}

MIR_REGISTER_SCRIPT(Onde_wifi, "Mob/Lapiwifi_Boss/Onde_wifi") {
    c.property("direction", &Onde_wifi::direction);
    c.property("speed", &Onde_wifi::speed).exported();
    c.property("impact_force", &Onde_wifi::impact_force).exported();
    c.method("_on_Touche_body_entered", &Onde_wifi::_on_Touche_body_entered);
}

}  // namespace mir::game
