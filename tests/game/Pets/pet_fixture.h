// A tiny floor for the robot pets' tests: ground from x -400 to 100, a gap to 200, ground to 400
// and a wall at 380; the level's HUD; a stand-in hero (layer 2, still unless a test moves him)
// with the speeds Bloblo scales and counters for the verbs the pets call on him.
#pragma once

#include <string>

#include "game/support/game_fixture.h"

namespace mir::test {

class PetHero : public StandInPlayer {
    MIR_CLASS(PetHero, StandInPlayer)
public:
    Vector2 velocity;
    double speed = 150;
    double jump_velocity = -426.67;
    int electrocutions = 0, force_jumps = 0;
    void electrocute() { ++electrocutions; }
    bool force_jump() {
        ++force_jumps;
        return true;
    }
};

class PetTest : public GameTest {
protected:
    // Loads the floor with the hero at `hero_at` and `extra` nodes (JSON, comma-separated).
    Node* level(const std::string& extra, Vector2 hero_at = {-350, -12});
    // The floor with one pet of `scene` named "Pet" at `p` (its IdleTimer stopped when `quiet`).
    template <class T>
    T* one(const std::string& scene, Vector2 p, bool quiet = true, const std::string& props = "") {
        level(at(scene, "Pet", p, props));
        return pet<T>(quiet);
    }
    template <class T>
    T* pet(bool quiet, const std::string& name = "Pet") {
        if (quiet) stop_timer(name + "/IdleTimer");
        return get<T>(name);
    }
    void stop_timer(const std::string& path);
    PetHero* pet_hero() { return get<PetHero>("Player"); }
};

}  // namespace mir::test
