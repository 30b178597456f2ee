/*
 * Runs the shared life of a thrown body, while derived forms adjust it through the virtual hooks.
 * Entering the tree installs the input actions that the cursor and restart methods query, and
 * ready() then guarantees a debounce timer and connects the signals. For recordings,
 * list_files_logged() has to fill available_files first; cursor_moved() then yields an index that
 * load_listed() takes. For fire, both AreaFeu handlers depend on boule_de_feu_active, set by
 * mode_feu(), and share the single timer behind take_hit(), so a hit through one holds back the
 * other. ready() does not call connect_fire_area().
 */
#include "game/Objects/RadioCassette/ThrownBody.h"

#include "engine/audio/audio_effects.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/common/colour_waves.h"
#include "game/common/input_actions.h"

namespace mir::game {

ThrownBody::ThrownBody() { add_to_group("k7"); }

AudioStreamPlayer2D* ThrownBody::player() const { return get_node_as<AudioStreamPlayer2D>("Son"); }
Timer* ThrownBody::buffer() const { return get_node_as<Timer>("BufferDetect"); }

void ThrownBody::enter_tree() {
    RigidBody2D::enter_tree();
    if (SceneTree* t = get_tree()) {
        install_deck_actions(Input::of(*t).map());
        if (switches_analyzer()) waves::set_analyzer_slot(*t, true);
    }
}

void ThrownBody::ready() {
    if (!buffer()) {
        auto* t = make_child<Timer>();
        t->set_name("BufferDetect");
        t->wait_time = kDebounce;
        t->one_shot = true;
    }
    buffer()->connect("timeout", Callable(this, "_on_BufferDetect_timeout"));
    if (AudioStreamPlayer2D* p = player()) p->connect("finished", Callable(this, "_on_Son_finished"));
}

// Test and claim in one: a true result has already started the timer, so ask only when the hit
// will really be used. With a period of 0.2 s, a hit at 0 is taken, one at 0.1 s is refused and
// one at 0.25 s is taken. Without a timer no hit is taken.
bool ThrownBody::take_hit() {
    Timer* b = buffer();
    if (!b || !b->is_stopped()) return false;
    b->start();
    return true;
}

bool ThrownBody::has_reading() const {
    if (energy_source) return true;
    SceneTree* t = get_tree();
    return t && waves::master_analyzer(*t);
}

double ThrownBody::range_energy(double low, double high) const {
    // The injected source comes before the analyzer, in the same order as has_reading(). A
    // negative lower bound is raised to 0 on both paths.
    if (energy_source) return energy_source(std::max(0.0, low), high);
    SceneTree* t = get_tree();
    AudioEffectSpectrumAnalyzer* a = t ? waves::master_analyzer(*t) : nullptr;
    return a ? waves::energy_of(a->get_magnitude_for_frequency_range(std::max(0.0, low), high), min_db_) : 0.0;
}

void ThrownBody::_on_Son_finished() {
    if (AudioStreamPlayer2D* p = player(); p && !closing_) p->play(0.0);
}

// A timer supplied by the scene need not be one-shot; stopping it here is what lets take_hit()
// succeed again after one period.
void ThrownBody::_on_BufferDetect_timeout() {
    if (Timer* b = buffer()) b->stop();
}

int ThrownBody::cursor_step() const {
    SceneTree* t = get_tree();
    if (!t) return 0;
    Input& in = Input::of(*t);
    return in.is_action_just_pressed("LT") ? -1 : in.is_action_just_pressed("RT") ? 1 : 0;
}

void ThrownBody::move_cursor(int by, int64_t count) {
    // Adding count before the second % keeps the result from going negative: with 5 files, index 0
    // moved by -1 gives -1, then 4. The guard also prevents a remainder by zero.
    if (count > 0) cassette_index = ((cassette_index + by) % count + count) % count;
}

// ---- the listed loader -----------------------------------------------------------------------

void ThrownBody::list_files_logged() {
    OS& os = OS::get();
    available_files.clear();
    for (int i = 0; i < RadioCassette::kSlots; ++i) {
        const std::string n = RadioCassette::slot_name(i);
        const bool found = os.file_exists(n);
        print_line(std::string(found ? "Fichier trouvé : " : "Fichier non trouvé : ") + os.user_path(n));
        // Only found files are kept, so an index into this list is not a slot number: if just
        // slots 0 and 3 exist, index 1 is slot 3.
        if (found) available_files.push_back(n);
    }
    if (available_files.empty()) print_line("Aucun fichier audio disponible.");
}

void ThrownBody::load_listed(int64_t index, double volume_db, const std::string& line) {
    // Also turns away the -1 that cursor_moved() returns when nothing moved.
    if (index < 0 || index >= int64_t(available_files.size())) return;
    OS& os = OS::get();
    const std::string& name = available_files[size_t(index)];
    const std::string path = os.user_path(name);
    // Checked again because the file may have gone since the list was made.
    if (!os.file_exists(name)) {
        print_line("Le fichier audio n'a pas été trouvé : " + path);
        return;
    }
    print_line(line + " " + path);
    CassetteRead r = load_cassette_wav(path);
    if (r.error == CassetteError::Empty) return;  // an empty recording is skipped silently
    if (!r.sample) print_line(r.message);
    AudioStreamPlayer2D* p = player();
    // On a failed read the player keeps its current stream and goes on as before.
    if (!r.sample || !p) return;
    p->set_stream(r.sample);
    p->set_volume_db(volume_db);
    p->play(0.0);
    print_line("Fichier audio chargé et joué avec succès.");
}

int64_t ThrownBody::cursor_moved() {
    const int by = cursor_step();
    if (by == 0 || available_files.empty()) return -1;
    move_cursor(by, int64_t(available_files.size()));
    print_line("play cassette " + std::to_string(cassette_index));
    return cassette_index;
}

void ThrownBody::restart_on_action() {
    SceneTree* t = get_tree();
    AudioStreamPlayer2D* p = player();
    if (t && p && p->get_stream() && Input::of(*t).is_action_just_pressed("action")) p->play(0.0);
}

// ---- burning ---------------------------------------------------------------------------------

void ThrownBody::connect_fire_area() {
    if (auto* f = get_node_as<Area2D>("AreaFeu")) {
        f->connect("body_entered", Callable(this, "_on_AreaFeu_body_entered"));
        f->connect("area_entered", Callable(this, "_on_AreaFeu_area_entered"));
    }
    if (Node2D* f = get_node_as<Node2D>("Flamme")) f->hide();
}

void ThrownBody::fire_hit_ends_throw() {
    if (SceneTree* t = get_tree()) waves::end_throw(*t);
    queue_free();
}

void ThrownBody::_on_AreaFeu_body_entered(Node* body) {
    // take_hit() stands last because it starts the timer; earlier, a body without the fire method
    // would use up the period.
    if (!boule_de_feu_active || !body || !body->has_method(waves::kFire) || !take_hit()) return;
    body->call(waves::kFire);
    if (!body->is_in_group("zone_k7")) fire_hit_ends_throw();
}

void ThrownBody::_on_AreaFeu_area_entered(Node* area) {
    if (!area) return;
    if (area->is_in_group("flamme")) {
        print_line("cassette en feu");
        mode_feu();
    }
    // Read after the ignition above, so an area in both groups can light the cassette and be hit
    // in the same call.
    if (boule_de_feu_active && area->is_in_group("tete_boss") && take_hit()) {
        waves::send_fire(area->get_parent());
        fire_hit_ends_throw();
    }
}

void ThrownBody::mode_feu() {
    // Ignition happens once: a second flame neither restarts the sound nor calls on_ignite()
    // again.
    if (boule_de_feu_active || !can_burn()) return;
    boule_de_feu_active = true;
    if (AudioStreamPlayer2D* p = player()) p->set_bus("Distortion");
    if (Node2D* f = get_node_as<Node2D>("Flamme")) f->show();
    if (auto* s = get_node_as<AudioStreamPlayer2D>("SonFeu")) s->play(0.0);
    on_ignite();
}

// The method names must match the strings that ready() passes to Callable. The fire handlers are
// added by register_fire() on the forms that burn.
MIR_REGISTER_SCRIPT(ThrownBody, "Objects/RadioCassette/ThrownBody") {
    c.property("direction", &ThrownBody::direction).exported();
    c.property("cassette_index", &ThrownBody::cassette_index);
    c.property("boule_de_feu_active", &ThrownBody::boule_de_feu_active);
    c.method("_on_Son_finished", &ThrownBody::_on_Son_finished);
    c.method("_on_BufferDetect_timeout", &ThrownBody::_on_BufferDetect_timeout);
}

}  // namespace mir::game
