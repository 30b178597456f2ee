/*
 * Runs the circle wipe through two child nodes: a tween that animates `circle_size` and a one-shot
 * timer that holds back delayed requests. A request without delay goes straight to run(); a
 * delayed one is parked in `queue` and `queue_param`, and the timeout calls open() or close()
 * again, this time with the default delay of 0. `state` changes at the request, not at the end of
 * the animation, and the tween's completion handler reads it to decide on hiding. ready() connects
 * both signals.
 */
#include "game/UI/Transition/Transition.h"

#include "engine/anim/tween.h"
#include "engine/render/view.h"
#include "engine/scene/timer.h"

namespace mir::game {

// The child is looked up by name on each call and made on the first miss; the name given here is
// what lets the next call find it again.
Tween* Transition::tween() {
    if (auto* t = get_node_as<Tween>("Tween")) return t;
    auto* t = make_child<Tween>();
    t->set_name("Tween");
    return t;
}

Timer* Transition::timer() {
    if (auto* t = get_node_as<Timer>("Timer")) return t;
    auto* t = make_child<Timer>();
    t->set_name("Timer");
    return t;
}

void Transition::ready() {
    Tween* tw = tween();
    Timer* tm = timer();
    tm->one_shot = true;
    tw->connect("tween_all_completed", Callable(this, "_on_Tween_tween_all_completed"));
    tm->connect("timeout", Callable(this, "_on_Timer_timeout"));
    if (ViewService* vs = view_service_of(this)) vs->viewport().connect("size_changed", Callable(this, "update_size"));
    // The signal reports later changes only, so the starting size is taken by hand.
    update_size();
    if (start_closed) {
        set_visible(true);
        state = "close";
        circle_size = kClosedSize;
    } else {
        set_visible(false);
        state = "open";
        circle_size = kOpenSize;
    }
}

// An undelayed request also drops a pending delayed one: the latest request wins, so a close
// asked within an open's delay never re-opens the screen while it leaves.
void Transition::run(double duration, double target) {
    timer()->stop();
    queue.clear();
    Tween* tw = tween();
    tw->stop_all();
    // The empty start value means the current `circle_size`: a close asked at 0.5 shrinks from 0.5
    // to 0 over the full duration.
    tw->interpolate_property(this, "circle_size", Value(), target, duration, Trans::Sine, Ease::InOut);
    tw->start();
}

void Transition::open(double duration, double delay) {
    state = "open";
    if (delay != 0.0) {
        queue = "open";
        queue_param = duration;
        timer()->start(delay);
        return;
    }
    run(duration, kOpenSize);
}

void Transition::close(double duration, double delay) {
    set_visible(true);
    state = "close";
    if (delay != 0.0) {
        queue = "close";
        queue_param = duration;
        timer()->start(delay);
        return;
    }
    run(duration, kClosedSize);
}

void Transition::_on_Timer_timeout() {
    // Copied first, because open() and close() end in run(), which clears `queue`.
    std::string q = queue;
    if (q == "open") {
        open(queue_param);
    } else if (q == "close") {
        close(queue_param);
    }
    queue = q;  // the request that ran stays named in `queue`
}

void Transition::_on_Tween_tween_all_completed() {
    // After a close the overlay has to stay visible, since it is what covers the screen.
    if (state == "open") set_visible(false);
}

MIR_REGISTER_SCRIPT(Transition, "UI/Transition/Transition") {
    c.property("start_closed", &Transition::start_closed).exported();
    c.property("state", &Transition::state);
    c.property("queue", &Transition::queue);
    c.property("queue_param", &Transition::queue_param);
    c.method("open", &Transition::open, {1.0, 0.0});
    c.method("close", &Transition::close, {1.0, 0.0});
    c.method("_on_Timer_timeout", &Transition::_on_Timer_timeout);
    c.method("_on_Tween_tween_all_completed", &Transition::_on_Tween_tween_all_completed);
}

}  // namespace mir::game
