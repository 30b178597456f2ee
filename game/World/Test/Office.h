// The office's test level (`World/Test/Office`): it opens its wipe with the dialog system at
// rest, and its stand-in kick (`World/Test/Kick_danseur`) gives every member of "danseur" a
// `_boom()` twice a second, as the music's kicks would.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class OfficeLevel : public Node2D {
    MIR_CLASS(OfficeLevel, Node2D)
public:
    void ready() override;
};

class Kick_danseur : public Node2D {
    MIR_CLASS(Kick_danseur, Node2D)
public:
    static constexpr double kBeat = 0.5;
    int64_t kicks = 0;
    void kick();
    void ready() override;
};

}  // namespace mir::game
