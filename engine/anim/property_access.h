// What animation tracks and tweens write: a registered property of an object, by name, with an
// optional component ("position:x", "scale:y", "modulate:a"; x/y of a Vector2, r/g/b/a of a
// Color). Resolved once, then read and written through the property's own getter and setter, so
// a kind that overrides its transform setters (rigid bodies hand rotation and position to the
// physics wrapper) sees every animated or tweened change.
//
// Also the value arithmetic both need: which values interpolate (numbers, Vector2, Color), linear
// and cubic interpolation, and the lenient conversion of data values to a property's type
// ([x, y] to a Vector2, "#rrggbb" or [r, g, b(, a)] to a Color).
#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/scene/class_db.h"

namespace mir {

class PropertyRef {
public:
    // Finds `name` ("prop" or "prop:component") on the object's class. False with a message in
    // `err` when the property is unknown, read-only, or the component does not fit its type.
    bool resolve(const Object& o, const std::string& name, std::string* err = nullptr);
    bool valid() const { return info_ != nullptr; }
    // The type a written value must fit: the property's own, or Float for a component.
    Value::Type type() const { return type_; }
    Value get(const Object& o) const;
    // Writes without checks beyond the resolve-time ones; an Int property gets a rounded number.
    void set(Object& o, const Value& v) const;

private:
    const PropertyInfo* info_ = nullptr;
    int component_ = -1;  // -1: the whole value
    Value::Type type_ = Value::Type::Nil;
};

// Numbers, Vector2 and Color interpolate; anything else steps.
bool is_interpolable(const Value& v);
// Whether a and b can interpolate together (both numbers, or the same vector or colour type).
bool interpolable_pair(const Value& a, const Value& b);
// a + (b - a) * w for an interpolable pair (two ints give a float); otherwise a for w < 1, b at 1.
Value lerp_value(const Value& a, const Value& b, double w);
// Catmull-Rom through p0..p3 at w between p1 and p2; falls back to lerp_value for other types.
Value cubic_value(const Value& p0, const Value& p1, const Value& p2, const Value& p3, double w);
// `v` converted for a property of type `want`, if it fits or has a known plain form of it.
bool coerce_value(Value::Type want, const Value& v, Value& out);

}  // namespace mir
