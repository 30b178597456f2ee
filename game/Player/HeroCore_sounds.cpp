// The hero forms' sounds: players found by name, the jump, and the footsteps of the frame.
#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/timer.h"
#include "game/Player/HeroCore.h"

namespace mir::game {

void HeroCore::play_sound(const std::string& name, double pitch, double volume_db, bool restart) {
    auto* v = dynamic_cast<AudioVoice*>(get_node_or_null(name));
    if (!v) return;
    if (!restart && v->is_playing()) return;
    v->set_pitch_scale(pitch);
    v->set_volume_db(volume_db);
    v->play();
}

void HeroCore::jump_sound() {
    auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Saut"));
    if (v && !(v->is_playing() && v->get_playback_position() < 0.1)) v->play();
}

// A step on the floor while moving, or against a wall while climbing; TimerPas cuts it short.
void HeroCore::footsteps() {
    auto* v = footstep_voice_.get(*this);
    if (!v || v->is_playing()) return;
    bool step = false;
    double db = -20;
    if (is_on_floor() && std::fabs(velocity.x) > 0.5) {
        v->set_pitch_scale(1.0);
        step = true;
    } else if (is_on_wall() && std::fabs(velocity.y) > 0.5) {
        v->set_pitch_scale(form_.wall_step_pitch);
        db = form_.wall_step_db;
        step = true;
    }
    if (!step) return;
    v->set_volume_db(db);
    v->play();
    if (Timer* t = timer(T_TimerPas)) t->start();
}

}  // namespace mir::game
