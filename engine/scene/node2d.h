// Node2D: a canvas item with a position, rotation (radians) and scale. A negative scale
// mirrors the node and everything under it.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/scene/canvas_item.h"

namespace mir {

class Node2D : public CanvasItem {
    MIR_CLASS(Node2D, CanvasItem)
public:
    Node2D() = default;
    using CanvasItem::CanvasItem;

    Vector2 get_position() const { return position_; }
    virtual void set_position(Vector2 p) {
        position_ = p;
        local_.origin = p;  // the basis stays as it was
        global_transform_changed();
        transform_changed();
    }
    double get_rotation() const { return rotation_; }
    virtual void set_rotation(double r) {
        // The same value to the bit (a script setting it every tick) keeps the local transform.
        if (std::bit_cast<uint64_t>(r) != std::bit_cast<uint64_t>(rotation_)) {
            rotation_ = r;
            local_valid_ = false;
        }
        global_transform_changed();
        transform_changed();
    }
    double get_rotation_degrees() const;
    void set_rotation_degrees(double d);
    Vector2 get_scale() const { return scale_; }
    virtual void set_scale(Vector2 s) {
        if (std::bit_cast<uint64_t>(s.x) != std::bit_cast<uint64_t>(scale_.x) ||
            std::bit_cast<uint64_t>(s.y) != std::bit_cast<uint64_t>(scale_.y)) {
            scale_ = s;
            local_valid_ = false;
        }
        global_transform_changed();
        transform_changed();
    }

    Vector2 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vector2 p);
    double get_global_rotation() const { return get_global_transform().rotation(); }
    void set_global_rotation(double r);
    Vector2 get_global_scale() const { return get_global_transform().scale(); }
    void set_global_transform(const Transform2D& t);

    Transform2D get_transform() const override {
        if (!local_valid_) {
            local_ = Transform2D::make(position_, rotation_, scale_);
            local_valid_ = true;
        }
        return local_;
    }
    void set_transform(const Transform2D& t);
    Transform2D get_global_transform() const override {
        if (const Transform2D* g = kept_global_transform()) return *g;
        return cached_global_transform(get_transform());
    }

    Vector2 to_local(Vector2 global) const { return get_global_transform().affine_inverse().xform(global); }
    Vector2 to_global(Vector2 local) const { return get_global_transform().xform(local); }
    void translate(Vector2 d) { set_position(position_ + d); }
    void rotate(double r) { set_rotation(rotation_ + r); }
    void look_at(Vector2 global_point);
    double get_angle_to(Vector2 global_point) const;

protected:
    // Hook for kinds that follow their transform (physics bodies, shapes, cameras).
    virtual void transform_changed() {}

private:
    Vector2 position_{};
    double rotation_ = 0;
    Vector2 scale_{1, 1};
    mutable Transform2D local_;  // of position_, rotation_ and scale_ once valid
    mutable bool local_valid_ = false;
};

}  // namespace mir
