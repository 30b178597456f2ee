// A world-map portal: a glowing ball that opens one destination (`destination`, of the enum
// `lieu`). It is locked when the run state's `world_unlocked` says so (worked out once, on entry)
// and then shows "rouge" and ignores bodies. An open portal ("blanche2") touched by a body plays
// "blanche" and writes the avatar's position, the inventory, the destination, the constant
// "globals" record and the controller style into "save.dat" (every other key keeps its value).
// Holding "action" on it closes the wipe found at "UI/Transition" three levels up and restarts the
// one-second timer `Load`, whose end brings back the last full save's dialog state and opens the
// destination scene. On entry the portal puts the map avatar back where it last touched a portal.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class BouleBlanche : public StaticBody2D {
    MIR_CLASS(BouleBlanche, StaticBody2D)
public:
    enum lieu : int64_t { quit, usine1, usine2, usine3, usine4, usine5, usine6, usine7, nature };

    int64_t destination = usine1;  // exported
    bool bloquee = true;           // exported default; always worked out on entry
    bool touchee = false;
    std::string destination_name;
    NodeRef playermap;

    // The run state's lock key and the scene of a destination ("" for a value outside `lieu`).
    static std::string world_key(int64_t lieu_value);
    static std::string scene_of(int64_t lieu_value);

    // This portal's lock key and scene for `destination`: the tables above; the test portal
    // has its own.
    virtual std::string destination_key() const { return world_key(destination); }
    virtual std::string destination_scene() const { return scene_of(destination); }

    bool check_destination_locked();
    void save_world_data();
    void load_destination_scene();
    virtual void load_playermap_position();

    void _on_Area2D_body_entered(Node* body);
    void _on_Area2D_body_exited(Node* body);
    void _on_Load_timeout();

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

private:
    void play(const std::string& anim);
};

}  // namespace mir::game
