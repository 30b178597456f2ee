/*
 * Narrows the energy chain to enemies and adds the drum blow. The base restarts a finished sound
 * while pumping and then calls on_loop(), which turns the second sound's loop into Badaboum().
 */
#include "game/Objects/Cordes/Chaine_Aspire_Energie_V2boss.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"

namespace mir::game {

const ChainKind& Chaine_Aspire_Energie_V2boss::kind() const {
    static const ChainKind k{{names::kEnemies}, {names::kHoming}, {names::kEnemies}, 120, 3};
    return k;
}

void Chaine_Aspire_Energie_V2boss::Badaboum() {
    print("badaboum");
    // The blow is counted before the tree check, so `blows` rises even when there is nobody to
    // reach.
    ++blows;
    if (!get_tree()) return;
    for (Node* p : get_tree()->get_nodes_in_group(names::kPlayer)) {
        if (!p->has_method("apply_shake")) continue;
        p->call("apply_mini_shake");
        if (p->has_method("mirdolan_danse_boom")) p->call("mirdolan_danse_boom");
        else print("no boom");
    }
    // Walls are handled apart from the hero loop, so they take the knock even when no player is
    // present.
    for (Node* w : get_tree()->get_nodes_in_group(names::kFirstWalls)) {
        if (w->has_method("Toc_toc_toc")) w->call("Toc_toc_toc");
        else print("no mur a peter");
    }
}

MIR_REGISTER_SCRIPT(Chaine_Aspire_Energie_V2boss, "Objects/Cordes/Chaine_Aspire_Energie_V2boss") {
    c.method("Badaboum", &Chaine_Aspire_Energie_V2boss::Badaboum);
}

}  // namespace mir::game
