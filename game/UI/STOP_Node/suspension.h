// How an activation zone suspends and resumes one level object on the engine's three processing
// switches (per-frame, fixed-rate, internal), with the calls `stop()` and `start()` for objects
// that offer them.
//
// `Held` remembers what a suspension took away from a node's direct children, so that resuming
// gives back exactly that: the positional sounds it stopped restart (no others), and the static
// bodies it stilled (conveyor belts) get their constant velocity back.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace mir {
class Node;
}

namespace mir::game::zones {

struct Held {
    std::vector<NodeRef> sounds;
    std::vector<std::pair<NodeRef, Vector2>> statics;
    void keep_sound(Node* n);
    void keep_static(Node* n, Vector2 v);
};

// What each node's suspension took, for the zones that manage nodes they do not list.
class HeldByNode {
public:
    Held& of(Node* n);

private:
    std::vector<std::pair<NodeRef, Held>> held_;
};

void set_processing(Node* n, bool on);
// The direct children's part of a suspension: timers paused, positional sound players stopped
// (unless `stop_sounds` is false), static bodies stilled.
void suspend_children(Node* n, Held& held, bool stop_sounds = true);
// Gives back what `suspend_children` took: timers un-paused, the stopped sounds played from their
// start, the static bodies' velocities.
void resume_children(Node* n, Held& held);
// Every member of "tempo" that offers `method` gets it.
void call_tempo(Node* from, const char* method);

}  // namespace mir::game::zones
