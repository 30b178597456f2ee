// A tiny garden for the garden's tests: a floor from x -400 to 400 at y 0, the level's HUD, and a
// stand-in hero (away from everything at (-350, -12) until a test moves him) that counts what he
// eats, the petrol he touches, his faints and burns.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class GardenHero : public StandInPlayer {
    MIR_CLASS(GardenHero, StandInPlayer)
public:
    int tomates = 0, carottes = 0, ronces = 0, gelules = 0;
    int petrols = 0, petrol_stops = 0, faints = 0, burns = 0;
    void petrocontact() { ++petrols; }
    void petrocontact_stop() { ++petrol_stops; }
    void evanoui() { ++faints; }
    void feu() { ++burns; }
    int douses = 0;
    void soufleur_de_feu() { ++douses; }
    void Mange_tomate() { ++tomates; }
    void Mange_carotte() { ++carottes; }
    void Mange_ronce() { ++ronces; }
    void Mange_gelule() { ++gelules; }
};

// A flower lover and a war drone's brain, as the flowers see them.
class FlowerLover : public StandInPlayer {
    MIR_CLASS(FlowerLover, StandInPlayer)
public:
    FlowerLover() {
        set_name("Amoureux");
        remove_from_group("player");
        add_to_group("aime_fleur");
    }
    int cueillis = 0, booms = 0;
    void cueille() { ++cueillis; }
    void BOUM() { ++booms; }
};

class GardenTest : public GameTest {
protected:
    // Loads the floor with `extra` nodes (JSON objects, comma-separated) under the level root.
    Node* level(const std::string& extra, const std::string& root = "Usine1");
    template <class T = Node>
    T* get(const std::string& path) {
        return tree->current_scene() ? tree->current_scene()->get_node_as<T>(path) : nullptr;
    }
    GardenHero* gardener() { return get<GardenHero>("Player"); }
    // Puts the hero at `p` and lets the areas see it.
    void move_hero(Vector2 p, int ticks = 2);
    // Into an area at `p` and out again, twice.
    void enter_twice(Vector2 p);
    // `n` stand-in death flies under the level.
    std::vector<StandInFly*> add_flies(int n);
    void run(double seconds) { step(int(std::lround(seconds * 60))); }
};

}  // namespace mir::test
