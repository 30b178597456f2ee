// The electrified pylon: `start()` plays "deplace" and starts its two lines `Electricite_ligne`
// and `Electricite_ligne2`; `stop()` plays "stop" and stops them.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Poteau_electrise : public Node2D {
    MIR_CLASS(Poteau_electrise, Node2D)
public:
    void ready() override;
    void start();
    void stop();

private:
    void lines(const char* method);
};

}  // namespace mir::game
