/*
 * Swaps the prisoner hero for the normal one when the cupboard is opened unlocked, then replaces
 * the item pad. The area's enter and exit signals maintain deverouille, which un_beau_cadeau reads
 * together with cado_donne before doing anything. The old heroes are queued for freeing and the
 * new nodes are added deferred, so the exchange completes after the method has returned, whereas
 * the pad is exchanged directly.
 */
#include "game/Objects/placard/placard_prison.h"

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

namespace {
// A hero in group "fugitif" changes nothing in the lock, either on entering or on leaving.
bool free_hero(const Node* body) { return mech::is_player(body) && !body->is_in_group("fugitif"); }
}  // namespace

void placard_prison::ready() {
    Placard::ready();
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "Zone", "body_exited", "_on_Zone_body_exited");
}

void placard_prison::_on_Zone_body_entered(Node* body) {
    if (free_hero(body)) deverouille = true;
}

void placard_prison::_on_Zone_body_exited(Node* body) {
    if (free_hero(body)) deverouille = false;
}

void placard_prison::un_beau_cadeau() {
    SceneTree* tree = get_tree();
    if (cado.empty() || cado_donne || !deverouille || !tree) return;
    Node* level = tree->current_scene();
    for (Node* p : tree->get_nodes_in_group("player_prison")) p->queue_free();
    if (auto hero = mech::instance(cado)) {
        if (auto* body = dynamic_cast<CollisionObject2D*>(hero.get())) {
            // Mask, drawing order and zoom are set while the hero is still outside the tree, so he
            // enters the level already configured.
            body->set_collision_mask_bit(2, false);
            body->set_collision_mask_bit(3, true);
            body->z_index = -1;
        }
        if (auto* cam = hero->get_node_as<Camera2D>("Camera2D")) cam->zoom = {0.6, 0.6};
        const Vector2 at = gift_position();
        mech::add_deferred(level, std::move(hero), &at);
    }
    if (!costume.empty())
        if (auto c = mech::instance(costume)) {
            // The costume lands at the cupboard's own position, without the offset used for the
            // hero.
            const Vector2 at = get_global_position();
            mech::add_deferred(level, std::move(c), &at);
        }
    cado_donne = true;
    remplacer_manette_action();
}

// The old pad goes only once the new one is made, so a pad scene that fails to load leaves the
// player with the old one.
void placard_prison::remplacer_manette_action() {
    Node* level = get_tree() ? get_tree()->current_scene() : nullptr;
    Node* old = level ? level->get_node_or_null(mech::kActionPadPath) : nullptr;
    if (!old) {
        print("Manette_action introuvable dans le niveau");
        return;
    }
    auto pad = mech::instance(names::kActionPad);
    if (!pad) {
        print("Manette_action gardée : ", names::kActionPad, " ne se charge pas");
        return;
    }
    // Read before the old pad is queued for freeing, as the new pad must go under the same parent.
    Node* parent = old->get_parent();
    old->set_name(old->get_name() + "_ancienne");  // the new pad takes the name now
    old->queue_free();
    Node* added = parent->add_child(std::move(pad));
    auto* box = dynamic_cast<Control*>(parent);
    auto* c = dynamic_cast<Control*>(added);
    // Puts the pad in the parent's bottom right corner: a 1000 by 600 parent and a 200 by 150 pad
    // give (800, 450).
    if (box && c) c->set_position(box->get_size() - c->get_size());
}

MIR_REGISTER_SCRIPT(placard_prison, "Objects/placard/placard_prison") {
    c.property("costume", &placard_prison::costume).exported();
    c.property("deverouille", &placard_prison::deverouille);
    c.method("remplacer_manette_action", &placard_prison::remplacer_manette_action);
    c.method("_on_Zone_body_entered", &placard_prison::_on_Zone_body_entered);
    c.method("_on_Zone_body_exited", &placard_prison::_on_Zone_body_exited);
}

}  // namespace mir::game
