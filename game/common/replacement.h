// The replacement procedure shared by every robot and every free human: a robot freed by a
// colour wave becomes a free human and throws its chip; a free human touched by a chip becomes a
// robot again. Later creatures (guards, protesters, sheep, doctors) use the same steps.
//
// 1. Spot: when an ancestor of the object's parent is a visibility enabler, the spot is the
//    object's position relative to its parent; otherwise its world position. Levels keep their
//    robots' parents at the origin or under an enabler, so both read as the same place.
// 2. Shake: every member of "player" that has `apply_shake` is shaken and then, when it has it,
//    gets `_on_TimerRetourCassette_timeout()` (every thrown cassette comes back).
// 3. Defer steps 4 and 5 to the end of the frame.
// 4. New object: the target scene is instanced, placed at the spot in the parent's coordinates,
//    handed its values (before it enters the level, so its own start-up sees them) and added to
//    the object's parent; the object is hidden and freed at the end of the frame.
// 5. Chip (robots only, once per robot): `Mob/Puce` at the spot + (100, -100) (the factory
//    workers: + (50, -100)), beside it.
//
// One replacement per object: a second call while one is queued (two waves, or two chips, in one
// frame) only hides and frees the object, so one free human and one chip come of it. A target
// scene that does not load prints one line and leaves the object as it was (no chip thrown).
#pragma once

#include <functional>
#include <string>

#include "engine/core/value.h"
#include "engine/scene/class_db.h"

namespace mir {
class Node;
class Node2D;
class SceneTree;
}  // namespace mir

namespace mir::game::replacement {

inline constexpr Vector2 kChipOffset{100, -100};

// Step 1.
Vector2 spot(const Node2D& self);
// Instances `scene` at the end of the frame under the current scene's root at `at` (what a robot
// or a drop leaves behind: a loose mask, a splash). A scene that does not load prints one line.
void drop_in_root(Node& from, const std::string& scene, Vector2 at);
// Step 2.
void boom(SceneTree* tree);

struct Request {
    std::string scene;                   // what the object becomes
    std::function<void(Node&)> hand_on;  // values handed to it before it enters (may be empty)
    bool chip = false;                   // throw the chip (step 5)
    bool spot_at_end = false;            // compute the spot again at the end of the frame
    Vector2 chip_offset = kChipOffset;   // where the chip lands from the spot
};

// The per-object state of the procedure.
class Replacer {
public:
    // The spot of the last step 1.
    Vector2 initial_position;
    // The chip has been thrown (saved by the robots that export it).
    bool puce_envoie = false;
    // A replacement is queued or done.
    bool pending() const { return pending_; }

    // Step 1 now, then steps 4 and 5 at the end of the frame. The shake (step 2) is the caller's,
    // as free humans do not shake. Returns false when a replacement was already queued.
    bool schedule(Node2D& self, Request r);

    // Step 4 alone, at once: the new object, or null when the scene does not load.
    static Node* instance_at(Node2D& self, const std::string& scene, Vector2 at,
                             const std::function<void(Node&)>& hand_on);

private:
    void run(Node2D& self, const Request& r);
    bool pending_ = false;
};

// The replacement state of a class whose Replacer member is `replacer` (robots, doctors, factory
// workers): `puce_envoie` and, with `spot`, `initial_position`.
template <class T>
void register_replacer(ClassBuilder<T>& c, bool spot = true) {
    c.property(
        "puce_envoie", [](const T& t) { return t.replacer.puce_envoie; },
        [](T& t, const Value& v) { t.replacer.puce_envoie = v.as_bool(); }, Value::Type::Bool);
    if (!spot) return;
    c.property(
        "initial_position", [](const T& t) { return t.replacer.initial_position; },
        [](T& t, const Value& v) { t.replacer.initial_position = v.as_vector2(); }, Value::Type::Vector2);
}

}  // namespace mir::game::replacement
