/*
 * Holds one process-wide table from class name to ClassInfo, filled by the static registrars that
 * run before main and read by name afterwards. Member lookups start at a class and climb through
 * parent_info(), which keeps the pointer it finds, so table entries must stay at a fixed address.
 * Instances come from the factory stored at registration, and default values are read from one
 * such instance.
 */
#include "engine/scene/class_db.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace mir {

// A function-local static, because registrars in other source files may call add() before this
// file's own statics are initialised.
static std::map<std::string, ClassInfo>& registry() {
    static std::map<std::string, ClassInfo> r;
    return r;
}

static const bool object_registered = [] {
    ClassDB::add("Object", "", false);
    return true;
}();

ClassInfo& ClassDB::add(const std::string& name, const std::string& parent, bool script) {
    ClassInfo& ci = registry()[name];
    ci.name = name;
    ci.parent = parent;
    ci.parent_cache = nullptr;
    ci.script = script;
    return ci;
}

const ClassInfo* ClassDB::find(const std::string& name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

Object* ClassDB::instantiate(const std::string& name) {
    auto* ci = find(name);
    if (!ci) {
        log_error("unknown class '" + name + "'");
        return nullptr;
    }
    if (!ci->factory) {
        log_error("class '" + name + "' cannot be instanced");
        return nullptr;
    }
    return ci->factory();
}

// The caller owns the node returned. An object of another kind is deleted here, since nobody else
// holds it.
Node* ClassDB::instantiate_node(const std::string& name) {
    Object* o = instantiate(name);
    if (!o) return nullptr;
    if (auto* n = dynamic_cast<Node*>(o)) return n;
    log_error("class '" + name + "' is not a node");
    delete o;
    return nullptr;
}

bool ClassDB::is_parent_class(const std::string& cls, const std::string& ancestor) {
    auto* ci = find(cls);
    return ci && ci->inherits(ancestor);
}

std::vector<std::string> ClassDB::class_list() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

// Registrars in different source files run in no fixed order, so a missing parent is not
// remembered as missing.
const ClassInfo* ClassInfo::parent_info() const {
    // A parent not registered yet is looked up again next time.
    if (!parent_cache && !parent.empty()) parent_cache = ClassDB::find(parent);
    return parent_cache;
}

// The nearest class wins: a property redeclared in a derived class hides the base one.
const PropertyInfo* ClassInfo::find_property(const std::string& n) const {
    for (auto* ci = this; ci; ci = ci->parent_info())
        for (auto& p : ci->properties)
            if (p.name == n) return &p;
    return nullptr;
}

const MethodInfo* ClassInfo::find_method(const std::string& n) const {
    for (auto* ci = this; ci; ci = ci->parent_info())
        for (auto& m : ci->methods)
            if (m.name == n) return &m;
    return nullptr;
}

bool ClassInfo::has_signal(const std::string& n) const {
    for (auto* ci = this; ci; ci = ci->parent_info())
        if (std::find(ci->signals.begin(), ci->signals.end(), n) != ci->signals.end()) return true;
    return false;
}

bool ClassInfo::inherits(const std::string& n) const {
    for (auto* ci = this; ci; ci = ci->parent_info())
        if (ci->name == n) return true;
    // Answers for a chain that breaks off at an unregistered parent before reaching Object.
    return n == "Object";
}

// The pointers lead into the classes' own vectors, so adding a property to one of those classes
// may invalidate them.
std::vector<const PropertyInfo*> ClassInfo::all_properties() const {
    std::vector<const ClassInfo*> chain;
    for (auto* ci = this; ci; ci = ci->parent_info()) chain.push_back(ci);
    std::vector<const PropertyInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& p : (*it)->properties) out.push_back(&p);
    return out;
}

std::vector<const PropertyInfo*> ClassInfo::exported_properties() const {
    std::vector<const PropertyInfo*> out;
    for (auto* p : all_properties())
        if (p->is_exported) out.push_back(p);
    return out;
}

Value ClassInfo::default_value(const std::string& prop) const {
    if (!defaults_built) {
        // Set before the factory runs, so a constructor that asks for a default of its own class
        // does not recurse. Abstract classes and unknown names give a nil Value.
        defaults_built = true;
        if (factory) {
            std::unique_ptr<Object> tmp(factory());
            for (auto* p : all_properties())
                if (p->getter) defaults_cache[p->name] = p->getter(*tmp);
        }
    }
    auto it = defaults_cache.find(prop);
    return it == defaults_cache.end() ? Value() : it->second;
}

// An Int property takes 2.5 or true, but a String one takes strings alone. Nil fits a Node
// property, which clears the reference.
bool value_fits(Value::Type t, const Value& v) {
    using T = Value::Type;
    if (t == T::Nil) return true;
    if (v.type() == t) return true;
    if ((t == T::Int || t == T::Float || t == T::Bool) && (v.is_number() || v.is_bool())) return true;
    if (t == T::Node && v.is_nil()) return true;
    return false;
}

}  // namespace mir
