/*
 * Runs the line as two self-renewing loops, the hum and the crackle: the end of one round starts
 * the next as long as `live()` holds. The handlers all read `stopper` through `live()`, so setting
 * it ends both loops and disarms the touch. `ready()` connects the signals before it starts
 * anything, so the end of the first round is already heard.
 */
#include "game/World/decors/elements/Electricite_ligne.h"

#include "engine/os/random.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

void Electricite_ligne::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    if (Node* a = get_node_or_null("AnimationPlayer"))
        a->connect("animation_finished", Callable(this, "_on_AnimationPlayer_animation_finished"));
    if (Node* s = get_node_or_null("AudioStreamPlayer2D"))
        s->connect("finished", Callable(this, "_on_AudioStreamPlayer2D_finished"));
    if (live()) {
        util::play_sound(this, "AudioStreamPlayer2D");
        ++hum_starts_;
        crackle();
    }
}

void Electricite_ligne::crackle() {
    static const char* const kAnims[] = {"elec", "elec2", "elec3"};
    util::play_animation(this, "AnimationPlayer", kAnims[shared_rng().randi_range(0, 2)]);
}

// There is no test for a line already live: a second call restarts the hum, adds one to
// `hum_starts_` and draws a new crackle.
void Electricite_ligne::start() {
    stopper = false;
    show();
    set_monitoring(true);
    util::play_sound(this, "AudioStreamPlayer2D");
    ++hum_starts_;
    crackle();
}

void Electricite_ligne::stop() {
    if (auto* a = get_node_or_null("AnimationPlayer")) a->call("stop");
    hide();
    set_monitoring(false);
    // Set before the hum is stopped, so a `finished` signal arriving from here on finds the line
    // dead and does not replay the sound.
    stopper = true;
    if (auto* s = get_node_or_null("AudioStreamPlayer2D")) s->call("stop");
}

void Electricite_ligne::_on_body_entered(Node* body) {
    if (live() && body && body->is_in_group(names::kPlayer) && body->has_method("electrocute"))
        body->call("electrocute");
}

void Electricite_ligne::_on_AnimationPlayer_animation_finished(const std::string&) {
    if (live()) crackle();
}

// Replaying the hum leaves `hum_starts_` alone: it counts switch-ons, not loops.
void Electricite_ligne::_on_AudioStreamPlayer2D_finished() {
    if (live()) util::play_sound(this, "AudioStreamPlayer2D");
}

MIR_REGISTER_SCRIPT(Electricite_ligne, "World/decors/elements/Electricite_ligne") {
    c.property("stopper", &Electricite_ligne::stopper);
    c.method("start", &Electricite_ligne::start);
    c.method("stop", &Electricite_ligne::stop);
    c.method("_on_body_entered", &Electricite_ligne::_on_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &Electricite_ligne::_on_AnimationPlayer_animation_finished);
    c.method("_on_AudioStreamPlayer2D_finished", &Electricite_ligne::_on_AudioStreamPlayer2D_finished);
}

}  // namespace mir::game
