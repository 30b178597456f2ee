/*
 * Turns scene JSON into node trees in two stages. The compile stage checks the JSON, resolves
 * classes and properties through ClassDB and converts the values into a template; the build stage
 * then creates nodes from that template without reading the JSON again. Nested scenes go back
 * through SceneLibrary::compile, so they share its name-keyed cache, and `compiling_` holds the
 * names in progress to catch cycles. In-memory text wins over a file of the same name. Errors
 * travel up as strings and are logged by the instancing methods.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/level_map.h"

namespace mir {

using Json = nlohmann::ordered_json;

// A scene compiled once: classes resolved and property values converted, so that instancing
// is only object creation and stores.
struct NodeTemplate {
    const ClassInfo* cls = nullptr;           // null for an instance
    std::shared_ptr<SceneTemplate> instance;  // sub-scene
    std::string name;
    // Values are already converted to the property's type. The PropertyInfo pointers are borrowed
    // from the class info, not owned.
    std::vector<std::pair<const PropertyInfo*, Value>> props;
    std::vector<std::string> groups;
    // Containers in here are copied at each build, so the template keeps its own values.
    Dictionary meta;
    // A change to one node inside the instanced sub-scene, with the path taken from that
    // sub-scene's root.
    struct Override {
        std::string path;
        std::vector<std::pair<const PropertyInfo*, Value>> props;
        std::vector<std::string> groups;
    };
    std::vector<Override> overrides;
    // For an instance these come on top of the children the sub-scene brings itself.
    std::vector<NodeTemplate> children;
};

// Both ends stay as paths because each build makes new nodes; build_scene resolves them against
// the root it has just built. The names of the signal and the method are not checked at compile
// time.
struct ConnectionTemplate {
    std::string from, signal, to, method;
    Args binds;
    unsigned flags = 0;
};

// Held by shared pointer: the cache and every template that instances this scene can refer to the
// same one.
struct SceneTemplate {
    std::string name;
    NodeTemplate root;
    std::vector<ConnectionTemplate> connections;
};

struct SceneLibrary::Impl {
    // Holds successful compiles only, so a scene that failed is tried again on the next request.
    std::map<std::string, std::shared_ptr<SceneTemplate>> cache;
    std::map<std::string, std::string> virtual_text;
};

// Creates `impl_` on first use. The other methods dereference it without a check, so the library
// has to be reached through here.
SceneLibrary& SceneLibrary::get() {
    static SceneLibrary lib;
    if (!lib.impl_) lib.impl_ = std::make_shared<Impl>();
    return lib;
}

// Rebuilds the name list from the folder and the in-memory scenes. The error_code overloads keep a
// folder problem from throwing: a failed step ends the walk with the names found so far.
void SceneLibrary::rescan() {
    names_.clear();
    std::error_code ec;
    std::filesystem::path base = std::filesystem::path(content_dir()) / "scenes";
    if (std::filesystem::is_directory(base, ec)) {
        for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            std::string rel = std::filesystem::relative(it->path(), base, ec).generic_string();
            // Cuts the five characters of ".json": "World/Usine-1.json" becomes "World/Usine-1".
            names_.push_back(rel.substr(0, rel.size() - 5));
        }
    }
    for (auto& [n, t] : impl_->virtual_text) names_.push_back(n);
    std::sort(names_.begin(), names_.end());
    // `unique` drops only neighbours, so it must follow the sort. A name that is both a file and
    // in memory is then listed once.
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    scanned_ = true;
}

// Scans on first use and after add_virtual. A file added to the folder later shows up only after a
// rescan.
const std::vector<std::string>& SceneLibrary::list() {
    if (!scanned_) rescan();
    return names_;
}

// The binary search relies on rescan leaving the names sorted.
bool SceneLibrary::exists(const std::string& name) {
    const auto& l = list();
    return std::binary_search(l.begin(), l.end(), name);
}

// Looks in memory before touching the disk, so a compiled scene answers true even if its file is
// gone. The name is checked before it becomes part of a path.
bool SceneLibrary::has_scene(const std::string& name) {
    if (impl_->virtual_text.count(name) || impl_->cache.count(name)) return true;
    std::error_code ec;
    return is_safe_relative_name(name) &&
           std::filesystem::is_regular_file(content_path("scenes/" + name + ".json"), ec);
}

void SceneLibrary::add_virtual(const std::string& name, const std::string& json_text) {
    impl_->virtual_text[name] = json_text;
    // Without this, compile would go on returning the template of the earlier text. Clearing
    // `scanned_` does the same for the name list.
    impl_->cache.erase(name);
    scanned_ = false;
}

// Templates are shared, so one still held elsewhere lives on until its last holder lets go.
void SceneLibrary::clear_cache() { impl_->cache.clear(); }

namespace {

// State for compiling one scene. A nested scene gets its own Compiler through compile_json, so its
// file name and error do not mix with the outer ones.
struct Compiler {
    SceneLibrary& lib;
    std::string file;
    std::string error;

    // Keeps only the first error, the one closest to the cause. Returns false so that callers can
    // write `return fail(...)`; the message reads like: Shop: node 'Door': missing "type".
    bool fail(const std::string& node, const std::string& msg) {
        if (error.empty()) error = file + ": node '" + node + "': " + msg;
        return false;
    }

    // Class of the root of a compiled template (for instance property lookups).
    static const ClassInfo* root_class(const SceneTemplate& t) {
        // An instance has no class of its own. If A's root instances B and B's root is a Node2D,
        // the walk goes from A to B and ends at Node2D.
        const NodeTemplate* n = &t.root;
        while (!n->cls && n->instance) n = &n->instance->root;
        return n->cls;
    }

    bool convert_props(const Json& props, const ClassInfo* cls, const std::string& node,
                       std::vector<std::pair<const PropertyInfo*, Value>>& out) {
        // Callers pass null when the key is absent, which counts as no properties.
        if (props.is_null()) return true;
        if (!props.is_object()) return fail(node, "\"properties\" must be an object");
        for (auto& [key, val] : props.items()) {
            const PropertyInfo* p = cls ? cls->find_property(key) : nullptr;
            // A property without a setter is refused here, which is what lets apply_props call
            // `p->setter` unchecked.
            if (!p || !p->setter)
                return fail(node, "unknown property '" + key + "' for type '" + (cls ? cls->name : "?") + "'");
            Value v;
            std::string err;
            if (!json_to_typed(val, p->type, v, &err)) return fail(node, "property '" + key + "': " + err);
            // ordered_json keeps the file's key order, so setters later run in the order the scene
            // lists them.
            out.emplace_back(p, std::move(v));
        }
        return true;
    }

    bool read_groups(const Json& j, const std::string& node, std::vector<std::string>& out) {
        if (j.is_null()) return true;
        if (!j.is_array()) return fail(node, "\"groups\" must be an array of strings");
        for (auto& g : j) {
            if (!g.is_string()) return fail(node, "\"groups\" must be an array of strings");
            out.push_back(g.get<std::string>());
        }
        return true;
    }

    // Compiles one node and its descendants into `t`. `where` stands in for the name in messages
    // when the node has none: an unnamed child of "Door" is reported as "Door/?". On failure `t`
    // may be half filled, and the caller drops the whole template.
    bool node(const Json& j, NodeTemplate& t, const std::string& where) {
        if (!j.is_object()) return fail(where, "a node must be an object");
        t.name = j.value("name", std::string());
        std::string label = t.name.empty() ? where : t.name;
        if (j.contains("instance")) {
            if (!j["instance"].is_string()) return fail(label, "\"instance\" must be a scene name");
            std::string sub = j["instance"].get<std::string>();
            std::string err;
            // Goes through the library, so the sub-scene is cached and checked for cycles.
            // Messages nest: a missing scene B gives "A: node 'Door': instance 'B': scene 'B' not
            // found".
            t.instance = lib.compile(sub, &err);
            if (!t.instance) return fail(label, "instance '" + sub + "': " + err);
            if (t.name.empty()) t.name = t.instance->root.name;
            const ClassInfo* rc = root_class(*t.instance);
            if (!convert_props(j.value("properties", Json()), rc, label, t.props)) return false;
            if (j.contains("overrides")) {
                if (!j["overrides"].is_object()) return fail(label, "\"overrides\" must be an object");
                for (auto& [path, ov] : j["overrides"].items()) {
                    NodeTemplate::Override o;
                    o.path = path;
                    // A wrong path is refused at compile time, because build passes over an
                    // override whose node it cannot find.
                    const ClassInfo* oc = find_inner_class(*t.instance, path);
                    if (!oc) return fail(label, "override path '" + path + "' is not in '" + sub + "'");
                    if (!ov.is_object()) return fail(label, "override '" + path + "' must be an object");
                    if (!convert_props(ov.value("properties", Json()), oc, label + "/" + path, o.props)) return false;
                    if (!read_groups(ov.value("groups", Json()), label + "/" + path, o.groups)) return false;
                    t.overrides.push_back(std::move(o));
                }
            }
        } else {
            if (!j.contains("type") || !j["type"].is_string()) return fail(label, "missing \"type\"");
            std::string type = j["type"].get<std::string>();
            t.cls = ClassDB::find(type);
            // A class without a factory cannot be created, so it is reported like an unknown one.
            if (!t.cls || !t.cls->factory) return fail(label, "unknown type '" + type + "'");
            // build casts the factory's result to Node without a check, so other kinds of class
            // must stop here.
            if (!ClassDB::is_parent_class(type, "Node")) return fail(label, "type '" + type + "' is not a node");
            if (!convert_props(j.value("properties", Json()), t.cls, label, t.props)) return false;
        }
        if (!read_groups(j.value("groups", Json()), label, t.groups)) return false;
        if (j.contains("meta")) {
            Value m;
            std::string err;
            if (!json_to_typed(j["meta"], Value::Type::Dictionary, m, &err)) return fail(label, "meta: " + err);
            t.meta = m.as_dict();
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) return fail(label, "\"children\" must be an array");
            for (auto& c : j["children"]) {
                // An entry with "map" is not a node itself. The nodes read from the map take its
                // place among the siblings, in order.
                if (c.is_object() && c.contains("map")) {
                    if (!splice_map(c, t, label)) return false;
                    continue;
                }
                // The child is compiled in place. The reference stays valid because the recursive
                // call grows the child's own list, not this one.
                t.children.emplace_back();
                if (!node(c, t.children.back(), label + "/?")) return false;
            }
        }
        return true;
    }

    // A level map's layers compiled as children of `t`; their messages name the map file.
    bool splice_map(const Json& entry, NodeTemplate& t, const std::string& label) {
        if (!entry["map"].is_string()) return fail(label, "\"map\" must be a map name");
        // Stays empty when the entry has no "layers", and is handed to level_map::read either way.
        std::vector<std::string> only;
        if (entry.contains("layers")) {
            if (!entry["layers"].is_array()) return fail(label, "\"layers\" must be an array of layer names");
            for (const Json& l : entry["layers"]) {
                if (!l.is_string()) return fail(label, "\"layers\" must be an array of layer names");
                only.push_back(l.get<std::string>());
            }
        }
        std::vector<Json> nodes;
        std::string err;
        if (!level_map::read(entry["map"].get<std::string>(), only, nodes, &err)) {
            // The reader's message is used as it is, without the scene name and node that `fail`
            // would put in front.
            if (error.empty()) error = err;
            return false;
        }
        const std::string scene_file = file;
        // `fail` builds its messages from `file`, so it names the map while the map's nodes
        // compile. It must be put back on failure too, which is why the loop breaks instead of
        // returning.
        file = level_map::map_file(entry["map"].get<std::string>());
        bool ok = true;
        for (const Json& n : nodes) {
            t.children.emplace_back();
            if (!(ok = node(n, t.children.back(), label + "/?"))) break;
        }
        file = scene_file;
        if (!ok) error = level_map::one_line(error);
        return ok;
    }

    // The class of the node at `path` inside a compiled scene (for overrides).
    static const ClassInfo* find_inner_class(const SceneTemplate& s, const std::string& path) {
        const NodeTemplate* n = &s.root;
        size_t i = 0;
        // `<=` lets an empty path run once, with an empty part, and resolve to the root like ".".
        // For "Body/Sprite" the first part ends at index 4 and the second starts at 5.
        while (i <= path.size()) {
            size_t e = path.find('/', i);
            std::string part = path.substr(i, e == std::string::npos ? std::string::npos : e - i);
            if (!part.empty() && part != ".") {
                const NodeTemplate* next = nullptr;
                // Look through instance roots' children as well.
                const NodeTemplate* holder = n;
                // Tries the children given at this node first, then those of the sub-scene's root,
                // and so on down the chain of instances. The first match wins.
                for (;;) {
                    for (auto& c : holder->children)
                        if (c.name == part) {
                            next = &c;
                            break;
                        }
                    if (next || !holder->instance) break;
                    holder = &holder->instance->root;
                }
                if (!next) return nullptr;
                n = next;
            }
            if (e == std::string::npos) break;
            i = e + 1;
        }
        while (!n->cls && n->instance) n = &n->instance->root;
        return n->cls;
    }
};

void apply_props(Node& n, const std::vector<std::pair<const PropertyInfo*, Value>>& props) {
    for (auto& [p, v] : props) p->setter(n, v);
}

// Declared ahead because build and build_scene call each other for nested scenes.
std::unique_ptr<Node> build(const NodeTemplate& t, const std::string& scene_name, std::string* error);

// Connects signals only after the whole tree exists, since either end may be anywhere in it. A
// nested scene has made its own connections by then, in its own build_scene call.
std::unique_ptr<Node> build_scene(const SceneTemplate& s, std::string* error) {
    auto root = build(s.root, s.name, error);
    if (!root) return nullptr;
    // If the root is itself an instance, this replaces the sub-scene name stored by the inner
    // call.
    root->set_scene_file_path(s.name);
    for (auto& c : s.connections) {
        Node* from = root->get_node_or_null(c.from.empty() ? "." : c.from);
        Node* to = root->get_node_or_null(c.to.empty() ? "." : c.to);
        // A missing end costs only this connection: it is logged and the tree is still returned.
        if (!from || !to) {
            log_error(s.name + ": connection " + c.from + "." + c.signal + " -> " + c.to + "." + c.method +
                      ": node not found");
            continue;
        }
        from->connect(c.signal, Callable(to, c.method, c.binds), c.flags);
    }
    return root;
}

// For an instance, the order decides which value wins: the sub-scene's own settings come first,
// then the overrides, then this node's properties. An override of "." is therefore replaced by the
// same property set on the instance.
std::unique_ptr<Node> build(const NodeTemplate& t, const std::string& scene_name, std::string* error) {
    std::unique_ptr<Node> n;
    if (t.instance) {
        n = build_scene(*t.instance, error);
        if (!n) return nullptr;
        if (!t.name.empty()) n->set_name(t.name);
        for (auto& o : t.overrides) {
            Node* inner = n->get_node_or_null(o.path);
            if (!inner) continue;
            apply_props(*inner, o.props);
            for (auto& g : o.groups) inner->add_to_group(g);
        }
    } else {
        n.reset(static_cast<Node*>(t.cls->factory()));
        // An unnamed node takes the last part of its class name: "Player/Player" gives "Player".
        // For "Node2D" rfind returns npos, and npos + 1 wraps to 0, so the whole name is used.
        n->set_name(t.name.empty() ? t.cls->name.substr(t.cls->name.rfind('/') + 1) : t.name);
    }
    apply_props(*n, t.props);
    for (auto& g : t.groups) n->add_to_group(g);
    // Arrays and dictionaries are duplicated so that a node changing its meta does not change the
    // template and the instances built from it later.
    for (auto& [k, v] : t.meta)
        n->set_meta(k.as_string(), v.is_dict()    ? Value(v.as_dict().duplicate(true))
                                   : v.is_array() ? Value(v.as_array().duplicate(true))
                                                  : v);
    for (auto& c : t.children) {
        auto child = build(c, scene_name, error);
        // One failed child gives up the whole subtree; `n` frees what was built so far.
        if (!child) return nullptr;
        n->add_child(std::move(child));
    }
    return n;
}

}  // namespace

std::shared_ptr<SceneTemplate> SceneLibrary::compile_text(const std::string& text, const std::string& name,
                                                          std::string* error) {
    // With exceptions turned off, bad text comes back as a discarded value, tested below.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = name + ": malformed JSON";
        return nullptr;
    }
    return compile_json(j, name, error);
}

std::shared_ptr<SceneTemplate> SceneLibrary::compile_json(const Json& j, const std::string& name, std::string* error) {
    if (!j.is_object() || !j.contains("root")) {
        if (error) *error = name + ": a scene needs a \"root\" node";
        return nullptr;
    }
    // A name still in the list means this call comes from inside that scene's own compile. If A
    // instances B and B instances A, the list is [A, B] when A is asked for again.
    if (std::find(compiling_.begin(), compiling_.end(), name) != compiling_.end()) {
        if (error) *error = name + ": scene instances itself (cycle)";
        return nullptr;
    }
    // Must be matched by the pop below. The loop reports errors through `ok` and `break` because
    // an early return would leave the name behind, and the next compile of this scene would look
    // like a cycle.
    compiling_.push_back(name);
    auto s = std::make_shared<SceneTemplate>();
    s->name = name;
    Compiler c{*this, name, {}};
    bool ok = c.node(j["root"], s->root, "root");
    if (ok && j.contains("connections")) {
        const Json& cs = j["connections"];
        if (!cs.is_array()) ok = c.fail("root", "\"connections\" must be an array");
        for (size_t i = 0; ok && i < cs.size(); ++i) {
            const Json& cj = cs[i];
            if (!cj.is_object() || !cj.contains("signal") || !cj.contains("method") || !cj["signal"].is_string() ||
                !cj["method"].is_string()) {
                ok = c.fail("root", "connection " + std::to_string(i) + " needs \"signal\" and \"method\"");
                break;
            }
            ConnectionTemplate ct;
            ct.from = cj.value("from", std::string("."));
            ct.to = cj.value("to", std::string("."));
            ct.signal = cj["signal"].get<std::string>();
            ct.method = cj["method"].get<std::string>();
            // The bits of ConnectFlags: 5 is deferred plus one-shot.
            ct.flags = cj.value("flags", 0u);
            if (cj.contains("binds")) {
                Value b;
                std::string err;
                if (!json_to_typed(cj["binds"], Value::Type::Array, b, &err)) {
                    ok = c.fail("root", "connection binds: " + err);
                    break;
                }
                ct.binds = b.as_array().items();
            }
            s->connections.push_back(std::move(ct));
        }
    }
    compiling_.pop_back();
    if (!ok) {
        if (error) *error = c.error;
        return nullptr;
    }
    return s;
}

// Looks in the cache, then the in-memory text, then the disk. The cache is filled only after a
// compile ends, so a scene in progress is not found there and reaches the cycle check.
std::shared_ptr<SceneTemplate> SceneLibrary::compile(const std::string& name, std::string* error) {
    auto it = impl_->cache.find(name);
    if (it != impl_->cache.end()) return it->second;
    std::shared_ptr<SceneTemplate> s;
    auto vt = impl_->virtual_text.find(name);
    if (vt != impl_->virtual_text.end()) {
        s = compile_text(vt->second, name, error);
    } else {
        // Names also come from "instance" entries in scene text, so they are checked before being
        // put into a path.
        if (!is_safe_relative_name(name)) {
            if (error) *error = "'" + name + "' is not a scene name";
            return nullptr;
        }
        std::string path = content_path("scenes/" + name + ".json");
        Json j;
        std::string err;
        if (!std::filesystem::is_regular_file(path)) {
            if (error) *error = "scene '" + name + "' not found";
            return nullptr;
        }
        if (!parse_json_file(path, j, &err)) {
            if (error) *error = err;
            return nullptr;
        }
        s = compile_json(j, name, error);
    }
    if (s) impl_->cache[name] = s;
    return s;
}

std::unique_ptr<Node> SceneLibrary::instance(const std::string& name, std::string* error) {
    // Collected locally so that the log line has the reason even when the caller passes no
    // `error`.
    std::string err;
    auto t = compile(name, &err);
    std::unique_ptr<Node> n = t ? build_scene(*t, &err) : nullptr;
    if (!n) {
        log_error("cannot instance scene '" + name + "': " + err);
        if (error) *error = err;
    }
    return n;
}

// The text is parsed on every call and its template is not cached under `name`; the scenes it
// instances are.
std::unique_ptr<Node> SceneLibrary::instance_from_text(const std::string& text, const std::string& name,
                                                       std::string* error) {
    std::string err;
    auto t = compile_text(text, name, &err);
    std::unique_ptr<Node> n = t ? build_scene(*t, &err) : nullptr;
    if (!n) {
        log_error("cannot instance scene '" + name + "': " + err);
        if (error) *error = err;
    }
    return n;
}

std::unique_ptr<Node> instance_scene(const std::string& name, std::string* error) {
    return SceneLibrary::get().instance(name, error);
}

}  // namespace mir
