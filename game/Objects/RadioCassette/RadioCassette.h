// The tape sampler: the deck of the hero's radio-cassette (group "enregistreur").
//
// It records the whole mix of "Master" through the record effect in that bus's first slot into
// "cassette0.wav".."cassette3.wav" in the user data folder (cassette0 the newest, at most four;
// a fifth recording drops the oldest) and plays a recording back as a tape: start and end points
// bounding the loop, pitch, volume and sample-rate knobs, reverse and loop, a pitch ramp when a
// looped tape starts and a tape-stop ramp when it stops.
//
// Scene layout it uses (every node optional; the deck's state lives here and is mirrored onto
// the nodes): `Boitier` holding the knobs `PicoStartPoint`, `PicoEndPoint` (x), `PicoPitch`,
// `PicoVolume`, `AntenneHz` (y), the display `Time` (Label2D), the reels `bande`, `bande2`,
// `bande3`, the antennas `Antenne`, `Antenne2`, the `Reverse` toggle (a toggle-mode button) and
// the record label `Rec`; beside it the deck's player `AudioStreamPlayer`, the `AnimationPlayer`
// with "stop", "rec", "recording" and "play", and the timers `TimerAffichage` and
// `Timer_chargement` (made here when the scene has none).
//
// "rec" is followed by "recording" when it ends, and the record label is hidden when
// "recording" ends; "stop" and "play" replace either of them, so they hide the label too.
//
// The deck's buttons are UI buttons wired by the scene's connections: `BoutonEnregistrer`
// (button_down / button_up: recording lasts while it is held), `BoutonLecture`, `Stop`, `Boucle`,
// `BoutonCassette1`..`4` ("pressed"), the momentary `ReverseMomentane` (button_down / button_up)
// and `Reverse` ("toggled"); the touch buttons `Precedent` and `Suivant` ("pressed"). The knobs
// are dragged by touch or mouse through `input`.
//
// Kept safe beyond the plain rules of the deck:
// - a recording is capped at kMaxRecordingSeconds so memory stays bounded; a take that
//   reaches the cap ends and is written by itself;
// - a second "rec" while recording changes nothing; a release with no recording writes nothing;
// - a recording of zero frames writes no file and adds no cassette;
// - the new file is written whole before the kept ones are shifted, so a failed write of it
//   loses none of them;
// - cassette buttons 1 to 4 select their own slot (the selection and `selected_K7` follow).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/common/child_ref.h"
#include "game/common/names.h"

namespace mir {
class AudioEffectRecord;
class AudioSample;
class AudioStreamPlayer;
class Timer;
}  // namespace mir

namespace mir::game {

class RadioCassette : public Node2D {
    MIR_CLASS(RadioCassette, Node2D)
public:
    static constexpr int kSlots = names::kCassetteSlots;
    static constexpr double kMaxRecordingSeconds = 300.0;
    static constexpr double kPitchMinAngle = -20, kPitchMaxAngle = 25;  // PITCH_MIN_ANGLE, PITCH_MAX_ANGLE
    static constexpr double kPitchMin = 20.0, kPitchMax = 0.1;          // PITCH_MIN (top), PITCH_MAX (bottom)
    static constexpr double kVolMin = -20, kVolMax = 20;                // VOL_MIN, VOL_MAX
    static constexpr double kMinAngle = 30, kMaxAngle = -10;            // antenna angles, degrees
    static constexpr double kRampStep = 0.1;                            // seconds between ramp steps
    static constexpr double kDisplayTime = 1.5;                         // TimerAffichage
    static constexpr double kLoadDelay = 0.4;                           // Timer_chargement

    RadioCassette();

    // ---- state (names as the deck's design calls them) ----
    bool recording = false;
    bool EnLecture = false;
    bool looping = false;
    bool reverse = false;
    bool arret_en_cours = false;
    bool DebutDeBande = true;
    bool Radio_Cassette_Actif = false;
    double acceleration_factor = 1.0;
    double time_elapsed = 0.0;
    double total_audio_length = 0.0;  // frames
    double start_seek_normalized = 0.0, end_normalized = 1.0;
    double current_start_seconds = 0.0;
    std::string last_recorded_file;  // a name in the user folder, "" for none
    std::vector<std::string> cassette_files;
    int64_t cassette_index = 0;
    double pitch = 1.0, volume = 0.0, resolution = 44100.0;
    bool ReglePitch = false, RegleVolume = false, RegleStartPoint = false, RegleEndPoint = false, RegleHz = false;
    bool start_ramp_running = false;
    // Reads its actions from the start, for scenes with no panel to switch it on (test levels).
    bool actif_au_depart = false;
    bool loop_restart_pending = false;

    // Knob positions (px on their axis): start and end x, pitch, volume and rate antenna y.
    double start_x = 0, end_x = 90, pitch_y = 23, volume_y = 0, hz_y = -1;

    // ---- formulas of the knobs ----
    static double pitch_for(double y) { return kPitchMin + ((y + 20.0) / 45.0) * (kPitchMax - kPitchMin); }
    static double volume_for(double y) { return -20.0 + (1.0 - (y + 20.0) / 40.0) * 40.0; }
    static double rate_for_keys(double y) { return 44100.0 + (100.0 - 44100.0) * (y + 35.0) / 40.0; }
    static double rate_for_touch(double y) { return 44100.0 + (100.0 - 44100.0) * y / 35.0; }
    static double antenna_degrees(double knob_y) {
        return kMinAngle + (kMaxAngle - kMinAngle) * (knob_y + 17.0) / 37.0;
    }

    // ---- called by the panel ----
    void Radio_Cassette_ON();
    void Radio_Cassette_OFF();

    // ---- the deck's controls ----
    void _on_BoutonEnregistrer_pressed();
    void _on_BoutonEnregistrer_released();
    void _on_BoutonLecture_pressed();
    void _on_Stop_pressed();
    void _on_Boucle_pressed();
    void _on_Reverse_toggled(bool pressed);
    void _on_ReverseMomentane_pressed();
    void _on_ReverseMomentane_released();
    void _on_BoutonCassette1_pressed() { cassette_button(0); }
    void _on_BoutonCassette2_pressed() { cassette_button(1); }
    void _on_BoutonCassette3_pressed() { cassette_button(2); }
    void _on_BoutonCassette4_pressed() { cassette_button(3); }
    void _on_Precedent_pressed() { select_previous(); }
    void _on_Suivant_pressed() { select_next(); }
    void _on_AudioStreamPlayer_finished();
    void _on_TimerAffichage_timeout();
    void _on_AnimationPlayer_animation_finished(const std::string& name);

    void record();
    void end_recording();
    void play();
    void stop();
    void toggle_loop();
    void toggle_reverse();
    void select_previous();
    void select_next();
    void cassette_button(int slot);

    // Touch drags (motion in px since the last event).
    void drag_pitch(double dy);
    void drag_volume(double dy);
    void drag_start(double dx);
    void drag_end(double dx, bool is_drag = true);
    void drag_rate(double dy);
    void release_rate();

    // The display text and the deck animation last shown (by the deck or its chaining).
    const std::string& display() const { return display_; }
    const std::string& animation() const { return animation_; }
    // The deck's player and its sample (null when it holds none).
    AudioStreamPlayer* player() const;
    std::shared_ptr<AudioSample> sample() const;
    // The names "cassette*.wav" in the user folder, sorted.
    static std::vector<std::string> list_cassettes();
    static std::string slot_name(int slot) { return names::cassette_file(slot); }
    // A recording of the user folder by the reading rule: null, with its one line, when it is
    // missing, empty or unreadable.
    static std::shared_ptr<AudioSample> read_recording(const std::string& name);

    void enter_tree() override;
    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;
    void input(const InputEvent& e) override;

private:
    AudioEffectRecord* record_effect() const;
    Timer* timer(const char* name);
    Node* deck(const char* name) const;
    void show(const std::string& anim);
    void set_display(const std::string& text);
    void clear_flags();
    void set_flag(bool& flag);
    // Loads a recording into the player by the reading rule; false (one line) when it cannot.
    bool load_into_player(const std::string& name);
    void knobs_to_rest();
    void apply_start_point();
    void start_playback_at_start();
    void set_loop_mode(int mode);
    void set_loop_begin(double frames);
    void set_loop_end(double frames);
    void play_chosen(const std::string& name);
    void start_playing();
    void clamp_end_point();
    void start_ramp();
    void start_ramp_step(int k);
    void stop_ramp_step(double p);
    void stop_ramp_end();
    void read_actions();
    void update_nodes();
    void show_reverse(bool pressed);

    std::string display_;
    std::string animation_;
    double reel_angle_[3] = {0, 0, 0};
    // The deck's moving parts, moved every tick: the knobs, the antenna and the reels.
    enum Part { kStartPoint, kEndPoint, kPitch, kVolume, kHz, kReel1, kReel2, kReel3, kParts };
    ChildRef<Node> box_{"Boitier"};
    ChildRef<Node2D> parts_[kParts] = {
        ChildRef<Node2D>("PicoStartPoint"), ChildRef<Node2D>("PicoEndPoint"), ChildRef<Node2D>("PicoPitch"),
        ChildRef<Node2D>("PicoVolume"),     ChildRef<Node2D>("AntenneHz"),    ChildRef<Node2D>("bande"),
        ChildRef<Node2D>("bande2"),         ChildRef<Node2D>("bande3"),
    };
    double bande3_y_ = -20;
    int touch_finger_ = -1;
    std::string touch_knob_;
    bool mouse_down_ = false;
};

}  // namespace mir::game
