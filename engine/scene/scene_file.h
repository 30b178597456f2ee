// Scene files: content/scenes/NAME.json, one node tree per file; the scene name is the path
// without ".json" ("World/Usine-1").
//
//   {
//     "root": {
//       "type": "Node2D",                  // a ClassDB name: engine kind or game script
//       "name": "Usine1",
//       "properties": {"position": [0, 0], "speed": 3.5},
//       "groups": ["usine"],
//       "meta": {"id": "..."},
//       "children": [
//         {"instance": "Objects/Save/Mr_Sauvage",   // another scene, by name
//          "name": "Mr_Sauvage",
//          "properties": {...},                     // set on the instance's root
//          "overrides": {"Sprite": {"properties": {...}}},  // nodes inside the instance
//          "groups": [...], "children": [...]}      // added after the instance's own
//       ]
//     },
//     "connections": [
//       {"from": "Button", "signal": "pressed", "to": ".", "method": "_on_Button_pressed",
//        "binds": [], "flags": 0}                    // paths relative to the root; flags 1 deferred, 4 one-shot
//     ]
//   }
//
// Property values are JSON converted to the property's type: numbers, booleans, strings,
// [x, y] for Vector2, "#rrggbb(aa)" or [r, g, b, a] for Color, arrays and objects for Array and
// Dictionary (tagged {"$v2": [x, y]} and {"$color": "#..."} inside them).
//
// Instancing returns a detached subtree whose root carries `scene_file_path` (the scene name);
// its fields can be set and its methods called before it is added; `ready` then sees them.
// Unknown type, unknown property, wrong value type, missing sub-scene or a cycle: no tree, and
// an error naming the file and the node.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"

namespace mir {

struct SceneTemplate;

class SceneLibrary {
public:
    static SceneLibrary& get();

    // Every scene name under the content folder's scenes/ (sorted). Used to refuse scene names
    // from save files that are not real scenes.
    const std::vector<std::string>& list();
    bool exists(const std::string& name);
    // The same without listing the folder: an in-memory scene, a compiled one or a file of that
    // name (one look at the disk).
    bool has_scene(const std::string& name);
    void rescan();

    // A new detached tree, or null with `error` set (and one logged line).
    std::unique_ptr<Node> instance(const std::string& name, std::string* error = nullptr);
    // The same from JSON text (tests, tools); `name` names it in messages and scene_file_path.
    std::unique_ptr<Node> instance_from_text(const std::string& json_text, const std::string& name,
                                             std::string* error = nullptr);
    // Registers in-memory scene text under a name (tests); takes precedence over files.
    void add_virtual(const std::string& name, const std::string& json_text);
    void clear_cache();

    // The compiled, cached form of a scene (used for nested instances); null with `error` set.
    std::shared_ptr<SceneTemplate> compile(const std::string& name, std::string* error);

private:
    std::shared_ptr<SceneTemplate> compile_text(const std::string& text, const std::string& name, std::string* error);
    std::shared_ptr<SceneTemplate> compile_json(const nlohmann::ordered_json& j, const std::string& name,
                                                std::string* error);
    std::vector<std::string> names_;
    bool scanned_ = false;
    std::vector<std::string> compiling_;  // cycle detection
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

// Shorthand for SceneLibrary::get().instance(name).
std::unique_ptr<Node> instance_scene(const std::string& name, std::string* error = nullptr);

}  // namespace mir
