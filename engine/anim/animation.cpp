/*
 * Builds animations from parsed JSON data and computes track values at a given time.
 * AnimationLibrary::load() reads a file and passes it to from_dict(), which calls
 * parse_animation() and through it parse_track() for each track. The parsers only report through
 * `err`; from_dict() logs the message and drops that one animation. A parsed track holds sorted
 * key times with a parallel list of values, calls or sounds, and sampling relies on that order to
 * find the key at or before a time.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/content_file.h"
#include "engine/anim/property_access.h"
#include "engine/core/log.h"

namespace mir {

// ---- tracks ---------------------------------------------------------------------------------

size_t AnimTrack::key_at_or_before(double t) const { return key_at_or_before(times, t, npos); }

// With times 0, 0.2 and 0.4, t = 0.25 and hint 0, key 0 fails because 0.25 is past 0.2, and key 1
// is returned without a search. Where several keys share a time the last of them is found, both by
// the hint test and by upper_bound.
size_t AnimTrack::key_at_or_before(std::span<const double> times, double t, size_t hint) {
    const size_t n = times.size();
    // k is the answer exactly when t lies in [times[k], times[k + 1]).
    auto holds = [&](size_t k) { return times[k] <= t && (k + 1 == n || t < times[k + 1]); };
    if (hint < n && holds(hint)) return hint;
    // A hint of npos wraps round to 0 here, so a playhead that was before every key tries the
    // first key next.
    if (hint + 1 < n && holds(hint + 1)) return hint + 1;
    auto it = std::upper_bound(times.begin(), times.end(), t);
    return it == times.begin() ? npos : size_t(it - times.begin()) - 1;
}

// Only one converted copy is kept. Asking for another type that also needs converting overwrites
// it, and with it what an earlier returned pointer shows. A failed conversion is not remembered
// and is tried again on the next call.
const std::vector<Value>* AnimTrack::values_for(Value::Type want) const {
    bool all_fit = std::all_of(values.begin(), values.end(), [want](const Value& v) { return value_fits(want, v); });
    if (all_fit) return &values;
    if (coerced_type_ == want && coerced_.size() == values.size()) return &coerced_;
    // Converted into a local list first, so a value that does not fit leaves the kept copy as it
    // was.
    std::vector<Value> out(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        if (!coerce_value(want, values[i], out[i])) return nullptr;
    coerced_ = std::move(out);
    coerced_type_ = want;
    return &coerced_;
}

Value AnimTrack::sample(const std::vector<Value>& vals, double t, Interp mode) const {
    size_t hint = npos;
    return sample(times, vals, t, mode, &hint);
}

// `vals` must hold one entry per time. A track without keys gives a nil value, and a time before
// the first key gives the first value. Auto is not resolved here: it ends in the linear case, so
// the caller has to choose the mode.
Value AnimTrack::sample(std::span<const double> times, const std::vector<Value>& vals, double t, Interp mode,
                        size_t* hint) {
    const size_t n = times.size();
    if (n == 0) return {};
    const size_t k = key_at_or_before(times, t, *hint);
    *hint = k;
    if (k == npos) return vals[0];
    // From the last key on, its value holds; nothing is extrapolated.
    if (k + 1 >= n || mode == Interp::Discrete) return vals[k];
    const double t0 = times[k], t1 = times[k + 1];
    // Keys at 0.2 and 0.6 with t = 0.3 give w = 0.25, so values 10 and 20 blend linearly to 12.5.
    const double w = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
    // Pairs that cannot be blended step from key to key, as in discrete mode.
    if (!interpolable_pair(vals[k], vals[k + 1])) return vals[k];
    if (mode == Interp::Cubic) {
        // At either end of the track the missing outer neighbour is replaced by the nearest key of
        // the pair. Only w is passed on, so the time spacing of the outer keys has no effect on
        // the curve.
        const Value& p0 = vals[k > 0 ? k - 1 : k];
        const Value& p3 = vals[k + 2 < n ? k + 2 : k + 1];
        return cubic_value(p0, vals[k], vals[k + 1], p3, w);
    }
    return lerp_value(vals[k], vals[k + 1], w);
}

// ---- parsing --------------------------------------------------------------------------------

namespace {

// An absent or null field leaves `out` untouched, so the caller's default stands, and this is an
// error only if the field is required. `where` is put in front of the message to name the track
// and key.
bool number_field(const Dictionary& d, const char* key, double& out, bool required, std::string* err,
                  const std::string& where) {
    const Value* v = d.find(key);
    if (!v || v->is_nil()) {
        if (required && err) *err = where + "missing \"" + key + "\"";
        return !required;
    }
    if (!v->is_number() || !std::isfinite(v->as_float())) {
        if (err) *err = where + "\"" + key + "\" must be a finite number";
        return false;
    }
    out = v->as_float();
    return true;
}

// An absent or null field counts as success and leaves `out` alone. Callers that need the string
// test it for being empty afterwards.
bool string_field(const Dictionary& d, const char* key, std::string& out, std::string* err, const std::string& where) {
    const Value* v = d.find(key);
    if (!v || v->is_nil()) return true;
    if (!v->is_string()) {
        if (err) *err = where + "\"" + key + "\" must be a string";
        return false;
    }
    out = v->str_ref();
    return true;
}

// On failure `t` may be partly filled, and the caller discards it. Key times are checked for being
// finite and not negative, but not against the animation's length, which is not known here.
bool parse_track(const Dictionary& td, AnimTrack& t, const std::string& where, std::string* err) {
    std::string type = "value";
    if (!string_field(td, "type", type, err, where)) return false;
    if (type == "value") t.type = TrackType::Value;
    else if (type == "method") t.type = TrackType::Method;
    else if (type == "audio") t.type = TrackType::Audio;
    else {
        if (err) *err = where + "unknown track type \"" + type + "\"";
        return false;
    }
    if (!string_field(td, "path", t.path, err, where)) return false;
    if (t.type == TrackType::Value) {
        if (!string_field(td, "property", t.property, err, where)) return false;
        if (t.property.empty()) {
            if (err) *err = where + "a value track needs a \"property\"";
            return false;
        }
        std::string interp;
        if (!string_field(td, "interp", interp, err, where)) return false;
        if (interp.empty()) t.interp = Interp::Auto;
        else if (interp == "linear") t.interp = Interp::Linear;
        else if (interp == "discrete") t.interp = Interp::Discrete;
        else if (interp == "cubic") t.interp = Interp::Cubic;
        else {
            if (err) *err = where + "unknown interp \"" + interp + "\"";
            return false;
        }
    }

    const Value* kv = td.find("keys");
    if (!kv || !kv->is_array()) {
        if (err) *err = where + "\"keys\" must be an array";
        return false;
    }
    const Array keys = kv->as_array();
    // Checked before the reserve below, so the limit also bounds that allocation.
    if (keys.size() > kMaxKeys) {
        if (err) *err = where + "too many keys (" + std::to_string(keys.size()) + ")";
        return false;
    }
    // Keeps a key's time and payload together while sorting; the track itself stores them in
    // separate lists.
    struct Raw {
        double time;
        Value value;
        AnimTrack::Call call;
        AnimTrack::Sound sound;
    };
    std::vector<Raw> raw;
    raw.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string kw = where + "key " + std::to_string(i) + ": ";
        if (!keys[i].is_dict()) {
            if (err) *err = kw + "a key must be an object";
            return false;
        }
        const Dictionary k = keys[i].as_dict();
        Raw r;
        if (!number_field(k, "time", r.time, true, err, kw)) return false;
        if (r.time < 0) {
            if (err) *err = kw + "\"time\" must not be negative";
            return false;
        }
        switch (t.type) {
            case TrackType::Value: {
                const Value* v = k.find("value");
                // Only a missing "value" is refused; an explicit null is kept as a nil value.
                if (!v) {
                    if (err) *err = kw + "missing \"value\"";
                    return false;
                }
                r.value = *v;
                break;
            }
            case TrackType::Method: {
                if (!string_field(k, "method", r.call.method, err, kw)) return false;
                if (r.call.method.empty()) {
                    if (err) *err = kw + "missing \"method\"";
                    return false;
                }
                if (const Value* a = k.find("args"); a && !a->is_nil()) {
                    if (!a->is_array()) {
                        if (err) *err = kw + "\"args\" must be an array";
                        return false;
                    }
                    const Array args = a->as_array();
                    r.call.args.assign(args.begin(), args.end());
                }
                break;
            }
            case TrackType::Audio:
                if (!string_field(k, "stream", r.sound.stream, err, kw)) return false;
                if (!number_field(k, "start", r.sound.start, false, err, kw)) return false;
                break;
        }
        raw.push_back(std::move(r));
    }
    // The sort must be stable, as the listed order decides between keys at one instant. Keys
    // listed as A at 0.4, B at 0 and C at 0.4 become B, A, C, and a lookup at 0.4 then finds C.
    std::stable_sort(raw.begin(), raw.end(), [](const Raw& a, const Raw& b) { return a.time < b.time; });
    // Each key adds one time and one entry to the list for the track's type, which keeps the two
    // the same length.
    for (Raw& r : raw) {
        t.times.push_back(r.time);
        if (t.type == TrackType::Value) t.values.push_back(std::move(r.value));
        else if (t.type == TrackType::Method) t.calls.push_back(std::move(r.call));
        else t.sounds.push_back(std::move(r.sound));
    }
    return true;
}

}  // namespace

// `out` is reset first, so nothing from an earlier parse survives, but after a failure it may hold
// part of the new data. One bad track or key fails the whole animation.
bool parse_animation(const std::string& name, const Value& data, Animation& out, std::string* err) {
    out = Animation{};
    out.name = name;
    if (!data.is_dict()) {
        if (err) *err = "an animation must be an object";
        return false;
    }
    const Dictionary d = data.as_dict();
    if (!number_field(d, "length", out.length, true, err, "")) return false;
    if (out.length < 0 || out.length > kMaxAnimationLength) {
        if (err) *err = "\"length\" must be between 0 and " + format_float(kMaxAnimationLength);
        return false;
    }
    if (const Value* l = d.find("loop"); l && !l->is_nil()) {
        if (!l->is_bool()) {
            if (err) *err = "\"loop\" must be true or false";
            return false;
        }
        out.loop = l->as_bool();
    }
    if (!number_field(d, "step", out.step, false, err, "")) return false;
    const Value* tv = d.find("tracks");
    // An animation without tracks is valid and just has a length.
    if (!tv || tv->is_nil()) return true;
    if (!tv->is_array()) {
        if (err) *err = "\"tracks\" must be an array";
        return false;
    }
    const Array tracks = tv->as_array();
    if (tracks.size() > kMaxTracks) {
        if (err) *err = "too many tracks (" + std::to_string(tracks.size()) + ")";
        return false;
    }
    out.tracks.reserve(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string where = "track " + std::to_string(i) + ": ";
        if (!tracks[i].is_dict()) {
            if (err) *err = where + "a track must be an object";
            return false;
        }
        AnimTrack t;
        if (!parse_track(tracks[i].as_dict(), t, where, err)) return false;
        out.has_events = out.has_events || t.type != TrackType::Value;
        out.tracks.push_back(std::move(t));
    }
    return true;
}

// ---- libraries ------------------------------------------------------------------------------

AnimationPtr AnimationLibrary::find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : list_[it->second];
}

// index_ maps a name to its position in list_. Replacing in place keeps every position valid and
// leaves the list order unchanged.
void AnimationLibrary::add(AnimationPtr a) {
    if (!a) return;
    auto it = index_.find(a->name);
    if (it != index_.end()) {
        list_[it->second] = std::move(a);
        return;
    }
    // The size before the push is the position the new entry will take. The name is read here,
    // before `a` is moved from.
    index_.emplace(a->name, list_.size());
    list_.push_back(std::move(a));
}

// The result is never null: if every animation is bad, the library is simply empty.
std::shared_ptr<AnimationLibrary> AnimationLibrary::from_dict(const Dictionary& data, const std::string& source) {
    auto lib = std::make_shared<AnimationLibrary>();
    size_t n = 0;
    for (const auto& [key, val] : data) {
        // Skipped animations count towards the limit too, because the count goes up before
        // parsing.
        if (++n > kMaxAnimations) {
            log_error(source + ": more than " + std::to_string(kMaxAnimations) + " animations; the rest are ignored");
            break;
        }
        const std::string name = key.as_string();
        auto anim = std::make_shared<Animation>();
        std::string err;
        if (!parse_animation(name, val, *anim, &err)) {
            log_error(source + ": animation '" + name + "': " + err + "; animation skipped");
            continue;
        }
        lib->add(std::move(anim));
    }
    return lib;
}

namespace {
// A static inside the function is created on first use, so it is ready even for a call made during
// static initialisation.
std::map<std::string, std::shared_ptr<const AnimationLibrary>>& library_cache() {
    static std::map<std::string, std::shared_ptr<const AnimationLibrary>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const AnimationLibrary> AnimationLibrary::load(const std::string& name) {
    auto& cache = library_cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationLibrary> result;
    Dictionary d;
    if (read_anims_file(name, "animation library", d)) result = from_dict(d, "anims/" + name + ".json");
    // Stored even when null, which is how a failed read is remembered until clear_cache().
    cache[name] = result;
    return result;
}

// Libraries still held elsewhere stay alive through their shared pointers; the next load() of a
// name reads its file again and gives a separate object.
void AnimationLibrary::clear_cache() { library_cache().clear(); }

}  // namespace mir
