/*
 * Finds the nearest return zone for the hero double and binds the doubles' fields and verbs to
 * string names, so that code calling by name reaches them. The counters are left unbound: a test
 * reads them straight from the C++ object after the calls have raised them.
 */
#include "game/support/stand_in.h"

#include <limits>

#include "engine/scene/scene_tree.h"

namespace mir::test {

Node* StandInPlayer::get_zone_retour_plus_proche() {
    Node* best = nullptr;
    // Starting from infinity lets the first zone at a finite distance win; the strict comparison
    // below then keeps the earlier of two equally near zones. An empty group leaves null.
    double best_d = std::numeric_limits<double>::infinity();
    for (Node* n : get_tree()->get_nodes_in_group("zone_retour")) {
        auto* z = dynamic_cast<Node2D*>(n);
        if (!z) continue;
        double d = z->get_global_position().distance_to(get_global_position());
        if (d < best_d) {
            best_d = d;
            best = z;
        }
    }
    return best;
}

MIR_REGISTER_SCRIPT(StandInPlayer, "Test/Player") {
    c.property("mort", &StandInPlayer::mort);
    c.property("action", &StandInPlayer::action);
    c.property("apparence", &StandInPlayer::apparence);
    c.property("state", &StandInPlayer::state);
    c.method("get_zone_retour_plus_proche", &StandInPlayer::get_zone_retour_plus_proche);
    c.method("Pause_post_dialogue", &StandInPlayer::Pause_post_dialogue);
    c.method("implantation", &StandInPlayer::implantation);
    c.method("death", &StandInPlayer::death);
    c.method("teleport", &StandInPlayer::teleport);
    c.method("is_player", &StandInPlayer::is_player);
}

MIR_REGISTER_SCRIPT(StandInMachineHero, "Test/HerosMachines") {
    c.method("Volant", &StandInMachineHero::Volant);
    c.method("deVolant", &StandInMachineHero::deVolant);
    c.method("aveugle", &StandInMachineHero::aveugle);
    c.method("apply_shake", &StandInMachineHero::apply_shake);
    c.method("mirdolan_danse_boom", &StandInMachineHero::mirdolan_danse_boom);
    c.method("feu", &StandInMachineHero::feu);
    c.method("accident_de_la_route", &StandInMachineHero::accident_de_la_route);
}

// Two kinds of property side by side: the first three are exported, the last two are merely
// registered, so a test can tell whether code treats them differently.
MIR_REGISTER_SCRIPT(StandInEntity, "Test/Entite") {
    c.property("vitesse", &StandInEntity::vitesse).exported();
    c.property("nom", &StandInEntity::nom).exported();
    c.property("cible", &StandInEntity::cible).exported();
    c.property("state", &StandInEntity::state);
    c.property("secret", &StandInEntity::secret);
}

MIR_REGISTER_SCRIPT(StandInFly, "Test/Mouche") { c.method("start_escape", &StandInFly::start_escape); }

}  // namespace mir::test
