// The barrel organ: a step sequencer on a Life grid seeded from a drawing. One reading head per
// row moves one column a step, four steps a beat; every live cell under the heads plays its row's
// sample, is marked (id 2) for 0.15 s and can make the hero dance. The Life steps can run at the
// same time. The hero works it from five control areas (reset, Life, sequence, tempo down and
// up); a group of decor nodes turns with the tempo.
//
// Children used by name besides the grid's: the head template `Tete_Lecture` (with a sound
// player `Son`), the tempo text `Tempo`, `Timer_BPM`, the areas `AreaReset`, `AreaPlaying`,
// `AreaPlayingSequence`, `Area_Tempo_moins` and `Area_Tempo_plus` (each tempo area holding its pad
// sprite `BoutonLapiwifi`), the switch bodies `Interrupteur_Gol_Barbari`, `Interrupteur_PLaying`,
// `Interrupteur_PLaying_Seque`, `Interrupteur_Tempo_Moins`, `Interrupteur_tempo_Plus` (each with a
// two-frame sprite `Bouton` showing its state and a touch button `Touche`; the reset one holds
// the click `Son_Bouton`), and the lamps `LampeReset`, `LampeLife`, `LampeSequence`,
// `LampeDessin`, `LampeTempo`.
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"

namespace mir {
class AudioStreamPlayer2D;
class Timer;
}  // namespace mir

namespace mir::game {

class Game_OL_Orgue_Barbarie : public LifeGrid {
    MIR_CLASS(Game_OL_Orgue_Barbarie, LifeGrid)
public:
    static constexpr double MIN_PITCH = 0.1, MAX_PITCH = 2.0;
    static constexpr int kMinBpm = 1, kMaxBpm = 778;

    Game_OL_Orgue_Barbarie();

    int64_t tempo_bpm = 120;
    Array audio_files;
    int64_t reset_column = 35;
    std::string audio_bus = "Master";
    double volume = 1.0;
    std::string groupe_rotation;
    bool Mirdolan_Danse = false;

    int64_t bpm = 120;
    bool sequence_playing = false;
    int64_t current_x_position = 0;
    bool change_tempo = false, regle_tempo_moins = false, regle_tempo_plus = false;
    bool regle_reset = false, regle_playing = false, regle_playing_sequenceur = false;

    void enter_tree() override;
    void ready() override;
    void physics_process(double dt) override;
    void ouvre_porte() override;
    void update_field() override;
    void _on_VisibilityNotifier2D_screen_exited() override;

    void update_lecture_timer_wait_time();
    void adjust_rotation_based_on_bpm(double dt);
    void Boom();
    void sequence_step();
    void note_light_end();
    void tempo_ramp();

    // Button actions (the hero's use in a control area, or a press on the button itself).
    void action_reset();
    void action_life();
    void action_sequence();
    void action_tempo(bool up);

    // The control areas (hero only).
    void area(const std::string& which, Node* body, bool entered);

    double step_period() const { return 15.0 / double(bpm); }
    size_t head_count() const { return players_.size(); }
    AudioStreamPlayer2D* player(size_t row) const;
    bool button_down(const char* body) const;
    bool lamp(const char* name) const;

protected:
    bool two_is_live() const override { return true; }
    bool wraps() const override { return false; }
    bool setup_on_screen() const override { return true; }
    std::string seed_success_line() const override {
        return "GOL BARBARIE Configuration des cellules chargée avec succès depuis : ";
    }
    void setup() override;
    void run_area(Node* body, bool entered) override;
    void draw_zone(Node* body, bool entered) override;

    // What the older organ changes.
    virtual bool cell_active(int id) const { return id == kTileAlive || id == kTileNext; }
    virtual double note_light_seconds() const { return 0.15; }
    virtual void play_note(size_t row);
    virtual void create_heads();
    virtual void start_step_timer_at_setup() {}
    virtual bool moves_head_animation() const { return true; }

    void set_button(const char* body, bool down);
    void set_lamp(const char* name, bool on);
    void set_pad(const char* area, int frame);
    void click();
    void show_tempo();
    Timer* step_timer() const;
    Timer* note_timer() const;
    void add_heads(const std::vector<std::string>& samples, bool pitch_rows, bool volume_and_bus);

    std::vector<NodeRef> heads_;
    std::vector<NodeRef> players_;

private:
    void fix_settings();
};

}  // namespace mir::game
