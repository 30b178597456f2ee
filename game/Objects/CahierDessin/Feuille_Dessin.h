// The notebook sheet: a grid of black and white cells drawn with a pencil moved by the left stick
// (or painted by touch while the notebook is open), a pencil/eraser tool and eight buttons that
// create, browse, clone, clear, delete and save drawings (the cell files of cell_file.h).
//
// Notebook mode shows the cover and every button; QR-code mode (the notebook was taken away)
// keeps the bare sheet, the tool and ENREGISTRER. A drawing is read whole, then shown 24 cells a
// frame so a large one does not stall a frame.
//
// Children used by name: the buttons NOUVEAU, SUPPRIMER, BLANC, NOIR, CLONE, PRECEDENT, SUIVANT,
// ENREGISTRER and the focus holder `rien`; the cover `CahierDessin`, the pencil `CrayonSprite`,
// the text `Label`, the stick idle timer `TimerManette`, `Timer_affichage`, the tool's
// `AnimationPlayer` ("crayon", "gomme") and the sounds `Audio_sauvegarde`, `Audio_supprimer`,
// `Audio_feuille`, `Audio_crayon`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/Objects/CahierDessin/drawing_book.h"

namespace mir::game {

class Feuille_Dessin : public Node2D {
    MIR_CLASS(Feuille_Dessin, Node2D)
public:
    int64_t grid_width = 10, grid_height = 10, cell_size = 10;
    std::string file_prefix;
    double min_move_distance = 8;
    double joystick_sensitivity = 300.0;
    Vector2 drawing_offset{0, -84};

    bool is_crayon_mode = true, is_gomme_mode = false;
    bool cahier_ouvert = false;
    bool manette_active = false;
    Vector2 start_position;
    DrawingBook book;

    void ready() override;
    void physics_process(double dt) override;
    void input(const InputEvent& e) override;
    void draw(Canvas& c) override;

    void check_mode();
    void ouvre() { cahier_ouvert = true; }
    void ferme() { cahier_ouvert = false; }
    void mode_cahier() { show_buttons(true); }
    void mode_qr_code() { show_buttons(false); }

    // Paints the point (sheet coordinates) with the current tool.
    void paint(Vector2 p);
    void load_cell_configuration(const std::string& name);
    bool loading() const { return !loads_.empty(); }
    void mise_a_jour_des_affiches();
    std::string label() const;

    // Buttons and the tool toggle (the scene's presses and the stick's keys).
    void press(const std::string& button);
    void focus_entered(const std::string& button);
    void _on_Crayon_pressed();
    void _on_TimerManette_timeout();
    void _on_Timer_affichage_timeout();

private:
    struct Load {
        std::vector<uint32_t> colours;
        size_t next = 0;
    };
    void show_buttons(bool shown);
    void set_label(const std::string& fr, const std::string& en);
    void set_label_text(const std::string& text);
    void start_label_timer();
    void play(const char* sound);
    void browse(int delta, const char* empty_text);
    void nouveau();
    void supprimer();
    void clone();
    void enregistrer();
    void send_pencil_home();
    void restart_idle_timer();
    void advance_loads();
    Node2D* pencil() const;

    std::vector<Load> loads_;
    Vector2 last_drag_{0, 0};
    bool gliding_ = false;
    Vector2 glide_from_;
    double glide_t_ = 0;
};

}  // namespace mir::game
