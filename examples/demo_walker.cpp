/*
 * Moves the sprite one step per frame, turns it round at either end of its range and advances its
 * picture from a clock of its own.
 */
#include "examples/demo_walker.h"

#include <algorithm>

namespace mir {

void DemoWalker::internal_process(double dt) {
    double lo = std::min(from_x, to_x), hi = std::max(from_x, to_x);
    Vector2 p = get_position();
    p.x += dir_ * speed * dt;
    if (p.x >= hi) p.x = hi, dir_ = -1;
    if (p.x <= lo) p.x = lo, dir_ = 1;
    set_position(p);
    flip_h = dir_ < 0;
    int frames = get_hframes() * get_vframes();
    if (frames > 1 && frame_time > 0) {
        frame_clock_ += dt;
        // One long frame can cover several pictures: from a clock at 0, dt 0.4 with frame_time
        // 0.15 advances two and keeps 0.1.
        while (frame_clock_ >= frame_time) {
            frame_clock_ -= frame_time;
            set_frame((get_frame() + 1) % frames);
        }
    }
}

MIR_REGISTER_ENGINE(DemoWalker, "DemoWalker") {
    c.property("from_x", &DemoWalker::from_x);
    c.property("to_x", &DemoWalker::to_x);
    c.property("speed", &DemoWalker::speed);
    c.property("frame_time", &DemoWalker::frame_time);
}

}  // namespace mir
