/*
 * Reads and writes object properties by name and does the value arithmetic for blending between
 * keys. A PropertyRef is resolved against an object's class first; get() and set() then go through
 * the stored property info without looking the name up again. The free functions hold no state:
 * coerce_value brings loosely written data to a property's type, and lerp_value and cubic_value
 * blend values of matching kinds, with stepping as the last resort.
 */
#include "engine/anim/property_access.h"

#include <cmath>

#include "engine/scene/object.h"

namespace mir {
namespace {

// The type decides which letters count, so "r" on a Vector2 gives -1 just as an unknown letter
// does.
int component_index(Value::Type t, const std::string& c) {
    if (t == Value::Type::Vector2) {
        if (c == "x") return 0;
        if (c == "y") return 1;
    } else if (t == Value::Type::Color) {
        if (c == "r") return 0;
        if (c == "g") return 1;
        if (c == "b") return 2;
        if (c == "a") return 3;
    }
    return -1;
}

double vec_component(Vector2 v, int i) { return i == 0 ? v.x : v.y; }
float& color_component(Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

}  // namespace

bool PropertyRef::resolve(const Object& o, const std::string& name, std::string* err) {
    // Cleared first, so a ref that is resolved again and fails reports valid() as false instead of
    // still pointing at its former property.
    info_ = nullptr;
    component_ = -1;
    std::string base = name, comp;
    // The split is at the first colon. "position:x" gives "position" and "x"; "position:" leaves
    // the component empty and so resolves to the whole property.
    if (auto colon = name.find(':'); colon != std::string::npos) {
        base = name.substr(0, colon);
        comp = name.substr(colon + 1);
    }
    const ClassInfo* ci = o.class_info();
    const PropertyInfo* p = ci ? ci->find_property(base) : nullptr;
    if (!p || !p->setter || !p->getter) {
        if (err) *err = "no writable property '" + base + "' on " + o.class_name();
        return false;
    }
    if (!comp.empty()) {
        component_ = component_index(p->type, comp);
        if (component_ < 0) {
            if (err) *err = "property '" + base + "' has no component '" + comp + "'";
            return false;
        }
        type_ = Value::Type::Float;
    } else {
        type_ = p->type;
    }
    // Assigned only after the last check: a component that does not fit returns above with info_
    // still null, which makes get() and set() do nothing with the object.
    info_ = p;
    return true;
}

Value PropertyRef::get(const Object& o) const {
    if (!info_) return {};
    Value v = info_->getter(o);
    if (component_ < 0) return v;
    if (v.is_vector2()) return vec_component(v.as_vector2(), component_);
    Color c = v.as_color();
    return double(color_component(c, component_));
}

void PropertyRef::set(Object& o, const Value& v) const {
    if (!info_) return;
    if (component_ < 0) {
        // Blending two ints yields a float, so an Int property needs it turned back here. Halves
        // round away from zero: 2.5 is written as 3 and -2.5 as -3.
        if (type_ == Value::Type::Int && v.is_float()) {
            info_->setter(o, Value(int64_t(std::llround(v.as_float()))));
        } else {
            info_->setter(o, v);
        }
        return;
    }
    // The getter and setter handle whole values only, so a component write reads the current
    // value, changes one part and writes everything back. The other parts keep what the object
    // holds now, which lets separate refs for "position:x" and "position:y" be written one after
    // the other.
    Value whole = info_->getter(o);
    if (whole.is_vector2()) {
        Vector2 w = whole.as_vector2();
        (component_ == 0 ? w.x : w.y) = v.as_float();
        info_->setter(o, w);
    } else {
        Color c = whole.as_color();
        color_component(c, component_) = float(v.as_float());
        info_->setter(o, c);
    }
}

bool is_interpolable(const Value& v) { return v.is_number() || v.is_vector2() || v.is_color(); }

bool interpolable_pair(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) return true;
    return (a.is_vector2() && b.is_vector2()) || (a.is_color() && b.is_color());
}

Value lerp_value(const Value& a, const Value& b, double w) {
    if (a.is_number() && b.is_number()) {
        double x = a.as_float();
        return x + (b.as_float() - x) * w;
    }
    if (a.is_vector2() && b.is_vector2()) return a.as_vector2().lerp(b.as_vector2(), w);
    if (a.is_color() && b.is_color()) return a.as_color().lerp(b.as_color(), float(w));
    // No blend exists for this pair, so the first value holds through the whole interval and the
    // second appears only once w reaches 1.
    return w < 1.0 ? a : b;
}

Value cubic_value(const Value& p0, const Value& p1, const Value& p2, const Value& p3, double w) {
    // Gives b at w = 0 and c at w = 1; a and d only shape the slope. For 0, 0, 10, 10 at w = 0.25
    // the sum is 0 + 2.5 + 1.875 - 0.3125, halved to about 2.03, where a straight line would give
    // 2.5.
    auto cr = [w](double a, double b, double c, double d) {
        double w2 = w * w, w3 = w2 * w;
        return 0.5 *
               ((2.0 * b) + (-a + c) * w + (2.0 * a - 5.0 * b + 4.0 * c - d) * w2 + (-a + 3.0 * b - 3.0 * c + d) * w3);
    };
    // All four values must be of one kind, the outer two included. A single odd neighbour drops
    // the segment to lerp_value between p1 and p2.
    if (p0.is_number() && p1.is_number() && p2.is_number() && p3.is_number())
        return cr(p0.as_float(), p1.as_float(), p2.as_float(), p3.as_float());
    if (p0.is_vector2() && p1.is_vector2() && p2.is_vector2() && p3.is_vector2()) {
        Vector2 a = p0.as_vector2(), b = p1.as_vector2(), c = p2.as_vector2(), d = p3.as_vector2();
        return Vector2(cr(a.x, b.x, c.x, d.x), cr(a.y, b.y, c.y, d.y));
    }
    if (p0.is_color() && p1.is_color() && p2.is_color() && p3.is_color()) {
        Color a = p0.as_color(), b = p1.as_color(), c = p2.as_color(), d = p3.as_color();
        // Channels are not clamped, so a curve that swings past its keys can leave the range the
        // keys span.
        return Color(float(cr(a.r, b.r, c.r, d.r)), float(cr(a.g, b.g, c.g, d.g)), float(cr(a.b, b.b, c.b, d.b)),
                     float(cr(a.a, b.a, c.a, d.a)));
    }
    return lerp_value(p1, p2, w);
}

bool coerce_value(Value::Type want, const Value& v, Value& out) {
    // A value that already fits passes through unchanged; the conversions below are tried only
    // after that. `out` is left untouched when none applies.
    if (value_fits(want, v)) {
        out = v;
        return true;
    }
    auto all_numbers = [](const Array& a) {
        for (const Value& x : a)
            if (!x.is_number()) return false;
        return true;
    };
    if (want == Value::Type::Vector2 && v.is_array()) {
        Array a = v.as_array();
        if (a.size() == 2 && all_numbers(a)) {
            out = Vector2(a[0].as_float(), a[1].as_float());
            return true;
        }
    }
    if (want == Value::Type::Color) {
        if (v.is_string()) {
            Color c;
            if (Color::from_html(v.str_ref(), c)) {
                out = c;
                return true;
            }
        } else if (v.is_array()) {
            Array a = v.as_array();
            // Three numbers get alpha 1, so [1, 0.5, 0] becomes an opaque colour. Any other
            // length, or one entry that is not a number, is refused.
            if ((a.size() == 3 || a.size() == 4) && all_numbers(a)) {
                out = Color(float(a[0].as_float()), float(a[1].as_float()), float(a[2].as_float()),
                            a.size() == 4 ? float(a[3].as_float()) : 1.f);
                return true;
            }
        }
    }
    return false;
}

}  // namespace mir
