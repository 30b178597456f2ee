// The power line fed by both sides of the vote network: it dies only when both feeds are cut, and
// every change that leaves one feed uncut starts it again (hum restarted, a new crackle).
#pragma once

#include "game/World/decors/elements/Electricite_ligne.h"

namespace mir::game {

class Electricite_ligne_desactivable : public Electricite_ligne {
    MIR_CLASS(Electricite_ligne_desactivable, Electricite_ligne)
public:
    bool plus_stop = false, moins_stop = false;

    void start_plus() { feed(plus_stop, false); }
    void coupe_plus() { feed(plus_stop, true); }
    void start_moins() { feed(moins_stop, false); }
    void coupe_moins() { feed(moins_stop, true); }
    void check_samarchti();

private:
    void feed(bool& flag, bool cut) {
        flag = cut;
        check_samarchti();
    }
};

}  // namespace mir::game
