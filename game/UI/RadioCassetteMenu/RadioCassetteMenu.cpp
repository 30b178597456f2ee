/*
 * Opens and closes the radio-cassette panel and passes the new state on to the deck, the item pad
 * and the hero, which it finds by group. Two paths flip the same `radiocassette` flag:
 * `Menu_Selection()` switches all three partners, while the touch button animates the panel and,
 * on closing, stops the tape. The per-frame part deals just with the phones' open button, which
 * held movement input hides and a timer brings back. `ready()` has to read the OS name first,
 * because `phone()` decides which buttons and indicators are shown.
 */
#include "game/UI/RadioCassetteMenu/RadioCassetteMenu.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kIndicator = "Cassette_Ordi";
// A path prefix: `update_cassette_visibility()` appends a digit from 0 to 3, so index 2 gives
// ".../Cassette2".
constexpr const char* kIndicatorButtons = "Cassette_Ordi/RadioCassetteIcone2/Cassette";
constexpr const char* kOpenButton = "BoutonOuvre";
// Movement input that hides the phones' open button while it is held.
constexpr const char* kMoveActions[] = {"left", "right", "action", "up", "jump", "down"};

// The first member of `group` that is still in the tree and not being freed, or an empty handle.
NodeRef first_kept(SceneTree* tree, const char* group) {
    if (!tree) return {};
    for (const NodeRef& r : util::group_members(tree, group))
        if (util::is_kept(r.get())) return r;
    return {};
}

}  // namespace

void RadioCassetteMenu::ready() {
    // Until this is set `phone()` answers false, so it comes before the button and indicator setup
    // below.
    os_name = OS::get().get_name();
    util::connect_method(this, kOpenButton, "pressed", "_on_BoutonOuvre_pressed");
    util::connect_method(this, "BoutonZoom", "pressed", "_on_BoutonZoom_pressed");
    util::connect_method(this, "TimerCheckPlayer", "timeout", "_on_TimerCheckPlayer_timeout");
    util::connect_method(this, "TimerReapparition", "timeout", "_on_TimerReapparition_timeout");
    if (phone()) {
        const Global* g = Global::of(this);
        if (g && g->check_radiocassette()) util::set_shown(this, kOpenButton, true);
    } else {
        util::set_shown(this, kOpenButton, false);
    }
    show_zoom();
    update_cassette_visibility();
}

void RadioCassetteMenu::physics_process(double) {
    const Global* g = Global::of(this);
    if (!g || !g->check_radiocassette() || !get_tree()) return;
    const Input& in = Input::of(*get_tree());
    const bool moving = std::any_of(std::begin(kMoveActions), std::end(kMoveActions),
                                    [&](const char* a) { return in.is_action_pressed(a); });
    if (moving) {
        // Hidden again on every physics frame with an action held, so a timeout in the middle of a
        // move cannot keep the button on screen.
        util::set_shown(this, kOpenButton, false);
        return;
    }
    auto* t = get_node_as<Timer>("TimerReapparition");
    // Started only when stopped: a start on each idle frame would put the countdown back to full
    // and it would never run out.
    if (t && t->is_stopped()) t->start();
}

void RadioCassetteMenu::_on_TimerReapparition_timeout() {
    // The timer runs on computers too, where its timeout changes nothing.
    if (phone()) util::set_shown(this, kOpenButton, true);
}

// The phones' zoom button is offered while the deck is open.
void RadioCassetteMenu::show_zoom() { util::set_shown(this, "BoutonZoom", radiocassette && phone()); }

void RadioCassetteMenu::play(const std::string& anim) { util::play_animation(this, "AnimationPlayer", anim); }

void RadioCassetteMenu::retry_later() {
    if (auto* t = get_node_as<Timer>("TimerCheckPlayer")) t->start();
}

void RadioCassetteMenu::find_deck() {
    // The handle is overwritten even when nothing is found, so a deck that has been freed does not
    // linger in it.
    radio_cassette_activation = first_kept(get_tree(), kDeckGroup);
    if (radio_cassette_activation) return;
    print("radiok7,No Radio_K7_node node found in the scene.");
    retry_later();
}

void RadioCassetteMenu::find_pad() {
    Manette_activation = first_kept(get_tree(), kPadGroup);
    if (Manette_activation) return;
    print("radiok7 menu : Manette_activation  found in the scene.");
    retry_later();
}

// A ridden bicycle stands alone in both "player" and "velo_player": it is not the hero.
void RadioCassetteMenu::find_player() {
    // Does nothing while the panel is closed. The reference taken on opening therefore survives
    // for the OFF call, and a retry still pending when the panel closes ends here without starting
    // another.
    if (!radiocassette || !get_tree()) return;
    const auto players = get_tree()->get_nodes_in_group("player");
    const auto riders = get_tree()->get_nodes_in_group("velo_player");
    // The whole lists are compared. On foot, {hero} against {} differs and the search goes on;
    // riding, {bicycle} against {bicycle} is equal and the search is put off.
    if (players.empty() || players == riders) {
        print("radiok7,No player node found in the scene.");
        retry_later();
        return;
    }
    Node* p = players.front();
    if (!p || p->is_queued_for_deletion()) {
        print("radiok7,Player node is null or already freed.");
        retry_later();
        return;
    }
    if (!p->is_inside_tree()) {
        print("radiok7,Player node is not inside the tree.");
        retry_later();
        return;
    }
    player_reference = NodeRef(p);
}

// Repeats the hero search alone; the deck and the pad are looked up again at the next
// `Menu_Selection()`.
void RadioCassetteMenu::_on_TimerCheckPlayer_timeout() { find_player(); }

void RadioCassetteMenu::Menu_Selection() {
    // Flipped before the searches, since `find_player()` reads the new value and the rest of the
    // method acts on it.
    radiocassette = !radiocassette;
    find_deck();
    find_pad();
    find_player();
    Node* deck = radio_cassette_activation.get();
    Node* pad = Manette_activation.get();
    Node* hero = player_reference.get();
    if (!radiocassette) {
        play("ferme");
        // The tape stops before the OFF verb is sent below, so the deck is still in radio mode
        // while it ends a take.
        util::call_if_has(deck, "_on_Stop_pressed");
        util::call_if_has(hero, "Mode_Radio_Cassettte_OFF");
    } else {
        play("ouvre");
        util::call_if_has(hero, "Mode_Radio_Cassettte_ON");
    }
    show_zoom();
    const char* verb = radiocassette ? "Radio_Cassette_ON" : "Radio_Cassette_OFF";
    if (!util::call_if_has(deck, verb)) print("pas trouvé le radiocassette gro");
    if (!util::call_if_has(pad, verb)) print("pas trouvé le Manette_activation gro");
}

// Plays the deck by touch: the hero, the deck's actions and the pad stay as they are.
void RadioCassetteMenu::_on_BoutonOuvre_pressed() {
    // While zoomed, a press only leaves the zoom and the panel stays open; it takes a second press
    // to close it.
    if (mode_zoom) {
        play("dezoom");
        mode_zoom = false;
        return;
    }
    radiocassette = !radiocassette;
    show_zoom();
    if (radiocassette) {
        play("ouvre");
        return;
    }
    // Looked up just when no handle is held, as this path can close a panel without
    // `Menu_Selection()` ever having run.
    if (!radio_cassette_activation) radio_cassette_activation = first_kept(get_tree(), kDeckGroup);
    util::call_if_has(radio_cassette_activation.get(), "_on_Stop_pressed");
    play("ferme");
}

void RadioCassetteMenu::_on_BoutonZoom_pressed() {
    // The animation is chosen from the old value: false plays "zoom", and only then does the flag
    // become true.
    play(mode_zoom ? "dezoom" : "zoom");
    mode_zoom = !mode_zoom;
}

void RadioCassetteMenu::update_cassette_visibility() {
    const Global* g = Global::of(this);
    // False when there is no `Global`, so past the early return below `g` is known to be non-null.
    const bool cassette = g && g->selected_item == "Cassette";
    util::set_shown(this, kIndicator, cassette && !phone());
    if (!cassette || phone()) return;
    // Makes the four toggles act as one choice: with `selected_K7` at 2, Cassette2 is pressed and
    // the others are released; a value outside 0..3 releases them all. The no-signal setter keeps
    // this refresh from looking like a click.
    for (int i = 0; i < 4; ++i)
        if (auto* b = get_node_as<Button>(kIndicatorButtons + std::to_string(i)))
            b->set_pressed_no_signal(i == g->selected_K7);
}

// `ready()` connects signals to these handlers by name, so renaming one means changing both
// places.
MIR_REGISTER_SCRIPT(RadioCassetteMenu, "UI/RadioCassetteMenu/RadioCassetteMenu") {
    c.property("radiocassette", &RadioCassetteMenu::radiocassette);
    c.property("mode_zoom", &RadioCassetteMenu::mode_zoom);
    c.method("Menu_Selection", &RadioCassetteMenu::Menu_Selection);
    c.method("update_cassette_visibility", &RadioCassetteMenu::update_cassette_visibility);
    c.method("_on_BoutonOuvre_pressed", &RadioCassetteMenu::_on_BoutonOuvre_pressed);
    c.method("_on_BoutonZoom_pressed", &RadioCassetteMenu::_on_BoutonZoom_pressed);
    c.method("_on_TimerCheckPlayer_timeout", &RadioCassetteMenu::_on_TimerCheckPlayer_timeout);
    c.method("_on_TimerReapparition_timeout", &RadioCassetteMenu::_on_TimerReapparition_timeout);
}

}  // namespace mir::game
