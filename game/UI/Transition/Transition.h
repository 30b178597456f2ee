// The screen-wide circle wipe every screen, level and the world map carries (node "Transition").
//
// open(duration, delay) reveals the screen, close(duration, delay) covers it; a request with a
// delay waits in `queue` / `queue_param` for the one-shot timer, while `state` names the last
// request at once. Each request restarts the tween from the current `circle_size`, so a request
// made midway continues smoothly. The overlay hides itself when fully open so it never blocks an
// open screen; closing shows it at once, even before a delay.
//
// Screens call open(1.0, 0.25) when they enter the tree and leave with close(1.0) and their own
// one-second "Load" timer. A request without delay drops a pending delayed one.
#pragma once

#include <string>

#include "engine/render/circle_wipe.h"

namespace mir {
class Timer;
class Tween;
}  // namespace mir

namespace mir::game {

class Transition : public CircleWipe {
    MIR_CLASS(Transition, CircleWipe)
public:
    static constexpr double kOpenSize = 1.05;
    static constexpr double kClosedSize = 0.0;

    bool start_closed = false;
    std::string state = "open";
    std::string queue;
    double queue_param = 1.0;

    void open(double duration = 1.0, double delay = 0.0);
    void close(double duration = 1.0, double delay = 0.0);

    void ready() override;

    void _on_Timer_timeout();
    void _on_Tween_tween_all_completed();

private:
    void run(double duration, double target);
    Tween* tween();
    Timer* timer();
};

}  // namespace mir::game
