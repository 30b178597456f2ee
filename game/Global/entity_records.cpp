/*
 * Turns live nodes into plain dictionaries for the save, and such dictionaries back into nodes.
 * make_record may also write to the node it reads, since a node without an id receives one;
 * record_group applies it to a whole group. spawn goes the other way: it builds the scene, fills
 * it in while it is still detached, and only then hands it to the parent. "state" and "save_time"
 * are recorded but not read by spawn, so a state comes back only where it is also an exported
 * property.
 */
#include "game/Global/entity_records.h"

#include "engine/core/log.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/UUID.h"
#include "game/Global/save_record.h"

namespace mir::game::records {

namespace {
const char* const kStateKeys[] = {"state", "current_state", "previous_state"};
}

Dictionary make_record(Node* n, int64_t save_time) {
    Value id = n->get_meta("id");
    // The id is stored on the node as well as in the record, so a second save of the same node
    // reuses it.
    if (!id.is_string() || id.str_ref().empty()) {
        id = UUID::v4();
        n->set_meta("id", id);
    }
    Dictionary rec;
    rec.set("id", id);
    auto* n2d = dynamic_cast<Node2D*>(n);
    rec.set("position", n2d ? n2d->get_global_position() : Vector2());
    rec.set("scene_path", n->scene_file_path());
    rec.set("save_time", save_time);
    // Properties are read through the class info found once, not by name through the node
    // (each by-name access looks the class up again).
    const ClassInfo* ci = n->class_info();
    Dictionary props;
    if (ci)
        for (const PropertyInfo* p : ci->exported_properties()) props.set(p->name, n->get(*p));
    rec.set("properties", std::move(props));
    Dictionary state;
    // Looked up among the class's properties whether exported or not; a name the class lacks gives
    // no key.
    for (const char* k : kStateKeys)
        if (const PropertyInfo* p = ci ? ci->find_property(k) : nullptr) state.set(k, n->get(*p));
    rec.set("state", std::move(state));
    Array groups;
    groups.items().reserve(n->get_groups().size());
    for (const auto& g : n->get_groups()) groups.push_back(g);
    rec.set("groups", std::move(groups));
    return rec;
}

Dictionary new_world_entry() {
    Dictionary e;
    e.set("ennemis", Array());
    e.set("amis", Array());
    e.set("objets", Array());
    return e;
}

Array record_group(SceneTree* tree, const std::string& group, int64_t save_time) {
    Array list;
    if (!tree) return list;
    std::vector<Node*> nodes = tree->get_nodes_in_group(group);
    list.items().reserve(nodes.size());
    // A node already queued for deletion is left out, otherwise an enemy killed just before the
    // save would return on load.
    for (Node* n : nodes)
        if (!n->is_queued_for_deletion()) list.push_back(make_record(n, save_time));
    return list;
}

Node* spawn(const Dictionary& record, Node* parent) {
    if (!parent) return nullptr;
    Value scene = record.get("scene_path");
    if (!scene.is_string() || scene.str_ref().empty()) return nullptr;
    auto& lib = SceneLibrary::get();
    if (!lib.exists(scene.str_ref())) return nullptr;
    std::unique_ptr<Node> node = lib.instance(scene.str_ref());
    if (!node) return nullptr;

    Value pos = record.get("position");
    if (pos.is_vector2() && !save_record::all_finite(pos)) {
        // The scene's own position stays: a body placed at NaN would poison the physics.
        print("Position sauvegardée refusée (nombre non fini) : ", scene);
    } else if (auto* n2d = dynamic_cast<Node2D*>(node.get()); n2d && pos.is_vector2()) {
        // The node is not in the tree yet: place it in its future parent's frame.
        Vector2 global = pos.as_vector2();
        // With an unrotated, unscaled parent at (100, 50), a saved global (130, 50) becomes the
        // local (30, 0).
        auto* p2d = dynamic_cast<CanvasItem*>(parent);
        n2d->set_position(p2d ? p2d->get_global_transform().affine_inverse().xform(global) : global);
    }
    Value id = record.get("id");
    if (id.is_string() && !id.str_ref().empty()) {
        // make_record finds this id on the next save and keeps it.
        node->set_meta("id", id);
        // A name of its own: siblings of one scene would otherwise all be renumbered on add.
        node->set_name(node->get_name() + "_" + id.str_ref().substr(0, 8));
    }

    Value props = record.get("properties");
    if (props.is_dict()) {
        const ClassInfo* ci = node->class_info();
        for (const auto& [name, value] : props.as_dict()) {
            if (!name.is_string() || !ci) continue;
            const PropertyInfo* p = ci->find_property(name.str_ref());
            // A record can name any property, so names the class does not export are passed over
            // without a message.
            if (!p || !p->is_exported) continue;
            if (!value_fits(p->type, value) || !save_record::all_finite(value)) {
                print("Propriété sauvegardée ignorée : ", name, " de ", scene);
                continue;
            }
            node->set(name.str_ref(), value);
        }
    }
    Value groups = record.get("groups");
    if (groups.is_array())
        for (const Value& g : groups.as_array())
            if (g.is_string() && !g.str_ref().empty() && !node->is_in_group(g.str_ref()))
                node->add_to_group(g.str_ref());
    // Ownership moves to the parent here, with position, id, properties and groups already set.
    return parent->add_child(std::move(node));
}

}  // namespace mir::game::records
