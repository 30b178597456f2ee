// The TV slideshow of the chip-phone screens: once started (`regarde_la_tele`) it plays its
// intro, then shows the pictures placed under `Dessin` one after another, with a looping sound.
// Outside French the three vote pictures take their English versions.
//
// Children used by name: `Dessin` (the pictures, among them Votez1, Votez2, Votez3), the display
// `Ecran`, the centred panel `Panneau`, the sound `AudioStreamPlayer`, the `Timer` and the
// `AnimationPlayer` ("vide", "intro").
#pragma once

#include <vector>

#include "engine/scene/node2d.h"

namespace mir::game {

class Affiche_dessin : public Node2D {
    MIR_CLASS(Affiche_dessin, Node2D)
public:
    int64_t current_image_index = 0;

    void ready() override;
    void regarde_la_tele();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Timer_timeout();
    void _on_AudioStreamPlayer_finished();
    size_t image_count() const { return images_.size(); }
    std::string shown_image() const;

private:
    void show_next();
    std::vector<NodeRef> images_;
    std::string shown_;
};

}  // namespace mir::game
