/*
 * Builds a grid of scene instances a few at a time, so the work is spread over frames. process()
 * calls generate_grid_step() until grid_generated is set, and x and y hold the next cell between
 * calls. The two notifiers, given the whole grid's rectangle in ready(), switch the pause flag
 * that each step checks; usable() holds the building back when the settings cannot give a grid.
 */
#include "game/Objects/ZonesK7/Grille_Couleur_K7.h"

#include "engine/core/log.h"
#include "engine/render/visibility_notifier.h"
#include "engine/scene/scene_file.h"
#include "game/common/node_util.h"

namespace mir::game {

void Grille_Couleur_K7::ready() {
    // With the defaults, 5 cells of 64 px give a 320 x 320 rectangle.
    const Rect2 r{0, 0, double(grid_width) * square_size, double(grid_height) * square_size};
    for (const char* n : {"VisibilityNotifier2D", "VisibilityNotifier2D2"}) {
        if (auto* v = get_node_as<VisibilityNotifier2D>(n)) v->set_rect(r);
        util::connect_method(this, n, "screen_entered", "_on_screen_entered");
        util::connect_method(this, n, "screen_exited", "_on_screen_exited");
    }
}

// The answer is kept after the first call, so a later change of size or scene is not checked
// again.
bool Grille_Couleur_K7::usable() {
    if (checked_) return usable_;
    checked_ = true;
    if (square_scene.empty()) return usable_ = false;
    if (grid_width <= 0 || grid_height <= 0 || !(square_size > 0)) {
        print("grille couleur : taille ", grid_width, " x ", grid_height, " de ", square_size,
              " px, rien à construire");
        return usable_ = false;
    }
    std::string err;
    // A trial instance, dropped at once, to learn whether the scene loads.
    if (!SceneLibrary::get().instance(square_scene, &err)) {
        print("grille couleur : la scène ", square_scene, " ne se charge pas (", err, "), rien à construire");
        return usable_ = false;
    }
    return usable_ = true;
}

void Grille_Couleur_K7::process(double) {
    if (grid_generated) return;
    for (int i = 0; i < kStepsPerFrame && !grid_generated; ++i) generate_grid_step();
}

// Each column costs one extra step to wrap y and move x on: the default 5 x 5 grid takes 5 * 6 =
// 30 steps, three frames at ten a frame.
void Grille_Couleur_K7::generate_grid_step() {
    if (grid_generated || grid_generation_paused || !usable()) return;
    if (x < grid_width) {
        if (y < grid_height) {
            if (auto n = SceneLibrary::get().instance(square_scene)) {
                if (auto* n2 = dynamic_cast<Node2D*>(n.get()))
                    n2->set_position({double(x) * square_size, double(y) * square_size});
                add_child(std::move(n));
            }
            // Counted even when no instance came back, so a failed cell is left empty and the grid
            // still ends.
            ++y;
        } else {
            y = 0;
            ++x;
        }
    }
    if (x >= grid_width) grid_generated = true;
}

MIR_REGISTER_SCRIPT(Grille_Couleur_K7, "Objects/ZonesK7/Grille_Couleur_K7") {
    c.property("grid_width", &Grille_Couleur_K7::grid_width);
    c.property("grid_height", &Grille_Couleur_K7::grid_height);
    c.property("square_size", &Grille_Couleur_K7::square_size);
    c.property("square_scene", &Grille_Couleur_K7::square_scene);
    c.property("grid_generated", &Grille_Couleur_K7::grid_generated);
    c.property("grid_generation_paused", &Grille_Couleur_K7::grid_generation_paused);
    c.property("x", &Grille_Couleur_K7::x);
    c.property("y", &Grille_Couleur_K7::y);
    c.method("generate_grid_step", &Grille_Couleur_K7::generate_grid_step);
    c.method("_on_screen_entered", &Grille_Couleur_K7::_on_screen_entered);
    c.method("_on_screen_exited", &Grille_Couleur_K7::_on_screen_exited);
}

}  // namespace mir::game
