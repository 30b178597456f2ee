/*
 * Recomputes and shows one side's votes. Each new vote raises its count and calls
 * `mettre_a_jour_votes`, where `own()` picks the side to display.
 */
#include "game/World/decors/usine/Animation/compteur_vote.h"

#include "engine/render/text.h"

namespace mir::game {

void compteur_vote::mettre_a_jour_votes() {
    // The total is derived afresh here, so a value set from outside lasts only until the next
    // update.
    total_votes = vote_plus + vote_moins;
    if (auto* n = get_node_as<Label2D>("Nombre_de_vote")) n->text = std::to_string(own());
    auto* pct = get_node_as<Label2D>("Pourcentage");
    // Zero votes would divide by zero; the bar then keeps its scale.
    if (total_votes > 0) {
        const double share = double(own()) / double(total_votes) * 100.0;
        // The cast drops the fraction: 2 votes of 3 show "66%", while the bar scales to about
        // 0.667.
        if (pct) pct->text = std::to_string(int64_t(share)) + "%";
        if (auto* bar = get_node_as<Node2D>("Barre")) bar->set_scale({share / 100.0, bar->get_scale().y});
    } else if (pct) {
        pct->text = "0%";
    }
}

MIR_REGISTER_SCRIPT(compteur_vote, "World/decors/usine/Animation/compteur_vote") {
    c.property("vote_plus", &compteur_vote::vote_plus);
    c.property("vote_moins", &compteur_vote::vote_moins);
    c.property("total_votes", &compteur_vote::total_votes);
    c.method("nouveau_vote_plus", &compteur_vote::nouveau_vote_plus);
    c.method("nouveau_vote_moins", &compteur_vote::nouveau_vote_moins);
    c.method("mettre_a_jour_votes", &compteur_vote::mettre_a_jour_votes);
}

}  // namespace mir::game
