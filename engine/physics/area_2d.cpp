/*
 * Answers overlap queries from the records stored on the area's physics body and exposes them to
 * scripts. All four queries go through overlapping(), which turns records into live nodes, so they
 * share its order and its empty result when monitoring is off. Nothing is tested geometrically
 * here: the answers are as fresh as the stored records.
 */
#include "engine/physics/area_2d.h"

#include <algorithm>

namespace mir {

std::vector<Node*> Area2D::overlapping(bool areas) const {
    std::vector<Node*> out;
    PhysicsBody* b = physics_body();
    // Testing the flag here empties the result as soon as monitoring is switched off, even if the
    // body still holds records.
    if (!b || !monitoring_) return out;
    PhysicsServer* s = physics();
    // Overlaps are sorted by the other's id, which is registration order.
    uint64_t last = 0;
    for (auto& o : b->overlaps) {
        // One object can have several records, and sorting puts them side by side, so comparing
        // with the last id is enough: 4, 4, 7 gives 4, 7. Records of the other kind are skipped
        // without touching `last`.
        if (o.other_is_area != areas || o.other == last) continue;
        last = o.other;
        PhysicsBody* other = s->find(o.other);
        // An id that no longer resolves to a body with a node is left out, so callers never get a
        // null entry.
        if (other && other->node) out.push_back(other->node);
    }
    return out;
}

std::vector<Node*> Area2D::get_overlapping_bodies() const { return overlapping(false); }
std::vector<Node*> Area2D::get_overlapping_areas() const { return overlapping(true); }

// Compares pointers only, so a null or stale pointer is not dereferenced; null gives false. Each
// call builds the whole list.
bool Area2D::overlaps_body(const Node* body) const {
    auto v = overlapping(false);
    return std::find(v.begin(), v.end(), body) != v.end();
}

bool Area2D::overlaps_area(const Node* area) const {
    auto v = overlapping(true);
    return std::find(v.begin(), v.end(), area) != v.end();
}

MIR_REGISTER_ENGINE(Area2D, "Area2D") {
    c.property(
        "monitoring", &Area2D::is_monitoring, [](Area2D& a, const Value& v) { a.set_monitoring(v.as_bool()); },
        Value::Type::Bool);
    c.property(
        "monitorable", &Area2D::is_monitorable, [](Area2D& a, const Value& v) { a.set_monitorable(v.as_bool()); },
        Value::Type::Bool);
    c.method("set_monitoring", &Area2D::set_monitoring);
    c.method("is_monitoring", &Area2D::is_monitoring);
    c.method("set_monitorable", &Area2D::set_monitorable);
    c.method("is_monitorable", &Area2D::is_monitorable);
    // Captured by copy below because the registered lambdas outlive this local.
    auto to_array = [](const std::vector<Node*>& v) {
        Array a;
        for (Node* n : v) a.push_back(Value(n));
        return Value(a);
    };
    c.method_raw("get_overlapping_bodies",
                 [to_array](Area2D& a, const Args&) { return to_array(a.get_overlapping_bodies()); });
    c.method_raw("get_overlapping_areas",
                 [to_array](Area2D& a, const Args&) { return to_array(a.get_overlapping_areas()); });
    c.method_raw("overlaps_body", [](Area2D& a, const Args& args) {
        return Value(!args.empty() && a.overlaps_body(args[0].as_node()));
    });
    c.method_raw("overlaps_area", [](Area2D& a, const Args& args) {
        return Value(!args.empty() && a.overlaps_area(args[0].as_node()));
    });
    c.signal("body_entered").signal("body_exited").signal("area_entered").signal("area_exited");
    c.signal("body_shape_entered").signal("body_shape_exited").signal("area_shape_entered").signal("area_shape_exited");
}

}  // namespace mir
