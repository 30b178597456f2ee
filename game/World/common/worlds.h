// The table of level controllers: one row per controller script, read by `LevelController`.
// A row says which entry sequence the level runs, the world name it restores its saved entities
// under, the tile map and switch-block pairs it repaints, the birds and signs it shows by
// language and machine, and where its timer `Load` leads. What a level does beyond its row is
// in its own controller's file (worlds 1, 4, 6 and 7, the nature world, the test cage).
#pragma once

#include <string_view>
#include <vector>

#include "game/World/common/level.h"

namespace mir::game::level {

enum class Entry {
    // Dialog to rest; a frame later the saved entities back, the wipe opened (1.0 s after
    // 0.25 s), the sign text emptied, the switch blocks painted and subscribed, the language step.
    Factory,
    // The sign text emptied, the switch blocks painted and subscribed, the wipe opened over 1.0 s
    // at once; "pause" leaves for the title menu.
    TestWorld,
    // The wipe opened (1.0 s after 0.25 s), then the dialog to rest; nothing restored or painted.
    Prison,
    // The game unpaused and the wipe opened (1.0 s after 0.25 s); nothing restored or painted.
    Nature,
    // No wipe, nothing restored: the level's own steps only.
    Cage,
};

enum class Machine { Any, Phone, Computer };

// A node under `Objets` shown only in French (or only in any other language) and, when
// `machine` says so, only on a phone or only on a computer; hidden otherwise.
struct LanguageStep {
    const char* node;
    bool french;
    Machine machine = Machine::Any;
};

struct WorldRow {
    const char* controller;  // the script name, "World/Usine-1"
    Entry entry;
    const char* world = nullptr;     // the save's world name ("Usine1"), factory worlds only
    const char* tile_map = nullptr;  // the map holding the switch blocks (null: no repaint)
    const std::vector<SwitchPair>* pairs = nullptr;
    std::vector<LanguageStep> language;
    const char* load_scene = nullptr;  // where the timer `Load` leads (null: nowhere)
};

const std::vector<WorldRow>& world_rows();
// The row of `controller`; a controller without one is a programming error (aborts).
const WorldRow& world_row(std::string_view controller);

}  // namespace mir::game::level
