#include "game/Objects/RadioCassette/Boule_feu.h"

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/common/colour_waves.h"

namespace mir::game {

void Boule_feu::ready() {
    ThrownBody::ready();
    if (auto* z = get_node_as<Area2D>("Zone")) z->connect("body_entered", Callable(this, "_on_Zone_body_entered"));

    OS& os = OS::get();
    available_files.clear();
    for (int i = 0; i < RadioCassette::kSlots; ++i) {
        const std::string n = RadioCassette::slot_name(i);
        const bool found = os.file_exists(n);
        print_line(std::string(found ? "Fichier trouvé : " : "Fichier non trouvé : ") + os.user_path(n));
        if (found) available_files.push_back(n);
    }
    if (available_files.empty()) {
        print_line("Aucun fichier audio disponible.");
        return;
    }
    // The first recording is random, whatever cassette is selected.
    load(randi_range(0, int64_t(available_files.size()) - 1));
}

void Boule_feu::load(int64_t index) {
    if (index < 0 || index >= int64_t(available_files.size())) return;
    OS& os = OS::get();
    const std::string& name = available_files[size_t(index)];
    const std::string path = os.user_path(name);
    if (!os.file_exists(name)) {
        print_line("Le fichier audio n'a pas été trouvé : " + path);
        return;
    }
    print_line("Chargement de la cassette : " + path);
    CassetteRead r = load_cassette_wav(path);
    if (r.error == CassetteError::Empty) return;  // an empty recording is skipped silently
    if (!r.sample) print_line(r.message);
    auto sample = r.sample;
    AudioStreamPlayer2D* p = player();
    if (!sample || !p) return;
    p->set_stream(sample);
    p->set_volume_db(kVolumeDb);
    p->play(0.0);
    print_line("Fichier audio chargé et joué avec succès.");
}

void Boule_feu::physics_process(double) {
    if (Node2D* f = get_node_as<Node2D>("Flamme")) f->set_rotation_degrees(f->get_rotation_degrees() + kSpinDegrees);
    const int by = cursor_step();
    if (by == 0 || available_files.empty()) return;
    move_cursor(by, int64_t(available_files.size()));
    print_line("play cassette " + std::to_string(cassette_index));
    load(cassette_index);
}

// The same press recalls the throw; the recording starts again meanwhile.
void Boule_feu::process(double) {
    SceneTree* t = get_tree();
    AudioStreamPlayer2D* p = player();
    if (t && p && p->get_stream() && Input::of(*t).is_action_just_pressed("action")) p->play(0.0);
}

void Boule_feu::_on_Zone_body_entered(Node* body) {
    if (!body || !body->has_method(waves::kFire) || !take_hit()) return;
    body->call(waves::kFire);
    if (SceneTree* t = get_tree()) waves::end_throw(*t);
    queue_free();
}

void Boule_feu::range_cassette() {
    closing_ = true;
    if (SceneTree* t = get_tree()) waves::set_analyzer_slot(*t, false);
    hide();
    queue_free();
}

MIR_REGISTER_SCRIPT(Boule_feu, "Objects/RadioCassette/Boule_feu") {
    c.method("range_cassette", &Boule_feu::range_cassette);
    c.method("_on_Zone_body_entered", &Boule_feu::_on_Zone_body_entered);
}

}  // namespace mir::game
