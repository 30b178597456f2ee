/*
 * Starts the belt after a random delay, then keeps it humming: each finished sound picks the next
 * through hum, which first refreshes the pitch from the belt speed.
 */
#include "game/Objects/Tapis_Roulant/Tapis-roulantV3.h"

#include <algorithm>

#include "engine/audio/audio_voice.h"
#include "engine/os/random.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

double Tapis_roulantV3::pitch_for(double speed) {
    const double v = std::clamp(speed, VELOCITY_MIN, VELOCITY_MAX);
    // Linear mapping of the clamped speed: 50.5 gives 0.4 + 3.6 * 49.5 / 99 = 2.2.
    return PITCH_MIN + (PITCH_MAX - PITCH_MIN) * (v - VELOCITY_MIN) / (VELOCITY_MAX - VELOCITY_MIN);
}

void Tapis_roulantV3::ready() {
    util::connect_method(this, "Son1", "finished", "_on_Son_finished");
    util::connect_method(this, "Son2", "finished", "_on_Son_finished");
    // The random delay keeps belts that load together from all starting in step.
    wait_seconds(shared_rng().randf_range(0.0, 2.0), [this] { demarre(); });
}

void Tapis_roulantV3::demarre() {
    started_ = true;
    util::play_animation(this, "AnimationPlayer", "droite");
    hum("Son1");
}

void Tapis_roulantV3::hum(const char* which) {
    const double pitch = pitch_for(get_constant_linear_velocity().length());
    for (const char* s : {"Son1", "Son2"})
        if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null(s))) v->set_pitch_scale(pitch);
    util::play_sound(this, which);
}

// Remainders 0, 1 and 2 choose Son1 and 3 chooses Son2.
void Tapis_roulantV3::_on_Son_finished() { hum(shared_rng().randi() % 4 < 3 ? "Son1" : "Son2"); }

MIR_REGISTER_SCRIPT(Tapis_roulantV3, "Objects/Tapis_Roulant/Tapis-roulantV3") {
    c.method("demarre", &Tapis_roulantV3::demarre);
    c.method("_on_Son_finished", &Tapis_roulantV3::_on_Son_finished);
}

}  // namespace mir::game
