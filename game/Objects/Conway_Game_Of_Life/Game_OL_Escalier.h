// The staircase: a Life grid of 8 px tiles whose rows are split into five bands; after each
// generation a band sounds when its last cell in column-by-column order is live, pitched by the
// column where it last started (0.1 in column 0 up to just under 2.0 in the last).
#pragma once

#include <array>

#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"

namespace mir {
class AudioStreamPlayer2D;
}

namespace mir::game {

class Game_OL_Escalier : public LifeGrid {
    MIR_CLASS(Game_OL_Escalier, LifeGrid)
public:
    static constexpr int NUM_SOUNDS = 5;
    static constexpr double MIN_PITCH = 0.1, MAX_PITCH = 2.0;

    void enter_tree() override;
    void ouvre_porte() override { playing = !playing; }
    void update_field() override;

    // Band b's sounding flag and the pitch factor it last started at.
    bool sounding(int b) const { return sounding_[size_t(b)]; }
    double pitch(int b) const { return pitch_[size_t(b)]; }
    static int band_of(int y, int height) { return int(double(y) / double(height) * NUM_SOUNDS); }
    AudioStreamPlayer2D* band_player(int b) const;

protected:
    void setup() override;
    void run_area(Node* body, bool entered) override;
    void draw_zone(Node* body, bool entered) override;
    bool toggles_on_press() const override { return true; }
    const char* button_sound() const override { return "SonValide"; }

private:
    std::array<bool, NUM_SOUNDS> sounding_{};
    std::array<double, NUM_SOUNDS> pitch_{};
};

}  // namespace mir::game
