// The controllers of the bosses' test arenas ("World/Test/Bosses/Lapiwifi", ".../Tourelle",
// ".../PorcPatron", ".../Robopork"): the cassette level's hand-out and tool stepping, with the
// radio-cassette selected. The factory-6 arena's root answers `stop_pompage()` as the factory-6
// level does: its pump tiles (the AnimatedSprites under `Pompes`) freeze on one frame.
#pragma once

#include "game/World/Test/Cassette.h"

namespace mir::game {

class BossArena : public CassetteLevel {
    MIR_CLASS(BossArena, CassetteLevel)
public:
    void ready() override;
};

class ArenaLapiwifi : public BossArena {
    MIR_CLASS(ArenaLapiwifi, BossArena)
public:
    void stop_pompage();
};

class ArenaTourelle : public BossArena {
    MIR_CLASS(ArenaTourelle, BossArena)
};

class ArenaPorcPatron : public BossArena {
    MIR_CLASS(ArenaPorcPatron, BossArena)
};

class ArenaRobopork : public BossArena {
    MIR_CLASS(ArenaRobopork, BossArena)
};

}  // namespace mir::game
