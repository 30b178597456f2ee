// The item pad of the HUD (scene "UI/Manette/Manette_action", groups "manette" and
// "manette_action"): it chooses what the hero holds and writes the choice into the run state
// (`selected_item`, `selected_graine` as an ordinal, `selected_K7`); it never uses an item itself.
//
// Four modes, read from the run state, in precedence: run mode (only the run look, nothing
// refreshed), vehicle mode (the frames show accelerator, eject and brake), the seed choice (the
// run state's gardening mode: the ring of seed kinds), item mode (the ring of items).
//
// Rings: items Bouche, Main, Arrosoir, Graine, Parapluie, Combinaison, Cassette and the three
// vehicle labels, walked modulo 10 over the members with a count, always stopping at Main; seed
// kinds Fleur, Tomate, Carotte, Ronce, walked the same way, always stopping at Tomate.
//
// Input: "left_item", "right_item" and "jump" are read every frame (not in vehicle mode, where a
// ridden vehicle reads them); "RT"/"LT" step the cassette slot while the cassette item is held and
// no cassette is out. Touch buttons `Bouton1` (previous), `Bouton2` (jump), `Bouton3` (action) and
// `Bouton4` (next): the scene binds the jump and action buttons to "jump" and "action"; in vehicle
// mode the next button holds "right_item" (braking) and the previous one taps "left_item" for 0.1 s.
// On phones (by system name) the slot panel `Cassettes_Mobile` shows while the cassette is held.
//
// A node the code names that the scene lacks is reported in one line at start; the pad then works
// without that part.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/control.h"
#include "game/common/child_ref.h"

namespace mir {
class Sprite;
class Timer;
}  // namespace mir

namespace mir::game {

class Global;

namespace pad {

enum Item { BOUCHE, MAIN, ARROSOIR, GRAINE, PARAPLUIE, COMBINAISON, CASSETTE, ACCELERATEUR, EJECT, FREIN };
inline constexpr int kItemCount = 10;
enum ItemGraine { FLEUR, TOMATE, CAROTTE, RONCE };
inline constexpr int kSeedCount = 4;

struct Entry {
    const char* display;  // label and `selected_item`
    const char* key;      // inventory or seed-bag key
    const char* sprite;   // node under ItemSpriteContainer
};
extern const std::array<Entry, kItemCount> kItems;
extern const std::array<Entry, kSeedCount> kSeeds;

// Display name and key of an item ordinal; anything else (none included) is Main.
std::string tr(std::optional<int> item);
std::string selected_name(std::optional<int> item);
// The same for seed kinds; anything else is Tomate.
std::string tr_graine(std::optional<int> kind);
std::string selected_name_graine(std::optional<int> kind);

// One step of a ring walk from `from` (none counts as `stop`): forward or backward, then on over
// members whose count is 0, never past `stop`.
template <class Count>
int walk(std::optional<int> from, int ring, int stop, int dir, Count&& count) {
    int i = from.value_or(stop);
    do i = (i + dir + ring) % ring;
    while (i != stop && count(i) == 0);
    return i;
}

}  // namespace pad

class Manette_action : public Control {
    MIR_CLASS(Manette_action, Control)
public:
    std::optional<int> selected_item;
    std::optional<int> selected_graine;
    bool is_jardinage_mode_active = false;
    bool is_mode_vehicule_active = false;
    bool is_mode_run_active = false;
    bool Radio_Cassette_Actif = false;
    std::string os_name;

    // What the reduced pads change (UI/Manette/Manette_action_variants.h): the rings' lengths
    // (each ring is the first members of its table), the cassette slot panel with "RT"/"LT", and
    // whether a refresh starts with the empty check.
    int item_ring = pad::kItemCount;
    int seed_ring = pad::kSeedCount;
    bool slot_panel = true;
    bool refresh_checks_empty = true;

    // ---- called from outside ----
    virtual void update_display();
    void check_manette_style();
    void cado_parapluie() { gift(pad::PARAPLUIE); }
    void cado_radio() { gift(pad::CASSETTE); }
    void cado_arrosoir() { gift(pad::ARROSOIR); }
    void Radio_Cassette_ON() { Radio_Cassette_Actif = true; }
    void Radio_Cassette_OFF() { Radio_Cassette_Actif = false; }
    virtual void _on_TimerChoixGraine_timeout();
    std::optional<int> get_next_available_graine() const;
    std::optional<int> get_next_available_item();
    std::optional<int> get_previous_available_item();
    void vehicule_on();
    void vehicule_off();
    static bool is_cassette_available(int index);

    // ---- inner steps (public for the by-name registry) ----
    void LEFT_ITEM() { step_selection(-1); }
    void RIGHT_ITEM() { step_selection(+1); }
    void JUMP();
    virtual void check_inventory_zero();
    void ensure_graine_is_available();
    void update_item_display();
    void update_graine_display();
    void update_vehicle_display();
    std::optional<int> get_previous_available_graine() const;
    void update_cassette_visibility();
    void update_menu_cassette_visibility();
    void play_cassette(int index);
    void _on_inventory_changed() { update_display(); }
    void on_slot_pressed(int slot);
    virtual void on_button_pressed(int button);
    virtual void on_button_released(int button);

    bool is_phone() const { return os_name == "Android" || os_name == "iOS"; }

    void ready() override;
    void process(double dt) override;
    void exit_tree() override;

protected:
    Global* run() const;
    int item_count(int item) const;
    int seed_count(int kind) const;
    void gift(int item);
    void step_selection(int dir);
    // Pauses the game for 0.3 s on a timer that runs while paused (the reduced pads' start).
    void pause_at_start();
    bool console_look() const;
    void highlight(const char* name, bool shown);
    Timer* seed_timer() const;
    // Each tick the item frames' pictures are copied onto their doubles.
    void copy_frames();
    bool just(const char* action) const;
    // The modeless pads' start: the mode copies off, Main selected and shown, then (with
    // `pause`) the paused start.
    void start_on_main(bool pause);
    // "left_item" or "right_item" just pressed steps the selection.
    void step_by_keys();
    // The item display alone (no selection counts as Main), for the pads without modes.
    void refresh_items_only();
    // The item part of the empty check: an emptied selection moves on by the forward walk.
    void item_empty_check();

private:
    bool start_pause_pending_ = false;
    mutable ChildRef<Timer> seed_timer_{"TimerChoixGraine"};
    ChildRef<Sprite> frames_[4] = {ChildRef<Sprite>("ItemFrameLeft"), ChildRef<Sprite>("ItemFrameLeft2"),
                                   ChildRef<Sprite>("ItemFrameRight"), ChildRef<Sprite>("ItemFrameRight2")};
    void after_item_walk();
    void show_picture(const char* frame, const char* sprite_name);
    Sprite* sprite_of(const std::string& name) const;
    void set_part_shown(const char* path, bool shown);
    bool part_shown(const char* path) const;
    void previous_pressed();
    void report_missing_parts();
};

}  // namespace mir::game
