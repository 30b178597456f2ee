// The wall spider: turned along its crawl, a new heading on every contact.
#pragma once

#include "game/World/decors/animaux/Flyer.h"

namespace mir::game {

class Araignee : public Flyer {
    MIR_CLASS(Araignee, Flyer)
public:
    Araignee();
};

}  // namespace mir::game
