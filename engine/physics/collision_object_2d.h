// CollisionObject2D: the base of every physics node (static, kinematic and rigid bodies, areas).
// It registers with the tree's PhysicsServer when it enters the tree and unregisters when it
// leaves; its shapes are its CollisionShape2D and CollisionPolygon2D children, in child order
// (the shape index reported by areas and contacts is that order, disabled shapes included).
//
// Properties (scene files): collision_layer, collision_mask (int, 32 bits, default 1).
//
// CollisionShape2D properties:
//   shape (Dictionary, see shape_2d.h)    disabled (bool; call_deferred("set_disabled", {v}) defers it)
//   one_way_collision (bool): only blocks bodies coming from the shape's local -y side, moving
//   along +y (a platform one jumps through from below); one_way_collision_margin (float, px).
// CollisionPolygon2D properties:
//   polygon (Array of Vector2), build_mode (int: 0 solids, split into convex pieces;
//   1 segments, a closed outline of two-sided segments), disabled, one_way_collision.
// Shapes follow their node's transform relative to the body, negative scale included (a
// mirrored body or shape rebuilds its fixtures); a shape changed or resized from code takes
// effect at the next query or step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/physics_server.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/node2d.h"

namespace mir {

class CollisionObject2D : public Node2D {
    MIR_CLASS(CollisionObject2D, Node2D)
public:
    CollisionObject2D();
    ~CollisionObject2D() override;

    virtual BodyKind body_kind() const { return BodyKind::Static; }

    uint32_t get_collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t l);
    uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t m);
    bool get_collision_layer_bit(int bit) const { return bit >= 0 && bit < 32 && (layer_ >> bit) & 1u; }
    void set_collision_layer_bit(int bit, bool on);
    bool get_collision_mask_bit(int bit) const { return bit >= 0 && bit < 32 && (mask_ >> bit) & 1u; }
    void set_collision_mask_bit(int bit, bool on);

    // Bodies this one never meets (contacts, moves, areas stay untouched).
    void add_collision_exception_with(Node* body);
    void remove_collision_exception_with(Node* body);
    const std::vector<NodeRef>& collision_exceptions() const { return exceptions_; }
    bool has_exception(const Node* n) const;

    // The shape children (CollisionShape2D, CollisionPolygon2D) in order.
    std::vector<Node2D*> shape_owners() const;

    bool is_registered() const { return rec_ != nullptr; }
    PhysicsBody* physics_body() const { return rec_; }
    PhysicsServer* physics() const { return server_; }
    // A shape child changed (shape, disabled, transform, added or removed).
    void shapes_changed();

protected:
    void transform_changed() override;
    // Hooks for the kinds: after registering (the body exists) and before unregistering.
    virtual void body_registered() {}
    virtual void body_unregistering() {}
    friend class PhysicsServer;
    bool writing_back_ = false;  // the server is writing the body's transform back

private:
    void on_entered();
    void on_exiting();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    uint32_t layer_ = 1, mask_ = 1;
    std::vector<NodeRef> exceptions_;
    PhysicsServer* server_ = nullptr;
    PhysicsBody* rec_ = nullptr;
};

// Common part of the two shape nodes.
class CollisionShapeBase : public Node2D {
    MIR_CLASS(CollisionShapeBase, Node2D)
public:
    CollisionShapeBase();
    ~CollisionShapeBase() override;
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool d);
    bool one_way_collision = false;
    double one_way_collision_margin = 1.0;
    void set_one_way_collision(bool on);
    void set_one_way_collision_margin(double m);
    // The object this shape belongs to (its parent), if any.
    CollisionObject2D* owner_object() const;
    // The shape's pieces in the owner's body space, transformed by `to_body`.
    virtual std::vector<ShapePiece> pieces(const Transform2D& to_body) const = 0;

protected:
    void transform_changed() override { changed(); }
    void changed();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool disabled_ = false;
};

class CollisionShape2D : public CollisionShapeBase {
    MIR_CLASS(CollisionShape2D, CollisionShapeBase)
public:
    CollisionShape2D() = default;
    const Shape2D& get_shape() const { return shape_; }
    void set_shape(const Shape2D& s);
    // Dictionary form (scene files); bad input logs one line and keeps the shape.
    Dictionary get_shape_dict() const { return shape_.to_dict(); }
    void set_shape_value(const Value& v);
    // Resizing in place (the shape keeps its type; a None shape becomes that type).
    void set_extents(Vector2 e);
    Vector2 get_extents() const { return shape_.extents; }
    void set_radius(double r);
    double get_radius() const { return shape_.radius; }
    void set_height(double h);
    std::vector<ShapePiece> pieces(const Transform2D& to_body) const override;

private:
    Shape2D shape_;
};

class CollisionPolygon2D : public CollisionShapeBase {
    MIR_CLASS(CollisionPolygon2D, CollisionShapeBase)
public:
    enum BuildMode { Solids = 0, Segments = 1 };
    CollisionPolygon2D() = default;
    const std::vector<Vector2>& get_polygon() const { return polygon_; }
    void set_polygon(std::vector<Vector2> p);
    Array get_polygon_array() const;
    void set_polygon_value(const Value& v);
    int get_build_mode() const { return build_mode_; }
    void set_build_mode(int m);
    std::vector<ShapePiece> pieces(const Transform2D& to_body) const override;

private:
    std::vector<Vector2> polygon_;
    int build_mode_ = Solids;
    // Convex pieces in polygon space, recomputed when the polygon changes.
    mutable std::vector<std::vector<Vector2>> convex_cache_;
    mutable bool cache_valid_ = false;
};

}  // namespace mir
