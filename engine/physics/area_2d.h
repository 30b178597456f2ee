// Area2D: a region that reports what overlaps it. Its overlap sets are recomputed after every
// physics step by our own broadphase query and exact shape tests, so it sees static,
// kinematic and rigid bodies, tile maps and other areas.
//
// Properties: monitoring (bool, true): this area reports; monitorable (bool, true): other areas
// see this one; collision_layer, collision_mask (as every collision object: an area meets an
// object when either side's mask holds the other's layer).
// Signals, emitted after the step, per area exits before entries, objects in registration
// order: body_entered(body), body_exited(body), area_entered(area), area_exited(area),
// body_shape_entered(body_id, body, body_shape, local_shape), body_shape_exited(...),
// area_shape_entered(area_id, area, area_shape, local_shape), area_shape_exited(...).
// Entering: body_entered then body_shape_entered; leaving: body_shape_exited then body_exited.
//
// Switching monitoring off reports every body as leaving at the next step; switching it (or a
// shape) back on reports what is already inside. A body that stays inside while a shape is
// resized does not re-enter. An area created over a body, or a body created inside an area,
// reports the entry on the first step. A body leaving the tree (freed) reports its exit at once,
// while it still exists.
#pragma once

#include <vector>

#include "engine/physics/collision_object_2d.h"

namespace mir {

class Area2D : public CollisionObject2D {
    MIR_CLASS(Area2D, CollisionObject2D)
public:
    Area2D() = default;
    BodyKind body_kind() const override { return BodyKind::Area; }

    bool is_monitoring() const { return monitoring_; }
    void set_monitoring(bool on) { monitoring_ = on; }
    bool is_monitorable() const { return monitorable_; }
    void set_monitorable(bool on) { monitorable_ = on; }

    // Current overlaps (empty while not monitoring), in registration order.
    std::vector<Node*> get_overlapping_bodies() const;
    std::vector<Node*> get_overlapping_areas() const;
    bool overlaps_body(const Node* body) const;
    bool overlaps_area(const Node* area) const;

private:
    std::vector<Node*> overlapping(bool areas) const;
    bool monitoring_ = true, monitorable_ = true;
};

}  // namespace mir
