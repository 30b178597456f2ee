// A menu button that grows taller when the pointer is over it (scene
// "UI/AnimatedButton/AnimatedButton"). Its pivot sits at its centre; entering plays "AudioSelect"
// and eases the scale to 1 x 1.1 over 1.1 s (elastic, easing out), leaving plays "AudioUnselect"
// and eases back to 1 x 1. Children: "Tween", "AudioSelect", "AudioUnselect" (each made or
// skipped when missing).
#pragma once

#include "engine/ui/button.h"

namespace mir {
class Tween;
}

namespace mir::game {

class AnimatedButton : public Button {
    MIR_CLASS(AnimatedButton, Button)
public:
    static constexpr double kHoverScaleY = 1.1;
    static constexpr double kSeconds = 1.1;

    void _on_mouse_entered();
    void _on_mouse_exited();

    void ready() override;

private:
    void scale_to(Vector2 target, const char* sound);
    Tween* tween();
};

}  // namespace mir::game
