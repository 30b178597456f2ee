// A pool whose surface ripples ("Objects/Eau/Scenes/Water_Body"): `spring_number` springs
// (`Water_Spring`, `distance_between_springs` apart along the pool's origin line) pull toward
// their rest heights and, in 12 passes a frame, on their neighbours (0.0002 of each height
// difference a pass, from the heights before the frame's move). Each physics frame the border
// `Water_Border` (a SmoothPath) is a new smoothed curve through them and the fill `Water_Polygon`
// is that curve closed down to `bottom`, its outline also its UV. The trigger `Water_Body_Area`
// spans the springs and `depth` px down: the hero entering it splashes ("splash_particles") and
// touches petrol (`petrocontact()`), leaving stops it; a barrel splashes and is told `in_water()`.
// The blue pool (Water_Body-Bleue.h) differs in a few answers.
//
// Bad settings: fewer than 2 or more than 256 springs, or a spacing of 0 or less, print one line
// and are clamped to 2..256 springs and a 32 px spacing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Water_Spring;

class Water_Body : public Node2D {
    MIR_CLASS(Water_Body, Node2D)
public:
    static constexpr int64_t kMinSprings = 2, kMaxSprings = 256, kDefaultSpacing = 32;

    double k = 0.015;
    double d = 0.03;
    double spread = 0.2;
    int64_t passes = 12;
    int64_t distance_between_springs = 32;
    int64_t spring_number = 6;
    int64_t depth = 1000;
    int64_t bottom = 320;
    double border_thickness = 1.1;

    void splash(int64_t index, double speed);
    // The live springs, in order of x.
    std::vector<Water_Spring*> springs() const;
    // One frame of the surface: springs, coupling, border and fill.
    void update_surface();

    void _on_Water_Body_Area_body_entered(Node* body);
    void _on_Water_Body_Area_body_exited(Node* body);
    void ready() override;
    void physics_process(double dt) override;

protected:
    virtual const char* splash_scene() const;
    virtual void hero_entered(Node* body);
    virtual void enemy_entered(Node*) {}
    // The fill's lower edge in the pool's frame.
    virtual double fill_bottom() const { return double(bottom); }
    void splash_at(Node* body);

private:
    void check_settings();
    std::vector<NodeRef> springs_;
    NodeRef border_, fill_;  // looked up once: the pool holds a child per spring besides them
};

}  // namespace mir::game
