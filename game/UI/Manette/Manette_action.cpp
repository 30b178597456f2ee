/*
 * Runs the item pad: it keeps the chosen item and seed as optional table indexes, steps them
 * through what the inventory holds, writes the choice to Global and copies the matching sprites
 * into the frames. Keys read in process and the touch buttons lead to the same LEFT_ITEM,
 * RIGHT_ITEM and JUMP. The mode flags are local copies of Global's state, and update_display uses
 * them to pick the vehicle, seed or item display. Code that changes a mode in Global therefore has
 * to be followed by a refresh before the pad acts on it.
 */
#include "game/UI/Manette/Manette_action.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "game/Global/Global.h"
#include "game/UI/Manette/pad_parts.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace pad {

// Indexed by ordinals such as MAIN, GRAINE and CASSETTE, so the order of rows must match them. The
// display name is the caption and the value put in Global's selected_item, the key asks for the
// inventory count, and the sprite is a node name under ItemSpriteContainer.
const std::array<Entry, kItemCount> kItems = {{
    {"Bouche", "bouche", "BoucheItem"},
    {"Main", "main", "Main_Ico"},
    {"Arrosoir", "arrosoir", "Arrosoir_Ico"},
    {"Graine", "graine", "Graine_Ico"},
    {"Parapluie", "parapluie", "Parapluie_Ico"},
    {"Combinaison", "combinaison", "Combinaison_Ico"},
    {"Cassette", "cassette", "CassetteItem"},
    {"Accélérateur", "accelerateur", "VehiculeAccelerateurItem"},
    {"Eject", "eject", "VehiculeEjectItem"},
    {"Frein", "frein", "VehiculeFreinItem"},
}};

// Same layout for the seeds, indexed by ordinals such as TOMATE. The sprite names are looked up
// exactly as spelled here.
const std::array<Entry, kSeedCount> kSeeds = {{
    {"Fleur", "fleur", "FleurItem"},
    {"Tomate", "tomate", "TomtateItem"},
    {"Carotte", "carotte", "CarotteItem"},
    {"Ronce", "ronce", "RonceItem"},
}};

namespace {
template <size_t N>
const Entry& entry_or(const std::array<Entry, N>& table, std::optional<int> i, int fallback) {
    // An empty or out-of-range index gives the fallback row: with ten items, 9 yields "Frein"
    // while 10, -1 and no value all yield the MAIN row.
    return i && *i >= 0 && *i < int(N) ? table[size_t(*i)] : table[size_t(fallback)];
}
}  // namespace

std::string tr(std::optional<int> item) { return entry_or(kItems, item, MAIN).display; }
std::string selected_name(std::optional<int> item) { return entry_or(kItems, item, MAIN).key; }
std::string tr_graine(std::optional<int> kind) { return entry_or(kSeeds, kind, TOMATE).display; }
std::string selected_name_graine(std::optional<int> kind) { return entry_or(kSeeds, kind, TOMATE).key; }

}  // namespace pad

using namespace pad;

namespace {

// The nodes the code names; one line at start lists those the scene lacks.
const char* const kParts[] = {"ItemSpriteContainer",
                              "ItemNameLabel",
                              "ItemFrame",
                              "ItemFrame2",
                              "ItemFrame2/ItemCountLabel",
                              "ItemFrameLeft",
                              "ItemFrameRight",
                              "ItemFrameLeft2",
                              "ItemFrameRight2",
                              "Style_console",
                              "Style_Vitre",
                              "Style_Invisible",
                              "Style_Run",
                              "Cassettes_Mobile",
                              "TimerChoixGraine",
                              "Clic",
                              "Bouton1",
                              "Bouton2",
                              "Bouton3",
                              "Bouton4"};

// In the order of Bouton1 to Bouton4, so button n lights entry n - 1.
const char* const kHighlights[] = {"ManetteActionConsoleRetour", "ManetteActionConsoleJump",
                                   "ManetteActionConsoleAction", "ManetteActionConsoleNext"};

bool just_pressed(const Node* n, const char* action) {
    // Outside the tree there is no input to ask, so the answer is false.
    return n->get_tree() && Input::of(*n->get_tree()).is_action_just_pressed(action);
}

}  // namespace

// May be null, which is why the callers test it; the counts then read as 0 and the displays stay
// as they are or fall back.
Global* Manette_action::run() const { return Global::of(this); }

// The table access is unchecked, so `item` must be a valid index into kItems.
int Manette_action::item_count(int item) const {
    Global* g = run();
    return g ? int(g->get_item_count(kItems[size_t(item)].key)) : 0;
}

int Manette_action::seed_count(int kind) const {
    Global* g = run();
    return g ? int(g->get_item_graine_count(kSeeds[size_t(kind)].key)) : 0;
}

Sprite* Manette_action::sprite_of(const std::string& name) const {
    return get_node_as<Sprite>(std::string("ItemSpriteContainer/") + name);
}

void Manette_action::set_part_shown(const char* path, bool shown) { util::set_shown(this, path, shown); }
bool Manette_action::part_shown(const char* path) const {
    return util::is_shown(const_cast<Manette_action*>(this), path);
}

bool Manette_action::just(const char* action) const { return just_pressed(this, action); }

Timer* Manette_action::seed_timer() const { return seed_timer_.get(*this); }

// The frames go in pairs, 0 copied to 1 and 2 to 3. process calls this before its early returns,
// so the copies keep up even while the pad ignores keys.
void Manette_action::copy_frames() {
    copy_picture(frames_[0].get(*this), frames_[1].get(*this));
    copy_picture(frames_[2].get(*this), frames_[3].get(*this));
}

void Manette_action::show_picture(const char* frame, const char* sprite_name) {
    copy_picture(sprite_of(sprite_name), get_node_as<Sprite>(frame));
}

// ---- start and frame -------------------------------------------------------------------------

void Manette_action::report_missing_parts() {
    std::string missing;
    // Cassettes_Mobile counts as missing only when slot_panel is set.
    for (const char* p : kParts)
        if (!get_node_or_null(p) && (slot_panel || std::string(p) != "Cassettes_Mobile"))
            missing += (missing.empty() ? "" : ", ") + std::string(p);
    if (!missing.empty()) print("Manette_action : nœuds absents de la scène : ", missing);
}

void Manette_action::ready() {
    report_missing_parts();
    os_name = OS::get().get_name();
    set_part_shown("Cassettes_Mobile", is_phone());
    set_part_shown("ItemFrameLeft2", !is_phone());
    set_part_shown("ItemFrameRight2", !is_phone());

    Global* g = run();
    // The flags are read before the selection is chosen, because the starting choice depends on
    // the mode.
    if (g) {
        is_jardinage_mode_active = g->is_jardinage_mode_active();
        is_mode_vehicule_active = g->is_vehicule_mode_active();
        is_mode_run_active = g->is_mode_run_active();
    }
    if (is_jardinage_mode_active) {
        selected_item.reset();
        selected_graine.reset();
        // Starts on the first seed in stock: counts of 0, 2, 0, 5 choose index 1. With no seed at
        // all both selections stay empty.
        for (int k = 0; k < seed_ring; ++k)
            if (seed_count(k) > 0) {
                selected_item = GRAINE;
                selected_graine = k;
                break;
            }
    } else if (!is_mode_run_active) {
        // Run mode skips this and keeps the selection it came with.
        selected_item = MAIN;
        selected_graine = TOMATE;
    }

    for (int b = 1; b <= 4; ++b) {
        std::string name = "Bouton" + std::to_string(b);
        // The button number is captured by value; a reference to the loop variable would dangle by
        // the time the signal fires.
        util::on_signal(this, name, "pressed", [this, b] { on_button_pressed(b); });
        util::on_signal(this, name, "released", [this, b] { on_button_released(b); });
    }
    for (int k = 0; k < names::kCassetteSlots; ++k)
        util::on_signal(this, "Cassettes_Mobile/Cassette" + std::to_string(k), "pressed",
                        [this, k] { on_slot_pressed(k); });
    if (Timer* t = seed_timer()) t->connect("timeout", Callable(this, "_on_TimerChoixGraine_timeout"));
    if (g) {
        // Both inventory signals share one handler, so item and seed changes are treated alike.
        g->connect("inventory_changed", Callable(this, "_on_inventory_changed"));
        g->connect("inventaire_graine_change", Callable(this, "_on_inventory_changed"));
    }
    update_display();
    check_manette_style();
}

void Manette_action::process(double) {
    copy_frames();
    Global* g = run();
    // While the radio cassette is active the pad reads no keys.
    if (Radio_Cassette_Actif || !g) return;
    // The capitalised name is the one update_item_display writes, so this concerns seeds chosen as
    // an item, not the lower-case "graine" of the seed display.
    if (g->selected_item == "Graine" && just("action")) {
        update_display();
        check_inventory_zero();
    }
    if (g->selected_item == "Cassette" && is_phone() && !part_shown("Cassettes_Mobile"))
        set_part_shown("Cassettes_Mobile", true);
    // Comes after the phone check above, so a slot panel shown there is hidden again in the same
    // frame, and no item key is read in these modes.
    if (is_mode_vehicule_active || is_mode_run_active) {
        set_part_shown("Cassettes_Mobile", false);
        return;
    }
    Timer* timer = seed_timer();
    if (is_jardinage_mode_active) {
        // The countdown runs for as long as gardening lasts, and its timeout ends the mode. Each
        // left or right step below starts it again, so the time counts from the last choice.
        if (timer && timer->is_stopped()) timer->start();
        ensure_graine_is_available();
        set_part_shown("Cassettes_Mobile", false);
        if (just("jump")) {
            JUMP();
            update_display();
        }
        if (just("left_item")) {
            LEFT_ITEM();
            if (timer) timer->start();
            update_display();
        } else if (just("right_item")) {
            RIGHT_ITEM();
            if (timer) timer->start();
        }
        return;
    }
    // Outside gardening a countdown left running would still fire and change the selection.
    if (timer && !timer->is_stopped()) timer->stop();
    if (just("left_item")) {
        print("left item");
        LEFT_ITEM();
    } else if (just("right_item")) {
        print("right item");
        RIGHT_ITEM();
    }
    // The triggers move the cassette choice only while no node is in the "k7" group.
    if (slot_panel && g->selected_item == "Cassette" && get_tree()->get_nodes_in_group("k7").empty()) {
        if (just("RT")) {
            print("Manette action RT pressé");
            g->selected_K7 = (g->selected_K7 + 1) % names::kCassetteSlots;
            update_menu_cassette_visibility();
        }
        if (just("LT")) {
            print("Manette action LT pressé");
            // Adding the slot count less one steps back without going negative: with 5 slots, 0
            // becomes (0 + 4) % 5 = 4.
            g->selected_K7 = (g->selected_K7 + names::kCassetteSlots - 1) % names::kCassetteSlots;
            update_menu_cassette_visibility();
        }
    }
}

// ---- selection -------------------------------------------------------------------------------

void Manette_action::step_selection(int dir) {
    if (is_jardinage_mode_active) {
        // Gardening steps through seeds only; the item is pinned to GRAINE so that the counts
        // checked later are those of the seed item.
        selected_item = GRAINE;
        selected_graine = dir > 0 ? get_next_available_graine() : get_previous_available_graine();
        update_display();
        update_graine_display();
        // Written after the displays, which may have replaced a seed that is out of stock. With no
        // seed chosen, Global gets TOMATE.
        if (Global* g = run()) g->selected_graine = int64_t(selected_graine.value_or(TOMATE));
        return;
    }
    // The walk may return no value, in run mode for instance when stepping back;
    // update_item_display later turns that into MAIN.
    selected_item = dir > 0 ? get_next_available_item() : get_previous_available_item();
    update_display();
}

void Manette_action::JUMP() {
    // Only Global changes here; the pad's own flag follows at the next update_display.
    if (Global* g = run()) g->set_jardinage_mode(false);
}

void Manette_action::pause_at_start() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    tree->set_pause(true);
    // Tells exit_tree that the pause is this pad's to lift; the lambda clears it once the wait has
    // ended normally.
    start_pause_pending_ = true;
    auto lift = [this] {
        start_pause_pending_ = false;
        get_tree()->set_pause(false);
    };
    // The wait has to run out while the tree is paused, since its end is what lifts the pause.
    wait_seconds(0.3, lift, true);
}

void Manette_action::exit_tree() {
    // Freed during its paused start (the scene changed at once): its wait goes with it, so the
    // pad lifts the pause itself rather than leave the game paused.
    if (start_pause_pending_ && get_tree()) get_tree()->set_pause(false);
    start_pause_pending_ = false;
}

void Manette_action::start_on_main(bool pause) {
    // Clearing the run flag matters most: update_display returns early on it and does not read it
    // again. The vehicle and gardening flags are refreshed from Global there.
    is_jardinage_mode_active = is_mode_vehicule_active = is_mode_run_active = false;
    selected_item = MAIN;
    update_display();
    if (pause) pause_at_start();
}

void Manette_action::step_by_keys() {
    // When both keys come in one frame, left wins.
    if (just("left_item")) LEFT_ITEM();
    else if (just("right_item")) RIGHT_ITEM();
}

void Manette_action::refresh_items_only() {
    if (!selected_item) selected_item = MAIN;
    // Goes straight to the item display, whatever the mode flags say.
    update_item_display();
}

void Manette_action::item_empty_check() {
    // Changes the selection without redrawing; an empty selection is judged by the MAIN count.
    if (item_count(selected_item.value_or(MAIN)) == 0) selected_item = get_next_available_item();
}

// The inventory should already hold the item: when refresh_checks_empty is set, update_display
// moves off an item whose count is 0.
void Manette_action::gift(int item) {
    selected_item = item;
    update_display();
}

// More than a query: after the walk it also updates the cassette panel, even when
// update_item_display only wants a neighbour's picture. In gardening mode it returns no value and
// touches nothing.
std::optional<int> Manette_action::get_next_available_item() {
    if (is_jardinage_mode_active) return std::nullopt;
    int i = walk(selected_item, item_ring, MAIN, +1, [this](int k) { return item_count(k); });
    after_item_walk();
    return i;
}

std::optional<int> Manette_action::get_previous_available_item() {
    // Unlike the forward walk, this one also gives no value in run mode.
    if (is_jardinage_mode_active || is_mode_run_active) return std::nullopt;
    int i = walk(selected_item, item_ring, MAIN, -1, [this](int k) { return item_count(k); });
    after_item_walk();
    return i;
}

void Manette_action::after_item_walk() {
    if (!slot_panel) return;
    Global* g = run();
    // Tests the item last written to Global, not the one the walk has just found.
    if (g && g->selected_item == "Cassette") update_menu_cassette_visibility();
    else set_part_shown("Cassettes_Mobile", false);
}

std::optional<int> Manette_action::get_next_available_graine() const {
    // An empty ring has nothing to walk, so there is no value and callers fall back to TOMATE.
    if (seed_ring == 0) return std::nullopt;
    return walk(selected_graine, seed_ring, TOMATE, +1, [this](int k) { return seed_count(k); });
}

std::optional<int> Manette_action::get_previous_available_graine() const {
    if (seed_ring == 0) return std::nullopt;
    return walk(selected_graine, seed_ring, TOMATE, -1, [this](int k) { return seed_count(k); });
}

void Manette_action::ensure_graine_is_available() {
    // Keeps the current seed while any is left and moves forward only when its count reaches 0.
    if (seed_count(selected_graine.value_or(TOMATE)) == 0) selected_graine = get_next_available_graine();
}

void Manette_action::check_inventory_zero() {
    Global* g = run();
    if (is_mode_run_active || !g) return;
    int held = item_count(selected_item.value_or(MAIN));
    // Asks Global rather than the local flag, which may still hold the mode from before the last
    // refresh.
    if (!g->is_jardinage_mode_active()) {
        if (held == 0) selected_item = get_next_available_item();
        return;
    }
    // The seed item is still held but this kind has run out: with 3 seeds in all and no tomatoes,
    // the choice moves on from TOMATE to the next kind.
    if (held >= 1 && seed_count(selected_graine.value_or(TOMATE)) == 0) {
        selected_graine = get_next_available_graine();
        selected_item = GRAINE;
    }
    // While the local flag still says gardening, the walk returns no value here, so the selection
    // becomes empty rather than another item.
    if (held == 0) selected_item = get_next_available_item();
}

void Manette_action::_on_TimerChoixGraine_timeout() {
    // The mode is ended first so that the check below looks at items instead of seeds. If that
    // leaves the selection empty, the item display settles on MAIN.
    if (Global* g = run()) g->set_jardinage_mode(false);
    check_inventory_zero();
    update_display();
}

void Manette_action::vehicule_on() {
    if (Global* g = run()) g->set_vehicule_mode(true);
    update_display();
}

void Manette_action::vehicule_off() {
    if (Global* g = run()) {
        g->set_vehicule_mode(false);
        // Copied here because update_display does not read the run flag again; a stale true would
        // make it return without drawing.
        is_mode_vehicule_active = g->is_vehicule_mode_active();
        is_mode_run_active = g->is_mode_run_active();
    }
    update_display();
}

// ---- displays --------------------------------------------------------------------------------

void Manette_action::update_display() {
    // Runs before anything is drawn, so that an item just used up is replaced before its picture
    // and count appear.
    if (refresh_checks_empty) check_inventory_zero();
    Global* g = run();
    if (is_mode_run_active || !g) return;
    // Choosing the cassette refreshes the slot buttons; moving away from it hides the panel once,
    // as the second branch needs the panel to be showing.
    if (slot_panel && g->selected_item == "Cassette") {
        update_cassette_visibility();
    } else if (slot_panel && part_shown("Cassettes_Mobile")) {
        set_part_shown("Cassettes_Mobile", false);
        update_cassette_visibility();
    }
    is_mode_vehicule_active = g->is_vehicule_mode_active();
    is_jardinage_mode_active = g->is_jardinage_mode_active();
    // In vehicle mode the next button holds "right_item" for the ridden vehicle's brake; the
    // pad's own frame does not read it then, so nothing steps twice.
    if (auto* next = get_node_or_null("Bouton4"); next && next->has_method("set_action"))
        next->call("set_action", {Value(is_mode_vehicule_active ? "right_item" : "")});
    // Vehicle mode wins when both flags are set.
    if (is_mode_vehicule_active) update_vehicle_display();
    else if (is_jardinage_mode_active) update_graine_display();
    else update_item_display();
}

void Manette_action::update_vehicle_display() {
    show_picture("ItemFrame", kItems[ACCELERATEUR].sprite);
    show_picture("ItemFrame2", kItems[ACCELERATEUR].sprite);
    // Left and right show what those buttons do on a vehicle: "left_item" ejects and "right_item"
    // brakes.
    show_picture("ItemFrameLeft", kItems[EJECT].sprite);
    show_picture("ItemFrameRight", kItems[FREIN].sprite);
}

void Manette_action::update_graine_display() {
    // Done first, so that the caption, count and pictures below all speak of the same seed.
    ensure_graine_is_available();
    for (int k = 0; k < kSeedCount; ++k)
        util::set_shown(this, std::string("ItemSpriteContainer/") + kSeeds[k].sprite, false);
    // Every seed in stock is shown, not just the chosen one: counts of 2, 0, 1, 0 show FleurItem
    // and CarotteItem.
    for (int k = 0; k < kSeedCount; ++k)
        if (seed_count(k) > 0) util::set_shown(this, std::string("ItemSpriteContainer/") + kSeeds[k].sprite, true);
    int kind = selected_graine.value_or(TOMATE);
    if (Global* g = run()) {
        // The lower-case key tells the seed display apart from "Graine", the item's display name,
        // in comparisons on selected_item.
        g->selected_item = "graine";
        g->selected_graine = int64_t(kind);
    }
    util::set_caption(this, "ItemNameLabel", tr_graine(kind));
    util::set_caption(this, "ItemFrame2/ItemCountLabel", std::to_string(seed_count(kind)));
    show_picture("ItemFrameLeft", kSeeds[size_t(get_previous_available_graine().value_or(TOMATE))].sprite);
    show_picture("ItemFrameRight", kSeeds[size_t(get_next_available_graine().value_or(TOMATE))].sprite);
    show_picture("ItemFrame", kSeeds[size_t(kind)].sprite);
    show_picture("ItemFrame2", kSeeds[size_t(kind)].sprite);
}

void Manette_action::update_item_display() {
    // Guarantees a value before the dereference below; an empty selection arrives here after
    // gardening or a walk without a result.
    if (!selected_item) selected_item = MAIN;
    int item = *selected_item;
    std::string name = tr(item);
    // Must come before the neighbours are looked up: those walks read this name to decide whether
    // the cassette panel stays.
    if (Global* g = run()) g->selected_item = name;
    util::set_caption(this, "ItemNameLabel", name);
    util::set_caption(this, "ItemFrame2/ItemCountLabel", std::to_string(item_count(item)));
    // Shows the chosen sprite alone. The loop stops at CASSETTE, so the vehicle pictures are left
    // untouched.
    for (int k = 0; k <= CASSETTE; ++k)
        util::set_shown(this, std::string("ItemSpriteContainer/") + kItems[size_t(k)].sprite, k == item);
    show_picture("ItemFrameLeft", kItems[size_t(get_previous_available_item().value_or(MAIN))].sprite);
    show_picture("ItemFrameRight", kItems[size_t(get_next_available_item().value_or(MAIN))].sprite);
    show_picture("ItemFrame", kItems[size_t(item)].sprite);
    show_picture("ItemFrame2", kItems[size_t(item)].sprite);
}

// ---- looks and touch buttons -----------------------------------------------------------------

void Manette_action::check_manette_style() {
    Global* g = run();
    if (!g) return;
    std::string style = g->get_controller_style();
    // Refreshes the run flag even when the style turns out to be unknown, in which case the look
    // stays as it was.
    is_mode_run_active = g->is_mode_run_active();
    ItemPadLook look;
    // Run mode comes first and overrides whatever style the player has set.
    if (is_mode_run_active) look = {"Style_Run", 1.0, false, false, 0};
    else if (style == "console") look = {"Style_console", 1.0, true, true, 1};
    else if (style == "vitre") look = {"Style_Vitre", 1.0, true, true, 1};
    else if (style == "invisible") look = {"Style_Invisible", 0.0, false, true, -1};
    else return;
    apply_look(this, look);
}

bool Manette_action::console_look() const {
    Global* g = run();
    return g && g->get_controller_style() == "console" && !is_mode_run_active;
}

void Manette_action::highlight(const char* name, bool shown) {
    // Lighting up needs the console look, but hiding works in any look, so a highlight is still
    // cleared if the style changes between press and release.
    if (!shown || console_look()) util::set_shown(this, std::string("Style_console/") + name, shown);
}

void Manette_action::previous_pressed() {
    LEFT_ITEM();
    util::play_sound(this, "Clic");
    highlight(kHighlights[0], true);
}

void Manette_action::on_button_pressed(int button) {
    switch (button) {
        case 1:
            if (is_mode_vehicule_active && get_tree()) {
                // One tap of "left_item" per press (the ridden vehicle ejects its rider on it);
                // each press runs its own wait.
                Input::of(*get_tree()).action_press("left_item");
                // The action stays down for 0.1 s so that code polling input once a frame can see
                // it; the step, sound and highlight follow only after its release.
                wait_seconds(0.1, [this] {
                    // The pad may have left the tree during the wait, so the tree is looked up
                    // again.
                    if (get_tree()) Input::of(*get_tree()).action_release("left_item");
                    previous_pressed();
                });
            } else {
                previous_pressed();
            }
            break;
        case 2:
            JUMP();
            highlight(kHighlights[1], true);
            break;
        // Only the highlight here; the count is redrawn on release.
        case 3: highlight(kHighlights[2], true); break;
        case 4:
            RIGHT_ITEM();
            util::play_sound(this, "Clic");
            highlight(kHighlights[3], true);
            break;
        default: break;
    }
}

void Manette_action::on_button_released(int button) {
    // By the time of the release the item may have been used, so its count and picture are drawn
    // afresh.
    if (button == 3) update_display();
    if (button >= 1 && button <= 4) highlight(kHighlights[button - 1], false);
}

// ---- cassette slots --------------------------------------------------------------------------

bool Manette_action::is_cassette_available(int index) {
    // The range is tested first, so no file name is built for an index outside the slots.
    return index >= 0 && index < names::kCassetteSlots && OS::get().file_exists(names::cassette_file(index));
}

void Manette_action::update_cassette_visibility() {
    set_part_shown("Cassettes_Mobile", is_phone());
    // An unreadable folder lists nothing: every slot button is hidden.
    std::vector<std::string> files = OS::get().list_dir("").files;
    for (int k = 0; k < names::kCassetteSlots; ++k) {
        // The folder is listed once and searched for each slot; a button shows only if its file is
        // there.
        bool present = std::find(files.begin(), files.end(), names::cassette_file(k)) != files.end();
        set_part_shown(("Cassettes_Mobile/Cassette" + std::to_string(k)).c_str(), present);
    }
    // The menu panels show the same slots, so they are told to refresh too.
    update_menu_cassette_visibility();
}

void Manette_action::update_menu_cassette_visibility() {
    if (!get_tree()) return;
    for (const NodeRef& r : util::group_members(get_tree(), "MenuK7"))
        if (Node* panel = r.get(); util::is_kept(panel) && panel->has_method("update_cassette_visibility"))
            panel->call("update_cassette_visibility");
}

void Manette_action::on_slot_pressed(int slot) {
    // Recorded before the cassette is played and the display redrawn, so both find the new choice
    // in place.
    if (Global* g = run()) g->selected_K7 = slot;
    for (int k = 0; k < names::kCassetteSlots; ++k)
        if (auto* b = get_node_as<BaseButton>("Cassettes_Mobile/Cassette" + std::to_string(k)))
            b->set_pressed_no_signal(k == slot);
    play_cassette(slot);
    update_display();
}

void Manette_action::play_cassette(int index) {
    if (!get_tree()) return;
    for (const NodeRef& r : util::group_members(get_tree(), "k7")) {
        Node* k7 = r.get();
        // Nodes that are not kept are passed over silently, while a kept one without the method
        // gets the message below.
        if (!util::is_kept(k7)) continue;
        if (k7->has_method("_load_and_play_cassette")) k7->call("_load_and_play_cassette", {Value(int64_t(index))});
        else
            print(
                "Erreur : la node K7 n'est pas accessible ou ne contient pas la méthode "
                "'_load_and_play_cassette'.");
    }
}

MIR_REGISTER_SCRIPT(Manette_action, "UI/Manette/Manette_action") {
    c.method("update_display", &Manette_action::update_display);
    c.method("check_manette_style", &Manette_action::check_manette_style);
    c.method("cado_parapluie", &Manette_action::cado_parapluie);
    c.method("cado_radio", &Manette_action::cado_radio);
    c.method("cado_arrosoir", &Manette_action::cado_arrosoir);
    c.method("Radio_Cassette_ON", &Manette_action::Radio_Cassette_ON);
    c.method("Radio_Cassette_OFF", &Manette_action::Radio_Cassette_OFF);
    c.method("_on_TimerChoixGraine_timeout", &Manette_action::_on_TimerChoixGraine_timeout);
    c.method("_on_inventory_changed", &Manette_action::_on_inventory_changed);
    c.method("vehicule_on", &Manette_action::vehicule_on);
    c.method("vehicule_off", &Manette_action::vehicule_off);
    c.method("JUMP", &Manette_action::JUMP);
    c.method("play_cassette", &Manette_action::play_cassette);
    // Turns an empty optional into an empty Value, so script callers can tell "no choice" from
    // index 0.
    auto ordinal = [](std::optional<int> k) { return k ? Value(int64_t(*k)) : Value(); };
    c.method_raw("is_cassette_available", [](Manette_action&, const Args& a) {
        // A call without an argument answers false instead of reading a missing one.
        return Value(!a.empty() && Manette_action::is_cassette_available(int(a[0].as_int())));
    });
    c.method_raw("get_next_available_graine",
                 [ordinal](Manette_action& p, const Args&) { return ordinal(p.get_next_available_graine()); });
    c.method_raw("get_next_available_item",
                 [ordinal](Manette_action& p, const Args&) { return ordinal(p.get_next_available_item()); });
}

}  // namespace mir::game
