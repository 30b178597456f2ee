/*
 * Works out how loud a positional player is on each side and registers both player kinds with the
 * engine's class system. voice_gains() takes the listener from the server and hands it to
 * gains_for(), which reads only its arguments and the node's own position and settings. Both kinds
 * register through one template, so a voice property added there appears on both.
 */
#include "engine/audio/audio_stream_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_server.h"

namespace mir {

void AudioStreamPlayer2D::gains_for(Vector2 listener, double half_width, float& l, float& r) const {
    const Vector2 d = get_global_position() - listener;
    const double dist = d.length();
    // Written as a negation so that a NaN max_distance is silent too; past this point the divisor
    // is above 0 and base lies above 0 and up to 1.
    if (!(max_distance > 0) || dist >= max_distance) {
        l = r = 0.0f;
        return;
    }
    // A negative attenuation counts as 0, which is full gain everywhere inside the range. At
    // distance 500 of 2000 base is 0.75, and attenuation 2 makes it 0.5625.
    const double base = 1.0 - dist / max_distance, power = std::max(0.0, attenuation);
    const double gain = power == 1.0 ? base : std::pow(base, power);  // pow(x, 1) is x exactly
    // A sound at the edge of the screen keeps a fifth of its far channel.
    const double pan = half_width > 0 ? std::clamp(d.x / half_width, -1.0, 1.0) * 0.8 : 0.0;
    // Only the far side is turned down. Halfway to the right edge pan is 0.4, so left gets 0.6 of
    // the gain and right all of it.
    l = float(gain * std::min(1.0, 1.0 - pan));
    r = float(gain * std::min(1.0, 1.0 + pan));
}

void AudioStreamPlayer2D::voice_gains(AudioServer& server, float& l, float& r) {
    gains_for(server.get_listener_position(), server.get_listener_half_width(), l, r);
}

namespace {

template <class T>
void register_voice_api(ClassBuilder<T>& c) {
    using V = Value::Type;
    c.property(
        "stream", [](const T& p) { return Value(p.get_stream_name()); },
        [](T& p, const Value& v) { p.set_stream_name(v.as_string()); }, V::String);
    c.property(
        "volume_db", [](const T& p) { return Value(p.get_volume_db()); },
        [](T& p, const Value& v) { p.set_volume_db(v.as_float()); }, V::Float);
    c.property(
        "pitch_scale", [](const T& p) { return Value(p.get_pitch_scale()); },
        [](T& p, const Value& v) { p.set_pitch_scale(v.as_float()); }, V::Float);
    c.property(
        "bus", [](const T& p) { return Value(p.get_bus()); }, [](T& p, const Value& v) { p.set_bus(v.as_string()); },
        V::String);
    c.property(
        "stream_paused", [](const T& p) { return Value(p.get_stream_paused()); },
        [](T& p, const Value& v) { p.set_stream_paused(v.as_bool()); }, V::Bool);
    // Writing true to a voice that already plays starts it again from the beginning, since
    // set_playing() calls play().
    c.property(
         "playing", [](const T& p) { return Value(p.is_playing()); },
         [](T& p, const Value& v) { p.set_playing(v.as_bool()); }, V::Bool)
        .derived();
    c.property("autoplay", &T::autoplay);
    // A member pointer does not carry the C++ default argument, so the start time is given again
    // here.
    c.method("play", &T::play, {0.0});
    c.method("stop", &T::stop);
    c.method("is_playing", &T::is_playing);
    c.method("get_playback_position", &T::get_playback_position);
    c.method("seek", &T::seek);
    c.method("set_bus", &T::set_bus);
    c.method("get_bus", &T::get_bus);
    c.method("set_volume_db", &T::set_volume_db);
    c.method("get_volume_db", &T::get_volume_db);
    c.method("set_pitch_scale", &T::set_pitch_scale);
    c.method("get_pitch_scale", &T::get_pitch_scale);
    c.method("set_stream_paused", &T::set_stream_paused);
    c.method("get_stream_paused", &T::get_stream_paused);
    c.signal("finished");
}

}  // namespace

MIR_REGISTER_ENGINE(AudioStreamPlayer, "AudioStreamPlayer") { register_voice_api(c); }

MIR_REGISTER_ENGINE(AudioStreamPlayer2D, "AudioStreamPlayer2D") {
    register_voice_api(c);
    c.property("max_distance", &AudioStreamPlayer2D::max_distance);
    c.property("attenuation", &AudioStreamPlayer2D::attenuation);
}

}  // namespace mir
