// The play menu (scene "UI/Menu_Play"): new game, load save, tutorial, options (phones) or key
// configuration (computers), back to the title, and the cheat button.
//
// `Save` is shown (and takes the focus) only when "save.dat" holds a hero position
// ("player_position"). A new game empties the user data folder and the dialog system's saves and
// variables and goes straight to the intro; the intro's closing step finishes the reset.
//
// Leaving: a button sets `destination`, closes the wipe and starts the one-second timer "Load";
// its end dispatches: `quit` -> title menu, `usine` -> (save file deleted) world map,
// `options` -> option menu, `configuration` -> key-configuration menu.
//
// The tutorial dialog ("Tonton_Tuto") runs under the menu and pauses it after one second; its
// "quit" string ends it and runs the entry steps again.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

class Menu_Play : public Control {
    MIR_CLASS(Menu_Play, Control)
public:
    enum class lieu { quit, usine, nature, options, configuration };
    static constexpr menu::Destination<lieu> kDestinations[] = {
        {lieu::quit, menu::Way::Scene, names::kTitleMenu},
        {lieu::usine, menu::Way::NewRun, names::kWorldMap},
        {lieu::nature},
        {lieu::options, menu::Way::Scene, names::kOptionMenu},
        {lieu::configuration, menu::Way::Scene, names::kConfigurationMenu},
    };
    static_assert(menu::in_order(kDestinations));
    static constexpr double kTutorialPauseDelay = 1.0;

    lieu destination = lieu::usine;
    std::string save_path = names::kSaveFile;

    // Entry steps 1 to 6 (sounds, captions, focus, phone or computer buttons, load button, wipe).
    void enter();
    void leave(lieu to);
    void _on_Load_timeout();

    void _on_Play_button_down();
    void _on_Save_button_down();
    void _on_TouchScreenButton_released();
    void _on_Tuto_button_down();
    void _on_Triche_button_down();
    void dialog_listener(const std::string& s);

    // Whether the tutorial dialog started here is still running (no "quit" yet).
    bool tutorial_running() const { return tutorial_running_; }

    void ready() override;

private:
    bool tutorial_running_ = false;
};

}  // namespace mir::game
