// AnimationPlayer: plays the keyframe animations of animation.h on the nodes under its root node.
//
// Rules the game's logic relies on:
// - `play(name)` replaces the playing animation at once; the replaced one never reports
//   finished. Playing the animation that is already running leaves it running from where it is
//   (only its custom speed is taken).
// - "animation_finished"(name) is emitted only when a non-looping animation plays to its end
//   (its start when playing backward), never when replaced or stopped; a looping one never
//   finishes. The player has stopped when the signal comes, so playing the same animation from
//   the handler starts it again from the beginning.
// - "animation_started"(name) comes whenever play starts or restarts an animation (not when it
//   only lets the running one go on).
// - `speed_scale` multiplies every animation's speed and stays for what plays next: negative
//   plays backward, 0 holds the playhead where it is.
// - Method and audio keys fire once each time the playhead passes them, in the order it meets
//   them, whatever the direction, across loop wraps and within one large step (at most
//   kMaxLoopPasses wraps per step fire keys; further wraps only move the playhead). Seeking
//   never fires them. A key at the playhead's start fires on the first step.
// - Animations start at their beginning, or at their end when played backward (`from_end`, or a
//   negative effective speed). An animation that was stopped (stop(false)) or has finished is
//   resumed by play: from where it stopped, or again from its beginning when it had finished.
// - When a non-looping animation ends with others queued, the next queued one plays and
//   "animation_changed"(old, new) is emitted instead of "animation_finished".
// - "animation_looped"(name): a looping animation passed its end (state machines use it).
//
// The player advances in the internal processing step (idle or physics, `process_mode`), so a
// node that switches the third processing switch off freezes it, and it follows its node's pause
// mode like every node. It never switches that processing on by itself.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/property_access.h"
#include "engine/scene/node.h"

namespace mir {

inline constexpr int kMaxLoopPasses = 16;

class AnimationPlayer : public Node {
    MIR_CLASS(AnimationPlayer, Node)
public:
    AnimationPlayer();

    // ---- resources ----
    // Inline animations (a scene's "animations" property); see animation.h for the format.
    void set_animations(const Dictionary& d);
    const Dictionary& get_animations() const { return inline_data_; }
    // A library file content/anims/NAME.json ("" for none).
    void set_library(const std::string& name);
    const std::string& get_library() const { return library_name_; }
    // Adds or replaces one animation from code.
    void add_animation(AnimationPtr a);
    bool has_animation(const std::string& name) const { return find(name) != nullptr; }
    AnimationPtr get_animation(const std::string& name) const { return find(name); }
    Array get_animation_list() const;

    // ---- playback ----
    // `blend` > 0: the new animation's interpolated tracks fade in from the values the
    // properties had at the switch over that many seconds. `speed` is this play's own factor.
    void play(const std::string& name = "", double blend = 0.0, double speed = 1.0, bool from_end = false);
    void play_backwards(const std::string& name = "", double blend = 0.0) { play(name, blend, -1.0, true); }
    // reset: the next play of the same animation starts from its beginning; otherwise it resumes.
    void stop(bool reset = true);
    bool is_playing() const { return playing_; }
    // The playing animation's name, "" when nothing plays. Setting it plays ("" stops).
    std::string get_current_animation() const { return playing_ ? assigned_ : std::string(); }
    void set_current_animation(const std::string& name);
    // The last animation played, kept after it stops or finishes.
    const std::string& get_assigned_animation() const { return assigned_; }
    double get_current_animation_position() const { return pos_; }
    double get_current_animation_length() const { return cur_ ? cur_->length : 0.0; }
    // Moves the playhead (clamped to the animation); no keys fire. update: write the values now.
    void seek(double seconds, bool update = false);
    void queue(const std::string& name);
    void clear_queue() { queue_.clear(); }
    Array get_queue() const;
    // The speed the playhead moves at now: speed_scale times the play's own speed.
    double get_playing_speed() const { return speed_scale * custom_speed_; }
    // Writes the "RESET" animation's values (what ready does before autoplay).
    void reset();
    // One step of `dt` seconds, as the tick does.
    void advance(double dt);

    double speed_scale = 1.0;
    std::string root_node = "..";
    std::string autoplay;
    AnimProcessMode process_mode = AnimProcessMode::Idle;

    void ready() override;
    void internal_process(double dt) override;
    void internal_physics_process(double dt) override;

private:
    // A track resolved against the tree, holding what a step needs so that stepping does not go
    // back to the track itself (or look names up) on every tick.
    struct Binding {
        NodeRef target;
        PropertyRef prop;
        TrackType type = TrackType::Value;
        Interp mode = Interp::Linear;
        bool ok = false;
        std::span<const double> times;  // the track's key times
        const std::vector<Value>* values = nullptr;
        size_t key = 0;  // the key the last sample fell after: where the next search starts
        Value blend_from;
        std::vector<const MethodInfo*> methods;  // method tracks: per key, null when missing
    };
    // A stretch of the playhead's travel within one step, from `lo` up to `hi` (forward) or down
    // from `hi` to `lo`. A fresh stretch starts where no key has fired yet (after a play, a seek
    // or a loop wrap) and takes a key lying right at its start.
    struct Segment {
        double lo, hi;
        bool forward;
        bool fresh;
    };
    struct Event {
        int seg;
        double time;
        size_t track, key;
    };
    // Indices [first, last) of the keys of `times` the stretch passes.
    static std::pair<size_t, size_t> keys_in(std::span<const double> times, const Segment& g);

    AnimationPtr find(const std::string& name) const;
    void rebuild_library();
    void start(AnimationPtr a, const std::string& name, double blend, double speed, bool from_end);
    void bind();
    bool bind_track(const Animation& a, const AnimTrack& t, Node* root, Binding& b);
    void warn_once(const std::string& anim, size_t track, const std::string& msg);
    void apply_values(double dt, bool all_discrete, const Segment* segs, int nsegs);
    void collect_events(const Segment* segs, int nsegs);
    void fire(const Animation& a, const Event& e);
    void apply_pose(const Animation& a, double t);
    Node* root() const;

    Dictionary inline_data_;
    std::string library_name_;
    std::shared_ptr<const AnimationLibrary> file_lib_;
    std::shared_ptr<AnimationLibrary> inline_lib_;
    std::shared_ptr<AnimationLibrary> code_lib_;
    AnimationLibrary lib_;  // merged view: file, then inline, then code

    AnimationPtr cur_;
    std::string assigned_;
    double pos_ = 0;
    double custom_speed_ = 1;
    bool playing_ = false;
    std::deque<std::string> queue_;
    uint64_t generation_ = 0;  // bumped by play, stop and seek: keys stop firing after a change

    std::vector<Binding> bindings_;
    bool bindings_dirty_ = true;
    bool sync_discrete_ = false;
    bool fresh_ = true;  // no key has fired at the playhead's position yet
    double blend_time_ = 0, blend_left_ = 0;
    std::vector<Event> events_;
    std::unordered_set<std::string> warned_;
};

}  // namespace mir
