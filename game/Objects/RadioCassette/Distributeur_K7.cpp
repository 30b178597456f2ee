/*
 * Each use builds a fresh instance of the `cassette` scene, retires the one from the previous use,
 * then configures, parents, places and pushes the new one. Loading comes first, so a scene that
 * fails to load leaves the earlier cassette out in the level. `tossed_` is what links one use to
 * the next.
 */
#include "game/Objects/RadioCassette/Distributeur_K7.h"

#include "engine/core/log.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

void Distributeur_K7::ouvre_porte() {
    SceneTree* t = get_tree();
    if (!t) return;
    std::string err;
    std::unique_ptr<Node> k7 = instance_scene(cassette, &err);
    if (!k7) {
        if (!reported_) print_line("Distributeur_K7 : impossible de charger " + cassette + " : " + err);
        reported_ = true;
        return;
    }
    if (Node* old = tossed_.get(); old && !old->is_queued_for_deletion()) {
        // A cassette that has `range_cassette` puts itself away; one without it is freed here.
        if (!util::call_if_has(old, "range_cassette")) old->queue_free();
    }
    // Away from the hero: to the right when he stands on the left.
    double side = 1;
    if (auto* hero = dynamic_cast<Node2D*>(t->get_first_node_in_group("player")))
        side = hero->get_global_position().x > get_global_position().x ? -1 : 1;
    for (const auto& [key, value] : proprietes) k7->set(key.as_string(), value);
    Node* parent = t->current_scene() ? t->current_scene() : t->root();
    Node* k = parent->add_child(std::move(k7));
    // Placed after add_child, because a global position depends on the parent's transform.
    if (auto* body = dynamic_cast<Node2D*>(k)) body->set_global_position(get_global_position() + sortie);
    k->set("direction", Vector2{side, 0});
    // Only x is mirrored: with the default `lancer` and the hero on the right, the impulse is
    // (-60, -50).
    if (auto* body = dynamic_cast<RigidBody2D*>(k)) body->apply_central_impulse({lancer.x * side, lancer.y});
    tossed_ = NodeRef(k);
    util::play_sound(this, "SonLance");
}

MIR_REGISTER_SCRIPT(Distributeur_K7, "Objects/RadioCassette/Distributeur_K7") {
    c.property("cassette", &Distributeur_K7::cassette).exported();
    c.property("lancer", &Distributeur_K7::lancer).exported();
    c.property("sortie", &Distributeur_K7::sortie).exported();
    c.property("proprietes", &Distributeur_K7::proprietes).exported();
    c.method("ouvre_porte", &Distributeur_K7::ouvre_porte);
}

}  // namespace mir::game
