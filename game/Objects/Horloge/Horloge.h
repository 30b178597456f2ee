// Clocks. `Horloge` is a drawn clock with no behaviour of its own; `HorlogeDigitale` shows the
// device's local time as "HH:MM" (24-hour clock) every frame.
#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Horloge : public Node2D {
    MIR_CLASS(Horloge, Node2D)
};

class HorlogeDigitale : public Label2D {
    MIR_CLASS(HorlogeDigitale, Label2D)
public:
    static std::string format(int hour, int minute);
    void process(double dt) override;
};

}  // namespace mir::game
