// ClassDB: every engine kind and game class by name, with a factory, its properties, its
// by-name methods and its signals. Scene files, animation method tracks, dialog timelines and the
// save loader all go through it.
//
// Registration is a short table in each class's .cpp:
//
//   MIR_REGISTER_SCRIPT(Player, "Player/Player") {
//       c.property("speed", &Player::speed).exported();   // saved, settable from scenes
//       c.property("state", &Player::state);              // readable by name, not exported
//       c.method("jump", &Player::jump);
//       c.method("play", &AnimationPlayer::play, {"", 0.0, 1.0, false});  // trailing defaults
//       c.signal("died");
//   }
//
// and the class body carries MIR_CLASS(Player, KinematicBody2D). Engine kinds use
// MIR_REGISTER_ENGINE with their kind name ("Node2D"). Processing flags: a class whose
// `process`/`physics_process`/`input`/`unhandled_input` override is seen at registration gets
// that processing switched on when it first enters a tree (unless code set it before).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/scene/object.h"

namespace mir {

class Node;

struct PropertyInfo {
    std::string name;
    Value::Type type = Value::Type::Nil;  // Nil: any type accepted
    bool is_exported = false;             // a script's editable variable: scenes set it, saves keep it
    bool stored = true;                   // false for derived views (global_position): not copied
    std::function<Value(const Object&)> getter;
    std::function<void(Object&, const Value&)> setter;
    PropertyInfo& exported(bool e = true) {
        is_exported = e;
        return *this;
    }
    PropertyInfo& derived() {
        stored = false;
        return *this;
    }
};

struct MethodInfo {
    std::string name;
    std::function<Value(Object&, const Args&)> fn;
};

struct ClassInfo {
    std::string name;
    std::string parent;  // empty for Object
    bool script = false;
    const char* source_file = "";          // the source that registers it (__FILE__)
    std::function<Object*()> factory;      // null: abstract
    std::vector<PropertyInfo> properties;  // own, declaration order
    std::vector<MethodInfo> methods;
    std::vector<std::string> signals;
    bool auto_process = false, auto_physics = false, auto_input = false, auto_unhandled = false;
    // False when the class leaves that internal callback as Node's (a sound player uses its
    // internal switch only as a flag): the tree's pass need not visit it for it.
    bool internal_physics_work = true, internal_process_work = true;

    const ClassInfo* parent_info() const;
    // Lookups walk up the chain.
    const PropertyInfo* find_property(const std::string& n) const;
    const MethodInfo* find_method(const std::string& n) const;
    bool has_signal(const std::string& n) const;
    bool inherits(const std::string& n) const;
    // Every property up the chain, base classes first.
    std::vector<const PropertyInfo*> all_properties() const;
    // Exported properties of game scripts, in declaration order (base scripts first).
    std::vector<const PropertyInfo*> exported_properties() const;
    // Default value of a property: read from a fresh instance (made once, on demand).
    Value default_value(const std::string& prop) const;

    mutable std::map<std::string, Value> defaults_cache;
    mutable bool defaults_built = false;
    // parent_info(), once found: property and method lookups walk the chain on every by-name
    // access. Registry entries never move, and ClassDB::add clears it when `parent` changes.
    mutable const ClassInfo* parent_cache = nullptr;
};

class ClassDB {
public:
    static ClassInfo& add(const std::string& name, const std::string& parent, bool script);
    static const ClassInfo* find(const std::string& name);
    static bool exists(const std::string& name) { return find(name) != nullptr; }
    // A new, detached instance; null (and a logged line) for an unknown or abstract class.
    static Object* instantiate(const std::string& name);
    static Node* instantiate_node(const std::string& name);
    static bool is_parent_class(const std::string& cls, const std::string& ancestor);
    static std::vector<std::string> class_list();
};

// ---- Value conversions for bound members and methods ----

template <class T, class = void>
struct ValueConv;

template <>
struct ValueConv<Value> {
    static constexpr Value::Type type = Value::Type::Nil;
    static Value to(const Value& v) { return v; }
    static Value from(const Value& v) { return v; }
};
template <>
struct ValueConv<bool> {
    static constexpr Value::Type type = Value::Type::Bool;
    static Value to(bool v) { return v; }
    static bool from(const Value& v) { return v.as_bool(); }
};
template <class T>
struct ValueConv<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr Value::Type type = Value::Type::Int;
    static Value to(T v) { return Value(int64_t(v)); }
    static T from(const Value& v) { return T(v.as_int()); }
};
template <class T>
struct ValueConv<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr Value::Type type = Value::Type::Int;
    static Value to(T v) { return Value(int64_t(v)); }
    static T from(const Value& v) { return T(v.as_int()); }
};
template <class T>
struct ValueConv<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr Value::Type type = Value::Type::Float;
    static Value to(T v) { return Value(double(v)); }
    static T from(const Value& v) { return T(v.as_float()); }
};
template <>
struct ValueConv<std::string> {
    static constexpr Value::Type type = Value::Type::String;
    static Value to(const std::string& v) { return v; }
    static std::string from(const Value& v) { return v.as_string(); }
};
template <>
struct ValueConv<Vector2> {
    static constexpr Value::Type type = Value::Type::Vector2;
    static Value to(Vector2 v) { return v; }
    static Vector2 from(const Value& v) { return v.as_vector2(); }
};
template <>
struct ValueConv<Color> {
    static constexpr Value::Type type = Value::Type::Color;
    static Value to(Color v) { return v; }
    static Color from(const Value& v) { return v.as_color(); }
};
template <>
struct ValueConv<Array> {
    static constexpr Value::Type type = Value::Type::Array;
    static Value to(const Array& v) { return v; }
    static Array from(const Value& v) { return v.as_array(); }
};
template <>
struct ValueConv<Dictionary> {
    static constexpr Value::Type type = Value::Type::Dictionary;
    static Value to(const Dictionary& v) { return v; }
    static Dictionary from(const Value& v) { return v.as_dict(); }
};
template <>
struct ValueConv<NodeRef> {
    static constexpr Value::Type type = Value::Type::Node;
    static Value to(const NodeRef& v) { return v; }
    static NodeRef from(const Value& v) { return v.as_noderef(); }
};
template <class T>
struct ValueConv<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr Value::Type type = Value::Type::Node;
    static Value to(T* v) { return Value(static_cast<const Object*>(v)); }
    static T* from(const Value& v) { return dynamic_cast<T*>(v.as_object()); }
};

template <class T>
using Decay = std::remove_cv_t<std::remove_reference_t<T>>;

// Whether a value may be stored into a property of type `t` (numbers convert between them).
bool value_fits(Value::Type t, const Value& v);

namespace detail {
template <class R, class... A, class Self, class F, size_t... I>
Value invoke_method(Self& self, F fn, const Args& args, const Args& defaults, std::index_sequence<I...>) {
    constexpr size_t n = sizeof...(A);
    [[maybe_unused]] auto arg = [&](size_t i) -> const Value& {
        static const Value nil;
        if (i < args.size()) return args[i];
        size_t first_default = n > defaults.size() ? n - defaults.size() : 0;
        if (i >= first_default && i - first_default < defaults.size()) return defaults[i - first_default];
        return nil;
    };
    if constexpr (std::is_void_v<R>) {
        std::invoke(fn, self, ValueConv<Decay<A>>::from(arg(I))...);
        return Value();
    } else {
        return ValueConv<Decay<R>>::to(std::invoke(fn, self, ValueConv<Decay<A>>::from(arg(I))...));
    }
}
}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M, class C>
    PropertyInfo& property(const std::string& name, M C::*member) {
        PropertyInfo p;
        p.name = name;
        p.type = ValueConv<Decay<M>>::type;
        p.getter = [member](const Object& o) { return ValueConv<Decay<M>>::to(static_cast<const T&>(o).*member); };
        p.setter = [member](Object& o, const Value& v) { static_cast<T&>(o).*member = ValueConv<Decay<M>>::from(v); };
        info_.properties.push_back(std::move(p));
        return info_.properties.back();
    }
    // A property read and written through member functions (setter may have side effects).
    template <class G, class S>
    PropertyInfo& property(const std::string& name, G getter, S setter, Value::Type type) {
        PropertyInfo p;
        p.name = name;
        p.type = type;
        p.getter = [getter](const Object& o) { return Value(std::invoke(getter, static_cast<const T&>(o))); };
        if constexpr (!std::is_same_v<S, std::nullptr_t>)
            p.setter = [setter](Object& o, const Value& v) { std::invoke(setter, static_cast<T&>(o), v); };
        info_.properties.push_back(std::move(p));
        return info_.properties.back();
    }
    template <class R, class C, class... A>
    ClassBuilder& method(const std::string& name, R (C::*fn)(A...), Args defaults = {}) {
        return add_method<R, A...>(name, fn, std::move(defaults));
    }
    template <class R, class C, class... A>
    ClassBuilder& method(const std::string& name, R (C::*fn)(A...) const, Args defaults = {}) {
        return add_method<R, A...>(name, fn, std::move(defaults));
    }
    // A method taking the raw argument list.
    ClassBuilder& method_raw(const std::string& name, std::function<Value(T&, const Args&)> fn) {
        info_.methods.push_back({name, [fn](Object& o, const Args& args) { return fn(static_cast<T&>(o), args); }});
        return *this;
    }
    ClassBuilder& signal(const std::string& name) {
        info_.signals.push_back(name);
        return *this;
    }
    ClassInfo& info() { return info_; }

private:
    template <class R, class... A, class F>
    ClassBuilder& add_method(const std::string& name, F fn, Args defaults) {
        info_.methods.push_back({name, [fn, defaults](Object& o, const Args& args) {
                                     return detail::invoke_method<R, A...>(static_cast<T&>(o), fn, args, defaults,
                                                                           std::index_sequence_for<A...>{});
                                 }});
        return *this;
    }
    ClassInfo& info_;
};

template <class T>
struct ClassRegistrar {
    ClassRegistrar(const std::string& name, const std::string& parent, bool script, void (*body)(ClassBuilder<T>&),
                   const char* file = "") {
        ClassInfo& info = ClassDB::add(name, parent, script);
        info.source_file = file;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.factory = [] { return static_cast<Object*>(new T()); };
        detect_overrides(info);
        ClassBuilder<T> b(info);
        body(b);
    }
    static void detect_overrides(ClassInfo& info);
};

}  // namespace mir

// In the class body.
#define MIR_CLASS(Self, Base)                                                            \
public:                                                                                  \
    using Super = Base;                                                                  \
    static const std::string& static_class_name();                                       \
    const std::string& class_name() const override { return Self::static_class_name(); } \
                                                                                         \
private:

#define MIR_REGISTER_IMPL(Self, Name, Script)                                                               \
    const std::string& Self::static_class_name() {                                                          \
        static const std::string n = Name;                                                                  \
        return n;                                                                                           \
    }                                                                                                       \
    static void mir_register_body_##Self(::mir::ClassBuilder<Self>& c);                                     \
    static ::mir::ClassRegistrar<Self> mir_registrar_##Self(Name, Self::Super::static_class_name(), Script, \
                                                            &mir_register_body_##Self, __FILE__);           \
    static void mir_register_body_##Self([[maybe_unused]] ::mir::ClassBuilder<Self>& c)

#define MIR_REGISTER_ENGINE(Self, Name) MIR_REGISTER_IMPL(Self, Name, false)
#define MIR_REGISTER_SCRIPT(Self, Name) MIR_REGISTER_IMPL(Self, Name, true)
