#include "game/World/Usine-3.h"

namespace mir::game {

void Usine_3::after_wipe() {
    show_by_language({{"OIseau_Tuto", "OIseau_Tuto_ENG"}, {"OIseau_Tuto_K7", "OIseau_Tuto_K7_ENG"}});
}

MIR_REGISTER_SCRIPT(Usine_3, "World/Usine-3") {}

}  // namespace mir::game
