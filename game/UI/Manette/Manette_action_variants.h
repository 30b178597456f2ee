// The reduced item pads that stand in for the full one in particular scenes, each on the full
// pad's code with what it changes:
//
// | pad                        | items          | seed kinds    | vehicle frames | 0.3 s pause at start |
// |----------------------------|----------------|---------------|----------------|----------------------|
// | `Manette_action_carte`     | all ten        | all four      | yes            | yes                  |
// | `Manette_action_run`       | all ten        | Fleur, Tomate | yes            | yes                  |
// | `Manette_action_prison`    | Bouche, Main   | none          | no             | yes                  |
// | `Manette_action_console`   | the seven      | none          | no             | yes                  |
// | `Inventaire` (UI/inventaire)| the seven     | none          | no             | yes                  |
//
// None has the cassette slot panel or the "RT"/"LT" slot change. The world map carries the carte
// pad, run levels the run pad, the prison the prison pad (the prison cupboard then swaps in a full
// pad), pixel levels the Pixel pad (`Manette_action_Pixel`: four buttons, no item).
// Groups: each joins "manette_action" and "manette" only for the calls it answers (the console
// pad and the older inventory answer no style check; the Pixel pad no refresh or gift).
#pragma once

#include "game/UI/Manette/Manette_action.h"

namespace mir::game {

// Refreshes on every press of the play actions and every frame of the seed choice, whose timer
// is not restarted by left and right; the empty check never clears the item selection.
class Manette_action_carte : public Manette_action {
    MIR_CLASS(Manette_action_carte, Manette_action)
public:
    Manette_action_carte();
    void ready() override;
    void process(double dt) override;
    void check_inventory_zero() override;
    void _on_TimerChoixGraine_timeout() override;
};

// Refreshes every frame, then runs the empty check (its refresh has none of its own).
class Manette_action_run : public Manette_action_carte {
    MIR_CLASS(Manette_action_run, Manette_action_carte)
public:
    Manette_action_run();
    void ready() override;
    void process(double dt) override;
    void _on_TimerChoixGraine_timeout() override;
    void on_button_released(int button) override;
};

// Bouche and Main only, never a seed choice or vehicle frames; the jump button only lights up.
class Manette_action_prison : public Manette_action {
    MIR_CLASS(Manette_action_prison, Manette_action)
public:
    Manette_action_prison();
    void ready() override;
    void process(double dt) override;
    void update_display() override;
    void on_button_pressed(int button) override;
};

// The seven items, refreshed every frame; from 0.3 s after its start an emptied selection moves
// on. In style "vitre" it gives its place to a full pad at start.
class Manette_action_console : public Manette_action {
    MIR_CLASS(Manette_action_console, Manette_action)
public:
    Manette_action_console();
    void ready() override;
    void process(double dt) override;
    void update_display() override;
    void on_button_pressed(int button) override;

protected:
    double running_ = 0;
    void empty_check_after_start();
};

// The older inventory display: the seven items, shown only outside vehicle and gardening modes.
// At start it raises the inventory's "cassette" count to the number of cassette files present
// (never beyond), so the count does not grow at every start.
class Inventaire : public Manette_action_console {
    MIR_CLASS(Inventaire, Manette_action_console)
public:
    void ready() override;
    void process(double dt) override;
};

// Four buttons and no item: jump ends the seed choice, the others only click and light up. Its
// own look ("console" on phones, "invisible" and hidden on computers) decides what the style
// check shows.
class Manette_action_Pixel : public Control {
    MIR_CLASS(Manette_action_Pixel, Control)
public:
    std::string style;
    bool Radio_Cassette_Actif = false;
    void check_manette_style();
    void vehicule_on();
    void vehicule_off();
    void Radio_Cassette_ON() { Radio_Cassette_Actif = true; }
    void Radio_Cassette_OFF() { Radio_Cassette_Actif = false; }
    void on_button(int button, bool pressed);
    void ready() override;
};

}  // namespace mir::game
