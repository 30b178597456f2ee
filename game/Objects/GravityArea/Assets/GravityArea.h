// Gravity area: while a body that accepts gravity influences overlaps it, the body's map
// `gravity_influence` holds this area's entry [prio, normal] under `name_id`.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class GravityArea : public Area2D {
    MIR_CLASS(GravityArea, Area2D)
public:
    int64_t prio = 0;
    Vector2 def_gravity_normal{0, 1};
    bool static_grav = false;
    bool parent_rotation = true;
    Vector2 gravity_normal{0, 1};
    std::string name_id;

    void ready() override;
    void process(double dt) override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

private:
    void write(Node* body);
};

}  // namespace mir::game
