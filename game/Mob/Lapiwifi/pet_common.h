// What the robot pets (the Lapiwifi walkers and Bloblo) share beside their bases: the hero test,
// a stomp measured over one frame, a body's speeds scaled by name, and the two ways a pet is
// replaced by another scene.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/value.h"

namespace mir {
class Node;
class Node2D;
}  // namespace mir

namespace mir::game::pets {

bool is_player(const Node* body);
// Prints one line naming the parts of `pet` that its scene lacks (the pet does without them).
void report_missing(const Node& pet, std::initializer_list<const char*> parts);
// The body's `velocity` is a vector pointing down (it falls); false for a body without one.
bool is_falling(const Node* body);
// Switches a collision shape off (deferred, as shapes may not change inside the physics step).
void set_shape_off(Node* owner, const std::string& path);
// Calls `then(dy)` one physics frame later with how far `body` has moved down since `y`; not at
// all when `owner` or the body is gone by then.
void after_next_frame(Node* owner, const NodeRef& body, double y, const std::function<void(double)>& then);
// Divides (or multiplies) the body's property `name` by `factor`, keeping its type: a whole
// number stays whole (150 / 4 gives 37). False when the body has no such number.
bool scale_property(Node* body, const std::string& name, double factor, bool divide);

// The walker generation's replacement: `self` is freed at the end of the frame and `scene` is
// added to its parent, deferred, at its position. False (one line) when the scene does not load.
bool replace_by(Node2D& self, const std::string& scene);

// The older generation's replacement, which acts on `current_enemy`: the pet itself at first,
// then the last copy it made. A replacement frees it, makes the new scene at its position and
// adds it (deferred) to the pet's parent, so a second call within the frame drops the first copy
// and leaves one.
class CurrentEnemy {
public:
    void replace(Node2D& self, const std::string& scene);
    // The object a replacement acts on: the pet, a copy waiting to be added, or the copy added.
    Node* get(Node& self) const;

private:
    bool self_ = true;
    std::shared_ptr<std::unique_ptr<Node>> pending_;
    NodeRef added_;
};

}  // namespace mir::game::pets
