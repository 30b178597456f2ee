/*
 * Runs timed changes on other objects. The interpolate_ methods check their arguments and queue an
 * Item, start() sets a flag, and advance(), called from the idle or physics step that process_mode
 * names, moves the items on, writing a property or calling a method. Handlers may add or drop
 * items, or free the tween, while advance() walks the list, so items are flagged done or removed
 * during a step and erased after it. An item with neither flag is pending.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mir {

Tween::Tween() { set_process_internal(true); }

// NaN and infinity fail isfinite. Zero passes for both: a zero duration finishes in the first step
// that reaches the delay.
bool Tween::check_times(double duration, double delay) {
    if (!std::isfinite(duration) || duration < 0 || !std::isfinite(delay) || delay < 0) {
        log_error("Tween '" + get_name() + "': duration and delay must be finite and not negative");
        return false;
    }
    return true;
}

bool Tween::interpolate_property(Object* target, const std::string& property, const Value& from, const Value& to,
                                 double duration, Trans trans, Ease ease, double delay) {
    const std::string src = "Tween '" + get_name() + "': ";
    if (!target) {
        log_error(src + "no target for '" + property + "'");
        return false;
    }
    if (!check_times(duration, delay)) return false;
    Item it;
    it.kind = Kind::Property;
    std::string err;
    if (!it.prop.resolve(*target, property, &err)) {
        log_error(src + err);
        return false;
    }
    // A nil from leaves it.from empty until advance() reads the property; any other value is
    // coerced to the property's type.
    const bool from_ok = from.is_nil() || coerce_value(it.prop.type(), from, it.from);
    if (!coerce_value(it.prop.type(), to, it.to) || !from_ok || !is_interpolable(it.to) ||
        !(from.is_nil() || interpolable_pair(it.from, it.to))) {
        log_error(src + "'" + property + "' cannot be interpolated from " + from.to_string() + " to " + to.to_string());
        return false;
    }
    it.from_current = from.is_nil();
    add_item(std::move(it), target, property, duration, delay, trans, ease);
    return true;
}

bool Tween::interpolate_method(Object* target, const std::string& method, const Value& from, const Value& to,
                               double duration, Trans trans, Ease ease, double delay) {
    const std::string src = "Tween '" + get_name() + "': ";
    if (!target || !target->has_method(method)) {
        log_error(src + "no method '" + method + "' to interpolate" + (target ? " on " + target->class_name() : ""));
        return false;
    }
    if (!check_times(duration, delay)) return false;
    // There is no property type to coerce to here, so the two values must already form a pair and
    // are stored as given.
    if (!interpolable_pair(from, to)) {
        log_error(src + "'" + method + "' cannot be interpolated from " + from.to_string() + " to " + to.to_string());
        return false;
    }
    Item it;
    it.kind = Kind::Method;
    it.from = from;
    it.to = to;
    add_item(std::move(it), target, method, duration, delay, trans, ease);
    return true;
}

bool Tween::interpolate_callback(Object* target, double delay, const std::string& method, Args args) {
    if (!target) {
        log_error("Tween '" + get_name() + "': no target for the callback '" + method + "'");
        return false;
    }
    // A callback is an item of zero duration that completes in the step that calls it: with delay
    // 2 and steps of 0.5, the fourth.
    if (!check_times(0.0, delay)) return false;
    Item it;
    it.kind = Kind::Callback;
    it.args = std::move(args);
    add_item(std::move(it), target, method, 0.0, delay, Trans::Linear, Ease::InOut);
    return true;
}

void Tween::add_item(Item it, Object* target, const std::string& key, double duration, double delay, Trans trans,
                     Ease ease) {
    // Through the NodeRef, advance() can see that the target was freed, which a raw pointer would
    // not show.
    it.target = NodeRef(target);
    it.key = key;
    it.duration = duration;
    it.delay = delay;
    it.trans = trans;
    it.ease = ease;
    items_.push_back(std::move(it));
}

// Items keep the time they have already run, so a second call restarts nothing. Items queued while
// the flag is set run without another call.
bool Tween::start() {
    active_ = true;
    return true;
}

bool Tween::is_active() const {
    return active_ && std::any_of(items_.begin(), items_.end(), [this](const Item& it) { return pending(it); });
}

// Time already run and speed_scale are left out: items of 0.5 + 2 and 0 + 1 seconds give 2.5 until
// the first is done. With nothing pending the result is 0.
double Tween::get_runtime() const {
    double r = 0;
    for (const Item& it : items_)
        if (pending(it)) r = std::max(r, it.delay + it.duration);
    return r;
}

// Erasing would shift the indices advance() walks by, so it waits until the outermost step has
// ended.
void Tween::compact() {
    if (stepping_ > 0) return;
    items_.erase(std::remove_if(items_.begin(), items_.end(), [this](const Item& it) { return !pending(it); }),
                 items_.end());
}

// Returns whether a pending item matched. Keys compare whole, so "position" does not drop
// "position:x".
bool Tween::drop(Object* target, const std::string& key, bool all) {
    bool found = false;
    for (Item& it : items_)
        if (pending(it) && (all || (it.target.object() == target && (key.empty() || it.key == key)))) {
            it.removed = true;
            found = true;
        }
    compact();
    // With nothing pending the tween stops, and items added afterwards wait for a new start().
    if (!std::any_of(items_.begin(), items_.end(), [this](const Item& it) { return pending(it); })) active_ = false;
    return found;
}

void Tween::stop_all() { drop(nullptr, "", true); }
void Tween::remove_all() { drop(nullptr, "", true); }
bool Tween::remove(Object* target, const std::string& key) { return drop(target, key, false); }

void Tween::internal_process(double dt) {
    if (process_mode == AnimProcessMode::Idle) advance(dt);
}

void Tween::internal_physics_process(double dt) {
    if (process_mode == AnimProcessMode::Physics) advance(dt);
}

void Tween::advance(double dt) {
    if (!active_) return;
    const double step = dt * speed_scale;
    // The negated test also turns away NaN. A step of zero goes on and can still finish
    // zero-length items.
    if (!(step >= 0) || !std::isfinite(step)) return;
    const size_t n = items_.size();  // what handlers add now waits for the next step
    // A handler may free this tween. Once self is null no member may be touched, so the early
    // returns below skip even the stepping_ decrement.
    const NodeRef self(this);
    bool completed = false;
    ++stepping_;
    for (size_t i = 0; i < n; ++i) {
        // Handlers may add items (moving the vector), so items_[i] is looked up after each call.
        if (!pending(items_[i])) continue;
        Object* obj = items_[i].target.object();
        if (!obj) {
            items_[i].removed = true;
            continue;
        }
        items_[i].elapsed += step;
        // Time past the delay counts: with delay 0.5, duration 1 and steps of 0.2, the third step
        // reaches 0.6 and eases at t = 0.1.
        if (items_[i].elapsed < items_[i].delay - kTimeEpsilon) continue;
        if (!items_[i].started) {
            items_[i].started = true;
            // Read before the signal, so a tween_started handler that changes the property does
            // not alter the starting value.
            if (items_[i].from_current) items_[i].from = items_[i].prop.get(*obj);
            const std::string key = items_[i].key;
            emit("tween_started", obj, key);
            if (!self) return;
            // The handler may have dropped the item or freed the target, so both are checked again
            // before the first write.
            if (!pending(items_[i]) || !(obj = items_[i].target.object())) continue;
        }
        const Item& it = items_[i];
        const double run = it.elapsed - it.delay;
        // The end test comes first, so a zero duration gives 1.0 without dividing. A run just
        // below zero, let through by the epsilon on the delay, is held at 0.
        const double t = run >= it.duration - kTimeEpsilon ? 1.0 : std::max(0.0, run / it.duration);
        // Copied because the call below may add items and move the vector, which would leave the
        // reference dangling.
        const std::string key = it.key;
        switch (it.kind) {
            case Kind::Property: it.prop.set(*obj, lerp_value(it.from, it.to, ease(it.trans, it.ease, t))); break;
            case Kind::Method: {
                Value v = lerp_value(it.from, it.to, ease(it.trans, it.ease, t));
                obj->call(key, {v});
                break;
            }
            case Kind::Callback: {
                Args args = it.args;
                obj->call(key, args);
                break;
            }
        }
        if (!self) return;
        // An item dropped by the call it just made must not report completion. Setting done before
        // the signal keeps a remove() in the handler from matching this finished item.
        if (t >= 1.0 && pending(items_[i])) {
            items_[i].done = true;
            completed = true;
            emit("tween_completed", items_[i].target, key);
            if (!self) return;
        }
    }
    --stepping_;
    compact();
    // Tested after compact(), so an item queued by the last completion handler keeps the tween
    // running. The flag is cleared before the signal, so a handler can call start() again.
    if (completed && active_ && items_.empty()) {
        active_ = false;
        emit("tween_all_completed");
    }
}

// ---- registration ---------------------------------------------------------------------------

namespace {

// The target of a by-name call: a node, or a node path from the tween ("../Label").
Object* target_arg(Tween& tw, const Value& v) {
    if (v.is_string()) return tw.get_node_or_null(v.str_ref());
    return v.as_object();
}

// A missing or out-of-range number falls back to Linear instead of becoming a value outside the
// enum.
Trans trans_arg(const Args& a, size_t i) {
    const int64_t t = i < a.size() ? a[i].as_int() : 0;
    return (t >= 0 && t < kTransCount) ? Trans(t) : Trans::Linear;
}

Ease ease_arg(const Args& a, size_t i) {
    const int64_t e = i < a.size() ? a[i].as_int() : int64_t(Ease::InOut);
    return (e >= 0 && e < kEaseCount) ? Ease(e) : Ease::InOut;
}

double num_arg(const Args& a, size_t i, double def = 0.0) { return i < a.size() ? a[i].as_float() : def; }
const Value& arg(const Args& a, size_t i) {
    // Static because the function returns a reference, which must outlive the call.
    static const Value nil;
    return i < a.size() ? a[i] : nil;
}

}  // namespace

MIR_REGISTER_ENGINE(Tween, "Tween") {
    c.property("speed_scale", &Tween::speed_scale);
    c.property("process_mode", &Tween::process_mode);
    // interpolate_property(target, property, from, to, duration, trans = 0, ease = 2, delay = 0)
    c.method_raw("interpolate_property", [](Tween& tw, const Args& a) {
        return Value(tw.interpolate_property(target_arg(tw, arg(a, 0)), arg(a, 1).str_ref(), arg(a, 2), arg(a, 3),
                                             num_arg(a, 4), trans_arg(a, 5), ease_arg(a, 6), num_arg(a, 7)));
    });
    c.method_raw("interpolate_method", [](Tween& tw, const Args& a) {
        return Value(tw.interpolate_method(target_arg(tw, arg(a, 0)), arg(a, 1).str_ref(), arg(a, 2), arg(a, 3),
                                           num_arg(a, 4), trans_arg(a, 5), ease_arg(a, 6), num_arg(a, 7)));
    });
    // interpolate_callback(target, delay, method, args...)
    c.method_raw("interpolate_callback", [](Tween& tw, const Args& a) {
        // Whatever follows the third argument goes to the method: (label, 1.5, "set_text", "Go")
        // leaves "Go". With three or fewer, rest is empty.
        Args rest(a.size() > 3 ? a.begin() + 3 : a.end(), a.end());
        return Value(
            tw.interpolate_callback(target_arg(tw, arg(a, 0)), num_arg(a, 1), arg(a, 2).str_ref(), std::move(rest)));
    });
    c.method("start", &Tween::start);
    c.method("stop_all", &Tween::stop_all);
    c.method("remove_all", &Tween::remove_all);
    c.method_raw("remove", [](Tween& tw, const Args& a) {
        return Value(tw.remove(target_arg(tw, arg(a, 0)), arg(a, 1).str_ref()));
    });
    c.method("is_active", &Tween::is_active);
    c.method("get_runtime", &Tween::get_runtime);
    c.signal("tween_started").signal("tween_completed").signal("tween_all_completed");
}

}  // namespace mir
