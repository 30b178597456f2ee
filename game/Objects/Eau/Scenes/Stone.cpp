/*
 * Moves a falling stone by its own motion vector, gaining speed each physics frame, and slows it
 * once it is told that it is in water.
 */
#include "game/Objects/Eau/Scenes/Stone.h"

#include <algorithm>

#include "game/common/names.h"

namespace mir::game {

void Stone::in_water() {
    // Whole-number division, repeated on each call: a third call leaves 1 and a fourth 0.
    gravity /= 3;
    max_speed = max_speed_in_water;
}

void Stone::physics_process(double) {
    // Not scaled by the frame time. From rest the speed goes 35, 70 and so on to 420 after 12
    // frames, then is held at 450. A stone entering water at 450 drops to 200 on its next frame.
    motion.y = std::clamp(motion.y + double(gravity), -max_speed, max_speed);
    // Keeping the returned motion lets a collision take away fall speed, which would otherwise go
    // on building up on the ground.
    motion = move_and_slide(motion, {0, -1});
}

MIR_REGISTER_SCRIPT(Stone, names::kStone) {
    c.property("gravity", &Stone::gravity).exported();
    c.property("motion", &Stone::motion);
    c.property("max_speed", &Stone::max_speed).exported();
    c.property("max_speed_in_water", &Stone::max_speed_in_water).exported();
    c.property(
         "velocity", [](const Stone& s) { return s.motion; }, nullptr, Value::Type::Vector2)
        .derived();
    c.method("initialize", &Stone::initialize);
    c.method("in_water", &Stone::in_water);
}

}  // namespace mir::game
