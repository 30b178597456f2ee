/*
 * Fires six kinds of shot in rotation, each delegated to the shared `shots` helpers. The zone
 * starts the `Cadence` timer, whose timeouts then call the same handler that fired the first shot,
 * so `tir` is the one record of where the rotation stands.
 */
#include "game/World/Test/Lanceur.h"

#include "engine/scene/timer.h"
#include "game/Mob/projectile_shots.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Lanceur::ready() {
    util::connect_method(this, "Cadence", "timeout", "_on_Cadence_timeout");
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
}

void Lanceur::TIR() { shots::mask_at_hero(this, int(sens)); }
void Lanceur::Tir_Player() { shots::flying_mask(this); }
void Lanceur::shoot_smiley() { shots::smiley_at_hero(this); }
void Lanceur::couronne_masques() { shots::ring(this, names::kMask); }
void Lanceur::couronne_smileys() { shots::ring(this, names::kSmiley, {0, -80}); }
void Lanceur::tir_boss() { shots::chip_projectile(this, int(sens)); }

void Lanceur::_on_Cadence_timeout() {
    util::play_sound(this, "Son_Tir");
    // The counter keeps growing and the remainder picks the shot: `tir` 0 gives `TIR`, 5 reaches
    // the default, `tir_boss`, and 7 gives 7 % 6 = 1, `Tir_Player`.
    switch (tir % SHOTS) {
        case 0: TIR(); break;
        case 1: Tir_Player(); break;
        case 2: shoot_smiley(); break;
        case 3: couronne_masques(); break;
        case 4: couronne_smileys(); break;
        default: tir_boss(); break;
    }
    ++tir;
}

void Lanceur::_on_Zone_body_entered(Node* body) {
    auto* cadence = get_node_as<Timer>("Cadence");
    // Fires at once instead of waiting out a first interval. Requiring a stopped timer keeps a
    // second entry from adding a shot or restarting a rhythm already under way.
    if (mech::is_player(body) && cadence && cadence->is_stopped()) {
        _on_Cadence_timeout();
        cadence->start();
    }
}

MIR_REGISTER_SCRIPT(Lanceur, "World/Test/Lanceur") {
    c.property("sens", &Lanceur::sens).exported();
    c.property("tir", &Lanceur::tir);
    c.method("TIR", &Lanceur::TIR);
    c.method("Tir_Player", &Lanceur::Tir_Player);
    c.method("shoot_smiley", &Lanceur::shoot_smiley);
    c.method("couronne_masques", &Lanceur::couronne_masques);
    c.method("couronne_smileys", &Lanceur::couronne_smileys);
    c.method("tir_boss", &Lanceur::tir_boss);
    c.method("_on_Cadence_timeout", &Lanceur::_on_Cadence_timeout);
    c.method("_on_Zone_body_entered", &Lanceur::_on_Zone_body_entered);
}

}  // namespace mir::game
