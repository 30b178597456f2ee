/*
 * Runs the engine's reflection and signals: named methods and properties are looked up in the
 * object's ClassInfo and called through the function stored there, while each object holds its own
 * list of signal connections. Every object shares a small slot with whoever refers to it; the
 * destructor clears the slot, and that is how a Callable or a running emit learns that the object
 * is gone. Connecting creates a signal's entry on first use, and emitting walks that entry by
 * index, because handlers may connect, disconnect, emit again or free the emitter. Entries are
 * only marked removed while an emit is running and are erased once the outermost one ends.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/class_db.h"
#include "engine/scene/node.h"

namespace mir {

// ---- Callable -------------------------------------------------------------------------------

Callable::Callable(const Object* node, std::string method_name, Args binds_)
    : target(node), method(std::move(method_name)), binds(std::move(binds_)) {}

// Ties a function to an owner's lifetime: once the owner is destroyed, valid() turns false and
// call() does nothing.
Callable Callable::bound(const Object* owner, std::function<void(const Args&)> f) {
    Callable c(std::move(f));
    c.target = NodeRef(owner);
    c.bound_to_owner = true;
    return c;
}

bool Callable::valid() const {
    // A plain function with no owner is valid for good; a bound one only while its owner lives.
    if (fn) return !bound_to_owner || target.object() != nullptr;
    return target.object() != nullptr;
}

void Callable::call(const Args& args) const {
    if (!valid()) return;
    const Args* use = &args;
    Args joined;
    // Bound values go after the caller's: args (5) with binds ("a") call the target with (5, "a").
    // Without binds the caller's list is passed on uncopied.
    if (!binds.empty()) {
        joined = args;
        joined.insert(joined.end(), binds.begin(), binds.end());
        use = &joined;
    }
    if (fn) fn(*use);
    else target.object()->call(method, *use);
}

bool Callable::same_as(const Callable& o) const {
    if (fn || o.fn) return false;  // functions have no identity
    return target.object() == o.target.object() && method == o.method;
}

// ---- Object ---------------------------------------------------------------------------------

Object::Object() {
    slot_ = std::make_shared<ObjSlot>();
    slot_->obj = this;
}
Object::~Object() {
    // The slot can outlive the object, since others share it, so clearing both pointers is what
    // makes their checks fail.
    slot_->obj = nullptr;
    slot_->node = nullptr;
}

const std::string& Object::static_class_name() {
    static const std::string n = "Object";
    return n;
}
const std::string& Object::class_name() const { return static_class_name(); }

const ClassInfo* Object::class_info() const { return ClassDB::find(class_name()); }

std::string Object::get_class() const {
    // Climbs past script classes to the nearest engine class.
    for (auto* ci = class_info(); ci; ci = ci->parent_info())
        if (!ci->script) return ci->name;
    return "Object";
}

bool Object::is_class(const std::string& name) const {
    auto* ci = class_info();
    return ci ? ci->inherits(name) : name == "Object";
}

bool Object::has_method(const std::string& name) const {
    auto* ci = class_info();
    return ci && ci->find_method(name);
}

Value Object::call(const std::string& name, const Args& args) {
    auto* ci = class_info();
    const MethodInfo* m = ci ? ci->find_method(name) : nullptr;
    if (!m) {
        log_warning("call to missing method '" + name + "' on " + class_name());
        return Value();
    }
    return m->fn(*this, args);
}

bool Object::has_property(const std::string& name) const {
    auto* ci = class_info();
    return ci && ci->find_property(name);
}

Value Object::get(const std::string& name) const {
    auto* ci = class_info();
    const PropertyInfo* p = ci ? ci->find_property(name) : nullptr;
    return p ? get(*p) : Value();
}

Value Object::get(const PropertyInfo& p) const { return p.getter ? p.getter(*this) : Value(); }

bool Object::set(const std::string& name, const Value& v) {
    auto* ci = class_info();
    const PropertyInfo* p = ci ? ci->find_property(name) : nullptr;
    if (!p || !p->setter) {
        log_warning("set of unknown property '" + name + "' on " + class_name());
        return false;
    }
    // The type is checked before the setter runs, so a rejected value leaves the property
    // untouched.
    if (!value_fits(p->type, v)) {
        log_warning("property '" + name + "' of " + class_name() + " wants " + Value::type_name(p->type) + ", got " +
                    Value::type_name(v.type()));
        return false;
    }
    p->setter(*this, v);
    return true;
}

// ---- signals --------------------------------------------------------------------------------

Object::SignalSlot* Object::find_signal(std::string_view name) {
    for (auto& s : signals_)
        if (s.name == name) return &s;
    return nullptr;
}
const Object::SignalSlot* Object::find_signal(std::string_view name) const {
    for (auto& s : signals_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Object::has_signal(const std::string& name) const {
    // A name that something has connected to on this object counts, even if its class does not
    // declare it.
    if (find_signal(name)) return true;
    auto* ci = class_info();
    return ci && ci->has_signal(name);
}

bool Object::connect(const std::string& signal, Callable c, unsigned flags) {
    SignalSlot* s = find_signal(signal);
    if (!s) {
        signals_.push_back({signal, {}, 0});
        s = &signals_.back();
    }
    // A live connection to the same target and method is refused, even if the flags differ.
    // Functions never compare equal, so connecting the same one twice makes it run twice.
    for (auto& existing : s->conns)
        if (!existing.removed && existing.callable.same_as(c)) return false;
    s->conns.push_back({std::move(c), flags});
    return true;
}

void Object::disconnect(const std::string& signal, const Callable& c) {
    SignalSlot* s = find_signal(signal);
    if (!s) return;
    for (auto& con : s->conns)
        if (!con.removed && con.callable.same_as(c)) con.removed = true;
    // Erasing during an emit would shift the entries its loop still has to visit, so that emit
    // does the erasing when it ends.
    if (!s->emitting)
        s->conns.erase(std::remove_if(s->conns.begin(), s->conns.end(), [](auto& x) { return x.removed; }),
                       s->conns.end());
}

bool Object::is_connected(const std::string& signal, const Callable& c) const {
    const SignalSlot* s = find_signal(signal);
    if (!s) return false;
    for (auto& con : s->conns)
        if (!con.removed && con.callable.valid() && con.callable.same_as(c)) return true;
    return false;
}

size_t Object::connection_count(const std::string& signal) const {
    const SignalSlot* s = find_signal(signal);
    if (!s) return 0;
    size_t n = 0;
    for (auto& con : s->conns)
        if (!con.removed && con.callable.valid()) ++n;
    return n;
}

// Overrides keep the function for later: it is taken by value.
void Object::queue_deferred(std::function<void()> fn) { fn(); }  // NOLINT(performance-unnecessary-value-param)

void Object::emit_signal(std::string_view signal, const Args& args) {
    // Passes an index, not a pointer: a handler that connects a new signal can make signals_
    // reallocate.
    if (const SignalSlot* found = find_signal(signal)) emit_slot(size_t(found - signals_.data()), args);
}

void Object::emit_slot(size_t idx, const Args& args) {
    // Connections added during the emit wait for the next one; removed ones are skipped.
    // The object itself may be freed by a handler: we hold our slot to notice.
    auto self = slot_;
    // Fixed before the first handler runs: with two connections, a third added by a handler is not
    // reached until the next emit.
    size_t count = signals_[idx].conns.size();
    signals_[idx].emitting++;
    for (size_t i = 0; i < count; ++i) {
        if (!self->obj) return;  // freed by a handler
        auto& con = signals_[idx].conns[i];
        if (con.removed) continue;
        if (!con.callable.valid()) {
            con.removed = true;
            continue;
        }
        // Copied because the handler may connect to this signal and move the list, leaving con
        // dangling.
        Callable c = con.callable;
        // Marked before the call, so a handler that emits the same signal again does not run a
        // second time.
        if (con.flags & CONNECT_ONESHOT) con.removed = true;
        if (con.flags & CONNECT_DEFERRED) {
            // Captures copies, as the queued call may run after this emit and its arguments are
            // gone.
            queue_deferred([c, args] { c.call(args); });
        } else {
            c.call(args);
        }
    }
    // The last handler may have freed the object, and signals_ with it.
    if (!self->obj) return;
    auto& s = signals_[idx];
    // With a nested emit the count goes 2, 1, 0: the inner one leaves the list alone and the outer
    // one erases.
    if (--s.emitting == 0)
        s.conns.erase(std::remove_if(s.conns.begin(), s.conns.end(), [](auto& x) { return x.removed; }), s.conns.end());
}

}  // namespace mir
