/*
 * Runs the light effects from three sources: timers for the kick blink, the physics step for the
 * turning light, and signals for the fan and the spot. The fan keeps itself going, as each
 * finished animation triggers the next draw. The blink's waits are timers owned by the light
 * itself.
 */
#include "game/Objects/Lumieres/Lights.h"

#include "engine/anim/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// A one-shot timer made for one wait under `owner` and freed after it.
void after(Node& owner, double seconds, std::function<void()> fn) {
    auto t = std::make_unique<Timer>();
    t->one_shot = true;
    t->wait_time = seconds;
    // The owner takes the timer, so raw is what remains to connect, start and free it by.
    Timer* raw = owner.add(std::move(t));
    raw->connect("timeout", Callable::bound(raw, [raw, fn = std::move(fn)](const Args&) {
                     fn();
                     raw->queue_free();
                 }));
    raw->start();
}
}  // namespace

void Light_kick::_boom() {
    if (!enabled) {
        enabled = true;
        return;
    }
    // The second wait starts inside the first one's end, so the delays add up: a kick at 0 s turns
    // the light off at 0.1 s and on again at 0.3 s. A kick in the dark part takes the branch
    // above, and the pending switch-on then changes nothing.
    after(*this, kOffAfter, [this] {
        enabled = false;
        after(*this, kOnAfter, [this] { enabled = true; });
    });
}

// The step ignores dt, so the speed follows the physics rate: 60 steps a second turn it 60
// degrees.
void Lumiere_tournante::physics_process(double /*dt*/) { set_rotation(get_rotation() + kDegree); }

// The limits are cumulative and exclusive: 0.05 gives "lumiere", 0.25 gives "lumiere3", and
// exactly 0.3 already gives "lumiere4".
const char* Lumiere_ventilateur::pick(double r) {
    if (r < 0.1) return "lumiere";
    if (r < 0.2) return "lumiere2";
    if (r < 0.3) return "lumiere3";
    return "lumiere4";
}

void Lumiere_ventilateur::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    play_random();
}

void Lumiere_ventilateur::play_random() {
    auto* p = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (!p) return;
    // Speed and animation use separate draws, so neither depends on the other; a draw of 0.5 gives
    // a speed of 1.35.
    p->speed_scale = rng_.randf() * 1.5 + 0.6;
    p->play(pick(rng_.randf()));
}

void Lumiere_ventilateur::_on_AnimationPlayer_animation_finished(const std::string& /*anim*/) { play_random(); }

void Spot_Lumiere_auto::ready() {
    // Starts dark, because the light is switched on only by the signal for coming on screen.
    set_light(false);
    util::on_signal(this, "VisibilityNotifier2D", "screen_entered", [this] { set_light(true); });
    util::on_signal(this, "VisibilityNotifier2D", "screen_exited", [this] { set_light(false); });
}

void Spot_Lumiere_auto::set_light(bool on) {
    if (auto* l = get_node_as<Light2D>("Light2D")) l->enabled = on;
}

MIR_REGISTER_SCRIPT(Light_kick, "Objects/Lumieres/Light_kick") {
    c.method("_boom", &Light_kick::_boom);
}
MIR_REGISTER_SCRIPT(Lumiere_tournante, "Objects/Lumieres/Lumiere_tournante") {}
MIR_REGISTER_SCRIPT(Lumiere_ventilateur, "Objects/Lumieres/Lumiere_ventilateur") {
    c.method("_on_AnimationPlayer_animation_finished", &Lumiere_ventilateur::_on_AnimationPlayer_animation_finished);
}
MIR_REGISTER_SCRIPT(Spot_Lumiere_auto, "Objects/Lumieres/Spot_Lumiere_auto") {
    c.method("set_light", &Spot_Lumiere_auto::set_light);
}
MIR_REGISTER_SCRIPT(LumierePolygon, "Objects/Lumieres/LumierePolygon") {}

}  // namespace mir::game
