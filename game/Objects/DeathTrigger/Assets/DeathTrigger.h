// A deadly area: a body that offers `death` walking in becomes the victim and the trigger's
// sound (child "AudioStreamPlayer") plays from its start; when the sound ends the victim gets
// `death()`. A second body walking in before the end takes the victim's place and restarts the
// sound. Without a playable sound the victim dies at the end of the frame, so a missing file
// never makes the trap harmless.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class DeathTrigger : public Area2D {
    MIR_CLASS(DeathTrigger, Area2D)
public:
    NodeRef victim;

    void _on_body_entered(Node* body);
    void _on_sound_finished();
    void ready() override;
};

}  // namespace mir::game
