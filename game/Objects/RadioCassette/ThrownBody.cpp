#include "game/Objects/RadioCassette/ThrownBody.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/colour_waves.h"
#include "game/common/input_actions.h"

namespace mir::game {

ThrownBody::ThrownBody() { add_to_group("k7"); }

AudioStreamPlayer2D* ThrownBody::player() const { return get_node_as<AudioStreamPlayer2D>("Son"); }
Timer* ThrownBody::buffer() const { return get_node_as<Timer>("BufferDetect"); }

void ThrownBody::enter_tree() {
    RigidBody2D::enter_tree();
    if (SceneTree* t = get_tree()) {
        install_deck_actions(Input::of(*t).map());
        waves::set_analyzer_slot(*t, true);
    }
}

void ThrownBody::ready() {
    if (!buffer()) {
        auto* t = make_child<Timer>();
        t->set_name("BufferDetect");
        t->wait_time = kDebounce;
        t->one_shot = true;
    }
    buffer()->connect("timeout", Callable(this, "_on_BufferDetect_timeout"));
    if (AudioStreamPlayer2D* p = player()) p->connect("finished", Callable(this, "_on_Son_finished"));
}

bool ThrownBody::take_hit() {
    Timer* b = buffer();
    if (!b || !b->is_stopped()) return false;
    b->start();
    return true;
}

void ThrownBody::_on_Son_finished() {
    if (AudioStreamPlayer2D* p = player(); p && !closing_) p->play(0.0);
}

void ThrownBody::_on_BufferDetect_timeout() {
    if (Timer* b = buffer()) b->stop();
}

int ThrownBody::cursor_step() const {
    SceneTree* t = get_tree();
    if (!t) return 0;
    Input& in = Input::of(*t);
    return in.is_action_just_pressed("LT") ? -1 : in.is_action_just_pressed("RT") ? 1 : 0;
}

void ThrownBody::move_cursor(int by, int64_t count) {
    if (count > 0) cassette_index = ((cassette_index + by) % count + count) % count;
}

MIR_REGISTER_SCRIPT(ThrownBody, "Objects/RadioCassette/ThrownBody") {
    c.property("direction", &ThrownBody::direction).exported();
    c.property("cassette_index", &ThrownBody::cassette_index);
    c.method("_on_Son_finished", &ThrownBody::_on_Son_finished);
    c.method("_on_BufferDetect_timeout", &ThrownBody::_on_BufferDetect_timeout);
}

}  // namespace mir::game
