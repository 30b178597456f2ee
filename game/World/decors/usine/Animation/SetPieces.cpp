/*
 * Drives five set pieces that share no state. Each connects its signals in `ready` before it
 * starts an animation or a timer, and the handlers carry on from there: they replay, alternate,
 * wait again or remove the node. Only the car also does work in each physics frame.
 */
#include "game/World/decors/usine/Animation/SetPieces.h"

#include "engine/anim/animation_player.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// Turns the wheel step, written in degrees, into the radians that the rotation uses: -0.7 degrees
// is about -0.0122.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
}  // namespace

void MirdAlf::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    util::play_animation(this, "AnimationPlayer", "alf");
}

void MirdAlf::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    auto* p = get_node_as<AnimationPlayer>("AnimationPlayer");
    // A greeting still running is left to finish instead of being started over.
    if (p && p->is_playing() && p->get_assigned_animation() == "alf") return;
    util::play_animation(this, "AnimationPlayer", "alf");
}

void Bricoltou_anim::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::play_sound(this, "Son");
    util::loop_sounds(this, {"Son"});
    util::play_animation(this, "AnimationPlayer", "sorti");
}

void Bricoltou_anim::physics_process(double /*dt*/) {
    // The step ignores the frame time, so the turning rate follows the physics rate: at 60 frames
    // a second the wheels turn 42 degrees a second. A missing wheel is skipped.
    for (const char* w : {"Roue1", "Roue2"})
        if (auto* n = get_node_as<Node2D>(w)) n->set_rotation(n->get_rotation() + kWheelStep * kDegree);
}

// The end of any animation removes the car, whatever its name. Hiding first takes it off the
// screen without waiting for the queued deletion.
void Bricoltou_anim::_on_AnimationPlayer_animation_finished(const std::string& /*anim*/) {
    hide();
    queue_free();
}

void Hurobodame_panique::ready() {
    // Seeds the generator before `wait_again` draws the first wait from it.
    rng_.randomize();
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    // The first "panique" also comes through the timer, so nothing plays on entry.
    wait_again();
}

void Hurobodame_panique::wait_again() {
    // The added millisecond keeps the wait above zero even when the draw is 0, so waits run from
    // 0.001 to 1.001 seconds.
    if (auto* t = get_node_as<Timer>("Timer")) t->start(rng_.randf_range(0.0, 1.0) + 1e-3);
}

void Hurobodame_panique::_on_Timer_timeout() {
    util::play_animation(this, "AnimationPlayer", "panique");
    // The next wait counts from the start of the animation, not from its end, and gets a fresh
    // draw.
    wait_again();
}

void PaniqueGrovid::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneDeSesMorts", "body_entered", "_on_ZoneDeSesMorts_body_entered");
    for (const char* s : {"Ambiance1", "Ambiance2", "Ambiance3"}) util::play_sound(this, s);
    util::loop_sounds(this, {"Ambiance1", "Ambiance2", "Ambiance3"});
    util::play_animation(this, "AnimationPlayer", "droite");
}

// Each end starts the opposite animation, so the pair runs for good once `ready` has played
// "droite". That first run comes without the virus sounds, which are played only here. Other names
// are ignored.
void PaniqueGrovid::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "droite") {
        util::play_animation(this, "AnimationPlayer", "gauche");
        util::play_sound(this, "SonVirus2");
        util::play_sound(this, "SonSplash2");
    } else if (anim == "gauche") {
        util::play_animation(this, "AnimationPlayer", "droite");
        util::play_sound(this, "SonVirus1");
        util::play_sound(this, "SonSplash1");
    }
}

// No group is tested: having the method is what makes a body react.
void PaniqueGrovid::_on_ZoneDeSesMorts_body_entered(Node* body) { util::call_if_has(body, "BainddAcide"); }

void Roboman_anim_usine::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    // The range check guards the index into the five names. With `anim` at 3 "avance_vide" plays;
    // at 5 nothing does, and so no end arrives to replay.
    if (anim >= 0 && anim < 5) util::play_animation(this, "AnimationPlayer", kAnims[anim]);
}

// Goes by the name that ended, not by `anim`, so a change of `anim` after `ready` does not alter
// the loop.
void Roboman_anim_usine::_on_AnimationPlayer_animation_finished(const std::string& name) {
    for (const char* a : kAnims)
        if (name == a) util::play_animation(this, "AnimationPlayer", a);
}

MIR_REGISTER_SCRIPT(MirdAlf, "World/decors/usine/Animation/MirdAlf") {
    c.method("_on_body_entered", &MirdAlf::_on_body_entered);
}
MIR_REGISTER_SCRIPT(Bricoltou_anim, "World/decors/usine/Animation/Bricoltou_anim") {
    c.method("_on_AnimationPlayer_animation_finished", &Bricoltou_anim::_on_AnimationPlayer_animation_finished);
}
MIR_REGISTER_SCRIPT(Hurobodame_panique, "World/decors/usine/Animation/Hurobodame_panique") {
    c.method("_on_Timer_timeout", &Hurobodame_panique::_on_Timer_timeout);
}
MIR_REGISTER_SCRIPT(PaniqueGrovid, "World/decors/usine/Animation/PaniqueGrovid") {
    c.method("_on_AnimationPlayer_animation_finished", &PaniqueGrovid::_on_AnimationPlayer_animation_finished);
    c.method("_on_ZoneDeSesMorts_body_entered", &PaniqueGrovid::_on_ZoneDeSesMorts_body_entered);
}
MIR_REGISTER_SCRIPT(Roboman_anim_usine, "World/decors/usine/Animation/Roboman_anim_usine") {
    c.property("anim", &Roboman_anim_usine::anim).exported();
    c.method("_on_AnimationPlayer_animation_finished", &Roboman_anim_usine::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
