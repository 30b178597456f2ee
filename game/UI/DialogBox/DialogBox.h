// The tutorial speech label at a level's `UI/Label`: shown at scale 0 around its centre, it grows
// open with the run state's `text_box` when the tutorial bird calls `Ouvre_le_texte()` and shrinks
// shut on `Arrete_le_texte()`. Its child `Tween` runs the scale, `On` and `Off` are its sounds.
#pragma once

#include "engine/ui/label.h"

namespace mir {
class Tween;
}

namespace mir::game {

class DialogBox : public Label {
    MIR_CLASS(DialogBox, Label)
public:
    bool ouvert = false;

    void Ouvre_le_texte();
    void Arrete_le_texte();

    void ready() override;

private:
    Tween* tween();
};

}  // namespace mir::game
