/*
 * Gives the player the pencil and notebook, then turns each press of "action" into a search for
 * the nearest usable body.
 */
#include "game/World/Test/Notebook.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void Notebook::ready() {
    if (Global* g = Global::of(this)) {
        g->set_crayon(true);
        g->set_cahier(true);
    }
}

bool Notebook::use_nearest() {
    SceneTree* t = get_tree();
    auto* hero = dynamic_cast<Node2D*>(t ? t->get_first_node_in_group(names::kPlayer) : nullptr);
    if (!hero) return false;
    Node2D* best = nullptr;
    // Starting from the reach makes it the limit as well: a body at 40 counts, one at 41 does not.
    // On equal distances the later one in the group wins.
    double best_d = kReach;
    for (Node* n : t->get_nodes_in_group(names::kDoors)) {
        auto* b = dynamic_cast<Node2D*>(n);
        // Doors outside this level's subtree are ignored.
        if (!b || !is_ancestor_of(b)) continue;
        const Vector2 d = b->get_global_position() - hero->get_global_position();
        const double dist = std::sqrt(d.x * d.x + d.y * d.y);
        if (dist <= best_d) best = b, best_d = dist;
    }
    if (!best) return false;
    // The body itself is asked first; its parent is tried only when the body lacks the method.
    if (best->has_method("ouvre_porte")) best->call("ouvre_porte");
    else if (Node* owner = best->get_parent(); owner && owner->has_method("ouvre_porte")) owner->call("ouvre_porte");
    return true;
}

void Notebook::physics_process(double) {
    if (get_tree() && Input::of(*get_tree()).is_action_just_pressed("action")) use_nearest();
}

MIR_REGISTER_SCRIPT(Notebook, "World/Test/Notebook") { c.method("use_nearest", &Notebook::use_nearest); }

}  // namespace mir::game
