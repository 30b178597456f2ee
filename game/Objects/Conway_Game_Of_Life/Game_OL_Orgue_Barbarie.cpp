/*
 * Plays the grid column by column on a timer while Life steps run independently on the same cells.
 * ready connects buttons and areas, setup creates the step timer, the reading heads and the note
 * timer, and sequence_step then reads, marks and plays one column per tick. Touch buttons call the
 * actions directly; the areas only set regle_ flags, which ouvre_porte turns into the same
 * actions. Two separate flags, playing and sequence_playing, hold what runs. physics_process
 * handles what changes gradually, the tempo and the turning decor.
 */
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// These are looked up as child node names, so their uneven spelling must match the scene exactly.
constexpr const char* kReset = "Interrupteur_Gol_Barbari";
constexpr const char* kLife = "Interrupteur_PLaying";
constexpr const char* kSequence = "Interrupteur_PLaying_Seque";
constexpr const char* kTempoDown = "Interrupteur_Tempo_Moins";
constexpr const char* kTempoUp = "Interrupteur_tempo_Plus";

// The format must take the row as %d first and the path as %s second; text beyond 511 characters
// is cut off.
std::string format(const char* f, int row, const std::string& path) {
    char buf[512];
    std::snprintf(buf, sizeof buf, f, row, path.c_str());
    return buf;
}

}  // namespace

Game_OL_Orgue_Barbarie::Game_OL_Orgue_Barbarie() {
    width = 50;
    height = 35;
}

void Game_OL_Orgue_Barbarie::enter_tree() {
    LifeGrid::enter_tree();
    fix_settings();
}

// Brings the settings into range before they are used. A tempo of at least 1 keeps step_period
// from dividing by zero: 1 BPM gives 15 s a step, 778 BPM about 0.019 s. A reset column outside 1
// to cols() becomes the full width, so the heads stay on the grid.
void Game_OL_Orgue_Barbarie::fix_settings() {
    const int64_t t = std::clamp<int64_t>(tempo_bpm, kMinBpm, kMaxBpm);
    if (t != tempo_bpm) print("Orgue : tempo ", tempo_bpm, " ramené à ", t);
    tempo_bpm = t;
    if (reset_column < 1 || reset_column > cols()) reset_column = cols();
    volume = std::clamp(volume, 0.0, 1.0);
}

void Game_OL_Orgue_Barbarie::ready() {
    LifeGrid::ready();
    // The action is captured by value because the connection outlives this call and its reference
    // parameter. A switch without a touch button is skipped.
    auto press = [this](const char* body, const std::function<void()>& act) {
        if (Node* t = get_node_or_null(std::string(body) + "/Touche"))
            t->connect("pressed", Callable::bound(this, [act](const Args&) { act(); }));
    };
    // No button flip here, unlike Life and sequence: action_reset flips its own button.
    press(kReset, [this] { action_reset(); });
    press(kLife, [this] {
        action_life();
        set_button(kLife, !button_down(kLife));
    });
    press(kSequence, [this] {
        action_sequence();
        set_button(kSequence, !button_down(kSequence));
    });
    press(kTempoDown, [this] { action_tempo(false); });
    press(kTempoUp, [this] { action_tempo(true); });
    for (const char* a : {"AreaReset", "AreaPlaying", "AreaPlayingSequence", "Area_Tempo_moins", "Area_Tempo_plus"})
        if (Node* n = get_node_or_null(a)) {
            const std::string which = a;
            // A signal without arguments is passed on as a null body.
            n->connect("body_entered", Callable::bound(this, [this, which](const Args& v) {
                           area(which, v.empty() ? nullptr : v[0].as_noderef().get(), true);
                       }));
            n->connect("body_exited", Callable::bound(this, [this, which](const Args& v) {
                           area(which, v.empty() ? nullptr : v[0].as_noderef().get(), false);
                       }));
        }
    // Stopping the timer at its timeout makes it a single delay, which tempo_ramp polls through
    // is_stopped to space out its changes.
    if (Node* t = get_node_or_null("Timer_BPM"))
        t->connect("timeout", Callable::bound(this, [this](const Args&) {
                       if (auto* b = get_node_as<Timer>("Timer_BPM")) b->stop();
                   }));
}

// ---- set-up ----

void Game_OL_Orgue_Barbarie::setup() {
    // Must come before the timers are created, since step_period is computed from bpm and not from
    // tempo_bpm.
    bpm = tempo_bpm;
    show_tempo();
    load_dessin1_config();
    build_temp_field();
    place_cursor({38, 40});
    auto step = std::make_unique<Timer>();
    step->set_name("TimerSequence");
    step->wait_time = step_period();
    Timer* st = add(std::move(step));
    st->connect("timeout", Callable::bound(this, [this](const Args&) { sequence_step(); }));
    create_heads();
    auto note = std::make_unique<Timer>();
    note->set_name("TimerNote");
    // One timer serves all rows: it ends the light of every marked cell at once.
    note->one_shot = true;
    note->wait_time = note_light_seconds();
    Timer* nt = add(std::move(note));
    nt->connect("timeout", Callable::bound(this, [this](const Args&) { note_light_end(); }));
    update_lecture_timer_wait_time();
    // Runs last so that a subclass can replace the period just set from the tempo. Here the hook
    // does nothing and the sequence waits for action_sequence.
    start_step_timer_at_setup();
}

Timer* Game_OL_Orgue_Barbarie::step_timer() const { return get_node_as<Timer>("TimerSequence"); }
Timer* Game_OL_Orgue_Barbarie::note_timer() const { return get_node_as<Timer>("TimerNote"); }

// Without samples, or when the last one cannot be loaded, no head is made at all, because the last
// sample is the one shared by the remaining rows. sequence_step then still moves the column but
// has no row to read.
void Game_OL_Orgue_Barbarie::create_heads() {
    std::vector<std::string> samples;
    for (const Value& v : audio_files.items()) samples.push_back(v.as_string());
    if (samples.empty()) {
        print("Aucun fichier audio spécifié.");
        return;
    }
    if (!load_audio_stream(samples.back())) {
        print("Erreur de chargement du dernier fichier audio : ", samples.back());
        return;
    }
    add_heads(samples, true, true);
}

// Copies the template head once per row and gives each copy its sound. With pitch_rows, rows
// before the last sample play their own sample at normal pitch, and the rest share the last sample
// with a pitch that rises by row. With 3 samples and 35 rows, rows 0 and 1 have their own, row 2
// plays the third at about 0.21 and row 34 plays it at 2.0. Without pitch_rows, rows beyond the
// list keep the template's stream.
void Game_OL_Orgue_Barbarie::add_heads(const std::vector<std::string>& samples, bool pitch_rows, bool volume_and_bus) {
    Node* tmpl = get_node_or_null("Tete_Lecture");
    if (!tmpl) return;
    if (auto* t = dynamic_cast<CanvasItem*>(tmpl)) t->hide();
    const size_t n = samples.size();
    const auto last = n ? load_audio_stream(samples.back()) : nullptr;
    for (int r = 0; r < rows(); ++r) {
        std::unique_ptr<Node> copy = tmpl->duplicate();
        copy->set_name("Tete" + std::to_string(r));
        auto* head = dynamic_cast<Node2D*>(copy.get());
        if (head) {
            // sequence_step uses the same row height and offset, so change both together.
            head->set_position({0, r * tile() + 8});
            head->show();
        }
        Node* added = add_child(std::move(copy));
        auto* p = added->get_node_as<AudioStreamPlayer2D>("Son");
        // For example, 1.0 gives 0 dB and 0.5 about -6 dB.
        if (p && volume_and_bus) {
            // Linear volume to dB; 0 is silence rather than minus infinity.
            p->set_volume_db(volume > 0 ? 20.0 * std::log10(volume) : -80.0);
            p->set_bus(audio_bus);
        }
        if (p && pitch_rows) {
            if (size_t(r) + 1 < n) {
                if (auto s = load_audio_stream(samples[size_t(r)])) p->set_stream(s);
                else print(format("Erreur de chargement de l'audio pour ligne %d: %s", r, samples[size_t(r)]));
                p->set_pitch_scale(1.0);
            } else {
                p->set_stream(last);
                // The check on rows() avoids dividing by zero on a grid of one row.
                p->set_pitch_scale(rows() > 1 ? MIN_PITCH + (MAX_PITCH - MIN_PITCH) * r / double(rows() - 1) : 1.0);
            }
        } else if (p && size_t(r) < n) {
            if (auto s = load_audio_stream(samples[size_t(r)])) {
                p->set_stream(s);
                print(format("Chargé audio pour ligne %d: %s", r, samples[size_t(r)]));
            } else {
                print(format("Erreur de chargement de l'audio pour ligne %d: %s", r, samples[size_t(r)]));
            }
        }
        // Both lists get an entry for every row, even when the copy has no player, so that an
        // index is always a row number.
        heads_.emplace_back(added);
        players_.emplace_back(p);
    }
}

// Gives null for a row past the end and for a head without a sound player, so callers must check.
AudioStreamPlayer2D* Game_OL_Orgue_Barbarie::player(size_t row) const {
    return row < players_.size() ? dynamic_cast<AudioStreamPlayer2D*>(players_[row].get()) : nullptr;
}

// ---- sequence ----

void Game_OL_Orgue_Barbarie::update_lecture_timer_wait_time() {
    Timer* t = step_timer();
    if (!t) return;
    t->wait_time = step_period();
    // Restarting applies a new tempo at once while the sequence runs; when it is stopped, only the
    // stored period changes.
    if (sequence_playing) t->start(step_period());
}

void Game_OL_Orgue_Barbarie::sequence_step() {
    if (!sequence_playing) return;
    // Advances before reading, so the first step from position 0 reads column 1 and column 0 comes
    // after the wrap. With a reset column of 35, position 34 is followed by 0.
    if (++current_x_position >= reset_column) current_x_position = 0;
    const int x = int(current_x_position);
    for (size_t r = 0; r < heads_.size(); ++r) {
        if (auto* h = dynamic_cast<Node2D*>(heads_[r].get())) {
            h->set_position({x * tile(), double(r) * tile() + 8});
            if (moves_head_animation()) util::play_animation(h, "AnimationPlayer", "lecture");
        }
        // cell_active decides which ids sound; here a cell still marked from an earlier hit counts
        // as well.
        if (!cell_active(get_cell(x, int(r)))) continue;
        set_cell(x, int(r), kTileNext);
        // At 120 BPM a step lasts 15 / 120 = 0.125 s, shorter than the 0.15 s light, so marks from
        // neighbouring columns can be lit together.
        if (Timer* t = note_timer()) t->start();
        play_note(r);
    }
}

void Game_OL_Orgue_Barbarie::play_note(size_t row) {
    AudioStreamPlayer2D* p = player(row);
    // A row without a sound neither plays nor makes the hero dance, though its cell has already
    // been marked.
    if (!p || !p->get_stream()) return;
    p->play();
    if (Mirdolan_Danse) Boom();
}

void Game_OL_Orgue_Barbarie::Boom() {
    if (!get_tree()) return;
    // Group members that lack the method are passed over.
    for (Node* n : get_tree()->get_nodes_in_group(names::kPlayer))
        if (n->has_method("mirdolan_danse_boom")) n->call("mirdolan_danse_boom");
}

void Game_OL_Orgue_Barbarie::note_light_end() {
    std::vector<int> ids = field();
    // Works on the whole field, not on a list of hits, so each cell with the marked id goes back
    // to plain live.
    std::replace(ids.begin(), ids.end(), int(kTileNext), int(kTileAlive));
    write_field(ids);
}

void Game_OL_Orgue_Barbarie::update_field() { LifeGrid::update_field(); }

// ---- tempo and gears ----

void Game_OL_Orgue_Barbarie::show_tempo() {
    if (auto* t = get_node_as<Label2D>("Tempo")) t->text = std::to_string(bpm);
}

// Changes bpm by one step each time Timer_BPM has run out, in the direction held by the
// regle_tempo flags. Holding "up" or "down" makes the step 10 instead of 1, whichever direction is
// set. It needs a scene tree, which physics_process checks first. Without the timer node, a step
// is taken on every physics tick.
void Game_OL_Orgue_Barbarie::tempo_ramp() {
    auto* timer = get_node_as<Timer>("Timer_BPM");
    if (timer && !timer->is_stopped()) return;
    Input& in = Input::of(*get_tree());
    const bool tens = in.is_action_pressed("up") || in.is_action_pressed("down");
    // Single steps go down to 1. Steps of ten stop below 20, so 20 becomes 10 but 15 stays as it
    // is.
    if (regle_tempo_moins && bpm >= 2) {
        if (!tens) bpm -= 1;
        else if (bpm >= 20) bpm -= 10;
    } else if (regle_tempo_plus && bpm <= kMaxBpm - 1) {
        if (!tens) bpm += 1;
        else if (bpm <= 760) bpm += 10;
    } else {
        return;
    }
    show_tempo();
    update_lecture_timer_wait_time();
    if (timer) timer->start();
}

void Game_OL_Orgue_Barbarie::adjust_rotation_based_on_bpm(double dt) {
    if (groupe_rotation.empty() || !get_tree()) return;
    // At 120 BPM this adds 2 units of rotation a second; above 150 BPM the direction reverses, so
    // 180 BPM gives -3.
    const double turn = double(bpm) / 60.0 * dt * (bpm > 150 ? -1.0 : 1.0);
    for (Node* n : get_tree()->get_nodes_in_group(groupe_rotation))
        if (auto* g = dynamic_cast<Node2D*>(n)) g->set_rotation(g->get_rotation() + turn);
}

void Game_OL_Orgue_Barbarie::physics_process(double dt) {
    LifeGrid::physics_process(dt);
    if (!get_tree()) return;
    // The ramp comes first so that the decor turns at the tempo just set.
    if (change_tempo) tempo_ramp();
    if (sequence_playing) adjust_rotation_based_on_bpm(dt);
}

// ---- buttons, lamps and actions ----

void Game_OL_Orgue_Barbarie::set_button(const char* body, bool down) {
    if (auto* s = get_node_as<Sprite>(std::string(body) + "/Bouton")) s->set_frame(down ? 1 : 0);
}

// The sprite frame is the only record of a button's state, so changing it also changes what the
// toggles do next. A missing sprite counts as up.
bool Game_OL_Orgue_Barbarie::button_down(const char* body) const {
    auto* s = get_node_as<Sprite>(std::string(body) + "/Bouton");
    return s && s->get_frame() == 1;
}

void Game_OL_Orgue_Barbarie::set_lamp(const char* name, bool on) { util::set_shown(this, name, on); }
bool Game_OL_Orgue_Barbarie::lamp(const char* name) const {
    return util::is_shown(const_cast<Game_OL_Orgue_Barbarie*>(this), name);
}

void Game_OL_Orgue_Barbarie::set_pad(const char* area_name, int frame) {
    if (auto* s = get_node_as<Sprite>(std::string(area_name) + "/BoutonLapiwifi")) s->set_frame(frame);
}

void Game_OL_Orgue_Barbarie::click() { util::play_sound(this, std::string(kReset) + "/Son_Bouton"); }

void Game_OL_Orgue_Barbarie::action_reset() {
    load_dessin1_config();
    click();
    set_button(kReset, !button_down(kReset));
    // Reads the button back after the flip, so the lamp always follows its new state.
    set_lamp("LampeReset", button_down(kReset));
}

void Game_OL_Orgue_Barbarie::action_life() {
    click();
    if (!playing) {
        playing = true;
        set_lamp("LampeLife", true);
        // Nudges the decor by one sixtieth of a second's turn, since only a running sequence turns
        // it continuously.
        adjust_rotation_based_on_bpm(1.0 / 60.0);
    } else {
        playing = false;
        set_lamp("LampeLife", false);
    }
}

// Toggles the sequence without touching the button, which callers flip themselves. The column is
// kept, so a restart goes on from where it stopped.
void Game_OL_Orgue_Barbarie::action_sequence() {
    click();
    Timer* t = step_timer();
    if (sequence_playing) {
        sequence_playing = false;
        if (t) t->stop();
        set_lamp("LampeSequence", false);
    } else {
        sequence_playing = true;
        if (t) t->start(step_period());
        set_lamp("LampeSequence", true);
    }
}

// The first call picks the direction and starts the ramp; while it is on, a call for either
// direction ends it. Pad frames 0 and 1 are the idle looks of minus and plus, 2 and 3 their active
// ones.
void Game_OL_Orgue_Barbarie::action_tempo(bool up) {
    click();
    if (!change_tempo) {
        set_pad("Area_Tempo_moins", up ? 0 : 2);
        set_pad("Area_Tempo_plus", up ? 3 : 1);
        regle_tempo_plus = up;
        regle_tempo_moins = !up;
        change_tempo = true;
        set_lamp("LampeTempo", true);
    } else {
        set_pad("Area_Tempo_moins", 0);
        set_pad("Area_Tempo_plus", 1);
        change_tempo = false;
        set_lamp("LampeTempo", false);
    }
}

// Carries out the action of the area the hero stands in, as recorded by area(). With no flag set
// it does nothing.
void Game_OL_Orgue_Barbarie::ouvre_porte() {
    if (regle_reset) {
        print("RESET LE DESSIN");
        action_reset();
    }
    if (regle_playing) {
        print("GAME OF LIFE ACTIVATION ");
        action_life();
        set_button(kLife, !button_down(kLife));
    }
    if (regle_playing_sequenceur) {
        print("SEQUENCE ACTIVATION ");
        action_sequence();
        set_button(kSequence, !button_down(kSequence));
    }
    for (const bool up : {false, true}) {
        if (!(up ? regle_tempo_plus : regle_tempo_moins)) continue;
        const char* own = up ? kTempoUp : kTempoDown;
        const char* other = up ? kTempoDown : kTempoUp;
        const bool was_up = !button_down(own);
        set_button(own, was_up);
        set_button(other, false);
        action_tempo(up);
        // The button has the last word over the toggle inside action_tempo: the ramp runs exactly
        // when the hero's own button has just gone down.
        change_tempo = was_up;
    }
}

// Records which control the hero can use. Entering a tempo area only chooses the direction, and
// the ramp starts when the control is used.
void Game_OL_Orgue_Barbarie::area(const std::string& which, Node* body, bool entered) {
    if (!is_hero(body)) return;
    const bool tempo = which == "Area_Tempo_moins" || which == "Area_Tempo_plus";
    if (tempo) {
        const bool up = which == "Area_Tempo_plus";
        if (entered) {
            set_pad(which.c_str(), up ? 3 : 2);
            regle_tempo_plus = up;
            regle_tempo_moins = !up;
        } else {
            set_pad(which.c_str(), up ? 1 : 0);
            // Leaving also ends a ramp in progress, so the tempo cannot go on changing without the
            // hero there.
            regle_tempo_moins = regle_tempo_plus = change_tempo = false;
            set_lamp("LampeTempo", false);
            set_button(kTempoDown, false);
            set_button(kTempoUp, false);
        }
        return;
    }
    if (!entered) {
        // All three are cleared whichever area is left, so a later use triggers none of these
        // actions.
        regle_reset = regle_playing = regle_playing_sequenceur = false;
        if (which == "AreaReset") {
            set_lamp("LampeReset", false);
            set_button(kReset, false);
        }
        return;
    }
    if (which == "AreaReset") regle_reset = true;
    else {
        regle_reset = false;
        regle_playing = which == "AreaPlaying";
        regle_playing_sequenceur = which == "AreaPlayingSequence";
    }
}

// Off screen, Life and the sequence are switched off through their own actions. Those actions are
// toggles, so each is called only when its button is down; calling it with the button up would
// start the thing instead. This depends on button and flag changing together, as the touch and use
// paths do.
void Game_OL_Orgue_Barbarie::_on_VisibilityNotifier2D_screen_exited() {
    if (button_down(kLife)) {
        set_button(kLife, false);
        action_life();
        set_lamp("LampeLife", false);
    }
    if (button_down(kSequence)) {
        action_sequence();
        set_button(kSequence, false);
    }
}

// Only the look changes here; Life is started by its own switch, not by walking in.
void Game_OL_Orgue_Barbarie::run_area(Node*, bool entered) { switch_look(entered); }

void Game_OL_Orgue_Barbarie::draw_zone(Node* body, bool entered) {
    if (!is_hero(body)) return;
    // The flag pairs the calls: a repeated entry or exit is ignored, so the hero gets one
    // "deVolant" for each "Volant".
    if (entered && !dessin_en_cours) {
        hero_call(body, "Volant");
        set_lamp("LampeDessin", true);
        show_cursor(true);
        place_cursor({31.25, 33.125});
        dessin_en_cours = true;
        switch_look(false);
        if (button_down(kLife)) set_lamp("LampeLife", false);
    } else if (!entered && dessin_en_cours) {
        hero_call(body, "deVolant");
        set_lamp("LampeDessin", false);
        dessin_en_cours = false;
        show_cursor(false);
        switch_look(true);
    }
}

MIR_REGISTER_SCRIPT(Game_OL_Orgue_Barbarie, "Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie") {
    c.property("tempo_bpm", &Game_OL_Orgue_Barbarie::tempo_bpm).exported();
    c.property("audio_files", &Game_OL_Orgue_Barbarie::audio_files).exported();
    c.property("reset_column", &Game_OL_Orgue_Barbarie::reset_column).exported();
    c.property("audio_bus", &Game_OL_Orgue_Barbarie::audio_bus).exported();
    c.property("volume", &Game_OL_Orgue_Barbarie::volume).exported();
    c.property("groupe_rotation", &Game_OL_Orgue_Barbarie::groupe_rotation).exported();
    c.property("Mirdolan_Danse", &Game_OL_Orgue_Barbarie::Mirdolan_Danse).exported();
    // bpm is the live tempo, while tempo_bpm is the starting value copied at set-up.
    c.property("bpm", &Game_OL_Orgue_Barbarie::bpm);
    c.property("sequence_playing", &Game_OL_Orgue_Barbarie::sequence_playing);
    c.property("current_x_position", &Game_OL_Orgue_Barbarie::current_x_position);
    c.property("change_tempo", &Game_OL_Orgue_Barbarie::change_tempo);
    c.method("update_lecture_timer_wait_time", &Game_OL_Orgue_Barbarie::update_lecture_timer_wait_time);
    c.method("Boom", &Game_OL_Orgue_Barbarie::Boom);
}

}  // namespace mir::game
