// A scriptable target for animation tests: plain fields animated by name, methods that log
// their calls, and a rotation override standing in for a physics body's transform hook.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"

namespace mir::test {

class AnimProbe : public Node2D {
    MIR_CLASS(AnimProbe, Node2D)
public:
    AnimProbe() = default;
    explicit AnimProbe(const std::string& n) { set_name(n); }

    double level = 0;
    int64_t count = 0;
    bool flag = false;
    std::string label;
    std::vector<std::string> calls;  // "hit:a", "set_level:0.5", ...
    int rotations_seen = 0;          // set_rotation calls, as a body wrapper would get them

    void hit(const std::string& tag) { calls.push_back("hit:" + tag); }
    void set_level(double v) {
        level = v;
        calls.push_back("set_level");
    }
    void set_rotation(double r) override {
        ++rotations_seen;
        Node2D::set_rotation(r);
    }
};

// A stand-in sound player: counts "play" calls and keeps the last stream set.
class SoundProbe : public Node {
    MIR_CLASS(SoundProbe, Node)
public:
    SoundProbe() = default;
    explicit SoundProbe(const std::string& n) { set_name(n); }
    std::string stream;
    std::vector<double> plays;
    void play(double from) { plays.push_back(from); }
};

}  // namespace mir::test
