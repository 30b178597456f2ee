/*
 * Fires three kinds of shot in rotation through the shared `tirs` helpers. Entry into the zone
 * fires the first shot and starts `Cadence`, and its timeouts carry on from the same `tir`
 * counter.
 */
#include "game/World/Test/Tireur.h"

#include "engine/scene/timer.h"
#include "game/Objects/Armes/tirs.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Tireur::ready() {
    util::connect_method(this, "Cadence", "timeout", "_on_Cadence_timeout");
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
}

void Tireur::tir_laser() { tirs::laser_sentinelle(this, int(sens)); }
void Tireur::tir_tourelle() { tirs::lasers_tourelle(this, int(sens)); }
void Tireur::tir_bombe() { tirs::bombe(this, int(sens)); }

void Tireur::_on_Cadence_timeout() {
    // The remainder selects the shot while the counter keeps growing: 0 is the laser, 1 the turret
    // pair, 2 the bomb, and 3 the laser again.
    switch (tir % 3) {
        case 0: tir_laser(); break;
        case 1: tir_tourelle(); break;
        default: tir_bombe(); break;
    }
    ++tir;
}

void Tireur::_on_Zone_body_entered(Node* body) {
    auto* cadence = get_node_as<Timer>("Cadence");
    // Only a stopped timer is started, so walking in again during fire neither adds a shot nor
    // shifts the rhythm.
    if (mech::is_player(body) && cadence && cadence->is_stopped()) {
        _on_Cadence_timeout();
        cadence->start();
    }
}

MIR_REGISTER_SCRIPT(Tireur, "World/Test/Tireur") {
    c.property("sens", &Tireur::sens).exported();
    c.property("tir", &Tireur::tir);
    c.method("tir_laser", &Tireur::tir_laser);
    c.method("tir_tourelle", &Tireur::tir_tourelle);
    c.method("tir_bombe", &Tireur::tir_bombe);
    c.method("_on_Cadence_timeout", &Tireur::_on_Cadence_timeout);
    c.method("_on_Zone_body_entered", &Tireur::_on_Zone_body_entered);
}

}  // namespace mir::game
