// The text signpost bird ("World/decors/animaux/OIseau_Pancarte_Texte"): greeting the hero, it
// shows its `text` in the run state's `text_box` when it is visible; the hero leaving, the bird
// leaving the screen (`VisibilityNotifier2D`) or its animation ending send it back to "idle" and
// clear `text_box`, unless another sign's text replaced its own meanwhile.
#pragma once

#include "game/World/decors/animaux/OIseau_Pancarte.h"

namespace mir::game {

class OIseau_Pancarte_Texte : public OIseau_Pancarte {
    MIR_CLASS(OIseau_Pancarte_Texte, OIseau_Pancarte)
public:
    void _on_VisibilityNotifier2D_screen_exited() { farewell(); }
    void ready() override;

protected:
    void greet() override;
    void farewell() override;
    void animation_ended() override { farewell(); }
};

}  // namespace mir::game
