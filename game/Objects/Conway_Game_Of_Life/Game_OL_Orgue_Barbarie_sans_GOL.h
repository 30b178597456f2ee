// The older barrel organ: no Life steps (each tick of the grid's step timer undoes marks, edits
// and reloads by writing back the field taken at set-up), a step clock of 1 / `speed` seconds that
// never stops, samples by row without pitch, and the reading head and zones of the drawing grid.
#pragma once

#include "game/Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie.h"

namespace mir::game {

class Game_OL_Orgue_Barbarie_sans_GOL : public Game_OL_Orgue_Barbarie {
    MIR_CLASS(Game_OL_Orgue_Barbarie_sans_GOL, Game_OL_Orgue_Barbarie)
public:
    double speed = 1.0;

    Game_OL_Orgue_Barbarie_sans_GOL() { reset_column = 32; }
    // The plain grid's step and door, not the newer organ's.
    void physics_process(double dt) override { LifeGrid::physics_process(dt); }  // NOLINT(bugprone-parent-virtual-call)
    void ouvre_porte() override { LifeGrid::ouvre_porte(); }                     // NOLINT(bugprone-parent-virtual-call)
    void update_field() override;
    void _on_VisibilityNotifier2D_screen_exited() override {}

protected:
    bool setup_on_screen() const override { return false; }
    bool wraps() const override { return true; }
    std::string seed_name() const override;
    std::string seed_success_line() const override {
        return "Configuration des cellules chargée avec succès depuis : ";
    }
    bool cell_active(int id) const override { return id == kTileAlive; }
    double note_light_seconds() const override { return 0.2; }
    void play_note(size_t row) override;
    void create_heads() override;
    void start_step_timer_at_setup() override;
    bool moves_head_animation() const override { return false; }
    void run_area(Node* body, bool entered) override;
    void draw_zone(Node* body, bool entered) override;
};

}  // namespace mir::game
