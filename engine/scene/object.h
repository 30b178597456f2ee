// Object: the base of everything callable by name. Holds signals and meta values and answers
// by-name calls, property reads and writes through ClassDB.
//
// Calling a method an object lacks is a logged no-op that returns nil: callers of other objects'
// methods check `has_method` first, but a miss must never crash.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace mir {

class Object;
struct ClassInfo;
struct PropertyInfo;

// Connection flags.
enum ConnectFlags : unsigned { CONNECT_DEFAULT = 0, CONNECT_DEFERRED = 1, CONNECT_ONESHOT = 4 };

// A callable: a (node, method name) pair called through ClassDB, or a C++ function. A function
// may be bound to an owner node: the connection is dropped once that node is freed.
struct Callable {
    NodeRef target;
    std::string method;
    std::function<void(const Args&)> fn;
    bool bound_to_owner = false;  // fn connections: drop when `target` is gone
    Args binds;                   // appended to the signal's arguments

    Callable() = default;
    Callable(const Object* node, std::string method_name, Args binds_ = {});
    Callable(std::function<void(const Args&)> f) : fn(std::move(f)) {}
    // A function owned by `owner`: never called after the owner is freed.
    static Callable bound(const Object* owner, std::function<void(const Args&)> f);

    bool valid() const;
    void call(const Args& args) const;
    bool same_as(const Callable& o) const;
};

class Object : public SlotOwner {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The registry name of the object's class ("Node2D", "Player/Player").
    virtual const std::string& class_name() const;
    static const std::string& static_class_name();
    // The engine kind's name: the nearest class up the chain that is not a game script.
    std::string get_class() const;
    bool is_class(const std::string& name) const;
    const ClassInfo* class_info() const;

    // ---- by-name calls and properties ----
    bool has_method(const std::string& name) const;
    Value call(const std::string& name, const Args& args = {});
    template <class... A>
    Value callv(const std::string& name, A&&... a) {
        return call(name, Args{Value(std::forward<A>(a))...});
    }
    bool has_property(const std::string& name) const;
    Value get(const std::string& name) const;
    // The value of a property already found in this object's class info (nil without a getter).
    Value get(const PropertyInfo& p) const;
    // Returns false (and logs) when the property is unknown or the value has the wrong type.
    bool set(const std::string& name, const Value& v);

    // ---- signals ----
    bool has_signal(const std::string& name) const;
    // Connecting twice the same callable is refused (returns false), as the engine the game was
    // written for does; `is_connected` lets callers test first.
    bool connect(const std::string& signal, Callable c, unsigned flags = CONNECT_DEFAULT);
    void disconnect(const std::string& signal, const Callable& c);
    bool is_connected(const std::string& signal, const Callable& c) const;
    void emit_signal(std::string_view signal, const Args& args = {});
    template <class... A>
    void emit(std::string_view signal, A&&... a) {
        const SignalSlot* found = find_signal(signal);
        if (!found) return;  // nothing ever connected: no arguments to build
        emit_slot(size_t(found - signals_.data()), Args{Value(std::forward<A>(a))...});
    }
    size_t connection_count(const std::string& signal) const;

    // ---- meta ----
    void set_meta(const std::string& name, const Value& v) { meta_.set(name, v); }
    Value get_meta(const std::string& name, const Value& def = {}) const { return meta_.get(name, def); }
    bool has_meta(const std::string& name) const { return meta_.has(name); }
    void remove_meta(const std::string& name) { meta_.erase(name); }

protected:
    // Where deferred connections are queued; nodes inside a tree answer their tree.
    virtual void queue_deferred(std::function<void()> fn);

private:
    struct Connection {
        Callable callable;
        unsigned flags;
        bool removed = false;
    };
    struct SignalSlot {
        std::string name;
        std::vector<Connection> conns;
        int emitting = 0;
    };
    SignalSlot* find_signal(std::string_view name);
    const SignalSlot* find_signal(std::string_view name) const;
    // Calls the connections of signals_[idx] (kept by index: a handler connecting to a new
    // signal may move the slots).
    void emit_slot(size_t idx, const Args& args);

    std::vector<SignalSlot> signals_;
    Dictionary meta_;
};

}  // namespace mir
