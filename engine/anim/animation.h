// Keyframe animations: named, with a length, a loop flag and tracks that write properties, call
// methods and start sounds. AnimationPlayer (animation_player.h) plays them.
//
// Content format. An AnimationPlayer takes its animations from its "animations" property (a
// Dictionary in the scene file, engine/scene/scene_file.h) and/or from a library file
// content/anims/NAME.json named by its "library" property; an inline animation replaces a library
// one of the same name. In a scene:
//
//   {"type": "AnimationPlayer", "name": "AnimationPlayer",
//    "properties": {"autoplay": "walk", "library": "Mob/Robot", "animations": { ...as below... }}}
//
// Both hold one JSON object, animation name -> animation:
//
//   {
//     "walk": {
//       "length": 0.8,           // seconds, 0 or more
//       "loop": true,            // optional, default false
//       "step": 0.1,             // optional: the key grid tools snap to; no effect on playback
//       "tracks": [
//         {"type": "value", "path": "Sprite", "property": "frame", "interp": "discrete",
//          "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}]},
//         {"type": "value", "path": "Sprite", "property": "position:y", "interp": "cubic",
//          "keys": [{"time": 0, "value": 0.0}, {"time": 0.4, "value": -2.0}]},
//         {"type": "method", "path": ".",
//          "keys": [{"time": 0.4, "method": "footstep", "args": [1, "left"]}]},
//         {"type": "audio", "path": "StepSound",
//          "keys": [{"time": 0.4, "stream": "sounds/step.wav", "start": 0.0}]}
//       ]
//     },
//     "RESET": { ... }
//   }
//
// - "path" is a node path from the player's root node (its "root_node" property, by default
//   ".." = the player's parent); "" and "." name the root node itself.
// - Value tracks write any registered property by name, optionally one component ("position:x",
//   "modulate:a"). Values are numbers, booleans, strings (texture and animation names too),
//   Vector2 ({"$v2": [x, y]} or plainly [x, y] for a Vector2 property), Color ({"$color":
//   "#rrggbb"}, or "#rrggbb" / [r, g, b, a] for a Color property), arrays and dictionaries.
//   "interp": "linear" and "cubic" interpolate numbers, Vector2 and Color and write every frame;
//   "discrete" writes a key's value when the playhead passes it (or on a seek), so code may
//   change the property between keys. Without "interp", Float, Vector2 and Color properties are
//   linear and every other type (ints such as frame indices, booleans, strings) discrete.
// - Method tracks call `method` with `args` (optional) on the node through ClassDB; a node that
//   lacks the method logs one line and nothing happens.
// - Audio tracks start a sound player node: a key's "stream" (optional) is set as the player's
//   "stream" first, then its "play" is called with "start" seconds (default 0).
// - Keys may be listed in any order. Of two value keys at one instant the last listed holds;
//   method keys at one instant are all called, in the order listed.
// - "RESET" holds the resting values: the player applies it when it becomes ready (before its
//   autoplay) and on reset(); it is never played as such unless asked by name.
//
// Bad data (a wrong type, a negative or non-finite time, too many tracks or keys) skips the
// animation it is in, with one logged line naming the source and the animation. A track whose
// node or property is missing when it first plays logs one line and is skipped; the rest plays.
//
// The frame animations of AnimatedSprite are described in sprite_frames.h, the state machines of
// AnimationTree in animation_tree.h; both sit in scene files the same way.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"

namespace mir {

// Which internal step advances an animation node (AnimationPlayer, Tween): the fixed-rate one or
// the per-frame one. Both run once a tick; the per-frame one is the default.
enum class AnimProcessMode { Physics = 0, Idle = 1 };

// Times closer than this count as equal (so 60 ticks of 1/60 s reach a 1 s end).
inline constexpr double kTimeEpsilon = 1e-9;

enum class TrackType { Value, Method, Audio };
enum class Interp { Auto, Discrete, Linear, Cubic };

inline constexpr size_t kMaxAnimations = 4096;
inline constexpr size_t kMaxTracks = 1024;
inline constexpr size_t kMaxKeys = 65536;
inline constexpr double kMaxAnimationLength = 86400.0;

struct AnimTrack {
    struct Call {
        std::string method;
        Args args;
    };
    struct Sound {
        std::string stream;  // empty: play what the player holds
        double start = 0;
    };

    TrackType type = TrackType::Value;
    std::string path;
    std::string property;  // value tracks
    Interp interp = Interp::Auto;
    std::vector<double> times;  // sorted
    std::vector<Value> values;  // value tracks, one per time
    std::vector<Call> calls;    // method tracks
    std::vector<Sound> sounds;  // audio tracks

    size_t key_count() const { return times.size(); }
    // Index of the last key at or before t, or npos when t is before every key.
    size_t key_at_or_before(double t) const;
    // The track's values as a property of type `want` takes them (converted once and kept when
    // the data used a plain form); null when some value does not fit.
    const std::vector<Value>* values_for(Value::Type want) const;
    // Interpolated (or stepped) value at t from `vals` (values or a values_for result).
    Value sample(const std::vector<Value>& vals, double t, Interp mode) const;

    // The same on a track's key times held elsewhere (a player keeps them next to its target),
    // checking the key `hint` and the one after it before searching: between steps a playhead
    // mostly stays within a key or moves on to the next. sample leaves the key found in *hint.
    static size_t key_at_or_before(std::span<const double> times, double t, size_t hint);
    static Value sample(std::span<const double> times, const std::vector<Value>& vals, double t, Interp mode,
                        size_t* hint);

    static constexpr size_t npos = size_t(-1);

private:
    mutable std::vector<Value> coerced_;
    mutable Value::Type coerced_type_ = Value::Type::Nil;
};

struct Animation {
    std::string name;
    double length = 1.0;
    bool loop = false;
    double step = 0.0;
    std::vector<AnimTrack> tracks;
    bool has_events = false;  // method or audio tracks
};
using AnimationPtr = std::shared_ptr<const Animation>;

// Parses one animation; false with a message (naming the track and key) in `err`.
bool parse_animation(const std::string& name, const Value& data, Animation& out, std::string* err);

class AnimationLibrary {
public:
    // Every well-formed animation of `data`; each bad one is skipped with a line naming `source`.
    static std::shared_ptr<AnimationLibrary> from_dict(const Dictionary& data, const std::string& source);
    // content/anims/NAME.json, read once and shared. A bad name, a missing or malformed file logs
    // one line and gives null (remembered, so it is not read again).
    static std::shared_ptr<const AnimationLibrary> load(const std::string& name);
    static void clear_cache();

    AnimationPtr find(const std::string& name) const;
    const std::vector<AnimationPtr>& list() const { return list_; }
    // Adds or replaces by name.
    void add(AnimationPtr a);

private:
    std::vector<AnimationPtr> list_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace mir
