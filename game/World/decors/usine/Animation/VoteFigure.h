// VoteFigure: the base of the plus and minus vote figures. `start()` opens the figure after its
// delay timer `TimerOpen`, `stop()` closes it after `TimerClose`; "ouverture" is followed by
// "coucou" and "fermeture" by "ferme". Outside French the caption `Texte` reads "VOTE +" or
// "VOTE -".
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class VoteFigure : public Node2D {
    MIR_CLASS(VoteFigure, Node2D)
public:
    void ready() override;
    void start();
    void stop();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

protected:
    virtual const char* english_caption() const { return "VOTE +"; }
};

}  // namespace mir::game
