/*
 * Ties collision objects and their child shapes to the physics server. An object registers when it
 * enters the tree and holds a server record until it leaves; setters update their own field first,
 * then the record if there is one, and mark it dirty. Shapes hold no record: any change goes to
 * the parent object through changed(), which flags that body's shapes. The pieces() methods turn a
 * shape or polygon into parts in the body's space, given the transform to it.
 */
#include "engine/physics/collision_object_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics_server.h"

namespace mir {

// ---- CollisionObject2D ----------------------------------------------------------------------

CollisionObject2D::CollisionObject2D() {
    // Registration follows the node's own tree signals, so kinds and game classes that override
    // enter_tree/exit_tree need not call up. The flag guards the base destructor's exit signal,
    // which arrives once this part of the object is gone.
    auto alive = alive_;
    // The lambda tests its own copy of the flag: by the time a late signal arrives, the member
    // alive_ is itself destroyed and must not be read through `this`.
    connect("tree_entered", Callable::bound(this, [this, alive](const Args&) {
                if (*alive) on_entered();
            }));
    connect("tree_exiting", Callable::bound(this, [this, alive](const Args&) {
                if (*alive) on_exiting();
            }));
}

// Covers an object destroyed while still registered. After a normal exit on_exiting() has cleared
// both pointers, so the object is not unregistered twice.
CollisionObject2D::~CollisionObject2D() {
    if (server_ && rec_) server_->unregister_object(this);
    rec_ = nullptr;
    server_ = nullptr;
    *alive_ = false;
}

void CollisionObject2D::on_entered() {
    SceneTree* t = get_tree();
    if (!t) return;
    server_ = &t->service<PhysicsServer>();
    rec_ = server_->register_object(this);
    // Called last, so the hook finds server_ and rec_ already set.
    body_registered();
}

void CollisionObject2D::on_exiting() {
    if (!server_) return;
    // The mirror of on_entered(): the hook runs first, while the record still exists, and the
    // pointers are cleared last so that later setters change only the object's own fields.
    body_unregistering();
    if (rec_) server_->unregister_object(this);
    rec_ = nullptr;
    server_ = nullptr;
}

// Without a record only layer_ changes. With one, the copy in the record must change too, and the
// dirty mark tells the server that its filtering is out of date.
void CollisionObject2D::set_collision_layer(uint32_t l) {
    if (l == layer_) return;
    layer_ = l;
    if (rec_) {
        rec_->layer = l;
        server_->mark_filter_dirty(rec_);
    }
}

void CollisionObject2D::set_collision_mask(uint32_t m) {
    if (m == mask_) return;
    mask_ = m;
    if (rec_) {
        rec_->mask = m;
        server_->mark_filter_dirty(rec_);
    }
}

// Bits run from 0 to 31; others are ignored, as shifting by 32 or more is undefined. With layer 5,
// switching bit 1 on gives 7 and switching bit 0 off gives 4. Going through set_collision_layer()
// keeps the record in step.
void CollisionObject2D::set_collision_layer_bit(int bit, bool on) {
    if (bit < 0 || bit >= 32) return;
    set_collision_layer(on ? layer_ | (1u << bit) : layer_ & ~(1u << bit));
}

void CollisionObject2D::set_collision_mask_bit(int bit, bool on) {
    if (bit < 0 || bit >= 32) return;
    set_collision_mask(on ? mask_ | (1u << bit) : mask_ & ~(1u << bit));
}

// Null and repeated bodies are ignored, so a body is listed at most once. The exception is stored
// on this object only; the other body's list is not touched.
void CollisionObject2D::add_collision_exception_with(Node* body) {
    if (!body || has_exception(body)) return;
    exceptions_.push_back(NodeRef(body));
    if (rec_) server_->mark_filter_dirty(rec_);
}

void CollisionObject2D::remove_collision_exception_with(Node* body) {
    // Also drops references whose node is gone, so dead entries do not pile up.
    exceptions_.erase(
        std::remove_if(exceptions_.begin(), exceptions_.end(), [&](const NodeRef& r) { return !r || r.get() == body; }),
        exceptions_.end());
    if (rec_) server_->mark_filter_dirty(rec_);
}

bool CollisionObject2D::has_exception(const Node* n) const {
    for (auto& r : exceptions_)
        if (r.get() == n) return true;
    return false;
}

// Looks at direct children only; a shape nested under another node is not listed.
std::vector<Node2D*> CollisionObject2D::shape_owners() const {
    std::vector<Node2D*> out;
    for (size_t i = 0; i < get_child_count(); ++i)
        if (auto* s = dynamic_cast<CollisionShapeBase*>(get_child(i))) out.push_back(s);
    return out;
}

void CollisionObject2D::shapes_changed() {
    if (rec_) server_->mark_shapes_dirty(rec_);
}

void CollisionObject2D::transform_changed() {
    // While writing_back_ is set a transform change is not reported to the server as a move.
    if (writing_back_ || !rec_) return;
    server_->object_moved(rec_);
}

MIR_REGISTER_ENGINE(CollisionObject2D, "CollisionObject2D") {
    // Keeps the low 32 bits of a signed 64-bit script integer, so -1 becomes 0xFFFFFFFF, every
    // layer. The getters widen to int64_t, so a value with bit 31 set reads back positive, as
    // 2147483648 for that bit alone.
    auto as_u32 = [](const Value& v) { return uint32_t(uint64_t(v.as_int()) & 0xFFFFFFFFu); };
    c.property(
        "collision_layer", [](const CollisionObject2D& o) { return int64_t(o.get_collision_layer()); },
        [as_u32](CollisionObject2D& o, const Value& v) { o.set_collision_layer(as_u32(v)); }, Value::Type::Int);
    c.property(
        "collision_mask", [](const CollisionObject2D& o) { return int64_t(o.get_collision_mask()); },
        [as_u32](CollisionObject2D& o, const Value& v) { o.set_collision_mask(as_u32(v)); }, Value::Type::Int);
    // Registered raw so that the argument goes through as_u32 like the property; a call without
    // arguments changes nothing.
    c.method_raw("set_collision_layer", [as_u32](CollisionObject2D& o, const Args& a) {
        if (!a.empty()) o.set_collision_layer(as_u32(a[0]));
        return Value();
    });
    c.method_raw("set_collision_mask", [as_u32](CollisionObject2D& o, const Args& a) {
        if (!a.empty()) o.set_collision_mask(as_u32(a[0]));
        return Value();
    });
    c.method_raw("get_collision_layer",
                 [](CollisionObject2D& o, const Args&) { return Value(int64_t(o.get_collision_layer())); });
    c.method_raw("get_collision_mask",
                 [](CollisionObject2D& o, const Args&) { return Value(int64_t(o.get_collision_mask())); });
    c.method("set_collision_layer_bit", &CollisionObject2D::set_collision_layer_bit);
    c.method("get_collision_layer_bit", &CollisionObject2D::get_collision_layer_bit);
    c.method("set_collision_mask_bit", &CollisionObject2D::set_collision_mask_bit);
    c.method("get_collision_mask_bit", &CollisionObject2D::get_collision_mask_bit);
    c.method("add_collision_exception_with", &CollisionObject2D::add_collision_exception_with);
    c.method("remove_collision_exception_with", &CollisionObject2D::remove_collision_exception_with);
}

// ---- shapes ---------------------------------------------------------------------------------

CollisionShapeBase::CollisionShapeBase() {
    // Entering or leaving a body (or the tree with it) changes the body's fixtures.
    auto alive = alive_;
    // At both signals the parent is looked up afresh, so the body concerned is whichever one holds
    // the shape at that moment.
    connect("tree_entered", Callable::bound(this, [this, alive](const Args&) {
                if (*alive) changed();
            }));
    connect("tree_exiting", Callable::bound(this, [this, alive](const Args&) {
                if (*alive) changed();
            }));
}

// The parent is told before the flag is cleared; from then on the tree signal handlers do nothing.
CollisionShapeBase::~CollisionShapeBase() {
    if (auto* o = owner_object()) o->shapes_changed();
    *alive_ = false;
}

// Null when there is no parent or the parent is not a collision object; such a shape can still be
// edited, and changed() then does nothing.
CollisionObject2D* CollisionShapeBase::owner_object() const { return dynamic_cast<CollisionObject2D*>(get_parent()); }

void CollisionShapeBase::changed() {
    if (auto* o = owner_object()) o->shapes_changed();
}

void CollisionShapeBase::set_disabled(bool d) {
    if (d == disabled_) return;
    disabled_ = d;
    changed();
}

void CollisionShapeBase::set_one_way_collision(bool on) {
    if (on == one_way_collision) return;
    one_way_collision = on;
    changed();
}

// Negative margins become 0, and so does NaN, because std::max returns its first argument when the
// comparison is false. Unlike the other setters there is no equality test, so every call marks the
// body's shapes dirty.
void CollisionShapeBase::set_one_way_collision_margin(double m) {
    one_way_collision_margin = std::max(0.0, m);
    changed();
}

MIR_REGISTER_ENGINE(CollisionShapeBase, "CollisionShapeBase") {
    c.property(
        "disabled", &CollisionShapeBase::is_disabled,
        [](CollisionShapeBase& s, const Value& v) { s.set_disabled(v.as_bool()); }, Value::Type::Bool);
    c.property(
        "one_way_collision", [](const CollisionShapeBase& s) { return s.one_way_collision; },
        [](CollisionShapeBase& s, const Value& v) { s.set_one_way_collision(v.as_bool()); }, Value::Type::Bool);
    c.property(
        "one_way_collision_margin", [](const CollisionShapeBase& s) { return s.one_way_collision_margin; },
        [](CollisionShapeBase& s, const Value& v) { s.set_one_way_collision_margin(v.as_float()); },
        Value::Type::Float);
    c.method("set_disabled", &CollisionShapeBase::set_disabled);
    c.method("is_disabled", &CollisionShapeBase::is_disabled);
    c.method("set_one_way_collision", &CollisionShapeBase::set_one_way_collision);
}

void CollisionShape2D::set_shape(const Shape2D& s) {
    if (s == shape_) return;
    shape_ = s;
    changed();
}

// Parses into a local shape, so a bad value is logged and the current shape stays as it was.
void CollisionShape2D::set_shape_value(const Value& v) {
    Shape2D s;
    std::string err;
    if (!Shape2D::from_value(v, s, &err)) {
        log_error("CollisionShape2D '" + get_name() + "': " + err);
        return;
    }
    set_shape(s);
}

// Edits a copy and hands it to set_shape(), which detects whether anything changed. The type is
// chosen only when there is none yet: extents on an empty shape make a rectangle, while on a
// circle they are stored and it stays a circle. set_radius() and set_height() follow the same
// pattern.
void CollisionShape2D::set_extents(Vector2 e) {
    Shape2D s = shape_;
    if (s.type == ShapeType::None) s.type = ShapeType::Rectangle;
    s.extents = e;
    set_shape(s);
}

void CollisionShape2D::set_radius(double r) {
    Shape2D s = shape_;
    if (s.type == ShapeType::None) s.type = ShapeType::Circle;
    s.radius = r;
    set_shape(s);
}

// An empty shape becomes a capsule here, whereas set_radius() would make it a circle, so on an
// empty shape the first of the two calls decides the type.
void CollisionShape2D::set_height(double h) {
    Shape2D s = shape_;
    if (s.type == ShapeType::None) s.type = ShapeType::Capsule;
    s.height = h;
    set_shape(s);
}

std::vector<ShapePiece> CollisionShape2D::pieces(const Transform2D& to_body) const {
    return shape_pieces(shape_, to_body);
}

MIR_REGISTER_ENGINE(CollisionShape2D, "CollisionShape2D") {
    c.property(
        "shape", [](const CollisionShape2D& s) { return s.get_shape_dict(); },
        [](CollisionShape2D& s, const Value& v) { s.set_shape_value(v); }, Value::Type::Nil);
    c.method("set_extents", &CollisionShape2D::set_extents);
    c.method("get_extents", &CollisionShape2D::get_extents);
    c.method("set_radius", &CollisionShape2D::set_radius);
    c.method("get_radius", &CollisionShape2D::get_radius);
    c.method("set_height", &CollisionShape2D::set_height);
    c.method_raw("set_shape", [](CollisionShape2D& s, const Args& a) {
        if (!a.empty()) s.set_shape_value(a[0]);
        return Value();
    });
}

void CollisionPolygon2D::set_polygon(std::vector<Vector2> p) {
    if (p == polygon_) return;
    polygon_ = std::move(p);
    // pieces() trusts this flag, so every change to polygon_ must clear it or the body would be
    // built from the old outline.
    cache_valid_ = false;
    changed();
}

Array CollisionPolygon2D::get_polygon_array() const {
    Array a;
    for (Vector2 v : polygon_) a.push_back(v);
    return a;
}

void CollisionPolygon2D::set_polygon_value(const Value& v) {
    // The polygon as Vector2 values, {"$v2": [x, y]} or [x, y] pairs (the shape reader's rules).
    Shape2D s;
    std::string err;
    Dictionary d;
    // The points are wrapped as a shape dictionary only to reuse its reader. Just s.points is
    // kept, so this type does not decide how the polygon is built; build_mode_ does.
    d.set("type", "convex");
    d.set("points", v);
    // Nil clears the polygon instead of being reported as a bad one.
    if (v.is_nil()) {
        set_polygon({});
        return;
    }
    if (!Shape2D::from_value(Value(d), s, &err)) {
        log_error("CollisionPolygon2D '" + get_name() + "': bad polygon: " + err);
        return;
    }
    set_polygon(s.points);
}

void CollisionPolygon2D::set_build_mode(int m) {
    // Any unknown mode falls back to Solids. The convex cache can stay, since it depends on the
    // points alone.
    if (m != Solids && m != Segments) m = Solids;
    if (m == build_mode_) return;
    build_mode_ = m;
    changed();
}

std::vector<ShapePiece> CollisionPolygon2D::pieces(const Transform2D& to_body) const {
    std::vector<ShapePiece> out;
    // A polygon with fewer than two points yields no pieces.
    if (polygon_.size() < 2) return out;
    if (build_mode_ == Segments) {
        std::vector<Vector2> pairs;
        for (size_t i = 0; i < polygon_.size(); ++i) {
            pairs.push_back(polygon_[i]);
            // The modulo closes the outline: points A, B, C give the pairs A-B, B-C, C-A.
            pairs.push_back(polygon_[(i + 1) % polygon_.size()]);
        }
        return shape_pieces(Shape2D::concave(std::move(pairs)), to_body);
    }
    // Decomposes on first use after a change and keeps the result in the polygon's own
    // coordinates. to_body is applied afterwards to each part, so a different transform needs no
    // new decomposition.
    if (!cache_valid_) {
        convex_cache_ = decompose_polygon(polygon_);
        cache_valid_ = true;
    }
    for (auto& piece : convex_cache_) {
        auto part = shape_pieces(Shape2D::convex(piece), to_body);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

MIR_REGISTER_ENGINE(CollisionPolygon2D, "CollisionPolygon2D") {
    c.property(
        "polygon", [](const CollisionPolygon2D& s) { return s.get_polygon_array(); },
        [](CollisionPolygon2D& s, const Value& v) { s.set_polygon_value(v); }, Value::Type::Nil);
    c.property(
        "build_mode", [](const CollisionPolygon2D& s) { return int64_t(s.get_build_mode()); },
        [](CollisionPolygon2D& s, const Value& v) { s.set_build_mode(int(v.as_int())); }, Value::Type::Int);
    // Takes the same path as the property, so nil clears the polygon and a bad value keeps the old
    // one.
    c.method_raw("set_polygon", [](CollisionPolygon2D& s, const Args& a) {
        if (!a.empty()) s.set_polygon_value(a[0]);
        return Value();
    });
    c.method("get_polygon", &CollisionPolygon2D::get_polygon_array);
}

}  // namespace mir
