// Bounce area of a trampoline: a hero that has gone lower than where he entered is bounced
// (`force_jump`), and `on_body_bounced` is emitted when that started a new forced jump.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/area_2d.h"

namespace mir::game {

class BounceArea : public Area2D {
    MIR_CLASS(BounceArea, Area2D)
public:
    void ready() override;
    void process(double dt) override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    // The y a body had when it entered, if remembered.
    const double* initial_y(const Node* body) const;

private:
    std::vector<std::pair<NodeRef, double>> initial_positions_;
};

}  // namespace mir::game
