/*
 * Kills a body that walks in, but with a delay: the entry handler stores it as victim and starts
 * the sound, and the sound's end delivers death(). When no sound can play, the same second handler
 * is called deferred, so both paths finish in one place.
 */
#include "game/Objects/DeathTrigger/Assets/DeathTrigger.h"

#include "engine/audio/audio_stream_player.h"

namespace mir::game {

void DeathTrigger::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    if (Node* sound = get_node_or_null("AudioStreamPlayer"))
        sound->connect("finished", Callable(this, "_on_sound_finished"));
}

void DeathTrigger::_on_body_entered(Node* body) {
    if (!body || !body->has_method("death")) return;
    victim = NodeRef(body);
    auto* sound = get_node_as<AudioStreamPlayer>("AudioStreamPlayer");
    if (sound && sound->get_stream()) {
        sound->play(0.0);
        return;
    }
    call_deferred("_on_sound_finished");
}

void DeathTrigger::_on_sound_finished() {
    Node* v = victim.get();
    // Emptied before death() runs, so a further end of sound, or one set off by the death itself,
    // finds no victim.
    victim = NodeRef();
    // The victim may have been removed while the sound played, so it is checked again.
    if (v && !v->is_queued_for_deletion() && v->has_method("death")) v->call("death");
}

MIR_REGISTER_SCRIPT(DeathTrigger, "Objects/DeathTrigger/Assets/DeathTrigger") {
    c.property("victim", &DeathTrigger::victim);
    c.method("_on_body_entered", &DeathTrigger::_on_body_entered);
    c.method("_on_sound_finished", &DeathTrigger::_on_sound_finished);
}

}  // namespace mir::game
