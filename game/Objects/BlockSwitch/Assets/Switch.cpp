/*
 * Keeps the switch's picture, light and sound in step with a phase held in `Global`, not in the
 * switch. A ball or the hand only asks `Global` to flip it through `switch_blocks()`;
 * `calculate_position()` then redraws when `blocks_switched` arrives. The switch keeps no copy of
 * the phase, so it rereads it on each redraw.
 */
#include "game/Objects/BlockSwitch/Assets/Switch.h"

#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Switch::ready() {
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "Notifier", "screen_entered", "_on_Notifier_screen_entered");
    util::connect_method(this, "Notifier", "screen_exited", "_on_Notifier_screen_exited");
    // Off screen until the notifier's first report.
    mech::set_shapes_enabled(get_node_or_null("Zone"), false);
    // Connected before the first draw below, which reads the phase as it stands now.
    if (Global* g = Global::of(this)) g->connect("blocks_switched", Callable(this, "calculate_position"));
    calculate_position();
}

void Switch::calculate_position() {
    Global* g = Global::of(this);
    // Without a `Global` the switch shows red, and `ouvre_porte()` does nothing.
    const bool red = g ? g->block_switch : true;
    util::play_animation(this, "Sprite", red ? "red" : "blue");
    util::play_animation(this, "Lumiere", red ? "lumiere" : "lumiere_jaune");
    util::play_sound(this, red ? "Son2" : "Son1");
}

void Switch::ouvre_porte() {
    if (Global* g = Global::of(this)) g->switch_blocks();
}

void Switch::_on_Zone_body_entered(Node* body) {
    auto* cooldown = get_node_as<Timer>("Cooldown");
    // A ball that arrives while `Cooldown` runs is dropped, not queued. If the scene has no such
    // timer, each ball that enters flips the phase.
    if (!body || !body->is_in_group("balle") || (cooldown && !cooldown->is_stopped())) return;
    if (cooldown) cooldown->start();
    ouvre_porte();
}

void Switch::_on_Notifier_screen_entered() { mech::set_shapes_enabled(get_node_or_null("Zone"), true, true); }
void Switch::_on_Notifier_screen_exited() { mech::set_shapes_enabled(get_node_or_null("Zone"), false, true); }

MIR_REGISTER_SCRIPT(Switch, "Objects/BlockSwitch/Assets/Switch") {
    c.method("calculate_position", &Switch::calculate_position);
    c.method("ouvre_porte", &Switch::ouvre_porte);
    c.method("_on_Zone_body_entered", &Switch::_on_Zone_body_entered);
    c.method("_on_Notifier_screen_entered", &Switch::_on_Notifier_screen_entered);
    c.method("_on_Notifier_screen_exited", &Switch::_on_Notifier_screen_exited);
}

}  // namespace mir::game
