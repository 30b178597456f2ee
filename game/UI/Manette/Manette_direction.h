// The direction pads of the phones: four touch buttons `haut`, `gauche`, `droite`, `bas` that
// stand for the arrow keys. A press injects the arrow's key-press event and a release its
// key-release event (through the input system, so the run state's bindings decide which action
// each arrow drives). A pad hidden while held lets go through its buttons; a pad freed while held
// lets go of every arrow it holds, so no key stays down across a dialog or a scene change.
//
// - `Manette_direction` (group "manette"): looks `Style_Vitre`, `Style_Console` and
//   `Style_Invisble` by the controller style; in style "console" a press shows the arrow's
//   highlight `Manettedirectionconsole<Haut|Gauche|Droite|Bas>` in the console look. The
//   invisible look, once shown, stays shown after a switch back.
// - `Manette_direction_console` (outside "manette"): at start in style "vitre" it puts a main pad
//   at its own place among its parent's children and frees itself.
// - `Manette_direction_pixel` (group "manette"): one look `Style_Pixel`, shown by the machine
//   type ("ordinateur" hides it), highlights always.
#pragma once

#include <array>
#include <string>

#include "engine/ui/control.h"

namespace mir::game {

class DirectionPadBase : public Control {
    MIR_CLASS(DirectionPadBase, Control)
public:
    enum Arrow { HAUT, GAUCHE, DROITE, BAS };

    // Hands a key event of `scancode` to the input system as a keyboard would.
    void simulate_input(int64_t scancode, bool pressed);
    void simulate_up(bool pressed) { simulate(HAUT, pressed); }
    void simulate_left(bool pressed) { simulate(GAUCHE, pressed); }
    void simulate_right(bool pressed) { simulate(DROITE, pressed); }
    void simulate_down(bool pressed) { simulate(BAS, pressed); }

    void ready() override;
    void exit_tree() override;

protected:
    // The highlight shown on a press of `arrow` (null: none) and on its release.
    virtual void on_press(Arrow) {}
    virtual void on_release(Arrow) {}
    static const char* highlight_name(Arrow a);

private:
    void simulate(Arrow a, bool pressed);
    std::array<bool, 4> held_{};
};

class Manette_direction : public DirectionPadBase {
    MIR_CLASS(Manette_direction, DirectionPadBase)
public:
    std::string style;
    void check_manette_style();
    void switch_control();
    void ready() override;

protected:
    void on_press(Arrow a) override;
    void on_release(Arrow a) override;
};

class Manette_direction_console : public DirectionPadBase {
    MIR_CLASS(Manette_direction_console, DirectionPadBase)
public:
    void switch_control();
    void ready() override;
};

class Manette_direction_pixel : public DirectionPadBase {
    MIR_CLASS(Manette_direction_pixel, DirectionPadBase)
public:
    std::string style = "console";
    std::string os_type;
    void check_manette_style();
    void switch_control();
    void ready() override;

protected:
    void on_press(Arrow a) override;
    void on_release(Arrow a) override;
};

}  // namespace mir::game
