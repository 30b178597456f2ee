// The seed pickups: "Objects/Graine/Graine" gives a seed of the kind `graine_de` ("fleur" by
// default; the tomato and carrot seed scenes set theirs) to the hero or his ridden bicycle, once;
// "Objects/Graine/Graine_Ronce" gives "ronce". A kind outside the four gives nothing, with one
// line; the pickup goes all the same when its sound ends.
#pragma once

#include <string>

#include "game/Objects/common/pickup.h"

namespace mir::game {

class Graine : public Pickup {
    MIR_CLASS(Graine, Pickup)
public:
    std::string graine_de = "fleur";

protected:
    bool takes(Node* body) const override;
    void give(Node* body) override;
};

class Graine_Ronce : public Graine {
    MIR_CLASS(Graine_Ronce, Graine)
public:
    Graine_Ronce() { graine_de = "ronce"; }
};

}  // namespace mir::game
