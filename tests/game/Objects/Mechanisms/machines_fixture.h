// A tiny level for the level machines: a floor whose top is at y = 0, a camera showing x -320..320
// and y -280..80, the nodes a test adds, and
// the stand-in hero (a body of "player" that counts what the machines give him) parked far off
// until a test moves him in.
#pragma once

#include <string>

#include "engine/scene/node2d.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class MachinesTest : public GameTest {
protected:
    // `extra`: JSON node objects, comma-separated. Steps `settle` frames after loading.
    Node* level(const std::string& extra, int settle = 2);
    StandInMachineHero* heros();
    // Moves the hero to `at` and steps so the areas see him.
    void move_hero(Vector2 at, int frames = 2);
    template <class T = Node>
    T* at(const std::string& path) {
        return dynamic_cast<T*>(tree->current_scene()->get_node_or_null(path));
    }
};

}  // namespace mir::test
