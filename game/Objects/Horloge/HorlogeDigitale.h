// The digital clock: shows the device's local time as "HH:MM" (24-hour clock) every frame.
#pragma once

#include <string>

#include "engine/render/text.h"

namespace mir::game {

class HorlogeDigitale : public Label2D {
    MIR_CLASS(HorlogeDigitale, Label2D)
public:
    static std::string format(int hour, int minute);
    void process(double dt) override;
};

}  // namespace mir::game
