/*
 * Runs the notebook sheet: button presses, stick, pad keys and touches all end up changing the
 * cells of `book`, which draw() then shows. press() sends each button to its action, and
 * physics_process() polls the pad, moves the pencil and paints under it. A drawing that was read
 * waits in `loads_` and reaches the cells a slice per physics frame, so actions that fill the
 * sheet must also empty `loads_`. Pad and touch input count only while `cahier_ouvert` is set, but
 * loads and the pencil's glide home go on when it is not.
 */
#include "game/Objects/CahierDessin/Feuille_Dessin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

namespace {

// Each name serves three times: as the child node's name, as the key press() compares and inside
// the registered `_on_<name>_button_down` method. Renaming one means changing all three, and the
// text tables below.
constexpr const char* kButtons[] = {"NOUVEAU", "SUPPRIMER", "BLANC",   "NOIR",
                                    "CLONE",   "PRECEDENT", "SUIVANT", "ENREGISTRER"};
// The buttons QR-code mode hides (all but ENREGISTRER).
constexpr const char* kNotebookOnly[] = {"CahierDessin", "NOUVEAU",   "SUPPRIMER", "CLONE",
                                         "BLANC",        "PRECEDENT", "SUIVANT",   "NOIR"};

// English comes before French here, while set_label() takes French first; swapping them compiles
// without complaint.
struct Texts {
    const char* button;
    const char* focus_en;
    const char* focus_fr;
};
// `rien` has a row too, so focus on the holder goes through the same lookup as focus on a button.
constexpr Texts kFocusTexts[] = {
    {"NOUVEAU", "New Sketch", "Nouveau dessin"},
    {"SUPPRIMER", "Erase", "Supprimer"},
    {"BLANC", "White Sheet", "Page blanche"},
    {"NOIR", "Black Sheet", "Page Noire"},
    {"CLONE", "Clone", "Cloner"},
    {"PRECEDENT", "Previous Drawing", "Dessin Précédent"},
    {"SUIVANT", "Next Drawing", "Dessin Suivant"},
    {"ENREGISTRER", "Save", "Enregistrer"},
    {"rien", "", ""},
};

// The buttons' own captions.
constexpr Texts kCaptions[] = {
    {"NOUVEAU", "New", "Nouveau"}, {"SUPPRIMER", "Erase", "Supprimer"},    {"BLANC", "White", "Blanc"},
    {"NOIR", "Black", "Noir"},     {"CLONE", "Clone", "Cloner"},           {"PRECEDENT", "<", "<"},
    {"SUIVANT", ">", ">"},         {"ENREGISTRER", "Save", "Enregistrer"},
};

}  // namespace

Node2D* Feuille_Dessin::pencil() const { return get_node_as<Node2D>("CrayonSprite"); }

// The pencil's scene position is kept before anything can move it, since every glide home ends
// there. The book must be set up before its listing is read, and the first drawing of the listing,
// if there is one, is opened.
void Feuille_Dessin::ready() {
    const Global* g = Global::of(this);
    const std::string lang = g ? g->detect_language() : "FR";
    if (Node2D* p = pencil()) start_position = p->get_position();
    check_mode();
    util::focus(this, "rien");
    util::play_animation(this, "AnimationPlayer", "crayon");
    is_crayon_mode = true;
    is_gomme_mode = false;
    book.setup(int(grid_width), int(grid_height), lang, file_prefix);
    // Any language other than "FR" gets the English captions.
    for (const Texts& t : kCaptions) util::set_caption(this, t.button, lang == "FR" ? t.focus_fr : t.focus_en);
    book.load_available_configurations();
    if (!book.configurations.empty()) {
        book.current_index = 0;
        load_cell_configuration(book.configurations[0]);
    }
    // A button absent from the scene is skipped. The lambdas hold their own copy of the name, as
    // they run long after this loop has ended.
    for (const char* b : kButtons) {
        if (Node* n = get_node_or_null(b)) {
            const std::string name = b;
            n->connect("button_down", Callable::bound(this, [this, name](const Args&) { press(name); }));
            n->connect("focus_entered", Callable::bound(this, [this, name](const Args&) { focus_entered(name); }));
        }
    }
    if (Node* n = get_node_or_null("rien"))
        n->connect("focus_entered", Callable::bound(this, [this](const Args&) { focus_entered("rien"); }));
    if (Node* t = get_node_or_null("TimerManette")) t->connect("timeout", Callable(this, "_on_TimerManette_timeout"));
    if (Node* t = get_node_or_null("Timer_affichage"))
        t->connect("timeout", Callable(this, "_on_Timer_affichage_timeout"));
}

// Without a Global the sheet falls back to notebook mode, with every button shown.
void Feuille_Dessin::check_mode() {
    const Global* g = Global::of(this);
    if (!g || g->check_cahier()) mode_cahier();
    else mode_qr_code();
}

void Feuille_Dessin::show_buttons(bool shown) {
    for (const char* n : kNotebookOnly) util::set_shown(this, n, shown);
}

// ---- cells ----

void Feuille_Dessin::draw(Canvas& c) { book.draw(c, double(cell_size)); }

// Turns a point of the sheet into a cell and applies the tool. With cells of 10, x = 37 gives
// column 3, x = -5 still gives column 0 and x = -10 gives -1, which is rejected.
void Feuille_Dessin::paint(Vector2 p) {
    // Cut toward zero: up to one cell left of or above the grid still lands in the first column
    // or row.
    const int x = int(p.x / double(cell_size)), y = int(p.y / double(cell_size));
    if (x < 0 || y < 0 || x >= book.grid_width || y >= book.grid_height) return;
    // Cells are stored row by row: on a grid 10 wide, column 3 of row 2 is index 23. The pencil
    // blackens whatever is not black yet; the eraser whitens black cells only and leaves other
    // colours alone. A cell that needs no change returns early, without a redraw.
    uint32_t& cell = book.cells[size_t(y) * size_t(book.grid_width) + size_t(x)];
    if (is_crayon_mode && cell != cells::kBlack) cell = cells::kBlack;
    else if (is_gomme_mode && cell == cells::kBlack) cell = cells::kWhite;
    else return;
    update();
}

// A failed read leaves the sheet as it was. Otherwise cell 0 is set at once and the rest is queued
// from index 1, which is where the slices of advance_loads() begin.
void Feuille_Dessin::load_cell_configuration(const std::string& name) {
    std::vector<std::string> entries;
    if (book.read(name, entries) != cells::ReadStatus::Ok) return;
    Load l;
    l.colours.reserve(entries.size());
    for (const auto& e : entries) l.colours.push_back(cells::parse_entry(e));
    if (!l.colours.empty()) book.cells[0] = l.colours[0];
    l.next = 1;
    loads_.push_back(std::move(l));
    update();
}

// Several loads can be under way when the player browses quickly. They advance in the order they
// were queued, so a newer drawing passes over each index after the older one and is what remains
// at the end.
void Feuille_Dessin::advance_loads() {
    for (Load& l : loads_) {
        // Up to and including the next index that is a multiple of 24, then wait a frame.
        const size_t stop = std::min(l.colours.size(), (l.next + 23) / 24 * 24 + 1);
        for (; l.next < stop; ++l.next) book.cells[l.next] = l.colours[l.next];
    }
    // Finished loads are removed after the loop, not inside it, so the iteration stays valid.
    // loading() turns false once the last one is gone.
    std::erase_if(loads_, [](const Load& l) { return l.next >= l.colours.size(); });
    update();
}

// Members of the group that have no `recharge` method are passed over.
void Feuille_Dessin::mise_a_jour_des_affiches() {
    if (!get_tree()) return;
    for (Node* n : get_tree()->get_nodes_in_group(names::kPosters))
        if (n->has_method("recharge")) n->call("recharge");
}

// ---- label ----

std::string Feuille_Dessin::label() const { return util::caption(const_cast<Feuille_Dessin*>(this), "Label"); }
void Feuille_Dessin::set_label_text(const std::string& text) { util::set_caption(this, "Label", text); }
void Feuille_Dessin::set_label(const std::string& fr, const std::string& en) {
    set_label_text(book.lang == "FR" ? fr : en);
}

void Feuille_Dessin::start_label_timer() {
    if (auto* t = get_node_as<Timer>("Timer_affichage")) t->start();
}

// Replaces a passing message with the lasting text: the current drawing's name, or a reminder to
// save when no drawing is current.
void Feuille_Dessin::_on_Timer_affichage_timeout() {
    if (book.has_current()) set_label_text(book.current_display_name());
    else set_label("Pense à enregistrer", "Remember to save");
}

// Besides the help text, reaching NOUVEAU sends the pencil home. physics_process() also calls this
// directly for `ui_down`, to leave stick drawing.
void Feuille_Dessin::focus_entered(const std::string& button) {
    for (const Texts& t : kFocusTexts)
        if (button == t.button) set_label(t.focus_fr, t.focus_en);
    if (button == "NOUVEAU") send_pencil_home();
}

void Feuille_Dessin::play(const char* sound) { util::play_sound(this, sound); }

// ---- buttons ----

void Feuille_Dessin::press(const std::string& b) {
    if (b == "NOUVEAU") nouveau();
    else if (b == "SUPPRIMER") supprimer();
    else if (b == "BLANC" || b == "NOIR") {
        book.fill(b == "BLANC" ? cells::kWhite : cells::kBlack);
        // A drawing still loading would otherwise go on writing its cells over the fresh fill.
        loads_.clear();
        update();
        if (b == "BLANC") set_label("Feuille Blanche ", "Blank sheet");
        else set_label("Feuille Noire ", "Black sheet");
        play("Audio_supprimer");
    } else if (b == "CLONE") clone();
    else if (b == "PRECEDENT") browse(-1, " :-( ");
    else if (b == "SUIVANT") browse(1, " )-: ");
    else if (b == "ENREGISTRER") enregistrer();
    else return;
    // PRECEDENT and SUIVANT already leave the drawing's name on the label, so there is no message
    // to replace later.
    if (b != "PRECEDENT" && b != "SUIVANT") start_label_timer();
}

// Shared by the two buttons and the LT and RT keys. The label is refreshed even when step()
// refuses to move, and `empty_text` stands in when no drawing is current.
void Feuille_Dessin::browse(int delta, const char* empty_text) {
    if (book.step(delta)) load_cell_configuration(book.current_name());
    set_label_text(book.has_current() ? book.current_display_name() : empty_text);
    play("Audio_feuille");
}

// The sheet is whitened before save_new(), which is given no cells and has only the book's own to
// work with.
void Feuille_Dessin::nouveau() {
    book.fill(cells::kWhite);
    loads_.clear();
    update();
    book.save_new();
    set_label("Nouveau dessin", "New Sketch");
    play("Audio_sauvegarde");
}

// The sheet is blanked whatever happens to the file, even a protected one; only a real deletion
// plays the sound.
void Feuille_Dessin::supprimer() {
    if (book.has_current()) {
        set_label("Poubelle", "Bin");
        if (book.remove_current() == cells::DeleteStatus::Deleted) play("Audio_supprimer");
    } else {
        set_label_text(" :op ");
    }
    book.fill(cells::kWhite);
    loads_.clear();
    update();
}

// The sheet is first written to the current drawing's file, so strokes made since the last save
// are kept there before the copy is made. Without a scene tree, clone() receives a default Image.
void Feuille_Dessin::clone() {
    if (book.has_current() && book.overwrite(book.current_name())) set_label_text("à la poubelle !");
    Image screen;
    if (SceneTree* t = get_tree()) screen = t->service<Renderer>().capture_screen();
    if (book.clone(screen)) set_label("Dessin Copié", "Drawing copied");
    play("Audio_sauvegarde");
}

// Overwrites the current drawing, or creates one when none is current. Only a successful overwrite
// also exports a PNG.
void Feuille_Dessin::enregistrer() {
    bool ok;
    if (book.has_current()) {
        ok = book.overwrite(book.current_name());
        if (ok) {
            set_label("Sauvé", "Saved");
            book.export_png(OS::get().get_name());
        }
    } else {
        print("Aucune configuration sélectionnée pour écrasement.");
        ok = book.save_new();
        if (ok) set_label("Nouveau dessin", "New Sketch");
    }
    if (!ok) set_label("Échec de l'enregistrement", "Save failed");
    // The posters reload once the file holds the new drawing.
    mise_a_jour_des_affiches();
    play("Audio_sauvegarde");
}

// ---- tool, stick and touch ----

void Feuille_Dessin::_on_Crayon_pressed() {
    if (!cahier_ouvert) return;
    play("Audio_crayon");
    if (is_gomme_mode) {
        is_crayon_mode = true;
        is_gomme_mode = false;
        util::play_animation(this, "AnimationPlayer", "crayon");
        set_label("Bonne mine", "Take the lead");
    } else {
        is_crayon_mode = false;
        is_gomme_mode = true;
        util::play_animation(this, "AnimationPlayer", "gomme");
        set_label("Gomme ", "Eraser");
    }
}

void Feuille_Dessin::restart_idle_timer() {
    if (auto* t = get_node_as<Timer>("TimerManette")) t->start();
}

// Only starts the glide; physics_process() carries it out. `manette_active` is dropped first,
// otherwise the stick code would go on setting the pencil's position every frame.
void Feuille_Dessin::send_pencil_home() {
    manette_active = false;
    if (Node2D* p = pencil()) {
        glide_from_ = p->get_position();
        glide_t_ = 0;
        gliding_ = true;
    }
}

// The stick is released even when the notebook is closed, but the pencil glides home only if it is
// open.
void Feuille_Dessin::_on_TimerManette_timeout() {
    manette_active = false;
    if (cahier_ouvert) send_pencil_home();
}

void Feuille_Dessin::physics_process(double dt) {
    if (!loads_.empty()) advance_loads();
    Node2D* p = pencil();
    if (gliding_ && p) {
        // The glide lasts two seconds whatever the distance: at 60 frames a second each frame adds
        // 1/120. The min() makes it end exactly on `start_position`.
        glide_t_ = std::min(1.0, glide_t_ + dt / 2.0);
        p->set_position(glide_from_ + (start_position - glide_from_) * glide_t_);
        if (glide_t_ >= 1.0) gliding_ = false;
    }
    if (!cahier_ouvert || !get_tree()) return;
    Input& in = Input::of(*get_tree());
    Vector2 move;
    static const std::pair<const char*, Vector2> dirs[] = {
        {"joy_left_left", {-1, 0}}, {"joy_left_right", {1, 0}}, {"joy_left_up", {0, -1}}, {"joy_left_down", {0, 1}}};
    for (const auto& [action, d] : dirs)
        if (in.is_action_pressed(action)) {
            // Held directions add up, so opposite ones cancel out. Any of them takes the pencil
            // over from a running glide and restarts the idle countdown.
            move = move + d;
            restart_idle_timer();
            manette_active = true;
            gliding_ = false;
            util::focus(this, "rien");
        }
    if (in.is_action_just_released("LT")) {
        browse(-1, " :-( ");
        util::focus(this, "PRECEDENT");
    }
    if (in.is_action_just_released("RT")) {
        browse(1, " )-: ");
        util::focus(this, "SUIVANT");
    }
    if (manette_active && p) {
        if (in.is_action_pressed("ui_down")) focus_entered("NOUVEAU");
        const double len = std::sqrt(move.x * move.x + move.y * move.y);
        Vector2 pos = p->get_position();
        // Dividing by the length keeps diagonals as fast as straight moves: at 300 and dt = 1/60,
        // right alone moves 5 units, right and down about 3.54 on each axis. The test avoids
        // dividing by zero when nothing is held or directions cancel.
        if (len > 0) pos = pos + move * (joystick_sensitivity * dt / len);
        const double w = double(book.grid_width * cell_size), h = double(book.grid_height * cell_size);
        pos.x = std::clamp(pos.x, 0.0, w);
        // The limits are shifted so that the painted point, not the sprite, stays on the grid.
        // With a height of 100 and an offset of -84 the pencil's y runs from 84 to 184, hence the
        // painted y from 0 to 100.
        pos.y = std::clamp(pos.y, -drawing_offset.y, h - drawing_offset.y);
        p->set_position(pos);
    }
    // Changes by one per physics frame while held. As the test comes before the step, these keys
    // can take the speed up to 351 and down to 19.
    if (in.is_action_pressed("LB") && joystick_sensitivity <= 350) joystick_sensitivity += 1;
    if (in.is_action_pressed("RB") && joystick_sensitivity >= 20) joystick_sensitivity -= 1;
    // Held, not just pressed, so moving the pencil meanwhile draws a line.
    if (in.is_action_pressed("jump") && p) {
        restart_idle_timer();
        paint(p->get_position() + drawing_offset);
        util::focus(this, "rien");
    }
    if (in.is_action_just_released("action")) {
        restart_idle_timer();
        _on_Crayon_pressed();
        util::focus(this, "rien");
    }
    if (in.is_action_just_released("right_item")) util::focus(this, "rien");
}

void Feuille_Dessin::input(const InputEvent& e) {
    // Only while open: the pads' touches must not draw on the hidden sheet.
    if (!cahier_ouvert) return;
    const bool press = e.kind == InputEvent::Kind::Touch && e.pressed;
    const bool drag = e.kind == InputEvent::Kind::ScreenDrag;
    if (!press && !drag) return;
    // Touches arrive in screen coordinates while paint() expects those of the sheet.
    const Vector2 local = item_to_screen(this).affine_inverse().xform(e.position);
    if (press) {
        paint(local);
        return;
    }
    // Distance is measured on screen from the last drag that painted, so the threshold does not
    // depend on the sheet's scale. With a minimum of 8, a move of (5, 5) is about 7.07 and is
    // skipped, while (6, 6) is about 8.49 and paints.
    const Vector2 d = e.position - last_drag_;
    if (std::sqrt(d.x * d.x + d.y * d.y) < min_move_distance) return;
    paint(local);
    last_drag_ = e.position;
}

MIR_REGISTER_SCRIPT(Feuille_Dessin, "Objects/CahierDessin/Feuille_Dessin") {
    c.property("grid_width", &Feuille_Dessin::grid_width).exported();
    c.property("grid_height", &Feuille_Dessin::grid_height).exported();
    c.property("cell_size", &Feuille_Dessin::cell_size).exported();
    c.property("file_prefix", &Feuille_Dessin::file_prefix).exported();
    c.property("min_move_distance", &Feuille_Dessin::min_move_distance).exported();
    c.property("joystick_sensitivity", &Feuille_Dessin::joystick_sensitivity).exported();
    c.property("drawing_offset", &Feuille_Dessin::drawing_offset).exported();
    c.property("cahier_ouvert", &Feuille_Dessin::cahier_ouvert);
    c.property("is_crayon_mode", &Feuille_Dessin::is_crayon_mode);
    c.property("is_gomme_mode", &Feuille_Dessin::is_gomme_mode);
    c.property("manette_active", &Feuille_Dessin::manette_active);
    c.method("check_mode", &Feuille_Dessin::check_mode);
    c.method("ouvre", &Feuille_Dessin::ouvre);
    c.method("ferme", &Feuille_Dessin::ferme);
    c.method("mode_cahier", &Feuille_Dessin::mode_cahier);
    c.method("mode_qr_code", &Feuille_Dessin::mode_qr_code);
    c.method("mise_a_jour_des_affiches", &Feuille_Dessin::mise_a_jour_des_affiches);
    c.method("load_cell_configuration", &Feuille_Dessin::load_cell_configuration);
    c.method("_on_Crayon_pressed", &Feuille_Dessin::_on_Crayon_pressed);
    c.method("_on_TimerManette_timeout", &Feuille_Dessin::_on_TimerManette_timeout);
    c.method("_on_Timer_affichage_timeout", &Feuille_Dessin::_on_Timer_affichage_timeout);
    // Gives each button a handler that can be called by name and leads to the same press() as the
    // signals connected in ready().
    for (const char* b : kButtons) {
        const std::string name = b;
        c.method_raw("_on_" + name + "_button_down", [name](Feuille_Dessin& s, const Args&) {
            s.press(name);
            return Value();
        });
    }
}

}  // namespace mir::game
