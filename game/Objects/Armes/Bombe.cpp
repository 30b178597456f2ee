/*
 * Flies a bomb toward a fixed point while its fuse animation runs. ready() starts "explose" at
 * once, the first physics step with a target starts the flight timer, and the timer's end stops
 * the flight; the end of "explose" frees the node. `tir_en_cours` gates the movement and
 * `est_il_visible` gates the fire.
 */
#include "game/Objects/Armes/Bombe.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Bombe::ready() {
    util::connect_method(this, "TimerProjectile", "timeout", "_on_TimerProjectile_timeout");
    util::connect_method(this, "ZOne_explosion", "body_entered", "_on_ZOne_explosion_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Notifier", "screen_entered", "_on_Notifier_screen_entered");
    util::connect_method(this, "Notifier", "screen_exited", "_on_Notifier_screen_exited");
    util::play_animation(this, "AnimationPlayer", "explose");
}

void Bombe::physics_process(double dt) {
    if (!tir_en_cours || !target_position) return;
    // The timer counts from the first step that has a target, not from creation. After its timeout
    // tir_en_cours is false, so this line is not reached and the flight does not restart.
    if (auto* t = get_node_as<Timer>("TimerProjectile"); t && t->is_stopped()) t->start();
    const Vector2 pos = get_global_position();
    // At 460 px/s and 60 steps a second, each step is about 7.7 px.
    set_global_position(pos + (*target_position - pos).normalized() * double(speedtir) * dt);
}

void Bombe::_on_TimerProjectile_timeout() {
    tir_en_cours = false;
    util::play_animation(this, "AnimationPlayer", "explose");
}

void Bombe::_on_ZOne_explosion_body_entered(Node* body) {
    // The flag starts false, so the blast burns nobody until the notifier has reported the bomb on
    // screen.
    if (est_il_visible) util::call_if_has(body, "feu");
}

void Bombe::_on_AnimationPlayer_animation_finished(const std::string& name) {
    if (name == "explose") queue_free();
}

void Bombe::tremblement() {
    if (!get_tree()) return;
    // A member without `apply_shake` is not asked to dance either.
    for (Node* p : get_tree()->get_nodes_in_group("player"))
        if (util::call_if_has(p, "apply_shake")) util::call_if_has(p, "mirdolan_danse_boom");
}

MIR_REGISTER_SCRIPT(Bombe, "Objects/Armes/Bombe") {
    c.property("speedtir", &Bombe::speedtir).exported();
    c.property("tir_en_cours", &Bombe::tir_en_cours);
    c.property("est_il_visible", &Bombe::est_il_visible);
    c.method("set_target", &Bombe::set_target);
    c.method("tremblement", &Bombe::tremblement);
    c.method("_on_TimerProjectile_timeout", &Bombe::_on_TimerProjectile_timeout);
    c.method("_on_ZOne_explosion_body_entered", &Bombe::_on_ZOne_explosion_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &Bombe::_on_AnimationPlayer_animation_finished);
    c.method("_on_Notifier_screen_entered", &Bombe::_on_Notifier_screen_entered);
    c.method("_on_Notifier_screen_exited", &Bombe::_on_Notifier_screen_exited);
}

}  // namespace mir::game
