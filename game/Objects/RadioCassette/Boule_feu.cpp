/*
 * Runs a thrown ball that burns one target and is then freed. The physics step turns the flames
 * and follows the recording cursor, while the hit handler works from the area's signal. A hit and
 * `range_cassette` are two separate ways out, both ending in `queue_free()`.
 */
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

    list_files_logged();
    // The first recording is random, whatever cassette is selected.
    if (!available_files.empty()) load_listed(randi_range(0, int64_t(available_files.size()) - 1), kVolumeDb, kLoading);
}

void Boule_feu::physics_process(double) {
    // At 3 degrees a step, a full turn takes 120 physics frames.
    if (Node2D* f = get_node_as<Node2D>("Flamme")) f->set_rotation_degrees(f->get_rotation_degrees() + kSpinDegrees);
    // A negative index means nothing to load, while 0 is a valid recording.
    if (int64_t i = cursor_moved(); i >= 0) load_listed(i, kVolumeDb, kLoading);
}

// The same press recalls the throw; the recording starts again meanwhile.
void Boule_feu::process(double) { restart_on_action(); }

void Boule_feu::_on_Zone_body_entered(Node* body) {
    // `take_hit()` is asked last, so a body without the fire method does not use up a hit.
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
