// The wandering body (`World/Promeneur`): it roams the navigation region named
// "NavigationRegion2D" among its parent's descendants, walking at `speed` to a point up to 200 px
// away in each direction (the closest navigable one), along the region's path, then choosing the
// next. Without a region it stands still.
#pragma once

#include <vector>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Promeneur : public KinematicBody2D {
    MIR_CLASS(Promeneur, KinematicBody2D)
public:
    static constexpr double kReach = 10.0;
    static constexpr double kWander = 200.0;

    double speed = 200;
    std::vector<Vector2> path;
    int64_t current_path_point = 0;

    void pick_destination();

    void ready() override;
    void physics_process(double dt) override;

private:
    NodeRef region_;
};

}  // namespace mir::game
