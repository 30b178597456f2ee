/*
 * Turns two feed flags into one state: each of the four switch methods writes its flag through
 * `feed()`, and `check_samarchti()` then starts or stops the whole line.
 */
#include "game/World/decors/elements/Electricite_ligne_desactivable.h"

namespace mir::game {

// The inherited `ready()` looks at `stopper` alone, so flags set as properties count only once
// this runs.
void Electricite_ligne_desactivable::check_samarchti() {
    if (plus_stop && moins_stop) stop();
    else start();
}

MIR_REGISTER_SCRIPT(Electricite_ligne_desactivable, "World/decors/elements/Electricite_ligne_desactivable") {
    c.property("plus_stop", &Electricite_ligne_desactivable::plus_stop);
    c.property("moins_stop", &Electricite_ligne_desactivable::moins_stop);
    c.method("start_plus", &Electricite_ligne_desactivable::start_plus);
    c.method("coupe_plus", &Electricite_ligne_desactivable::coupe_plus);
    c.method("start_moins", &Electricite_ligne_desactivable::start_moins);
    c.method("coupe_moins", &Electricite_ligne_desactivable::coupe_moins);
    c.method("check_samarchti", &Electricite_ligne_desactivable::check_samarchti);
}

}  // namespace mir::game
