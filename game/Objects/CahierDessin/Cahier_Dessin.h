// The notebook's prototype: a 10 x 10 grid of 10 px cells where any mouse button toggles the
// cell under the pointer, and whose touch button stores the whole screen as "dessin_1.jpg" in the
// user folder (a JPEG, so the camera guard does not count it).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node2d.h"

namespace mir::game {

class Cahier_Dessin : public Node2D {
    MIR_CLASS(Cahier_Dessin, Node2D)
public:
    static constexpr int kSide = 10, kCell = 10;

    std::vector<uint32_t> cells = std::vector<uint32_t>(kSide * kSide, 0xffffffffu);

    void ready() override;
    void input(const InputEvent& e) override;
    void draw(Canvas& c) override;
    // Toggles the cell under a point of the grid's own coordinates.
    void toggle_at(Vector2 local);
    bool _on_TouchScreenButton_pressed();
};

}  // namespace mir::game
