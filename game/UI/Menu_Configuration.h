// The key-configuration menu for computers (scene "UI/Menu_Configuration"). It hosts the
// key-remapping panel `Menu_Configuration_touche`; `Reset` restores the language's default
// bindings, applies them a frame later and refreshes the panel's captions; `Quit` goes back to the
// play menu when "Load" ends.
#pragma once

#include "engine/ui/control.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

class Menu_Configuration : public Control {
    MIR_CLASS(Menu_Configuration, Control)
public:
    enum class lieu { quit, usine, nature, menuplay };
    static constexpr menu::Destination<lieu> kDestinations[] = {
        {lieu::quit, menu::Way::Quit},
        {lieu::usine},
        {lieu::nature},
        {lieu::menuplay, menu::Way::Scene, names::kPlayMenu},
    };
    static_assert(menu::in_order(kDestinations));

    lieu destination = lieu::menuplay;

    void leave(lieu to);
    void _on_Load_timeout();
    void _on_Reset_pressed();

    void ready() override;
};

}  // namespace mir::game
