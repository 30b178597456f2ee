/*
 * Connects the pickup's signals to its handlers in `ready`, then turns it a fixed step in each
 * physics call. Control passes through the sound: a player's touch starts `Son`, and the end of
 * `Son` frees the node, so without that child a touch sets `collected` and calls the body but
 * frees nothing. The glow state is held by the `WorldEnvironment` child, with no copy here.
 */
#include "game/Objects/RadioCassette/bonus/Bonus_Double_K7.h"

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/class_db.h"
#include "game/common/node_util.h"

namespace mir::game {

void Bonus_Double_K7::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    if (auto* s = get_node_as<AudioStreamPlayer>("Son")) s->connect("finished", Callable(this, "_on_Son_finished"));
    if (Node* v = get_node_or_null("VisibilityNotifier2D")) {
        v->connect("screen_entered", Callable(this, "_on_screen_entered"));
        v->connect("screen_exited", Callable(this, "_on_screen_exited"));
    }
    // Starts dark, because the glow is switched on by "screen_entered"; without the notifier it
    // stays off.
    set_glow(false);
    if (auto* ap = get_node_as<AnimationPlayer>("AnimationPlayer"); ap && ap->has_animation("bouge")) ap->play("bouge");
    if (!run_emission_texture1.empty())
        for (const char* n : {"Cassette/Emission", "Cassette2/Emission"})
            if (auto* s = get_node_as<Sprite>(n)) s->set_texture(run_emission_texture1);
}

// The step ignores the time argument, so the speed follows the physics rate: at 60 steps a second,
// 0.1 degree a step makes 6 degrees a second.
void Bonus_Double_K7::physics_process(double) { set_rotation_degrees(get_rotation_degrees() + kSpinDegrees); }

void Bonus_Double_K7::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    collected = true;
    if (auto* s = get_node_as<AudioStreamPlayer>("Son")) s->play(0.0);
    util::call_if_has(body, "Bonus_double_K7");
}

void Bonus_Double_K7::_on_Son_finished() { queue_free(); }

void Bonus_Double_K7::set_glow(bool on) {
    if (auto* e = get_node_as<WorldEnvironment>("WorldEnvironment")) e->glow_enabled = on;
}

// Reads the flag back from the child, so it is false when there is no `WorldEnvironment`.
bool Bonus_Double_K7::glow() const {
    auto* e = get_node_as<WorldEnvironment>("WorldEnvironment");
    return e && e->glow_enabled;
}

MIR_REGISTER_SCRIPT(Bonus_Double_K7, "Objects/RadioCassette/bonus/Bonus_Double_K7") {
    c.property("run_emission_texture1", &Bonus_Double_K7::run_emission_texture1).exported();
    c.property("collected", &Bonus_Double_K7::collected);
    c.method("_on_body_entered", &Bonus_Double_K7::_on_body_entered);
    c.method("_on_Son_finished", &Bonus_Double_K7::_on_Son_finished);
    c.method("_on_screen_entered", &Bonus_Double_K7::_on_screen_entered);
    c.method("_on_screen_exited", &Bonus_Double_K7::_on_screen_exited);
}

}  // namespace mir::game
