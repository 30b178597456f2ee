// The intro animation (scene "World/intro/Animation_intro"), shown after a new game. Its gears
// turn every physics frame; a fresh "pause" or "jump", its touch button or the end of its
// animation run the closing step `transition()`, the second half of the new-game reset: worlds 2
// to 4 locked again, radio-cassette and pencil taken away, 3 coins and 3 lives, the dialog
// system's saves and variables cleared, then one second later the save file is deleted and the
// world map opens. Nothing else of the run state is reset (inventory, money, notebook, worlds 5
// to 7 and "nature" keep their values).
#pragma once

#include "engine/ui/control.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

class Animation_intro : public Control {
    MIR_CLASS(Animation_intro, Control)
public:
    enum class lieu { quit, usine, nature, options };
    static constexpr menu::Destination<lieu> kDestinations[] = {
        {lieu::quit, menu::Way::Quit},
        {lieu::usine, menu::Way::NewRun, names::kWorldMap},
        {lieu::nature},
        {lieu::options, menu::Way::Scene, names::kOptionMenu},
    };
    static_assert(menu::in_order(kDestinations));
    static constexpr double kGearSlow = 1.0;   // degrees per physics frame
    static constexpr double kGearFast = -3.0;  // degrees per physics frame

    lieu destination = lieu::usine;
    std::string save_path = names::kSaveFile;
    // The captions of "Texte0", "Texte1"... outside French (scene data).
    Array textes_eng;

    virtual void transition();
    // Steps 1 to 5 of the closing step.
    void new_game_reset();
    void _on_Load_timeout();
    void _on_TouchScreenButton_released() { skip(); }

    void ready() override;
    void physics_process(double dt) override;

protected:
    // Stops the animation and runs the closing step (a key press or the touch button).
    void skip();
};

}  // namespace mir::game
