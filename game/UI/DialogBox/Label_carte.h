// The world map's caption (`UI/DialogBox/Label_carte`): it follows the run state's `text_box`,
// written by the sign areas the avatar walks over. A new text grows the label open with an
// overshoot (sound `On`), an empty one shrinks it shut (sound `Off`); the text changes at once.
#pragma once

#include "engine/ui/label.h"

namespace mir {
class Tween;
}

namespace mir::game {

class Label_carte : public Label {
    MIR_CLASS(Label_carte, Label)
public:
    void ready() override;
    void process(double dt) override;

private:
    Tween* tween();
};

}  // namespace mir::game
