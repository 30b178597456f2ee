// The deck's controls: the tape-sampler keys read every frame, and the knobs a finger (or the
// mouse, as finger 0) drags.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream.h"
#include "engine/input/input.h"
#include "engine/scene/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/common/input_actions.h"

namespace mir::game {

namespace {

constexpr double kTouchReach = 10.0;  // px around a knob that a finger grabs

// One touchable knob: node is the name given to deck() to find it, and kind is the tag that
// input() stores in touch_knob_ and compares when a move or a release arrives. The two spellings
// of a tag must stay equal, or the knob is grabbed but does not move.
struct KnobName {
    const char* node;
    const char* kind;
};

}  // namespace

// ---- keys -----------------------------------------------------------------------------------

void RadioCassette::read_actions() {
    SceneTree* t = get_tree();
    if (!t) return;
    Input& in = Input::of(*t);
    auto held = [&](const char* a) { return in.is_action_pressed(a); };
    auto just = [&](const char* a) { return in.is_action_just_pressed(a); };
    // Taken before LB and RB are read, so a change of the factor reaches the knobs on the next
    // frame.
    const double f = acceleration_factor;

    if (just("LT")) select_previous();
    else if (just("RT")) select_next();
    if (held("LB")) acceleration_factor += 0.3;
    // The factor goes down in steps of 0.3 but not below 1.0: 1.5 becomes 1.2, and 1.2, being
    // under 1.3, becomes 1.0.
    if (held("RB")) acceleration_factor = acceleration_factor > 1.3 ? acceleration_factor - 0.3 : 1.0;
    if (just("rec")) record();
    if (just("play")) play();
    if (just("loop")) toggle_loop();
    if (just("reverse")) toggle_reverse();

    const bool sl = held("start_point_left"), sr = held("start_point_right");
    if (sl || sr) {
        set_flag(RegleStartPoint);
        start_x += sl ? -0.1 * f : 0.1 * f;
        // The order of the two limits matters. Touch can leave end_x as low as 0.01, which makes
        // the upper limit -0.09; the outer max then still gives 0. std::clamp must not be given a
        // lower bound above its upper one.
        start_x = std::max(0.0, std::min(start_x, end_x - 0.1));
        start_seek_normalized = start_x / 90.0;
        set_loop_begin(start_seek_normalized * total_audio_length);
    }
    const bool el = held("end_point_left"), er = held("end_point_right");
    if (el || er) {
        set_flag(RegleEndPoint);
        end_x += el ? -0.1 * f : 0.1 * f;
        // Mirror of the start limit: the outer min wins. With start_x at 89.99 the inner max gives
        // 90.09, and the end knob stops at 90.
        end_x = std::min(90.0, std::max(end_x, start_x + 0.1));
        end_normalized = end_x / 90.0;
        set_loop_end(end_normalized * total_audio_length);
    }
    const bool pu = held("pitch_up"), pd = held("pitch_down");
    if (pu || pd) {
        set_flag(ReglePitch);
        pitch_y = std::clamp(pitch_y + (pu ? -0.1 * f : 0.1 * f), kPitchMinAngle, kPitchMaxAngle);
    }
    const bool ru = held("resolution_up"), rd = held("resolution_down");
    if (ru || rd) {
        set_flag(RegleHz);
        hz_y = std::clamp(hz_y + (ru ? -0.1 * f : 0.1 * f), -35.0, 5.0);
        resolution = rate_for_keys(hz_y);
        if (auto s = sample()) s->set_mix_rate(int(std::lround(resolution)));
    }
    const bool vu = held("volume_up"), vd = held("volume_down");
    if (vu || vd) {
        set_flag(RegleVolume);
        // The step is a plain 0.1 here; acceleration_factor speeds up the other knobs but not the
        // volume.
        volume_y = std::clamp(volume_y + (vu ? -0.1 : 0.1), kVolMin, kVolMax);
    }
    // The antennas follow their knob while it is being set; the volume antenna first.
    if (auto* a = dynamic_cast<Node2D*>(deck("Antenne")); a && RegleVolume)
        a->set_rotation_degrees(antenna_degrees(volume_y));
    else if (auto* a2 = dynamic_cast<Node2D*>(deck("Antenne2")); a2 && ReglePitch)
        a2->set_rotation_degrees(antenna_degrees(pitch_y));
}

// ---- touch ----------------------------------------------------------------------------------

void RadioCassette::drag_pitch(double dy) {
    pitch_y = std::clamp(pitch_y + dy, kPitchMinAngle, kPitchMaxAngle);
    set_flag(ReglePitch);
    if (auto* a = dynamic_cast<Node2D*>(deck("Antenne2"))) a->set_rotation_degrees(antenna_degrees(pitch_y));
}

// Adds the event's vertical move one to one to the same volume_y the keys use, within the same
// limits, so finger and keys continue from each other's position. Only the volume antenna turns
// here.
void RadioCassette::drag_volume(double dy) {
    volume_y = std::clamp(volume_y + dy, kVolMin, kVolMax);
    set_flag(RegleVolume);
    if (auto* a = dynamic_cast<Node2D*>(deck("Antenne"))) a->set_rotation_degrees(antenna_degrees(volume_y));
}

void RadioCassette::drag_start(double dx) {
    time_elapsed = 0;  // every touch on the start knob resets the counter
    // Start stays at least 0.01 below end, so the loop keeps a length above zero.
    double x = std::clamp(start_x + dx, 0.0, end_x - 0.01);
    if (total_audio_length <= 0) return;  // no tape: the knob stays put
    start_x = std::min(x, 89.99);
    start_seek_normalized = start_x / 90.0;
    set_loop_begin(start_seek_normalized * total_audio_length);
    // The loop points are counted in samples, hence the division by the mix rate to get seconds.
    // With a tape ten times kAudioMixRate long, start_x 45 is normalized to 0.5 and gives 5
    // seconds.
    current_start_seconds = start_seek_normalized * total_audio_length / kAudioMixRate;
}

// A press comes with is_drag false and only resets the counter; a move comes with true and shifts
// the knob without touching the counter. The knob moves even with no tape, but the loop end is set
// only when there is a length to scale.
void RadioCassette::drag_end(double dx, bool is_drag) {
    if (!is_drag) {
        time_elapsed = 0;
        return;
    }
    end_x = std::clamp(end_x + dx, start_x + 0.01, 90.0);
    end_normalized = end_x / 90.0;
    if (total_audio_length > 0) set_loop_end(end_normalized * total_audio_length);
}

void RadioCassette::drag_rate(double dy) {
    // This range belongs to rate_for_touch. The keys hold the same hz_y in [-35, 5] and convert it
    // with rate_for_keys, so the two conversions cannot be swapped.
    hz_y = std::clamp(hz_y + dy, 0.0, 35.0);
    set_flag(RegleHz);
    resolution = rate_for_touch(hz_y);
    if (auto s = sample()) s->set_mix_rate(int(std::lround(resolution)));
}

void RadioCassette::release_rate() { RegleHz = false; }

namespace {
// Where a deck node is on the screen: its global position, through the camera unless it sits
// in a canvas layer.
Vector2 screen_position(const Node2D* n) {
    // The walk starts at the node itself and goes up to the root. Under a CanvasLayer the global
    // position is used as it is; applying the camera there would move the grab area away from the
    // drawn knob.
    for (const Node* p = n; p; p = p->get_parent())
        if (p->is_class("CanvasLayer")) return n->get_global_position();
    SceneTree* t = n->get_tree();
    return t ? t->view().canvas_transform.xform(n->get_global_position()) : n->get_global_position();
}
}  // namespace

// Follows one grab through three steps: a press near a knob records the finger and the tag, moves
// of that finger go to the matching drag method, and its release clears both. Events used on the
// way are marked handled; the others pass on.
void RadioCassette::input(const InputEvent& e) {
    if (!is_visible_in_tree()) return;
    // A mouse acts as finger 0, so the deck works with a pointer too.
    const bool mouse = e.kind == InputEvent::Kind::MouseButton || e.kind == InputEvent::Kind::MouseMotion;
    const bool touch = e.kind == InputEvent::Kind::Touch || (e.kind == InputEvent::Kind::MouseButton && e.code == 1);
    const int finger = mouse ? 0 : e.device;
    if (touch && e.pressed) {
        if (e.kind == InputEvent::Kind::MouseButton) mouse_down_ = true;
        static const KnobName knobs[] = {{"PicoPitch", "pitch"},
                                         {"PicoVolume", "volume"},
                                         {"PicoStartPoint", "start"},
                                         {"PicoEndPoint", "end"},
                                         {"AntenneHz", "rate"}};
        // The first entry within reach wins, so where the start and end knobs are close together
        // the start knob is taken.
        for (const KnobName& k : knobs) {
            auto* n = dynamic_cast<Node2D*>(deck(k.node));
            // The limit is inclusive: a touch 6 px right and 8 px below a knob is exactly 10 px
            // away and still grabs it.
            if (!n || (screen_position(n) - e.position).length() > kTouchReach) continue;
            touch_finger_ = finger;
            touch_knob_ = k.kind;
            // These calls move nothing; they are made for the counter reset that a bare press must
            // also cause.
            if (touch_knob_ == "start") drag_start(0);
            if (touch_knob_ == "end") drag_end(0, false);
            set_input_as_handled();
            return;
        }
        return;  // not on a knob: the deck's buttons take it from here
    }
    if (touch && !e.pressed) {
        if (e.kind == InputEvent::Kind::MouseButton) mouse_down_ = false;
        // Another finger lifting must not end the drag in progress.
        if (finger != touch_finger_) return;
        if (touch_knob_ == "rate") release_rate();
        touch_finger_ = -1;
        touch_knob_.clear();
        set_input_as_handled();
        return;
    }
    const bool drag =
        e.kind == InputEvent::Kind::ScreenDrag || (e.kind == InputEvent::Kind::MouseMotion && mouse_down_);
    // After a release touch_finger_ is -1, so moving the mouse after a press beside the knobs does
    // nothing, although mouse_down_ is true.
    if (!drag || finger != touch_finger_) return;
    if (touch_knob_ == "pitch") drag_pitch(e.relative.y);
    else if (touch_knob_ == "volume") drag_volume(e.relative.y);
    else if (touch_knob_ == "start") drag_start(e.relative.x);
    else if (touch_knob_ == "end") drag_end(e.relative.x, true);
    else if (touch_knob_ == "rate") drag_rate(e.relative.y);
    else return;
    set_input_as_handled();
}

}  // namespace mir::game
