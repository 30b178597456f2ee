// Timer node: counts down in the tick's process stage (or the physics stage), emits "timeout".
// It counts whole ticks (ticks_for), like the tree timers, so the two agree on the firing tick.
// A changed wait time applies from the next start. Pausing follows the node's pause mode; the
// `paused` flag holds the count on its own.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace mir {

class Timer : public Node {
    MIR_CLASS(Timer, Node)
public:
    enum class ProcessMode { Physics = 0, Idle = 1 };
    Timer();

    double wait_time = 1.0;
    bool one_shot = false;
    bool autostart = false;
    bool paused = false;
    ProcessMode process_mode = ProcessMode::Idle;

    void start(double time = -1);
    void stop();
    bool is_stopped() const { return !active_; }
    double get_time_left() const { return active_ ? double(ticks_left_) * kTickDt : 0.0; }
    void set_wait_time(double t) { wait_time = t; }

    void ready() override;
    void internal_process(double dt) override;
    void internal_physics_process(double dt) override;

private:
    void advance(double dt);
    bool active_ = false;
    int64_t ticks_left_ = 0;  // whole ticks of the fixed step (ticks_for)
};

}  // namespace mir
