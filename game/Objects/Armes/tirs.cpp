/*
 * Builds each shot from its scene and gives it one of three parents: the sentry's laser becomes
 * the shooter's child, the turret pair its siblings, the bomb a child of the scene root. Positions
 * follow that choice: local to the shooter, in the parent's space, or global.
 */
#include "game/Objects/Armes/tirs.h"

#include "engine/os/random.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Armes/Bombe.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"

namespace mir::game::tirs {

Node* laser_sentinelle(Node2D* shooter, int facing) {
    auto laser = mech::instance(names::kLaser);
    if (!laser || !shooter) return nullptr;
    laser->set("direction", Value(Vector2{double(facing), 0}));
    if (auto* l = dynamic_cast<Node2D*>(laser.get()))
        l->set_position({40.0 * facing, shared_rng().randf_range(30.0, 50.0)});
    return shooter->add_child(std::move(laser));
}

void lasers_tourelle(Node2D* shooter, int facing, Node** first, Node** second) {
    if (!shooter || !shooter->get_parent()) return;
    const char* scenes[2] = {names::kTurretLaser, names::kTurretLaserMirrored};
    for (int i = 0; i < 2; ++i) {
        auto laser = mech::instance(scenes[i]);
        if (!laser) continue;
        // Facing left (-1), the first laser lands 48 px to the left and the twin 48 px to the
        // right.
        const double side = i == 0 ? facing : -facing;
        if (auto* l = dynamic_cast<Node2D*>(laser.get()))
            l->set_position(shooter->get_position() + Vector2{48.0 * side, 0});
        Node* added = shooter->get_parent()->add_child(std::move(laser));
        // Written only for a laser that was made; otherwise the caller's pointer keeps its old
        // value.
        if (Node** out = i == 0 ? first : second) *out = added;
    }
}

Node* bombe(Node2D* shooter, int facing) {
    if (!shooter || !shooter->get_tree()) return nullptr;
    auto made = mech::instance(names::kBomb);
    if (!made) return nullptr;
    SceneTree* tree = shooter->get_tree();
    auto* bomb = dynamic_cast<Bombe*>(tree->root()->add_child(std::move(made)));
    if (!bomb) return nullptr;
    bomb->set_global_position(shooter->get_global_position() + Vector2{100.0 * facing, 32});
    // With no hero the bomb gets no target: it stays where it was placed and still explodes.
    if (auto* hero = dynamic_cast<Node2D*>(tree->get_first_node_in_group("player")))
        bomb->set_target(hero->get_global_position());
    return bomb;
}

}  // namespace mir::game::tirs
