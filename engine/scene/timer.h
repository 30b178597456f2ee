// Timer node: counts down in the tick's process stage (or the physics stage), emits "timeout".
// A changed wait time applies from the next start. Pausing follows the node's pause mode; the
// `paused` flag holds the count on its own.
#pragma once

#include "engine/scene/node.h"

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
    double get_time_left() const { return active_ ? left_ : 0.0; }
    void set_wait_time(double t) { wait_time = t; }

    void ready() override;
    void internal_process(double dt) override;
    void internal_physics_process(double dt) override;

private:
    void advance(double dt);
    bool active_ = false;
    double left_ = 0;
};

}  // namespace mir
