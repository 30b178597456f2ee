// Tween: eases properties and method arguments from one value to another over time.
//
// - `interpolate_property(target, "scale", from, to, seconds, trans, ease, delay)` moves any
//   registered property (floats, ints, Vector2, Color; "rotation_degrees" for rotation in
//   degrees; game scripts' variables alike; one component with "position:x"). A nil `from`
//   starts from the property's value at the moment the interpolation begins (after its delay).
//   Values are written through the property's setter, so a rigid body's "rotation" or
//   "position" reaches the physics wrapper like any scripted change.
// - `interpolate_method(target, "set_level", from, to, ...)` calls the method with the eased
//   value every step; `interpolate_callback(target, seconds, "method", args)` calls it once.
// - Nothing moves before `start()`. "tween_started"(object, key) comes when an interpolation's
//   delay is over, "tween_completed"(object, key) when it reaches its end (key: the property or
//   method name), then "tween_all_completed" once nothing is left, and the tween goes inactive
//   (`is_active()` false) until the next start.
// - `stop_all()` and `remove(target, key)` / `remove_all()` drop interpolations where they are:
//   a dropped one never reports completion. An interpolation whose target is freed is dropped.
// - Interpolations added while the tween steps (from a completion handler) wait for the next
//   step, so a zero-length interpolation restarted from its own completion completes once per
//   frame, never again within the same one.
//
// Advances in the internal processing step (idle or physics, `process_mode`) and follows its
// node's pause mode: a pause menu's tween with pause mode Process runs while the game is paused.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/easing.h"
#include "engine/anim/property_access.h"
#include "engine/scene/node.h"

namespace mir {

class Tween : public Node {
    MIR_CLASS(Tween, Node)
public:
    Tween();

    bool interpolate_property(Object* target, const std::string& property, const Value& from, const Value& to,
                              double duration, Trans trans = Trans::Linear, Ease ease = Ease::InOut,
                              double delay = 0.0);
    bool interpolate_method(Object* target, const std::string& method, const Value& from, const Value& to,
                            double duration, Trans trans = Trans::Linear, Ease ease = Ease::InOut, double delay = 0.0);
    bool interpolate_callback(Object* target, double delay, const std::string& method, Args args = {});

    bool start();
    void stop_all();
    // Drops the target's interpolations of `key` (all of them when key is empty).
    bool remove(Object* target, const std::string& key = "");
    void remove_all();
    // Started and something left to run.
    bool is_active() const;
    // The longest delay plus duration among what is left.
    double get_runtime() const;
    // One step of `dt` seconds, as the tick does.
    void advance(double dt);

    double speed_scale = 1.0;
    AnimProcessMode process_mode = AnimProcessMode::Idle;

    void internal_process(double dt) override;
    void internal_physics_process(double dt) override;

private:
    enum class Kind { Property, Method, Callback };
    struct Item {
        Kind kind;
        NodeRef target;
        std::string key;
        PropertyRef prop;
        Value from, to;
        bool from_current = false;
        double duration = 0, delay = 0, elapsed = 0;
        Trans trans = Trans::Linear;
        Ease ease = Ease::InOut;
        Args args;
        bool started = false, done = false, removed = false;
    };
    bool check_times(double duration, double delay);
    // Fills in what every kind of item has and queues it.
    void add_item(Item it, Object* target, const std::string& key, double duration, double delay, Trans trans,
                  Ease ease);
    bool pending(const Item& it) const { return !it.done && !it.removed; }
    bool drop(Object* target, const std::string& key, bool all);
    void compact();

    std::vector<Item> items_;
    bool active_ = false;
    int stepping_ = 0;
};

}  // namespace mir
