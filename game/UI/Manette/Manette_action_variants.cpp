/*
 * Narrows the full item pad for particular scenes: constructors shorten the rings or switch parts
 * off, and overrides decide when a pad refreshes, replaces an emptied selection and pauses at
 * start. On a frame that accepts input, `step_by_keys` comes last, after any refresh and empty
 * check, so a step starts from a settled selection. The Pixel pad shares none of this: it has no
 * selection and writes modes straight into the run state. The registrations at the end fix which
 * calls a pad answers by name.
 */
#include "game/UI/Manette/Manette_action_variants.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/UI/Manette/pad_parts.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

using namespace pad;

namespace {

// True on the frame one of these six actions goes down, not while it stays held. The tree is
// tested first because the input state is reached through it; outside the tree the answer is
// false.
bool any_play_press(const Manette_action* pad) {
    for (const char* a : {"action", "left_item", "right_item", "jump", "left", "right"})
        if (pad->is_inside_tree() && pad->get_tree() && Input::of(*pad->get_tree()).is_action_just_pressed(a))
            return true;
    return false;
}

}  // namespace

// ---- carte -----------------------------------------------------------------------------------

Manette_action_carte::Manette_action_carte() { slot_panel = false; }

void Manette_action_carte::ready() {
    Manette_action::ready();
    pause_at_start();
}

void Manette_action_carte::process(double) {
    // Comes before the guard, so the doubles keep following the frames even while the cassette
    // radio is on.
    copy_frames();
    if (Radio_Cassette_Actif || !run()) return;
    if (is_jardinage_mode_active && !is_mode_vehicule_active && !is_mode_run_active) {
        // Started only when stopped: this branch runs every frame, and starting a running timer
        // each time would keep putting off its timeout.
        if (Timer* t = seed_timer(); t && t->is_stopped()) t->start();
        ensure_graine_is_available();
        update_display();
        if (just("jump")) {
            update_display();
            JUMP();
        }
        // Left and right leave the timer running: the choice ends one period after it began.
        step_by_keys();
        // The branch has already refreshed and stepped. Falling through would run `step_by_keys` a
        // second time in the same frame, and one press would move two places.
        return;
    }
    if (any_play_press(this)) update_display();
    if (is_mode_vehicule_active || is_mode_run_active) return;
    step_by_keys();
}

// Replaces a selection that has run out. Outside the seed choice only the item matters. During it
// the seed kind moves on only while the held item still has a count: with one Graine item held and
// no Tomate seeds, the next available kind is chosen and the item is set to Graine. No selection
// counts as Main, and no kind as Tomate.
void Manette_action_carte::check_inventory_zero() {
    if (is_mode_run_active) return;
    int held = item_count(selected_item.value_or(MAIN));
    if (!is_jardinage_mode_active) {
        if (held == 0) selected_item = get_next_available_item();
    } else if (held >= 1 && seed_count(selected_graine.value_or(TOMATE)) == 0) {
        selected_graine = get_next_available_graine();
        selected_item = GRAINE;
    }
}

void Manette_action_carte::_on_TimerChoixGraine_timeout() {
    // Refresh after the jump, because outside the seed choice this pad otherwise redraws only on a
    // press and would go on showing the seed ring.
    JUMP();
    update_display();
}

// ---- run -------------------------------------------------------------------------------------

Manette_action_run::Manette_action_run() {
    // Keeps Fleur (0) and Tomate (1). A ring must contain its stop, since `pad::walk` ends only on
    // a counted member or the stop; Tomate is 1, so 2 is the shortest usable seed ring.
    seed_ring = 2;
    refresh_checks_empty = false;
}

void Manette_action_run::ready() {
    Manette_action_carte::ready();
    // The frame doubles are hidden because this pad's `process` never calls `copy_frames` to keep
    // their pictures current.
    util::set_shown(this, "ItemFrameLeft2", false);
    util::set_shown(this, "ItemFrameRight2", false);
}

void Manette_action_run::process(double) {
    if (Radio_Cassette_Actif || !run()) return;
    update_display();
    // Makes up for `refresh_checks_empty` being off. It follows the refresh, so a replaced
    // selection is drawn by the second refresh during the seed choice, or by the next frame's
    // otherwise.
    check_inventory_zero();
    if (is_mode_vehicule_active || is_mode_run_active) return;
    if (is_jardinage_mode_active) {
        if (Timer* t = seed_timer(); t && t->is_stopped()) t->start();
        update_display();
        if (just("jump")) JUMP();
    }
    step_by_keys();
}

// No refresh needed here: `process` redraws every frame.
void Manette_action_run::_on_TimerChoixGraine_timeout() { JUMP(); }

void Manette_action_run::on_button_released(int button) {
    // Releasing the action button only clears its highlight; the inherited release handling is
    // bypassed for it.
    if (button == 3) highlight("ManetteActionConsoleAction", false);
    else Manette_action::on_button_released(button);
}

// ---- prison ----------------------------------------------------------------------------------

Manette_action_prison::Manette_action_prison() {
    // Main (1) is the walk's stop and must stay inside the ring. Forward from Main gives (1 + 1 +
    // 2) % 2 = 0, Bouche; if its count is 0 the next step lands on Main and ends.
    item_ring = 2;
    // `pad::walk` takes a remainder by the ring length, so a pad with 0 here must never start a
    // seed walk.
    seed_ring = 0;
    slot_panel = false;
}

void Manette_action_prison::ready() {
    Manette_action::ready();
    // It never reads the modes: no seed choice, no vehicle frames, no "left_item" tap.
    start_on_main(true);
}

void Manette_action_prison::update_display() {
    // Check first, so the refresh below already shows the replacement.
    item_empty_check();
    if (!is_mode_run_active) refresh_items_only();
}

void Manette_action_prison::process(double) {
    if (Radio_Cassette_Actif || !run()) return;
    if (any_play_press(this)) update_display();
    step_by_keys();
}

void Manette_action_prison::on_button_pressed(int button) {
    if (button == 2) highlight("ManetteActionConsoleJump", true);
    else Manette_action::on_button_pressed(button);
}

// ---- console ---------------------------------------------------------------------------------

Manette_action_console::Manette_action_console() {
    item_ring = 7;
    seed_ring = 0;
    slot_panel = false;
}

void Manette_action_console::ready() {
    Global* g = run();
    // Tried before anything else: a pad that has been replaced must not go on to select Main or
    // pause the game. If the swap does not happen, this pad starts as usual.
    if (g && g->get_controller_style() == "vitre" && replace_by_scene(this, names::kActionPad)) return;
    Manette_action::ready();
    start_on_main(true);
}

void Manette_action_console::update_display() { refresh_items_only(); }

void Manette_action_console::empty_check_after_start() {
    // `running_` sums frame times: with frames of 0.125 s the check first acts on the third, at
    // 0.375 s. Main is exempt, being the walk's fallback even at count 0. No selection passes the
    // first test but is counted as Main.
    if (running_ >= 0.3 && selected_item != MAIN && item_count(selected_item.value_or(MAIN)) == 0)
        selected_item = get_next_available_item();
}

void Manette_action_console::process(double dt) {
    running_ += dt;
    update_display();
    empty_check_after_start();
    step_by_keys();
}

// Replaces the inherited handling outright: previous and next only click, and the action button
// does nothing here.
void Manette_action_console::on_button_pressed(int button) {
    if (button == 1 || button == 4) util::play_sound(this, "Clic");
    else if (button == 2) JUMP();
}

// ---- older inventory display -----------------------------------------------------------------

void Inventaire::ready() {
    Global* g = run();
    bool idle = g && !g->is_vehicule_mode_active() && !g->is_jardinage_mode_active();
    if (idle) {
        // One cassette item per recording present, never more: adding one per file at every
        // start made the count grow with each start and reach the save.
        int64_t files = 0;
        for (int k = 0; k < names::kCassetteSlots; ++k) files += is_cassette_available(k);
        while (g->get_item_count("cassette") < files) g->add_item("cassette");
    }
    // The full pad's start, without the console pad's own (it would replace this display).
    Manette_action::ready();  // NOLINT(bugprone-parent-virtual-call)
    // Pauses only when idle; a start in vehicle or gardening mode, or without a run state, goes on
    // unpaused.
    start_on_main(idle);
}

void Inventaire::process(double dt) {
    Global* g = run();
    if (!g) return;
    is_jardinage_mode_active = g->is_jardinage_mode_active();
    if (is_mode_vehicule_active || is_jardinage_mode_active) {
        set_visible(false);
        return;
    }
    // Frames spent hidden return above and do not count towards the 0.3 s.
    running_ += dt;
    update_display();
    is_mode_vehicule_active = g->is_vehicule_mode_active();
    set_visible(true);
    empty_check_after_start();
    if (!g->is_mode_run_active()) {
        step_by_keys();
    }
}

// ---- Pixel -----------------------------------------------------------------------------------

void Manette_action_Pixel::ready() {
    // Overwrites any value given through the `style` property, and must precede the style check,
    // which reads it.
    style = OS::get().is_phone() ? "console" : "invisible";
    check_manette_style();
    set_visible(style == "console");
    for (int b = 1; b <= 4; ++b) {
        std::string name = "Bouton" + std::to_string(b);
        // `b` is captured by value, so each handler keeps its own number after the loop ends.
        util::on_signal(this, name, "pressed", [this, b] { on_button(b, true); });
        util::on_signal(this, name, "released", [this, b] { on_button(b, false); });
    }
}

void Manette_action_Pixel::check_manette_style() {
    util::set_shown(this, "Style_console", style == "console");
    util::set_shown(this, "Style_Invisible", style == "invisible");
}

void Manette_action_Pixel::on_button(int button, bool pressed) {
    static const char* const highlights[] = {"ManetteActionConsoleRetour", "ManetteActionConsoleJump",
                                             "ManetteActionConsoleAction", "ManetteActionConsoleNext"};
    // Button numbers start at 1 and index the table as `button - 1` (4 gives
    // "ManetteActionConsoleNext"), so anything outside 1 to 4 must stop here.
    if (button < 1 || button > 4) return;
    if (pressed) {
        if (button == 1 || button == 4) util::play_sound(this, "Clic");
        if (button == 2)
            if (Global* g = Global::of(this)) g->set_jardinage_mode(false);
        if (style == "console" || button != 1)
            util::set_shown(this, std::string("Style_console/") + highlights[button - 1], true);
    } else {
        // Hidden whatever the style, so a highlight cannot outlast a style change made during the
        // press.
        util::set_shown(this, std::string("Style_console/") + highlights[button - 1], false);
    }
}

void Manette_action_Pixel::vehicule_on() {
    if (Global* g = Global::of(this)) g->set_vehicule_mode(true);
}

void Manette_action_Pixel::vehicule_off() {
    if (Global* g = Global::of(this)) g->set_vehicule_mode(false);
}

// ---- registration ----------------------------------------------------------------------------

namespace {
// Shared by the pads derived from `Manette_action`. The strings are the names callers use, so
// renaming a C++ method must leave them alone; virtual methods still reach the pad's own override.
template <class C>
void register_item_pad(ClassBuilder<C>& c) {
    c.method("update_display", &C::update_display);
    c.method("_on_TimerChoixGraine_timeout", &C::_on_TimerChoixGraine_timeout);
    c.method("_on_inventory_changed", &C::_on_inventory_changed);
    c.method("Radio_Cassette_ON", &C::Radio_Cassette_ON);
    c.method("Radio_Cassette_OFF", &C::Radio_Cassette_OFF);
}
}  // namespace

MIR_REGISTER_SCRIPT(Manette_action_carte, "UI/Manette/Manette_action_carte") {
    register_item_pad(c);
    c.method("check_manette_style", &Manette_action_carte::check_manette_style);
    c.method("cado_parapluie", &Manette_action_carte::cado_parapluie);
    c.method("cado_radio", &Manette_action_carte::cado_radio);
    c.method("cado_arrosoir", &Manette_action_carte::cado_arrosoir);
    c.method("vehicule_on", &Manette_action_carte::vehicule_on);
    c.method("vehicule_off", &Manette_action_carte::vehicule_off);
}

// Unlike the carte pad, no `cado_` method is registered, so gifts cannot be called by name here.
MIR_REGISTER_SCRIPT(Manette_action_run, "UI/Manette/Manette_action_run") {
    register_item_pad(c);
    c.method("check_manette_style", &Manette_action_run::check_manette_style);
    c.method("vehicule_on", &Manette_action_run::vehicule_on);
    c.method("vehicule_off", &Manette_action_run::vehicule_off);
}

MIR_REGISTER_SCRIPT(Manette_action_prison, "UI/Manette/Manette_action_prison") {
    register_item_pad(c);
    c.method("check_manette_style", &Manette_action_prison::check_manette_style);
}

MIR_REGISTER_SCRIPT(Manette_action_console, "UI/Manette/Manette_action_console") { register_item_pad(c); }

MIR_REGISTER_SCRIPT(Inventaire, "UI/inventaire/Inventaire") { register_item_pad(c); }

// Registers by hand, since this class has no `update_display` or seed timer handler for
// `register_item_pad` to bind.
MIR_REGISTER_SCRIPT(Manette_action_Pixel, "UI/Manette/Manette_action_Pixel") {
    c.property("style", &Manette_action_Pixel::style);
    c.method("check_manette_style", &Manette_action_Pixel::check_manette_style);
    c.method("vehicule_on", &Manette_action_Pixel::vehicule_on);
    c.method("vehicule_off", &Manette_action_Pixel::vehicule_off);
    c.method("Radio_Cassette_ON", &Manette_action_Pixel::Radio_Cassette_ON);
    c.method("Radio_Cassette_OFF", &Manette_action_Pixel::Radio_Cassette_OFF);
}

}  // namespace mir::game
