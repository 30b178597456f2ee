// The notebook's HUD menu: opens and closes the sheets of "cahier_dessin" (from the tool menu's
// pencil, or on phones its own touch button), hiding the HUD and putting the hero and the item
// pad into the menu input mode while it is open. The game is not paused.
//
// Children used by name: the touch button `TouchScreenButton`, the `AnimationPlayer` ("bloque",
// "ouvre", "ferme"), the touch-button timer `TimerTouch` and the retry timer `TimerCheckPlayer`.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace mir::game {

class Dessin_menu : public Node2D {
    MIR_CLASS(Dessin_menu, Node2D)
public:
    bool ouvert = false;
    NodeRef player_reference;
    NodeRef Manette_activation;
    std::string os_name;

    void ready() override;
    void physics_process(double dt) override;
    void _on_TouchScreenButton_pressed();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_TimerTouch_timeout();
    void _on_TimerCheckPlayer_timeout();

private:
    void collect_sheets();
    void each_sheet(const char* method, const char* missing_line);
    Node* find_first(const char* group, bool retry);
    void hero_mode(bool on);
    std::vector<NodeRef> sheets_;
};

}  // namespace mir::game
