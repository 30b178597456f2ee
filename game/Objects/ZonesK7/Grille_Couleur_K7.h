// The grid builder: fills `grid_width` x `grid_height` cells of `square_size` pixels with
// instances of `square_scene`, column by column, ten steps a frame while on screen (either of its
// two `VisibilityNotifier2D`, `VisibilityNotifier2D2` leaving the screen pauses it).
//
// A scene that does not load or a size of 0 or less gives one line and builds nothing, once.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace mir::game {

class Grille_Couleur_K7 : public Node2D {
    MIR_CLASS(Grille_Couleur_K7, Node2D)
public:
    static constexpr int kStepsPerFrame = 10;
    int64_t grid_width = 5, grid_height = 5;
    double square_size = 64;
    std::string square_scene;
    bool grid_generated = false;
    bool grid_generation_paused = false;
    int64_t x = 0, y = 0;

    void generate_grid_step();
    void _on_screen_entered() { grid_generation_paused = false; }
    void _on_screen_exited() { grid_generation_paused = true; }

    void ready() override;
    void process(double dt) override;

private:
    // Checks the settings once: false (with its line) when nothing can be built.
    bool usable();
    bool checked_ = false, usable_ = false;
};

}  // namespace mir::game
