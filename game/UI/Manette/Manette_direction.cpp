/*
 * Turns touch buttons into arrow-key events and keeps each pad's look in step with them. The base
 * class connects the buttons, and its `simulate` is the one path for a touch or a `simulate_`
 * call: it records the held state, injects the key, then lets the pad show or hide a highlight.
 * Derived pads run the base `ready` first and then choose their look from the controller style or
 * the machine type. On leaving the tree, the held state tells which keys still need a release.
 */
#include "game/UI/Manette/Manette_direction.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Manette/pad_parts.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Both tables are indexed by `Arrow` (HAUT 0, GAUCHE 1, DROITE 2, BAS 3); reordering one alone
// would make a button send another arrow's key.
const char* const kButtons[] = {"haut", "gauche", "droite", "bas"};
const int kKeys[] = {Key::Up, Key::Left, Key::Right, Key::Down};

std::string style_of(const Node* n) {
    Global* g = Global::of(n);
    return g ? g->get_controller_style() : std::string();
}

}  // namespace

// ---- the family -----------------------------------------------------------------------------

const char* DirectionPadBase::highlight_name(Arrow a) {
    // Adjacent literals join, so these are four entries, not eight: index 1 gives
    // "ManettedirectionconsoleGauche". A comma inside a pair would shift every later name.
    static const char* const names[] = {
        "Manettedirectionconsole"
        "Haut",
        "Manettedirectionconsole"
        "Gauche",
        "Manettedirectionconsole"
        "Droite",
        "Manettedirectionconsole"
        "Bas"};
    return names[a];
}

void DirectionPadBase::ready() {
    for (int a = HAUT; a <= BAS; ++a) {
        // `a` is captured by value, so each handler keeps its own arrow once the loop is over.
        util::on_signal(this, kButtons[a], "pressed", [this, a] { simulate(Arrow(a), true); });
        util::on_signal(this, kButtons[a], "released", [this, a] { simulate(Arrow(a), false); });
    }
}

// Outside a tree the event is dropped. A direct call leaves `held_` alone, so a key pressed this
// way is not released by `exit_tree`; the caller must release it.
void DirectionPadBase::simulate_input(int64_t scancode, bool pressed) {
    if (SceneTree* t = get_tree()) Input::of(*t).parse_input_event(InputEvent::key(int(scancode), pressed));
}

void DirectionPadBase::simulate(Arrow a, bool pressed) {
    // Recorded before the event goes out, so whatever the event sets off, even this pad leaving
    // the tree, finds the state current.
    held_[a] = pressed;
    simulate_input(kKeys[a], pressed);
    if (pressed) on_press(a);
    else on_release(a);
}

void DirectionPadBase::exit_tree() {
    // A button leaving the tree lets go of nothing it injected itself: the pad does it.
    for (int a = HAUT; a <= BAS; ++a)
        if (held_[a]) simulate(Arrow(a), false);
}

// ---- main pad --------------------------------------------------------------------------------

void Manette_direction::ready() {
    DirectionPadBase::ready();
    style = style_of(this);
    // Any other style, as when there is no run state, leaves the looks as the scene set them.
    if (style == "console") {
        switch_control();
    } else if (style == "vitre") {
        util::set_shown(this, "Style_Vitre", true);
    } else if (style == "invisible") {
        // "Style_Invisble" is the node's name as the scene spells it; a corrected spelling here
        // would no longer find it.
        util::set_shown(this, "Style_Invisble", true);
        util::set_shown(this, "Style_Vitre", false);
        util::set_shown(this, "Style_Console", false);
    }
}

void Manette_direction::switch_control() {
    util::set_shown(this, "Style_Vitre", false);
    util::set_shown(this, "Style_Console", true);
}

void Manette_direction::check_manette_style() {
    style = style_of(this);
    if (style == "console" || style == "vitre") {
        // The invisible look is left as it is, as it always was.
        util::set_shown(this, "Style_Console", style == "console");
        util::set_shown(this, "Style_Vitre", style == "vitre");
    } else if (style == "invisible") {
        util::set_shown(this, "Style_Invisble", true);
        util::set_shown(this, "Style_Vitre", false);
        util::set_shown(this, "Style_Console", false);
    }
}

void Manette_direction::on_press(Arrow a) {
    // Asks the run state for the style at each press rather than trusting `style`, which changes
    // only at start and in the style check.
    if (style_of(this) == "console") util::set_shown(this, std::string("Style_Console/") + highlight_name(a), true);
}

void Manette_direction::on_release(Arrow a) {
    // Not tied to the style: if it changes while an arrow is held, the highlight still goes out.
    util::set_shown(this, std::string("Style_Console/") + highlight_name(a), false);
}

// ---- console pad -----------------------------------------------------------------------------

void Manette_direction_console::ready() {
    DirectionPadBase::ready();
    // Must stay the last step: the swap gives this pad's place to another, so nothing should use
    // it afterwards.
    if (style_of(this) == "vitre") switch_control();
}

void Manette_direction_console::switch_control() { replace_by_scene(this, names::kDirectionPad); }

// ---- pixel pad -------------------------------------------------------------------------------

void Manette_direction_pixel::ready() {
    DirectionPadBase::ready();
    Global* g = Global::of(this);
    os_type = g ? g->get_machine_type() : std::string();
    // Every machine type but "ordinateur" shows the look, and so does a missing run state.
    bool shown = os_type != "ordinateur";
    if (shown) style = "console";
    util::set_shown(this, "Style_Pixel", shown);
}

// Shows the look whatever the machine type; the next style check decides again.
void Manette_direction_pixel::switch_control() { util::set_shown(this, "Style_Pixel", true); }

void Manette_direction_pixel::check_manette_style() {
    Global* g = Global::of(this);
    os_type = g ? g->get_machine_type() : std::string();
    util::set_shown(this, "Style_Pixel", os_type == "smartphone");
}

void Manette_direction_pixel::on_press(Arrow a) {
    util::set_shown(this, std::string("Style_Pixel/") + highlight_name(a), true);
}

void Manette_direction_pixel::on_release(Arrow a) {
    util::set_shown(this, std::string("Style_Pixel/") + highlight_name(a), false);
}

// ---- registration ----------------------------------------------------------------------------

namespace {
// `C` must declare `switch_control` itself. The base class has none, which is why its own
// registration stays empty.
template <class C>
void register_arrows(ClassBuilder<C>& c) {
    c.method("simulate_input", &C::simulate_input);
    c.method("simulate_up", &C::simulate_up);
    c.method("simulate_left", &C::simulate_left);
    c.method("simulate_right", &C::simulate_right);
    c.method("simulate_down", &C::simulate_down);
    c.method("switch_control", &C::switch_control);
}
}  // namespace

// The family's shared part is no script of its own; it is registered under the folder's name.
MIR_REGISTER_SCRIPT(DirectionPadBase, "UI/Manette/DirectionPad") {}

MIR_REGISTER_SCRIPT(Manette_direction, "UI/Manette/Manette_direction") {
    register_arrows(c);
    c.property("style", &Manette_direction::style);
    c.method("check_manette_style", &Manette_direction::check_manette_style);
}

// No style check to register: this pad looks at the style once, at start.
MIR_REGISTER_SCRIPT(Manette_direction_console, "UI/Manette/Manette_direction_console") { register_arrows(c); }

MIR_REGISTER_SCRIPT(Manette_direction_pixel, "UI/Manette/Manette_direction_pixel") {
    register_arrows(c);
    c.property("style", &Manette_direction_pixel::style);
    c.property("os_type", &Manette_direction_pixel::os_type);
    c.method("check_manette_style", &Manette_direction_pixel::check_manette_style);
}

}  // namespace mir::game
