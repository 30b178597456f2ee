// The second radial display and the bar display, registered in the folder where scenes name them;
// their code is the first display's, in the folder above.
#include "game/Objects/RadioCassette/analyseur/Analyzer.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Analyzer2, "Objects/RadioCassette/analyseur/analyseur/Analyzer") {}
MIR_REGISTER_SCRIPT(show_spectrum, "Objects/RadioCassette/analyseur/analyseur/show_spectrum") {}

}  // namespace mir::game
