// A node that records its callbacks, for tree tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"

namespace mir::test {

// The static in an inline function gives one list for the whole program, shared by all probes.
// Nothing here empties it, so a test clears it before the calls it wants to check.
inline std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

class Probe : public Node2D {
    MIR_CLASS(Probe, Node2D)
public:
    Probe() = default;
    explicit Probe(const std::string& n) { set_name(n); }
    int speed = 5;
    std::string label;
    // Copy of speed taken in ready(), -1 until then. It shows whether a value was set before
    // ready() ran.
    int ready_seen_speed = -1;
    int processed = 0;
    int physics = 0;

    void enter_tree() override { events().push_back("enter " + get_name()); }
    void ready() override {
        ready_seen_speed = speed;
        events().push_back("ready " + get_name());
    }
    void exit_tree() override { events().push_back("exit " + get_name()); }
    void process(double) override { ++processed; }
    void physics_process(double) override { ++physics; }
    int sum(int a, int b) { return a + b + speed; }
    void note(const std::string& s) { events().push_back(get_name() + ":" + s); }
};

}  // namespace mir::test
