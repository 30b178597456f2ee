#include "engine/scene/timer.h"

namespace mir {

// A stopped timer has nothing to count: the tree's passes skip it until it starts.
Timer::Timer() {
    set_process_internal(true);
    set_internal_idle(true);
}

void Timer::start(double time) {
    if (time > 0) wait_time = time;
    ticks_left_ = ticks_for(wait_time);
    active_ = true;
    set_internal_idle(false);
}

void Timer::stop() {
    active_ = false;
    set_internal_idle(true);
}

void Timer::ready() {
    if (autostart) start();
}

void Timer::internal_process(double dt) {
    if (process_mode == ProcessMode::Idle) advance(dt);
}
void Timer::internal_physics_process(double dt) {
    if (process_mode == ProcessMode::Physics) advance(dt);
}

void Timer::advance(double) {
    if (!active_ || paused) return;
    if (--ticks_left_ > 0) return;
    if (one_shot) {
        active_ = false;
        set_internal_idle(true);
        ticks_left_ = 0;
    } else {
        // Repeat from the current wait time (a changed time applies now, at the restart).
        ticks_left_ = ticks_for(wait_time);
    }
    emit_signal("timeout");
}

MIR_REGISTER_ENGINE(Timer, "Timer") {
    c.property("wait_time", &Timer::wait_time);
    c.property("one_shot", &Timer::one_shot);
    c.property("autostart", &Timer::autostart);
    c.property("paused", &Timer::paused);
    c.property("process_mode", &Timer::process_mode);
    c.property("time_left", &Timer::get_time_left, nullptr, Value::Type::Float).derived();
    c.method("start", &Timer::start, {-1.0});
    c.method("stop", &Timer::stop);
    c.method("is_stopped", &Timer::is_stopped);
    c.method("get_time_left", &Timer::get_time_left);
    c.method("set_wait_time", &Timer::set_wait_time);
    c.signal("timeout");
}

}  // namespace mir
