// The blob obstacle: a blob `BlobGrafen` that keeps changing shape (`randomizator()`, one of
// "blob".."blob5" at a time) and bursts ("eclate", then "vide") under every colour but blue, which
// only tints it orange. Once burst its collision shape `CollisionShape2D` goes off for good, so the
// burst blob no longer blocks.
//
// Nodes: `BlobGrafen`, `ColorRect`, `CollisionShape2D`, `AnimationPlayer`, `SonBlob`, the touch
// area `Touche`, `VisibilityNotifier2D`.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/Objects/ZonesK7/colour_table.h"

namespace mir::game {

class Zone_K7_Grafen : public StaticBody2D, public colours::Table {
    MIR_CLASS(Zone_K7_Grafen, StaticBody2D)
public:
    bool coloree = false;
    bool desactive = false;
    bool hors_de_vue = true;

    void colour(colours::Couleur c);
    void randomizator();
    void _on_AnimationPlayer_animation_finished(const std::string& name);
    void _on_SonBlob_finished();
    void _on_VisibilityNotifier2D_screen_entered();
    void _on_VisibilityNotifier2D_screen_exited();
    void _on_Touche_body_entered(Node* body);

    void ready() override;

private:
    void set_shape(bool on);
    void tint(Color c);
};

}  // namespace mir::game
