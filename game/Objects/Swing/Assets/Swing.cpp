/*
 * Checks the scene's values, starts the sway, then places the platform at each physics step from
 * the angle the tween has reached. Each completed tween starts the next half swing, which keeps
 * the motion going.
 */
#include "game/Objects/Swing/Assets/Swing.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Swing::ready() {
    // Both values must be positive before start() hands the duration to the tween.
    length = positive_or(length, 64, "length", *this);
    duration = positive_or(duration, 2.0, "duration", *this);
    util::connect_method(this, "Tween", "tween_all_completed", "_on_Tween_tween_all_completed");
    util::play_sound(this, "Son");
    balancier.start(*this, start, duration);
}

void Swing::physics_process(double) { balancier.place(*this, length); }

MIR_REGISTER_SCRIPT(Swing, "Objects/Swing/Assets/Swing") {
    c.property("length", &Swing::length).exported();
    c.property("duration", &Swing::duration).exported();
    c.property("start", &Swing::start).exported();
    register_rot(c);
    c.method("_on_Tween_tween_all_completed", &Swing::_on_Tween_tween_all_completed);
}

}  // namespace mir::game
