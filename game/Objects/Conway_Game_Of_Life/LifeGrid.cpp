/*
 * Steps, seeds and edits a Life grid whose only lasting state is its tiles. Entering the tree
 * fixes the clamped size and the drawing's file name, ready() wires the named children, and
 * cest_parti() runs setup() once, either at once or when the grid first comes on screen. The step
 * timer then drives update_field(), which does nothing unless `playing` is set. Touches, the
 * cursor and loading write the same tiles, so an edit made between two ticks feeds the next
 * generation. Area signals end in hooks for the variants, with take_cursor() and
 * give_cursor_back() to swap between editing and running.
 */
#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/view.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/CahierDessin/cell_file.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

// `next` must not overlap `ids`: later cells still read the old values of their neighbours. On a
// side shorter than 3 the wrap counts the same neighbour more than once.
void life_generation(const int* ids, int w, int h, bool two_is_live, int* next) {
    if (w <= 0 || h <= 0) return;
    auto live = [two_is_live](int id) { return id == kTileAlive || (two_is_live && id == kTileNext); };
    for (int y = 0; y < h; ++y) {
        // Adding h before the modulo keeps the row above non-negative: with h = 10, row 0 looks up
        // to (0 + 9) % 10 = 9, and row 9 looks down to 10 % 10 = 0.
        const int* up = ids + size_t((y + h - 1) % h) * size_t(w);
        const int* mid = ids + size_t(y) * size_t(w);
        const int* down = ids + size_t((y + 1) % h) * size_t(w);
        int* out = next + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            const int l = x == 0 ? w - 1 : x - 1, r = x + 1 == w ? 0 : x + 1;
            const int n = live(up[l]) + live(up[x]) + live(up[r]) + live(mid[l]) + live(mid[r]) + live(down[l]) +
                          live(down[x]) + live(down[r]);
            // Three live neighbours give a live cell whatever it was, two keep a live one alive,
            // and other counts leave it dead.
            out[x] = (n == 3 || (n == 2 && live(mid[x]))) ? kTileAlive : kTileDead;
        }
    }
}

// ---- set-up ----

void LifeGrid::clamp_size() {
    // The value is compared as 64 bits before it is narrowed to int, so a huge side cannot wrap:
    // 300 gives 256 and -5 gives 0. A side of 0 turns stepping and loading into no-ops.
    auto side = [](int64_t v, const char* what) {
        if (v > kMaxLifeSide) {
            print("Grille de vie : ", what, " ", v, " ramené à ", kMaxLifeSide);
            return kMaxLifeSide;
        }
        return int(std::max<int64_t>(0, v));
    };
    cols_ = side(width, "width");
    rows_ = side(height, "height");
}

// The is_connected() check keeps a signal already wired in the scene from firing its handler
// twice, which would, for instance, run two generations per tick.
void LifeGrid::connect_child(const char* child, const char* signal, const char* method) {
    if (Node* n = get_node_or_null(child)) {
        Callable c(this, method);
        if (!n->is_connected(signal, c)) n->connect(signal, c);
    }
}

// This has to come before ready(), whose setup() reads the tiles through cols_ and rows_, still 0
// until clamped.
void LifeGrid::enter_tree() {
    Super::enter_tree();
    clamp_size();
    file_name = seed_name();
}

void LifeGrid::ready() {
    connect_child("Timer", "timeout", "update_field");
    connect_child("TimerBouton", "timeout", "_on_TimerBouton_timeout");
    connect_child("Bouton", "pressed", "_on_Bouton_pressed");
    connect_child("ZoneJeu", "body_entered", "_on_ZoneJeu_body_entered");
    connect_child("ZoneJeu", "body_exited", "_on_ZoneJeu_body_exited");
    connect_child("ZoneDessin", "body_entered", "_on_ZoneDessin_body_entered");
    connect_child("ZoneDessin", "body_exited", "_on_ZoneDessin_body_exited");
    connect_child("VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    connect_child("VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
    // A variant that sets up on screen waits for the notifier's screen_entered signal, which calls
    // the same cest_parti().
    if (!setup_on_screen()) cest_parti();
}

std::string LifeGrid::seed_name() const {
    const Global* g = Global::of(this);
    return cells::word(g ? g->detect_language() : "FR") + std::to_string(dessin_numero) + cells::kConfigSuffix;
}

// `chargee` makes later calls harmless, so coming back on screen does not reset the cursor or the
// drawing. It is set only after setup() returns, so setup() must not call this method.
void LifeGrid::cest_parti() {
    if (chargee) return;
    setup();
    chargee = true;
}

void LifeGrid::setup() {
    dessin_en_cours = false;
    build_temp_field();
    place_cursor(button_position);
}

void LifeGrid::_on_VisibilityNotifier2D_screen_entered() { cest_parti(); }

// ---- the rule ----

std::vector<int> LifeGrid::field() const { return get_cells_rect({0, 0, cols_, rows_}); }

void LifeGrid::write_field(const std::vector<int>& ids) { set_cells_rect({0, 0, cols_, rows_}, ids.data()); }

// Reduces the ids to 0 or 1, so empty tiles and tiles with id 2 both count as 0 in temp_.
void LifeGrid::build_temp_field() {
    temp_ = field();
    for (int& id : temp_) id = id == kTileAlive ? 1 : 0;
}

// The result is built in next_ and written in one go. Since the rule yields only 0 or 1, the first
// step also turns empty tiles into dead ones and clears id 2.
void LifeGrid::update_field() {
    if (!playing || cols_ <= 0 || rows_ <= 0) return;
    const std::vector<int> ids = field();
    next_.resize(ids.size());
    life_generation(ids.data(), cols_, rows_, two_is_live(), next_.data());
    temp_ = next_;
    write_field(next_);
}

void LifeGrid::CestPartiLeJeuDeLaVie() {
    playing = true;
    print("Marche arrêt du Jeu de la Vie");
}

void LifeGrid::PauseLeJeuDeLaVie() {
    playing = false;
    print("Marche arrêt du Jeu de la Vie");
}

// Unlike the start and pause operations, this flips `playing` and makes the reading head follow.
void LifeGrid::ouvre_porte() {
    playing = !playing;
    head(playing ? "play" : "stop");
}

// ---- seeding ----

bool LifeGrid::load_dessin1_config() {
    if (cols_ <= 0 || rows_ <= 0) return false;
    OS& os = OS::get();
    const std::string path = os.user_path(file_name);
    std::vector<std::string> entries;
    // The reader is given the cell count, cols_ * rows_. On a status other than Ok the method
    // returns before writing, so the tiles stay as they were.
    const cells::ReadStatus s = cells::read(file_name, size_t(cols_) * size_t(rows_), entries);
    if (s != cells::ReadStatus::Ok) {
        print(cells::read_failure_line(s, path));
        return false;
    }
    std::vector<int> ids(entries.size());
    // An entry that differs from kLiveCell becomes a dead cell, never an empty one.
    std::transform(entries.begin(), entries.end(), ids.begin(),
                   [](const std::string& e) { return e == cells::kLiveCell ? kTileAlive : kTileDead; });
    write_field(ids);
    print(seed_success_line(), path);
    return true;
}

// ---- cursor and touch ----

void LifeGrid::place_cursor(Vector2 tile_pos) {
    // button_position is kept in tiles and only the node is placed in pixels. Both axes use the
    // cell width, so cells are taken to be square.
    button_position = tile_pos;
    if (auto* b = get_node_as<Node2D>("Bouton")) b->set_position({tile_pos.x * tile(), tile_pos.y * tile()});
}

void LifeGrid::show_cursor(bool shown) { util::set_shown(this, "Bouton", shown); }

void LifeGrid::move_button(Vector2 d) {
    if (move_cooldown) return;
    Vector2 p{button_position.x + d.x, button_position.y + d.y};
    // With 40 columns, a wrapping grid sends -1 to 39 and 40 to 0, while a clamping grid holds
    // them at 0 and 39.
    auto fit = [this](double v, int n) {
        if (wraps()) return v < 0 ? double(n - 1) : (v >= n ? 0.0 : v);
        return std::clamp(v, 0.0, double(std::max(0, n - 1)));
    };
    p = {fit(p.x, cols_), fit(p.y, rows_)};
    play("SonValide2");
    place_cursor(p);
    // The cooldown lasts until TimerBouton's timeout clears it, so a held direction moves one tile
    // per timeout instead of one per physics step.
    if (auto* t = get_node_as<Timer>("TimerBouton")) t->start();
    move_cooldown = true;
}

void LifeGrid::toggle_cell(int x, int y, const std::string& sound) {
    if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return;
    // 1 - id swaps dead (0) and live (1).
    set_cell(x, y, 1 - get_cell(x, y));
    play(sound);
}

bool LifeGrid::tile_at(Vector2 screen, int& x, int& y) const {
    const Vector2 local = item_to_screen(this).affine_inverse().xform(screen);
    // floor() rather than a plain cast keeps points just left of or above the grid outside it: -3
    // / 16 floors to -1 and is rejected, where a cast would give tile 0. x and y are written even
    // when the result is false.
    x = int(std::floor(local.x / tile()));
    y = int(std::floor(local.y / tile()));
    return x >= 0 && y >= 0 && x < cols_ && y < rows_;
}

void LifeGrid::physics_process(double) {
    if (!get_tree()) return;
    Input& in = Input::of(*get_tree());
    // The hook comes before the drawing checks, so a variant hears the action even when no drawing
    // is under way.
    if (in.is_action_just_pressed("action")) on_action_pressed();
    if (!dessin_en_cours || !cursor_moves()) return;
    static const std::pair<const char*, Vector2> dirs[] = {{"joy_right_left", {-1, 0}},
                                                           {"joy_right_right", {1, 0}},
                                                           {"joy_right_up", {0, -1}},
                                                           {"joy_right_down", {0, 1}}};
    // The first held direction in table order wins, so the cursor never moves diagonally and left
    // beats right.
    for (const auto& [action, d] : dirs)
        if (in.is_action_pressed(action)) {
            move_button(d);
            break;
        }
    if (toggles_on_press() ? in.is_action_just_pressed("action") : in.is_action_just_released("action"))
        toggle_cell(int(std::floor(button_position.x)), int(std::floor(button_position.y)), "SonValide");
}

void LifeGrid::input(const InputEvent& e) {
    // Direct touch editing needs a "ZoneJeu" child, and works whether or not the grid is running.
    if (e.kind != InputEvent::Kind::Touch || !e.pressed || !has_node("ZoneJeu")) return;
    int x, y;
    if (tile_at(e.position, x, y)) toggle_cell(x, y, "SonValide");
}

void LifeGrid::_on_Bouton_pressed() {
    // The pointer is read in canvas space here, so to_local() is enough, where tile_at() has to
    // undo the whole screen transform. A press outside the grid still sounds but changes no cell.
    const Vector2 local = to_local(mouse_in_canvas(this));
    const int x = int(std::floor(local.x / tile())), y = int(std::floor(local.y / tile()));
    if (x >= 0 && y >= 0 && x < cols_ && y < rows_) toggle_cell(x, y, button_sound());
    else play(button_sound());
}

// ---- areas ----

bool LifeGrid::is_hero(Node* body) { return body && body->is_in_group(names::kPlayer); }

void LifeGrid::hero_call(Node* body, const char* method) {
    if (body && body->has_method(method)) body->call(method);
}

void LifeGrid::take_cursor(Node* hero, bool volant) {
    if (volant) hero_call(hero, "Volant");
    show_cursor(true);
    place_cursor({17, 8});
    dessin_en_cours = true;
    // The switch's ouvert() and ferme() do not call the grid back, so `playing` has to be set
    // separately here and in give_cursor_back().
    switch_look(false);
    playing = false;
}

void LifeGrid::give_cursor_back(Node* hero, bool volant) {
    if (volant) hero_call(hero, "deVolant");
    dessin_en_cours = false;
    show_cursor(false);
    head("play");
    switch_look(true);
    playing = true;
}

// The head and the switch are found by name and asked for the method first, so a grid without them
// simply skips the call.
void LifeGrid::head(const char* method) {
    if (Node* h = get_node_or_null("Tete_de_lecture"); h && h->has_method(method)) h->call(method);
}

void LifeGrid::switch_look(bool on) {
    if (Node* s = get_node_or_null("InterrupteurGameOfLife"); s && s->has_method(on ? "ouvert" : "ferme"))
        s->call(on ? "ouvert" : "ferme");
}

void LifeGrid::play(const std::string& sound) { util::play_sound(this, sound); }

void LifeGrid::_on_ZoneJeu_body_entered(Node* body) { run_area(body, true); }
void LifeGrid::_on_ZoneJeu_body_exited(Node* body) { run_area(body, false); }
void LifeGrid::_on_ZoneDessin_body_entered(Node* body) { draw_zone(body, true); }
void LifeGrid::_on_ZoneDessin_body_exited(Node* body) { draw_zone(body, false); }

// The handlers that ready() connects by name must stay registered under exactly those names, and a
// renamed method needs both places changed.
MIR_REGISTER_SCRIPT(LifeGrid, "Objects/Conway_Game_Of_Life/LifeGrid") {
    c.property("width", &LifeGrid::width).exported();
    c.property("height", &LifeGrid::height).exported();
    c.property("dessin_numero", &LifeGrid::dessin_numero).exported();
    c.property("playing", &LifeGrid::playing);
    c.property("dessin_en_cours", &LifeGrid::dessin_en_cours);
    c.property("button_position", &LifeGrid::button_position);
    c.property("move_cooldown", &LifeGrid::move_cooldown);
    c.property("chargee", &LifeGrid::chargee);
    c.method("CestPartiLeJeuDeLaVie", &LifeGrid::CestPartiLeJeuDeLaVie);
    c.method("PauseLeJeuDeLaVie", &LifeGrid::PauseLeJeuDeLaVie);
    c.method("ON", &LifeGrid::ON);
    c.method("OFF", &LifeGrid::OFF);
    c.method("ouvre_porte", &LifeGrid::ouvre_porte);
    c.method("cest_parti", &LifeGrid::cest_parti);
    c.method("update_field", &LifeGrid::update_field);
    c.method("load_dessin1_config", &LifeGrid::load_dessin1_config);
    c.method("move_button", &LifeGrid::move_button);
    c.method("_on_ZoneJeu_body_entered", &LifeGrid::_on_ZoneJeu_body_entered);
    c.method("_on_ZoneJeu_body_exited", &LifeGrid::_on_ZoneJeu_body_exited);
    c.method("_on_ZoneDessin_body_entered", &LifeGrid::_on_ZoneDessin_body_entered);
    c.method("_on_ZoneDessin_body_exited", &LifeGrid::_on_ZoneDessin_body_exited);
    c.method("_on_Bouton_pressed", &LifeGrid::_on_Bouton_pressed);
    c.method("_on_TimerBouton_timeout", &LifeGrid::_on_TimerBouton_timeout);
    c.method("_on_VisibilityNotifier2D_screen_entered", &LifeGrid::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &LifeGrid::_on_VisibilityNotifier2D_screen_exited);
}

}  // namespace mir::game
