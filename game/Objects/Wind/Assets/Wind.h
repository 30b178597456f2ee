// Wind area: a body that accepts wind (has `calculate_wind`) gets this area's wind vector in its
// map `wind_influence` while it is inside. The particles are fitted to the area's scale and the
// looping sound is started again each time it ends.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Wind : public Area2D {
    MIR_CLASS(Wind, Area2D)
public:
    static constexpr double SPEED = 1.5;
    static constexpr double SCALE = 0.1;

    int64_t strength = 64;
    std::string name_id;

    // (0, -strength) turned by the area's rotation.
    Vector2 wind_vector() const;
    // Fits the child "Particles" to the area's scale.
    void adjust_particles();

    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

protected:
    // Starts a child sound player and keeps it looping.
    void loop_sound(const std::string& name);
    virtual void setup();
};

}  // namespace mir::game
