// What the walkers driven by an AnimationTree share (the state pets, the sheep humans, the robot
// walkers): their state machine by name, their ground probes and the wall that turns them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/animation_tree.h"
#include "game/common/child_ref.h"

namespace mir {
class KinematicBody2D;
class Node;
}  // namespace mir

namespace mir::game::walk {

// The state the owner's `AnimationTree` is in ("" without one).
std::string tree_state(const Node& owner);
// Starts the owner's `AnimationTree` on `state`, or travels there when it already plays; a state
// it does not have is ignored.
void tree_travel(const Node& owner, const std::string& state);
// The owner's `AnimationTree` kept between ticks, for walkers that read their state every tick:
// the same answers as `tree_state` and `tree_travel`.
class TreeState {
public:
    const std::string& state(const Node& owner);
    void travel(const Node& owner, const std::string& state);

private:
    ChildRef<AnimationTree> tree_{"AnimationTree"};
};

// Whether the ray `path` under `owner` touches something (false without one).
bool ray_hits(const Node& owner, const char* path);
// Whether the body's last slide met a wall on its walking side (`direction` +1 right, -1 left).
// A wall it walks away from does not count: its contact lingers a frame while the walker stands
// against it, and would turn it back and forth.
bool wall_ahead(const KinematicBody2D& body, int64_t direction);

}  // namespace mir::game::walk
