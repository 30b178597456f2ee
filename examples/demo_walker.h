// DemoWalker: a sprite that walks back and forth between `from_x` and `to_x` at `speed` pixels a
// second, facing its way (flip_h) and stepping through its frames every `frame_time` seconds.
// It gives the drawing example (examples/content/scenes/Drawing.json) something to follow with a
// camera, with no physics.
#pragma once

#include "engine/render/sprite.h"

namespace mir {

class DemoWalker : public Sprite {
    MIR_CLASS(DemoWalker, Sprite)
public:
    double from_x = 0, to_x = 100;
    double speed = 60;
    double frame_time = 0.15;

    void enter_tree() override { set_process_internal(true); }
    void internal_process(double dt) override;

private:
    int dir_ = 1;
    double frame_clock_ = 0;
};

}  // namespace mir
