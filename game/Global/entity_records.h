// Entity records: what a save keeps of each enemy, friend and object of a world, and how a
// record becomes a node again.
//
// A record is a dictionary, keys in this order: "id" (a v4 UUID, also the node's meta "id"),
// "position" (global), "scene_path" (the scene the node was made from, empty when it is not the
// root of a scene of its own), "save_time" (Unix seconds), "properties" (every exported property
// of the node's script), "state" ("state", "current_state", "previous_state" where the node has
// them) and "groups". A world entry holds the three lists "ennemis", "amis" and "objets".
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace mir {
class Node;
class SceneTree;
}  // namespace mir

namespace mir::game::records {

// The record of `n`; gives the node an "id" first when it has none.
Dictionary make_record(Node* n, int64_t save_time);
// A world entry with its three empty lists.
Dictionary new_world_entry();
// Records of every member of `group` that is still in the tree and not about to be freed.
Array record_group(SceneTree* tree, const std::string& group, int64_t save_time);

// Rebuilds one entity under `parent`. Records whose scene is not a real scene, or that are not
// well formed, are skipped; only exported properties of the new node are set, before it enters
// the tree. Returns the new node, or null.
Node* spawn(const Dictionary& record, Node* parent);

}  // namespace mir::game::records
