/*
 * Drives the level's set pieces from area, timer and animation signals. Music chains through
 * "finished" signals, the machine's lights through three timers that start one another, and the
 * brain in the tube through the name of its last animation. The one-time events are guarded by
 * public flags, which are also registered as properties. `surveillance_lapiwifi` is shared: the
 * second surveillance zone and the second tube both set it, and `surveillance()` reads it to
 * choose the screen's mode.
 */
#include "game/World/Usine-7.h"

#include <memory>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/camera_2d.h"
#include "engine/render/view.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/control.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

bool is_hero(const Node* body) { return body && body->is_in_group("player"); }

// Gives null both for a missing node and for one that is not a sound player, so callers test the
// result before using it.
AudioVoice* voice(Node* root, const std::string& path) {
    return dynamic_cast<AudioVoice*>(root->get_node_or_null(path));
}

// Adds `child` under `parent` at the end of the frame, unless `parent` is gone by then.
void add_at_end_of_frame(SceneTree* tree, Node* parent, std::unique_ptr<Node> child) {
    // The deferred closure must be copyable and a `unique_ptr` is not, hence the shared holder. If
    // the parent has gone, the child is freed along with the closure.
    auto held = std::make_shared<std::unique_ptr<Node>>(std::move(child));
    tree->call_deferred([ref = NodeRef(parent), held] {
        if (Node* p = ref.get(); p && *held) p->add_child(std::move(*held));
    });
}

}  // namespace

void Usine_7::before_wipe() {
    // Starts the ambience chain: when this track finishes, the handler connected in `ready()`
    // draws the next one.
    if (AudioVoice* first = voice(this, kAmbience[0])) first->play();
    for (const char* wire : kWires)
        if (Node* w = get_node_or_null(wire); w && w->has_method("stop")) w->call("stop");
}

void Usine_7::randome_ambiance() {
    // The bounds are inclusive, so `kAmbience` needs entries 0 to 2. The same track may be drawn
    // twice running.
    if (AudioVoice* track = voice(this, kAmbience[rng_.randi_range(0, 2)])) track->play();
}

void Usine_7::surveillance() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    std::string error;
    std::unique_ptr<Node> screen = instance_scene(names::kChipPhoneScreen, &error);
    std::unique_ptr<Node> marker = instance_scene(names::kIntruderTarget, &error);
    // Both scenes are loaded before either is added, so if one fails neither the screen nor the
    // marker appears.
    if (!screen || !marker) {
        log_warning("Usine7: surveillance: " + error);
        return;
    }
    if (auto* m = dynamic_cast<Node2D*>(marker.get())) m->set_position(get_position());
    add_at_end_of_frame(tree, this, std::move(marker));
    // The flag is read at this moment, so a caller that wants this mode must set it before the
    // call.
    if (surveillance_lapiwifi) screen->call("Mode_Lapiwifi");
    // Without the container the marker is still added, but the screen is dropped.
    Node* box = get_node_or_null("UI/CenterContainer");
    if (!box) return;
    auto* c = dynamic_cast<Control*>(box->add_child(std::move(screen)));
    if (!c) return;
    const Vector2 size = tree->service<ViewService>().viewport().get_size();
    // The minimum size is set as well as the size, so that a layout pass does not shrink the
    // screen below the viewport.
    c->set_custom_minimum_size(size);
    c->set_size(size);
    c->set_position(kScreenAt);
}

// Walks the tree depth first, each node before its children. A null node ends its branch, which
// covers both a missing root and a child freed along the way.
void Usine_7::parcourir_nodes(Node* node) {
    if (!node) return;
    if (node->has_method("feu")) node->call("Ca_va_peter");
    // Handles taken first: a wall that breaks at once is skipped, not read after it is gone.
    std::vector<NodeRef> children;
    for (Node* c : node->get_children()) children.emplace_back(c);
    for (const NodeRef& c : children) parcourir_nodes(c.get());
}

void Usine_7::_on_Active_zik_body_entered(Node* body) {
    // While the track is on, coming back into the area does not restart it.
    if (!is_hero(body) || zik_activee) return;
    zik_activee = true;
    if (AudioVoice* zik = voice(this, kFourthTrack)) zik->play();
}

void Usine_7::_on_Stop_zik_body_entered(Node* body) {
    if (!is_hero(body) || !zik_activee) return;
    // Lowered before the stop, so that a "finished" signal raised by stopping would not make the
    // handler in `ready()` start the track again.
    zik_activee = false;
    if (AudioVoice* zik = voice(this, kFourthTrack)) zik->stop();
}

void Usine_7::_on_zone_surveillance_body_entered(Node* body) {
    // If the second tube has already set `surveillance_lapiwifi`, this first screen opens in that
    // mode too.
    if (!is_hero(body) || surveillance_ok) return;
    surveillance();
    surveillance_ok = true;
}

void Usine_7::_on_zone_surveillance2_body_entered(Node* body) {
    // The flag is both guard and mode: once the second tube has set it, this zone opens no screen.
    // It is raised before `surveillance()`, which reads it.
    if (!is_hero(body) || surveillance_lapiwifi) return;
    surveillance_lapiwifi = true;
    surveillance();
}

void Usine_7::light_phase(const std::string& phase) { util::play_animation(this, kLight, phase); }

void Usine_7::start_light_timer(int n, bool unless_running) {
    auto* t = get_node_as<Timer>(std::string(kLight) + "/Timer" + std::to_string(n));
    // With `unless_running` a timer under way keeps its remaining time; otherwise it starts over.
    if (t && !(unless_running && !t->is_stopped())) t->start();
}

void Usine_7::_on_Transhumanisator_body_entered(Node* body) {
    if (!body) return;
    if (body->has_method("trans_transition")) body->call("trans_transition");
    light_phase("phase1");
    // Any body starts the lights, not just the hero: "phase1", then `Timer1` brings "phase2",
    // `Timer2` "phase3" and `Timer3` "phase0". A second body entering while `Timer1` runs replays
    // "phase1" without delaying the next phase.
    start_light_timer(1, true);
    if (is_hero(body))
        if (auto* cam = get_node_as<Camera2D>("Transhumanisator/Camera2D")) cam->make_current();
}

void Usine_7::_on_Transhumanisator_body_exited(Node* body) {
    if (!is_hero(body)) return;
    // The view goes back to the camera the hero carries, undoing the `make_current()` of the
    // entry.
    if (auto* cam = dynamic_cast<Camera2D*>(body->get_node_or_null("Camera2D"))) cam->make_current();
}

void Usine_7::_on_Timer1_timeout() {
    start_light_timer(2, false);
    light_phase("phase2");
}

void Usine_7::_on_Timer2_timeout() {
    start_light_timer(3, false);
    light_phase("phase3");
}

void Usine_7::_on_Timer3_timeout() { light_phase("phase0"); }

void Usine_7::play_brain(const std::string& animation) {
    // The name is kept because the end handler is called without it and has to know which
    // animation ended.
    brain_animation_ = animation;
    util::play_animation(this, kBrain, animation);
}

void Usine_7::release_brain(Node* parent, Vector2 at) {
    SceneTree* tree = get_tree();
    if (!tree || !parent) return;
    std::string error;
    std::unique_ptr<Node> brain = instance_scene(names::kRunningBrain, &error);
    if (!brain) {
        log_warning("Usine7: " + error);
        return;
    }
    if (auto* b = dynamic_cast<Node2D*>(brain.get())) b->set_position(at);
    add_at_end_of_frame(tree, parent, std::move(brain));
}

void Usine_7::_on_zone_cerveau_tube_body_entered(Node* body) {
    if (!is_hero(body)) return;
    if (AudioVoice* tube = voice(this, kTubeSound)) tube->play();
    // Once the hero has left the tube for the first time, `cervo_fuite` stays set and coming back
    // plays only the sound.
    if (!cervo_fuite) play_brain("arrive");
}

void Usine_7::_on_zone_cerveau_tube_body_exited(Node* body) {
    if (!is_hero(body)) return;
    cervo_fuite = true;
    play_brain("fuite");
}

void Usine_7::_on_cerveau_animation_finished() {
    const std::string ended = brain_animation_;
    // Cleared before the next animation is chosen, since `play_brain()` writes the field again;
    // clearing it afterwards would lose "flotte". The end of "flotte" itself leads to nothing
    // further.
    brain_animation_.clear();
    if (ended == "arrive") play_brain("flotte");
    else if (ended == "fuite") release_brain(get_parent(), get_position() + Vector2{0, kFledBrainDrop});
}

void Usine_7::_on_zone_cerveau_tube2_body_entered(Node* body) {
    // This flag is separate from `cervo_fuite`, so the brain of this second tube is released once,
    // whatever happened at the first.
    if (!is_hero(body) || cervo_en_fuite) return;
    surveillance_lapiwifi = true;
    cervo_en_fuite = true;
    release_brain(get_node_or_null("Mob"), kSecondBrainAt);
    print("cerveeau en fuite");
}

void Usine_7::_on_zone_active_robopork_body_entered(Node* body) {
    if (!is_hero(body)) return;
    for (const NodeRef& ref : util::group_members(get_tree(), "robopork"))
        if (Node* pig = ref.get(); pig && pig->has_method("Activate")) pig->call("Activate2");
}

void Usine_7::_on_Zone_casse_beton_body_entered(Node* body) {
    // A robopork breaks the concrete just as the hero does.
    if (!body || !(body->is_in_group("player") || body->is_in_group("robopork"))) return;
    parcourir_nodes(get_node_or_null("BETON"));
}

void Usine_7::ready() {
    // Connected by name, so `randome_ambiance` must stay registered below under this spelling.
    // Whichever track ends, the next is drawn from all three.
    for (const char* track : kAmbience)
        if (Node* p = get_node_or_null(track)) p->connect("finished", Callable(this, "randome_ambiance"));
    if (Node* zik = get_node_or_null(kFourthTrack))
        zik->connect("finished", Callable::bound(this, [this](const Args&) {
                         // The track loops only while the hero has it switched on.
                         if (zik_activee)
                             if (AudioVoice* z = voice(this, kFourthTrack)) z->play();
                     }));
    if (Node* brain = get_node_or_null(kBrain)) {
        Node* source = brain;
        // The signal may come from the node itself or from a direct child: the search stops at the
        // first one that has it and does not look deeper.
        for (size_t i = 0; !source->has_signal("animation_finished") && i < brain->get_child_count(); ++i)
            source = brain->get_child(i);
        source->connect("animation_finished",
                        Callable::bound(this, [this](const Args&) { _on_cerveau_animation_finished(); }));
    }
    // The base runs after the connections, so whatever it starts finds its handlers in place.
    LevelController::ready();
}

MIR_REGISTER_SCRIPT(Usine_7, "World/Usine-7") {
    c.property("surveillance_ok", &Usine_7::surveillance_ok);
    c.property("surveillance_lapiwifi", &Usine_7::surveillance_lapiwifi);
    c.property("cervo_fuite", &Usine_7::cervo_fuite);
    c.property("cervo_en_fuite", &Usine_7::cervo_en_fuite);
    c.property("zik_activee", &Usine_7::zik_activee);
    c.method("surveillance", &Usine_7::surveillance);
    c.method("randome_ambiance", &Usine_7::randome_ambiance);
    c.method("parcourir_nodes", &Usine_7::parcourir_nodes);
    c.method("_on_Active_zik_body_entered", &Usine_7::_on_Active_zik_body_entered);
    c.method("_on_Stop_zik_body_entered", &Usine_7::_on_Stop_zik_body_entered);
    c.method("_on_zone_surveillance_body_entered", &Usine_7::_on_zone_surveillance_body_entered);
    c.method("_on_zone_surveillance2_body_entered", &Usine_7::_on_zone_surveillance2_body_entered);
    c.method("_on_Transhumanisator_body_entered", &Usine_7::_on_Transhumanisator_body_entered);
    c.method("_on_Transhumanisator_body_exited", &Usine_7::_on_Transhumanisator_body_exited);
    c.method("_on_Timer1_timeout", &Usine_7::_on_Timer1_timeout);
    c.method("_on_Timer2_timeout", &Usine_7::_on_Timer2_timeout);
    c.method("_on_Timer3_timeout", &Usine_7::_on_Timer3_timeout);
    c.method("_on_zone_cerveau_tube_body_entered", &Usine_7::_on_zone_cerveau_tube_body_entered);
    c.method("_on_zone_cerveau_tube_body_exited", &Usine_7::_on_zone_cerveau_tube_body_exited);
    c.method("_on_zone_cerveau_tube2_body_entered", &Usine_7::_on_zone_cerveau_tube2_body_entered);
    c.method("_on_zone_active_robopork_body_entered", &Usine_7::_on_zone_active_robopork_body_entered);
    c.method("_on_Zone_casse_beton_body_entered", &Usine_7::_on_Zone_casse_beton_body_entered);
}

}  // namespace mir::game
