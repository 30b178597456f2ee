// The sign area: the hero walking in puts its `text` in the run state's `text_box` (shown by the
// map caption and the tutorial label); walking out clears `text_box` when it still holds this
// sign's text. The hero is any body that answers `is_player`.
//
// Same name as the dialog trigger area (Dialog/DialogArea), hence its own namespace.
#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace mir::game::objects {

class DialogArea : public Area2D {
    MIR_CLASS(DialogArea, Area2D)
public:
    std::string text;  // exported, multi-line

    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void ready() override;
};

}  // namespace mir::game::objects
