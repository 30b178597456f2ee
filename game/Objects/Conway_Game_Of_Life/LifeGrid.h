// LifeGrid: the common base of the Life grids, a TileMap whose rectangle of `width` x `height`
// tiles runs Conway's rule on a torus, one generation per tick of its step timer. Tile ids are the
// cell states: -1 empty, 0 dead, 1 live, 2 being played by the barrel organ (live there only).
//
// The base holds the rule (whole-grid reads and writes), the seeding from a saved drawing, the
// edit cursor, touch toggles and the four operations; each variant (the drawing grid, the robot
// pet grid, the contact grid, the plain grid, the staircase, the organs) says what its areas, its
// hand and its set-up do through the hooks below.
//
// Child nodes used by name when present: the step timer "Timer", the cursor control "Bouton", the
// cooldown "TimerBouton", the sounds "SonValide" and "SonValide2", the switch
// "InterrupteurGameOfLife", the reading head "Tete_de_lecture", the run area "ZoneJeu", the
// drawing zone "ZoneDessin" and the notifier "VisibilityNotifier2D".
#pragma once

#include <string>
#include <vector>

#include "engine/render/tile_map.h"

namespace mir::game {

inline constexpr int kTileEmpty = -1;
inline constexpr int kTileDead = 0;
inline constexpr int kTileAlive = 1;
inline constexpr int kTileNext = 2;
// Sides beyond this are clamped: the grids are screens of tiles, not fields.
inline constexpr int kMaxLifeSide = 256;

// One generation of a w x h torus: `ids` row-major, live at id 1 (and 2 when `two_is_live`);
// `next` receives 0 or 1 per cell.
void life_generation(const int* ids, int w, int h, bool two_is_live, int* next);

class LifeGrid : public TileMap {
    MIR_CLASS(LifeGrid, TileMap)
public:
    int64_t width = 0;
    int64_t height = 0;
    int64_t dessin_numero = 1;

    bool playing = false;
    bool dessin_en_cours = false;
    Vector2 button_position{38, 40};
    bool move_cooldown = false;
    bool chargee = false;
    std::string file_name;

    void enter_tree() override;
    void ready() override;
    void physics_process(double dt) override;
    void input(const InputEvent& e) override;

    // ---- operations ----
    void CestPartiLeJeuDeLaVie();
    void PauseLeJeuDeLaVie();
    void ON() { playing = true; }
    void OFF() { playing = false; }
    virtual void ouvre_porte();
    void cest_parti();
    virtual void update_field();
    bool load_dessin1_config();
    void move_button(Vector2 direction);
    // The cell under the cursor toggled (1 - id); `sound` plays.
    void toggle_cell(int x, int y, const std::string& sound);

    // The rectangle's ids row-major (clamped size), for tests and the sound passes.
    std::vector<int> field() const;
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    double tile() const { return cell_size.x; }

    // Run area and drawing zone events (scene connections by name, or the areas found by name).
    void _on_ZoneJeu_body_entered(Node* body);
    void _on_ZoneJeu_body_exited(Node* body);
    void _on_ZoneDessin_body_entered(Node* body);
    void _on_ZoneDessin_body_exited(Node* body);
    void _on_Bouton_pressed();
    void _on_TimerBouton_timeout() { move_cooldown = false; }
    void _on_VisibilityNotifier2D_screen_entered();
    virtual void _on_VisibilityNotifier2D_screen_exited() {}

protected:
    // ---- what a variant changes ----
    virtual bool two_is_live() const { return false; }
    virtual bool wraps() const { return true; }
    virtual bool setup_on_screen() const { return false; }
    virtual bool toggles_on_press() const { return false; }
    virtual std::string seed_name() const;
    virtual std::string seed_success_line() const {
        return "GOL dessini :Configuration des cellules chargée avec succès depuis : ";
    }
    virtual void setup();  // the one-time set-up (cest_parti)
    virtual void run_area(Node* body, bool entered) {}
    virtual void draw_zone(Node* body, bool entered) {}
    virtual void on_action_pressed() {}  // "action" pressed anywhere (the plain grid)
    virtual bool cursor_moves() const { return true; }
    virtual const char* button_sound() const { return "SonValide2"; }

    // ---- helpers for the variants ----
    void write_field(const std::vector<int>& ids);
    void build_temp_field();
    void place_cursor(Vector2 tile_pos);
    void show_cursor(bool shown);
    void head(const char* method);  // "play" / "stop" on the reading head, when there is one
    void switch_look(bool on);      // the switch's ouvert / ferme
    void hero_call(Node* body, const char* method);
    // The hero takes the cursor (shown at tile (17, 8)), the grid pauses and shows its switch off;
    // leaving gives it back and runs the grid with its head. `volant` calls the hero's verbs.
    void take_cursor(Node* hero, bool volant);
    void give_cursor_back(Node* hero, bool volant);
    static bool is_hero(Node* body);
    void play(const std::string& sound);
    // Converts a touch or pointer position (viewport pixels) to a tile of the grid.
    bool tile_at(Vector2 screen, int& x, int& y) const;

    std::vector<int> temp_;

private:
    void clamp_size();
    void connect_child(const char* child, const char* signal, const char* method);
    int cols_ = 0, rows_ = 0;
    std::vector<int> next_;
};

}  // namespace mir::game
