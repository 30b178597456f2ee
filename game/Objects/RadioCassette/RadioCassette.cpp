/*
 * Drives the deck from a small set of state fields: controls and knobs change the fields,
 * `process` turns knob positions into pitch, volume and loop start, and `physics_process` runs the
 * display, counter and reels and copies the result onto the nodes. A take goes from the record
 * effect through the cassette shelf to a file, and reaches the player only when a play path loads
 * that file. Loading sets `total_audio_length`, from which the loop points are computed, so loop
 * points are set after it. The start and stop ramps own the player's pitch while their flags are
 * up.
 */
#include "game/Objects/RadioCassette/RadioCassette.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_effects.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/input_event.h"
#include "engine/input/key_codes.h"
#include "engine/os/os.h"
#include "engine/render/text.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/class_db.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "game/Global/Global.h"
#include "game/Objects/RadioCassette/cassette_shelf.h"
#include "game/common/input_actions.h"

namespace mir::game {

namespace {

// The cap is in frames because the record effect counts its captured frames, and `physics_process`
// compares the two.
constexpr int64_t kMaxRecordingFrames = int64_t(RadioCassette::kMaxRecordingSeconds * kAudioMixRate);

// With position 0, rfind tests the start of the string only and does not search further.
bool starts_with(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool ends_with(const std::string& s, const std::string& x) {
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

}  // namespace

RadioCassette::RadioCassette() { add_to_group("enregistreur"); }

// ---- helpers --------------------------------------------------------------------------------

AudioStreamPlayer* RadioCassette::player() const { return get_node_as<AudioStreamPlayer>("AudioStreamPlayer"); }

// Null in three cases: no player, a player with no stream, or a stream that is not an AudioSample.
// Callers treat all three alike.
std::shared_ptr<AudioSample> RadioCassette::sample() const {
    AudioStreamPlayer* p = player();
    return p ? std::dynamic_pointer_cast<AudioSample>(p->get_stream()) : nullptr;
}

AudioEffectRecord* RadioCassette::record_effect() const {
    SceneTree* t = get_tree();
    if (!t) return nullptr;
    return t->service<AudioServer>().get_bus_effect_as<AudioEffectRecord>(0, 0);
}

// Finds the scene's timer or makes one, named so that the next call finds it again. Only a timer
// made here is forced to one-shot; one from the scene keeps its own setting.
Timer* RadioCassette::timer(const char* name) {
    if (auto* t = get_node_as<Timer>(name)) return t;
    auto* t = make_child<Timer>();
    t->set_name(name);
    t->one_shot = true;
    return t;
}

Node* RadioCassette::deck(const char* name) const {
    std::string path = std::string("Boitier/") + name;
    return get_node_or_null(path);
}

// Takes any file with the right prefix and suffix, not just the four slot names. The order is by
// characters, so "cassette10.wav" would come before "cassette2.wav".
std::vector<std::string> RadioCassette::list_cassettes() {
    std::vector<std::string> out;
    for (const std::string& f : OS::get().list_dir("").files)
        if (starts_with(f, "cassette") && ends_with(f, ".wav")) out.push_back(f);
    std::sort(out.begin(), out.end());
    return out;
}

// The name is kept even when there is no AnimationPlayer or no such animation, so `animation()`
// tells what the deck asked for.
void RadioCassette::show(const std::string& anim) {
    animation_ = anim;
    if (auto* ap = get_node_as<AnimationPlayer>("AnimationPlayer"); ap && ap->has_animation(anim)) ap->play(anim);
}

// "rec" runs on into "recording"; when that one ends the record label goes out. An animation
// replaced by another ("stop", "play") never reports here, so the chain stops with it.
void RadioCassette::_on_AnimationPlayer_animation_finished(const std::string& name) {
    if (name == "rec") {
        show("recording");
    } else if (name == "recording") {
        if (auto* rec = dynamic_cast<CanvasItem*>(deck("Rec"))) rec->set_visible(false);
    }
}

void RadioCassette::set_display(const std::string& text) {
    display_ = text;
    if (auto* l = dynamic_cast<Label2D*>(deck("Time"))) l->set_text(text);
}

void RadioCassette::clear_flags() { ReglePitch = RegleVolume = RegleStartPoint = RegleEndPoint = RegleHz = false; }

// At most one knob flag is up after this. `flag` refers to one of the flags being cleared, so it
// has to be raised second.
void RadioCassette::set_flag(bool& flag) {
    clear_flags();
    flag = true;
}

void RadioCassette::set_loop_mode(int mode) {
    if (auto s = sample()) s->set_loop_mode(AudioSample::LoopMode(mode));
}
void RadioCassette::set_loop_begin(double frames) {
    // The fraction of a frame is dropped. Like the other loop setters, this does nothing while the
    // player holds no sample.
    if (auto s = sample()) s->set_loop_begin(int64_t(frames));
}
void RadioCassette::set_loop_end(double frames) {
    if (auto s = sample()) s->set_loop_end(int64_t(frames));
}

void RadioCassette::show_reverse(bool pressed) {
    // Silently: the toggle's own "toggled" handler would flip the deck again.
    if (auto* b = dynamic_cast<BaseButton*>(deck("Reverse"))) b->set_pressed_no_signal(pressed);
}

std::shared_ptr<AudioSample> RadioCassette::read_recording(const std::string& name) {
    OS& os = OS::get();
    if (name.empty() || !os.file_exists(name)) {
        print_line("Le fichier audio n'existe pas.");
        return nullptr;
    }
    CassetteRead r = load_cassette_wav(os.user_path(name));
    if (r.error == CassetteError::Empty) {
        print_line("Le fichier audio est vide.");
        return nullptr;
    }
    if (!r.sample) print_line(r.message);
    return r.sample;
}

// On failure the player keeps its stream and `total_audio_length` its value. On success the length
// belongs to the new sample, so callers must set their loop points after this call.
bool RadioCassette::load_into_player(const std::string& name) {
    std::shared_ptr<AudioSample> s = read_recording(name);
    if (!s) return false;
    AudioStreamPlayer* p = player();
    if (!p) return false;
    p->set_stream(s);
    p->set_volume_db(-80.0);  // until the next frame's knob update
    total_audio_length = double(s->frame_count());
    return true;
}

void RadioCassette::knobs_to_rest() {
    start_x = 0;
    end_x = 90;
    pitch_y = 23;
    // pitch_for(23) is 20 - 19.9 x 43 / 45, about 0.984. The 1.0 set on the player below lasts
    // until `process` next applies the knob's value.
    hz_y = -1;
    start_seek_normalized = 0;
    end_normalized = 1;
    if (AudioStreamPlayer* p = player()) p->set_pitch_scale(1.0);
    set_loop_begin(0);
    set_loop_end(total_audio_length);
}

// Step 3 of play: the start point onto the tape and the counter back to 0.
void RadioCassette::apply_start_point() {
    // The start stays at least 0.01 px before the end point. For example, start_x 45 on a tape of
    // 441000 frames gives 0.5 and a loop start at frame 220500, which is 5 s at a mix rate of
    // 44100.
    start_x = std::clamp(start_x, 0.0, end_x - 0.01);
    if (total_audio_length > 0) start_x = std::min(start_x, 89.99);
    start_seek_normalized = start_x / 90.0;
    set_loop_begin(start_seek_normalized * total_audio_length);
    current_start_seconds = start_seek_normalized * total_audio_length / kAudioMixRate;
    time_elapsed = 0;
}

void RadioCassette::start_playback_at_start() {
    AudioStreamPlayer* p = player();
    if (!p) return;
    auto s = sample();
    // The start point is a place on the tape: frames, whatever rate the sample plays at.
    double rate = s ? double(s->get_mix_rate()) : double(kAudioMixRate);
    // `current_start_seconds` counts at the mix rate, so it is turned back into frames and divided
    // by the sample's own rate. For a sample at half the mix rate, a start of 2 s is passed as 4 s
    // and lands on the same frame.
    p->play(current_start_seconds * kAudioMixRate / rate);
}

// ---- lifecycle ------------------------------------------------------------------------------

void RadioCassette::enter_tree() {
    // The deck's actions, from the project's input map (added when a bare tree lacks them).
    if (SceneTree* t = get_tree()) install_deck_actions(Input::of(*t).map());
}

void RadioCassette::ready() {
    // These two calls also create the timers when the scene has none, so they must come before the
    // lookup that connects "timeout".
    timer("TimerAffichage")->wait_time = kDisplayTime;
    timer("Timer_chargement")->wait_time = kLoadDelay;
    if (auto* ta = get_node_or_null("TimerAffichage"))
        ta->connect("timeout", Callable(this, "_on_TimerAffichage_timeout"));
    if (auto* ap = get_node_or_null("AnimationPlayer"))
        ap->connect("animation_finished", Callable(this, "_on_AnimationPlayer_animation_finished"));
    if (AudioStreamPlayer* p = player()) {
        p->connect("finished", Callable(this, "_on_AudioStreamPlayer_finished"));
        // The deck sets loop points on its sample: keep them off a sample other players share.
        if (auto s = sample()) {
            auto own = std::make_shared<AudioSample>(*s);
            p->set_stream(own);
        }
    }
    // Knob rest positions the scene gives.
    if (auto* v = dynamic_cast<Node2D*>(deck("PicoVolume")))
        volume_y = std::clamp(v->get_position().y, kVolMin, kVolMax);
    if (auto* b3 = dynamic_cast<Node2D*>(deck("bande3"))) bande3_y_ = b3->get_position().y;

    // Start-up: a rotation a kill interrupted is finished first; then the highest-numbered
    // (oldest kept) recording is the one "play" plays.
    cassette_shelf::recover();
    cassette_files = list_cassettes();
    last_recorded_file.clear();
    for (int slot = kSlots - 1; slot >= 0; --slot)
        if (OS::get().file_exists(slot_name(slot))) {
            last_recorded_file = slot_name(slot);
            break;
        }
    if (!last_recorded_file.empty()) {
        knobs_to_rest();
        // The knobs are reset again after loading because the loop end is taken from
        // `total_audio_length`, which has only now become the length of this recording.
        if (load_into_player(last_recorded_file)) knobs_to_rest();
    }
    show("stop");
    clear_flags();
    recording = false;
    set_loop_mode(AudioSample::LOOP_DISABLED);
    // Lifts the -80 dB that loading leaves on the player.
    if (AudioStreamPlayer* p = player()) {
        p->set_volume_db(0.0);
        p->set_pitch_scale(1.0);
    }
    set_display("PLAY: " + format_float(time_elapsed) + " s");
    update_nodes();
    if (actif_au_depart) Radio_Cassette_ON();
}

void RadioCassette::process(double) {
    end_normalized = end_x / 90.0;
    AudioStreamPlayer* p = player();
    // While a ramp runs, the pitch scale belongs to it; writing the knob's pitch here would undo
    // each ramp step on the next frame.
    if (!arret_en_cours && !start_ramp_running) {
        pitch = pitch_for(pitch_y);
        if (p) p->set_pitch_scale(pitch);
    }
    // The knob is inverted, up being louder: y -20 gives 20 dB, 0 gives 0 dB and 20 gives -20 dB.
    // Being applied every frame, this is also what ends the silence after a load.
    volume = volume_for(volume_y);
    if (p) p->set_volume_db(volume);
    if (RegleStartPoint) {
        // While the start knob is being set, only the loop start follows it. The place where
        // playback begins changes when `apply_start_point` next runs.
        start_seek_normalized = start_x / 90.0;
        set_loop_begin(start_seek_normalized * total_audio_length);
    }
}

void RadioCassette::physics_process(double dt) {
    // 0. A take that reached the length cap ends by itself, as a release would end it.
    if (recording) {
        AudioEffectRecord* fx = record_effect();
        if (fx && fx->is_recording_active() && fx->captured_frames() >= fx->get_max_frames()) {
            show("stop");
            // `end_recording` clears `recording` on every path, so this happens once per take and
            // the later release of the button finds nothing to end.
            end_recording();
        }
    }
    // 1. Display.
    const bool any_flag = ReglePitch || RegleVolume || RegleStartPoint || RegleEndPoint || RegleHz;
    if (!any_flag && !recording) {
        set_display("PLAY: " + format_float(time_elapsed) + " s");
    } else {
        Timer* ta = timer("TimerAffichage");
        // Started only when stopped, so moving to another knob does not prolong a display time
        // already running. The timeout then clears all the knob flags together.
        if (ta->is_stopped()) ta->start();
        // The order of the tests is a priority: the pitch, volume, start and end knobs hide the
        // recording counter, which in turn hides the rate.
        if (ReglePitch) set_display("PITCH : " + format_float(pitch));
        else if (RegleVolume) set_display("VOL : " + format_float(volume));
        else if (RegleStartPoint) set_display("START: " + format_float(start_seek_normalized));
        else if (RegleEndPoint) set_display("END: " + format_float(end_normalized));
        else if (recording) set_display("REC: " + format_float(time_elapsed) + " s");
        else if (RegleHz) set_display("HZ: " + format_float(resolution) + " HZ");
    }
    // 2. The loop end follows the end point while playing.
    if (EnLecture) set_loop_end(end_normalized * total_audio_length);
    // 3. Loop reel at rest without loop.
    if (!looping) bande3_y_ = -20;
    // 4. A loop restart resets the counter.
    if (loop_restart_pending) {
        // The request is raised by `toggle_loop` and by the player's "finished" handler, and
        // consumed here so that it resets the counter once.
        loop_restart_pending = false;
        time_elapsed = 0;
    }
    // 5. Counter and reels.
    if (EnLecture || recording) {
        // The counter adds up tick time, not tape position, so pitch and reverse do not affect it.
        // The reels turn at 60 degrees per second, a full turn in 6 s, and the loop reel at twice
        // that; the second reel keeps its direction in reverse.
        time_elapsed += dt;
        reel_angle_[0] += (reverse ? -60.0 : 60.0) * dt;
        reel_angle_[1] += 60.0 * dt;
        if (looping) reel_angle_[2] += (reverse ? 120.0 : -120.0) * dt;
    }
    // 6. Actions.
    if (Radio_Cassette_Actif && timer("Timer_chargement")->is_stopped()) read_actions();
    update_nodes();
}

// Copies the state onto the nodes, one axis per knob, so the other coordinate stays as the scene
// placed it. Parts that are absent are skipped, and a position written on a node elsewhere is
// overwritten at the next tick.
void RadioCassette::update_nodes() {
    Node* box = box_.get(*this);
    if (!box) return;
    auto set_x = [&](Part p, double x) {
        if (auto* k = parts_[p].get(*box)) k->set_position({x, k->get_position().y});
    };
    auto set_y = [&](Part p, double y) {
        if (auto* k = parts_[p].get(*box)) k->set_position({k->get_position().x, y});
    };
    set_x(kStartPoint, start_x);
    set_x(kEndPoint, end_x);
    set_y(kPitch, pitch_y);
    set_y(kVolume, volume_y);
    set_y(kHz, hz_y);
    set_y(kReel3, bande3_y_);
    const Part reels[3] = {kReel1, kReel2, kReel3};
    for (int i = 0; i < 3; ++i)
        if (auto* r = parts_[reels[i]].get(*box)) r->set_rotation_degrees(reel_angle_[i]);
}

// ---- panel ----------------------------------------------------------------------------------

void RadioCassette::Radio_Cassette_ON() {
    Timer* t = timer("Timer_chargement");
    // A second call during the load delay does not restart it. `physics_process` reads no actions
    // until this timer has stopped, even though the deck counts as active at once.
    if (t->is_stopped()) t->start();
    Radio_Cassette_Actif = true;
}

void RadioCassette::Radio_Cassette_OFF() { Radio_Cassette_Actif = false; }

void RadioCassette::_on_TimerAffichage_timeout() {
    clear_flags();
    set_display("PLAY: " + format_float(time_elapsed) + " s");
    // Stopped explicitly because a timer supplied by the scene may repeat, and `physics_process`
    // needs it stopped before it can start it for the next knob.
    timer("TimerAffichage")->stop();
}

// ---- record ---------------------------------------------------------------------------------

void RadioCassette::_on_BoutonEnregistrer_pressed() { record(); }

void RadioCassette::_on_BoutonEnregistrer_released() {
    if (recording) end_recording();  // a release with nothing recording writes nothing
}

void RadioCassette::record() {
    if (recording) return;  // already capturing: a second press would drop the take so far
    show("rec");
    // Raised before the effect is looked up, so without an effect the deck still shows a recording
    // until `end_recording` clears the flag.
    recording = true;
    AudioEffectRecord* fx = record_effect();
    if (!fx) {
        print_line("L'effet d'enregistrement n'a pas été trouvé.");
        return;
    }
    // `physics_process` reads this cap back from the effect to end a take that has reached it.
    fx->set_max_frames(kMaxRecordingFrames);
    fx->set_recording_active(true);
}

void RadioCassette::end_recording() {
    AudioEffectRecord* fx = record_effect();
    if (!fx || !player()) {
        print_line("L'effet d'enregistrement n'a pas été trouvé ou audio_stream_player est null.");
        recording = false;
        return;
    }
    // Asked before capture is switched off, since the answer is lost afterwards. If nothing was
    // being captured, no take is fetched from the effect.
    const bool was_capturing = fx->is_recording_active();
    fx->set_recording_active(false);
    std::shared_ptr<AudioSample> take = was_capturing ? fx->get_recording() : nullptr;
    if (!take || take->frame_count() == 0) {
        print_line("Aucune donnée d'enregistrement disponible.");
        recording = false;
        return;
    }
    // Written whole before anything moves, so a failed write keeps every recording.
    const std::string name = cassette_shelf::store(encode_cassette_wav(*take));
    if (name.empty()) {
        recording = false;
        return;
    }
    // Reached only once the file is stored, so an empty take or a failed write adds no item.
    if (Global* g = Global::of(this)) g->add_item("cassette");
    // The player still holds its earlier sample; the new take gets there when `play` loads this
    // name.
    last_recorded_file = name;
    // The display shows the end point for a while.
    set_flag(RegleEndPoint);
    end_x = std::clamp(end_x, start_x + 0.1, 90.0);
    total_audio_length = double(take->frame_count());
    knobs_to_rest();
    recording = false;
}

// ---- play -----------------------------------------------------------------------------------

void RadioCassette::_on_BoutonLecture_pressed() { play(); }

// A take in progress is saved first; then the deck shows "play".
void RadioCassette::start_playing() {
    if (recording) {
        show("stop");
        // `end_recording` judges the take by the effect's own capture state, not by this flag, so
        // clearing it first does not lose the take.
        recording = false;
        end_recording();
    }
    show("play");
    EnLecture = true;
}

// The end point stays past the start point and inside the tape.
void RadioCassette::clamp_end_point() {
    // The gap of 0.1 px keeps the loop from being empty: with start_x 30, an end_x of 20 becomes
    // 30.1 and `end_normalized` about 0.334.
    end_x = std::clamp(end_x, start_x + 0.1, 90.0);
    end_normalized = end_x / 90.0;
}

void RadioCassette::play() {
    // Has to come before the name is read: saving a take in progress changes `last_recorded_file`,
    // so pressing play while recording plays the take just made.
    start_playing();
    if (last_recorded_file.empty() || !load_into_player(last_recorded_file)) return;
    apply_start_point();
    set_loop_mode(looping ? AudioSample::LOOP_FORWARD : AudioSample::LOOP_DISABLED);
    clamp_end_point();
    if (total_audio_length > 0) set_loop_end(end_normalized * total_audio_length);
    start_playback_at_start();
    // The speed-up is heard only on the first looped play after the tape was at rest.
    // `DebutDeBande` is true at the start and again after a completed stop ramp, so playing again
    // in between skips it.
    if (looping && DebutDeBande) {
        set_loop_mode(AudioSample::LOOP_FORWARD);
        DebutDeBande = false;
        start_ramp();
    }
}

void RadioCassette::select_previous() {
    if (cassette_files.empty()) {
        // With no names known, this press only reads the folder again; the next one can play.
        cassette_files = list_cassettes();
        return;
    }
    const int64_t n = int64_t(cassette_files.size());
    // Steps back and wraps from the first to the last. The index may lie past the list, since a
    // cassette button sets it to its slot: index 3 with two files gives min(2, 1) = 1, the last
    // one.
    cassette_index = cassette_index <= 0 ? n - 1 : std::min(cassette_index - 1, n - 1);
    play_chosen(cassette_files[size_t(cassette_index)]);
}

void RadioCassette::select_next() {
    if (cassette_files.empty()) return;
    const int64_t n = int64_t(cassette_files.size());
    // Wraps to the first at the end of the list, and also from an index outside it: 3 with two
    // files gives 0.
    cassette_index = cassette_index + 1 >= n || cassette_index < 0 ? 0 : cassette_index + 1;
    play_chosen(cassette_files[size_t(cassette_index)]);
}

void RadioCassette::cassette_button(int slot) {
    // The button's own slot becomes the selection, so the run state shows what plays.
    cassette_index = slot;
    play_chosen(slot_name(slot));
}

// `name` may refer to an entry of `cassette_files`, so nothing called before the load may change
// that list.
void RadioCassette::play_chosen(const std::string& name) {
    start_playing();
    // Playback below begins with a forward or disabled loop mode, so the flag and the button are
    // brought back in line with it.
    reverse = false;
    show_reverse(false);
    // A recording that cannot be loaded ends here, leaving `selected_K7` and the menus on the
    // previous choice.
    if (!load_into_player(name)) return;
    set_loop_mode(looping ? AudioSample::LOOP_FORWARD : AudioSample::LOOP_DISABLED);
    clamp_end_point();
    set_loop_end(end_normalized * total_audio_length);
    start_playback_at_start();
    if (looping && DebutDeBande) {
        set_loop_mode(AudioSample::LOOP_FORWARD);
        DebutDeBande = false;
        start_ramp();
    }
    // Set before the menus are called, so that they can read the new selection while they update.
    if (Global* g = Global::of(this)) g->selected_K7 = cassette_index;
    if (SceneTree* t = get_tree())
        for (Node* m : t->get_nodes_in_group("MenuK7"))
            if (m->has_method("update_cassette_visibility")) m->call("update_cassette_visibility");
}

// ---- loop, reverse --------------------------------------------------------------------------

void RadioCassette::_on_Boucle_pressed() { toggle_loop(); }

void RadioCassette::toggle_loop() {
    looping = !looping;
    if (looping) {
        // Moves the loop reel from its rest at -20 to -10. `physics_process` puts it back to -20
        // on every tick without loop, so the offset does not build up over several toggles.
        bande3_y_ += 10;
        loop_restart_pending = true;
        set_loop_mode(AudioSample::LOOP_FORWARD);
        apply_start_point();
        // The whole tape is looped at first; during playback the next physics tick replaces this
        // with the end knob's position.
        set_loop_end(total_audio_length);
    } else {
        set_loop_mode(AudioSample::LOOP_DISABLED);
        bande3_y_ = -20;
    }
}

void RadioCassette::toggle_reverse() {
    if (!reverse) {
        // Direction is carried by the sample's loop mode, so this replaces the mode that `play` or
        // `toggle_loop` chose.
        set_loop_mode(AudioSample::LOOP_BACKWARD);
        reverse = true;
    } else {
        set_loop_mode(AudioSample::LOOP_FORWARD);
        reverse = false;
    }
    show_reverse(reverse);
}

// The button's state is ignored and the deck's own flag is flipped. A change of the button made by
// the deck must therefore emit no signal.
void RadioCassette::_on_Reverse_toggled(bool) { toggle_reverse(); }
// The momentary button changes only the loop mode. `reverse` stays as it was, and with it the
// reels and the toggle.
void RadioCassette::_on_ReverseMomentane_pressed() { set_loop_mode(AudioSample::LOOP_BACKWARD); }
void RadioCassette::_on_ReverseMomentane_released() { set_loop_mode(AudioSample::LOOP_FORWARD); }

// ---- ramps ----------------------------------------------------------------------------------

void RadioCassette::start_ramp() {
    // Both ramps write the pitch scale, so a start is refused while the tape is stopping.
    if (arret_en_cours) return;
    start_ramp_running = true;
    start_ramp_step(1);
}

// 0.75, 0.80 ... 1.00, one step every 0.1 s: counted in whole steps so 1.0 is reached exactly.
void RadioCassette::start_ramp_step(int k) {
    if (AudioStreamPlayer* p = player()) p->set_pitch_scale(0.7 + 0.05 * k);
    wait_seconds(
        kRampStep,
        [this, k] {
            // Six steps of 0.1 s, so the flag drops 0.6 s after the start and the next frame goes
            // back to the knob's pitch.
            if (k < 6) start_ramp_step(k + 1);
            else start_ramp_running = false;
        },
        runs_while_paused());
}

void RadioCassette::_on_Stop_pressed() { stop(); }

void RadioCassette::stop() {
    show("stop");
    if (recording) {
        recording = false;
        end_recording();
    }
    // From here until `stop_ramp_end`, `process` leaves the pitch alone. The ramp begins at the
    // player's current scale, so a faster tape takes longer to stop.
    arret_en_cours = true;
    AudioStreamPlayer* p = player();
    stop_ramp_step(p ? p->get_pitch_scale() : 1.0);
}

void RadioCassette::stop_ramp_step(double p) {
    // From 1.0 the scale goes to 0.3 and then, as -0.4 is below the limit, to 0.01: two steps, 0.2
    // s. From 20 it takes 29 steps, 2.9 s.
    p -= 0.7;
    if (p <= 0.02) {
        // With the loop off, a "finished" signal from now on ends playback instead of restarting
        // it.
        looping = false;
        // 0.01 keeps the scale above zero and also marks the last step: larger values go round
        // again, this one leads to `stop_ramp_end`.
        p = 0.01;
    }
    if (AudioStreamPlayer* pl = player()) pl->set_pitch_scale(p);
    wait_seconds(
        kRampStep,
        [this, p] {
            if (p > 0.01) stop_ramp_step(p);
            else stop_ramp_end();
        },
        runs_while_paused());
}

void RadioCassette::stop_ramp_end() {
    set_loop_mode(AudioSample::LOOP_DISABLED);
    EnLecture = false;
    if (AudioStreamPlayer* p = player()) p->stop();
    // The tape is at rest again, so the next looped play gets its start ramp. Clearing
    // `arret_en_cours` hands the pitch back to `process`.
    DebutDeBande = true;
    arret_en_cours = false;
}

void RadioCassette::_on_AudioStreamPlayer_finished() {
    // Raised with or without loop, so the counter returns to 0 when a tape simply runs out as
    // well.
    loop_restart_pending = true;
    if (looping) {
        // Restarts from the head of the sample, not from the start knob's position.
        if (AudioStreamPlayer* p = player()) p->play(0.0);
    } else {
        EnLecture = false;
        show("stop");
    }
}

// Binds fields and handlers to the names by which they are reached from outside. The handler
// strings must match those that `ready` gives its Callables and those in the scene's connections,
// so renaming one means changing them all.
MIR_REGISTER_SCRIPT(RadioCassette, "Objects/RadioCassette/RadioCassette") {
    c.property("recording", &RadioCassette::recording);
    c.property("EnLecture", &RadioCassette::EnLecture);
    c.property("looping", &RadioCassette::looping);
    c.property("reverse", &RadioCassette::reverse);
    c.property("arret_en_cours", &RadioCassette::arret_en_cours);
    c.property("DebutDeBande", &RadioCassette::DebutDeBande);
    c.property("Radio_Cassette_Actif", &RadioCassette::Radio_Cassette_Actif);
    c.property("acceleration_factor", &RadioCassette::acceleration_factor);
    c.property("time_elapsed", &RadioCassette::time_elapsed);
    c.property("total_audio_length", &RadioCassette::total_audio_length);
    c.property("last_recorded_file", &RadioCassette::last_recorded_file);
    c.property("cassette_index", &RadioCassette::cassette_index);
    c.property("pitch", &RadioCassette::pitch);
    c.property("volume", &RadioCassette::volume);
    c.property("resolution", &RadioCassette::resolution);
    // The one property marked as exported; the others expose the deck's running state.
    c.property("actif_au_depart", &RadioCassette::actif_au_depart).exported();
    c.method("Radio_Cassette_ON", &RadioCassette::Radio_Cassette_ON);
    c.method("Radio_Cassette_OFF", &RadioCassette::Radio_Cassette_OFF);
    c.method("_on_BoutonEnregistrer_pressed", &RadioCassette::_on_BoutonEnregistrer_pressed);
    c.method("_on_BoutonEnregistrer_released", &RadioCassette::_on_BoutonEnregistrer_released);
    c.method("_on_BoutonLecture_pressed", &RadioCassette::_on_BoutonLecture_pressed);
    c.method("_on_Stop_pressed", &RadioCassette::_on_Stop_pressed);
    c.method("_on_Boucle_pressed", &RadioCassette::_on_Boucle_pressed);
    c.method("_on_Reverse_toggled", &RadioCassette::_on_Reverse_toggled);
    c.method("_on_ReverseMomentane_pressed", &RadioCassette::_on_ReverseMomentane_pressed);
    c.method("_on_ReverseMomentane_released", &RadioCassette::_on_ReverseMomentane_released);
    c.method("_on_BoutonCassette1_pressed", &RadioCassette::_on_BoutonCassette1_pressed);
    c.method("_on_BoutonCassette2_pressed", &RadioCassette::_on_BoutonCassette2_pressed);
    c.method("_on_BoutonCassette3_pressed", &RadioCassette::_on_BoutonCassette3_pressed);
    c.method("_on_BoutonCassette4_pressed", &RadioCassette::_on_BoutonCassette4_pressed);
    c.method("_on_Precedent_pressed", &RadioCassette::_on_Precedent_pressed);
    c.method("_on_Suivant_pressed", &RadioCassette::_on_Suivant_pressed);
    c.method("_on_AudioStreamPlayer_finished", &RadioCassette::_on_AudioStreamPlayer_finished);
    c.method("_on_TimerAffichage_timeout", &RadioCassette::_on_TimerAffichage_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &RadioCassette::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
