/*
 * Copies the system's hour and minute into the label's text on each frame; both are padded with
 * zeros, so 9 and 5 give "09:05".
 */
#include "game/Objects/Horloge/HorlogeDigitale.h"

#include <cstdio>

#include "engine/os/os.h"

namespace mir::game {

std::string HorlogeDigitale::format(int hour, int minute) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
    return buf;
}

void HorlogeDigitale::process(double) {
    const DateTime t = OS::get().get_datetime();
    text = format(t.hour, t.minute);
}

MIR_REGISTER_SCRIPT(HorlogeDigitale, "Objects/Horloge/HorlogeDigitale") {}

}  // namespace mir::game
