/*
 * Moves a playhead along one keyframe animation at a time, writing sampled values into node
 * properties and calling methods or starting sounds as their keys are passed. Playback calls
 * mostly set up state, and advance() does the work. It binds tracks to nodes if needed, cuts the
 * step into stretches at loop wraps, writes values, fires keys and then sends signals. Keys and
 * signal handlers may call back into the player, so generation_ lets a step notice that it has
 * been overtaken.
 */
#include "engine/anim/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mir {

AnimationPlayer::AnimationPlayer() { set_process_internal(true); }

// ---- resources ------------------------------------------------------------------------------

void AnimationPlayer::set_animations(const Dictionary& d) {
    inline_data_ = d;
    inline_lib_ = d.empty() ? nullptr : AnimationLibrary::from_dict(d, "AnimationPlayer '" + get_name() + "'");
    rebuild_library();
}

void AnimationPlayer::set_library(const std::string& name) {
    library_name_ = name;
    file_lib_ = name.empty() ? nullptr : AnimationLibrary::load(name);
    rebuild_library();
}

void AnimationPlayer::add_animation(AnimationPtr a) {
    if (!a) return;
    if (!code_lib_) code_lib_ = std::make_shared<AnimationLibrary>();
    code_lib_->add(std::move(a));
    rebuild_library();
}

void AnimationPlayer::rebuild_library() {
    lib_ = AnimationLibrary();
    const AnimationLibrary* sources[] = {file_lib_.get(), inline_lib_.get(), code_lib_.get()};
    for (const AnimationLibrary* src : sources)
        if (src)
            for (const AnimationPtr& a : src->list()) lib_.add(a);
    // The playing animation follows its new definition, or stops when it is gone.
    if (!assigned_.empty()) {
        // Looked up by assigned_, not cur_, so an animation that vanished in one rebuild and
        // returns in a later one is taken up again, though it stays stopped until played.
        AnimationPtr now = lib_.find(assigned_);
        if (!now) {
            playing_ = false;
            cur_ = nullptr;
            ++generation_;
        } else if (now != cur_) {
            cur_ = now;
            // The new definition may be shorter: a playhead at 1.8 in a clip cut from 2.0 to 1.2
            // seconds moves to 1.2.
            pos_ = std::clamp(pos_, 0.0, cur_->length);
            // Each binding holds a span over the old animation's key times, so it must be rebuilt
            // before a step reads it.
            bindings_dirty_ = true;
        }
    }
}

AnimationPtr AnimationPlayer::find(const std::string& name) const { return lib_.find(name); }

Array AnimationPlayer::get_animation_list() const {
    Array out;
    for (const AnimationPtr& a : lib_.list()) out.push_back(a->name);
    return out;
}

Array AnimationPlayer::get_queue() const {
    Array out;
    for (const std::string& q : queue_) out.push_back(q);
    return out;
}

// ---- playback control -----------------------------------------------------------------------

void AnimationPlayer::play(const std::string& name, double blend, double speed, bool from_end) {
    const std::string n = name.empty() ? assigned_ : name;
    AnimationPtr a = find(n);
    if (!a) {
        log_error("AnimationPlayer '" + get_name() + "': no animation '" + n + "'");
        return;
    }
    // Returning before the queue is cleared keeps what is queued behind the running animation.
    // blend and from_end are ignored here, and no signal is sent.
    if (playing_ && a == cur_) {  // already running: it goes on from where it is
        custom_speed_ = speed;
        return;
    }
    queue_.clear();
    start(std::move(a), n, blend, speed, from_end);
}

void AnimationPlayer::start(AnimationPtr a, const std::string& name, double blend, double speed, bool from_end) {
    const double len = a->length;
    const bool backward = from_end || speed * speed_scale < 0;
    // The same animation keeps its playhead unless it already stands where its direction ends. In
    // a 2 second clip played forward, 1.3 resumes at 1.3 but 2.0 goes back to 0; played backward,
    // 0 goes to 2.0.
    if (a != cur_) {
        cur_ = std::move(a);
        assigned_ = name;
        pos_ = backward ? len : 0.0;
        bindings_dirty_ = true;
        fresh_ = true;
    } else if (backward ? pos_ <= kTimeEpsilon : pos_ >= len - kTimeEpsilon) {
        pos_ = backward ? len : 0.0;  // it had finished (or was reset): again from its beginning
        fresh_ = true;
    }
    custom_speed_ = speed;
    playing_ = true;
    ++generation_;
    blend_time_ = blend_left_ = (std::isfinite(blend) && blend > 0) ? blend : 0.0;
    // bind_track() reads the start values only while blend_left_ is above zero, so even an
    // unchanged animation has to be bound again.
    if (blend_time_ > 0) bindings_dirty_ = true;  // captures the blend start values
    emit("animation_started", assigned_);
}

// cur_ and assigned_ stay, so a bare play() can pick the animation up again. Without reset, fresh_
// stays as well, so resuming does not fire the key it stopped on a second time.
void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    queue_.clear();
    blend_left_ = 0;
    if (reset) {
        pos_ = 0;
        fresh_ = true;
    }
    ++generation_;
}

void AnimationPlayer::set_current_animation(const std::string& name) {
    if (name.empty()) stop();
    else play(name);
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!cur_) return;
    // std::clamp hands a NaN straight back, and it would then stay in pos_ through later steps.
    if (!std::isfinite(seconds)) return;
    pos_ = std::clamp(seconds, 0.0, cur_->length);
    // Discrete tracks are normally written only when a key is passed, and a jump passes none. This
    // flag makes the next write sample them at the new position.
    sync_discrete_ = true;
    fresh_ = true;
    ++generation_;
    if (update) {
        if (bindings_dirty_) bind();
        apply_values(0.0, true, nullptr, 0);
        sync_discrete_ = false;
    }
}

void AnimationPlayer::queue(const std::string& name) {
    if (!find(name)) {
        log_error("AnimationPlayer '" + get_name() + "': no animation '" + name + "' to queue");
        return;
    }
    if (!playing_) play(name);
    else queue_.push_back(name);
}

// ---- binding --------------------------------------------------------------------------------

Node* AnimationPlayer::root() const { return get_node_or_null(root_node.empty() ? std::string(".") : root_node); }

// Animation name and track index form the key, so a track that fails on each bind is logged once
// per player, even if the reason changes.
void AnimationPlayer::warn_once(const std::string& anim, size_t track, const std::string& msg) {
    if (warned_.insert(anim + "\n" + std::to_string(track)).second)
        log_error("AnimationPlayer '" + get_name() + "': animation '" + anim + "' track " + std::to_string(track) +
                  ": " + msg);
}

// Resolves one track into b. t must be an element of a.tracks itself, not a copy, because its
// index is worked out from its address. On failure b.ok stays false and stepping passes over the
// track.
bool AnimationPlayer::bind_track(const Animation& a, const AnimTrack& t, Node* r, Binding& b) {
    b = Binding{};
    if (!r) {
        warn_once(a.name, size_t(&t - a.tracks.data()), "no root node '" + root_node + "'");
        return false;
    }
    Node* target = (t.path.empty() || t.path == ".") ? r : r->get_node_or_null(t.path);
    const size_t ti = size_t(&t - a.tracks.data());
    if (!target) {
        warn_once(a.name, ti, "no node '" + t.path + "'");
        return false;
    }
    b.target = NodeRef(target);
    b.type = t.type;
    b.times = t.times;
    if (t.type == TrackType::Method) {
        // The methods are looked up once here; a missing one is left to Object::call at each
        // key, which reports it.
        const ClassInfo* ci = target->class_info();
        b.methods.reserve(t.calls.size());
        for (const AnimTrack::Call& c : t.calls) b.methods.push_back(ci ? ci->find_method(c.method) : nullptr);
    }
    if (t.type != TrackType::Value) return b.ok = true;
    std::string err;
    if (!b.prop.resolve(*target, t.property, &err)) {
        warn_once(a.name, ti, err);
        return false;
    }
    b.values = t.values_for(b.prop.type());
    if (!b.values) {
        warn_once(
            a.name, ti,
            std::string("values do not fit property '") + t.property + "' (" + Value::type_name(b.prop.type()) + ")");
        return false;
    }
    // Auto goes by the property's type: Float, Vector2 and Color glide between keys, while any
    // other type, such as String, steps from key to key.
    if (t.interp == Interp::Auto) {
        const Value::Type pt = b.prop.type();
        b.mode = (pt == Value::Type::Float || pt == Value::Type::Vector2 || pt == Value::Type::Color)
                     ? Interp::Linear
                     : Interp::Discrete;
    } else {
        b.mode = t.interp;
    }
    // After a play, binding comes before the new animation's first write, so this is the value to
    // fade from. Discrete tracks get none and switch at once.
    if (blend_left_ > 0 && b.mode != Interp::Discrete) b.blend_from = b.prop.get(*target);
    return b.ok = true;
}

void AnimationPlayer::bind() {
    bindings_dirty_ = false;
    bindings_.clear();
    if (!cur_) return;
    Node* r = root();
    // Same length and order as the tracks, failed ones included, because fire() uses one index for
    // both.
    bindings_.resize(cur_->tracks.size());
    for (size_t i = 0; i < cur_->tracks.size(); ++i) bind_track(*cur_, cur_->tracks[i], r, bindings_[i]);
}

// ---- stepping -------------------------------------------------------------------------------

void AnimationPlayer::internal_process(double dt) {
    if (process_mode == AnimProcessMode::Idle) advance(dt);
}

void AnimationPlayer::internal_physics_process(double dt) {
    if (process_mode == AnimProcessMode::Physics) advance(dt);
}

// times must be sorted for the binary searches. With keys at 0, 0.5 and 1.0, a fresh forward
// stretch from 0 to 0.5 gives [0, 2) and the next one to 1.0 gives [2, 3), so the key at 0.5 is
// taken once. Going back from 1.0 to 0.5, not fresh, gives [1, 2).
std::pair<size_t, size_t> AnimationPlayer::keys_in(std::span<const double> times, const Segment& g) {
    // Forward, a stretch takes the keys in [lo, hi) widened by the epsilon at its end, so the key
    // the playhead lands on fires now and the next stretch (which starts past it) skips it.
    // Backward mirrors that. A fresh stretch also takes a key at its very start.
    const double e = kTimeEpsilon;
    auto at_or_after = [&](double x) {
        return size_t(std::lower_bound(times.begin(), times.end(), x) - times.begin());
    };
    auto after = [&](double x) { return size_t(std::upper_bound(times.begin(), times.end(), x) - times.begin()); };
    if (g.forward) return {at_or_after(g.fresh ? g.lo - e : g.lo + e), at_or_after(g.hi + e)};
    return {after(g.lo - e), after(g.fresh ? g.hi + e : g.hi - e)};
}

void AnimationPlayer::apply_values(double dt, bool all_discrete, const Segment* segs, int nsegs) {
    double w = 1.0;
    if (blend_left_ > 0) {
        // The fade runs on plain dt, whatever the playback speed. With blend_time_ 0.2 and a step
        // of 0.05, 0.15 is left and w is 0.25; with nothing left, w is 1.
        blend_left_ = std::max(0.0, blend_left_ - std::fabs(dt));
        w = 1.0 - blend_left_ / blend_time_;
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        if (!b.ok || b.type != TrackType::Value || b.times.empty()) continue;
        // Written only when the playhead passed one of its keys in this step: the value of the
        // last key it met (found with the same tolerance as the method keys, so a key the
        // playhead lands on within rounding counts as passed).
        size_t met = AnimTrack::npos;
        if (b.mode == Interp::Discrete && !all_discrete) {
            for (int sg = 0; sg < nsegs; ++sg) {
                // Later stretches overwrite earlier ones, so the last key met wins. Passing
                // indices 1 and 2 gives 2 when moving forward and 1 when moving backward.
                auto [first, last] = keys_in(b.times, segs[sg]);
                if (first < last) met = segs[sg].forward ? last - 1 : first;
            }
            if (met == AnimTrack::npos) continue;
        }
        // The node may have been freed since the bind. Clearing ok retires the track until the
        // next bind.
        Object* obj = b.target.object();
        if (!obj) {
            b.ok = false;
            continue;
        }
        if (met != AnimTrack::npos && w >= 1.0) {
            b.prop.set(*obj, (*b.values)[met]);  // the key's own value, not a copy of it
            continue;
        }
        Value v =
            met != AnimTrack::npos ? (*b.values)[met] : AnimTrack::sample(b.times, *b.values, pos_, b.mode, &b.key);
        if (w < 1.0 && !b.blend_from.is_nil()) v = lerp_value(b.blend_from, v, w);
        b.prop.set(*obj, v);
    }
}

void AnimationPlayer::collect_events(const Segment* segs, int nsegs) {
    events_.clear();
    for (size_t ti = 0; ti < bindings_.size(); ++ti) {
        const Binding& b = bindings_[ti];
        if (b.type == TrackType::Value || !b.ok) continue;
        for (int sg = 0; sg < nsegs; ++sg) {
            auto [first, last] = keys_in(b.times, segs[sg]);
            for (size_t k = first; k < last; ++k) events_.push_back({sg, b.times[k], ti, k});
        }
    }
    // The order the playhead meets them in: by stretch, then by time along its direction.
    std::stable_sort(events_.begin(), events_.end(), [segs](const Event& x, const Event& y) {
        // When a 1 second loop steps from 0.9 to 0.2, a key at 0.95 lies in stretch 0 and so comes
        // before one at 0.1 in stretch 1. The stable sort keeps track order for keys of different
        // tracks at equal times.
        if (x.seg != y.seg) return x.seg < y.seg;
        return segs[x.seg].forward ? x.time < y.time : x.time > y.time;
    });
}

void AnimationPlayer::fire(const Animation& a, const Event& e) {
    const AnimTrack& t = a.tracks[e.track];
    const Binding& b = bindings_[e.track];
    // Resolved again for each event, since an earlier key in the same step may have freed the
    // node.
    Object* target = b.target.object();
    if (!target) return;
    if (t.type == TrackType::Method) {
        const AnimTrack::Call& c = t.calls[e.key];
        if (const MethodInfo* m = b.methods[e.key]) m->fn(*target, c.args);
        else target->call(c.method, c.args);
    } else {
        const AnimTrack::Sound& s = t.sounds[e.key];
        if (!s.stream.empty()) target->set("stream", s.stream);
        target->call("play", {s.start});
    }
}

void AnimationPlayer::advance(double dt) {
    if (!playing_ || !cur_) return;
    if (bindings_dirty_) bind();
    AnimationPtr anim = cur_;  // kept alive while keys call out
    // The name it was played by (the library finds an animation by its own name).
    const std::string& name = anim->name;
    const double len = anim->length;
    // A delta of 0 makes no stretches and fires no keys, yet apply_values() still runs, so a fade
    // goes on and a pending seek is shown.
    const double delta = dt * speed_scale * custom_speed_;
    const bool forward = !std::signbit(delta);

    // Room for kMaxLoopPasses wrapped stretches and the one that ends inside the clip, which is
    // the most the loop below adds.
    Segment segs[kMaxLoopPasses + 2];
    int nsegs = 0;
    bool ended = false, looped = false;
    double p = pos_;
    bool fresh = fresh_;
    if (delta != 0.0 && std::isfinite(delta)) {
        // A loop of zero length belongs here too: wrapping it would never use up the distance and
        // would end in a modulo by zero.
        if (!anim->loop || len <= 0.0) {
            double to = std::clamp(p + delta, 0.0, len);
            // Snapping absorbs rounding. If steps of 0.1 add up to a hair under a length of 1.0,
            // the clip ends now and not one step later.
            if (forward && to >= len - kTimeEpsilon) to = len;
            if (!forward && to <= kTimeEpsilon) to = 0.0;
            ended = !anim->loop && (forward ? to >= len : to <= 0.0);
            segs[nsegs++] = forward ? Segment{p, to, true, fresh} : Segment{to, p, false, fresh};
            p = to;
            fresh = false;
        } else {
            // Spends the distance stretch by stretch. With length 1.0, the playhead at 0.9 and 0.3
            // to go, the first pass covers 0.9 to 1.0 and wraps, and the second covers 0 to 0.2
            // and stops.
            double left = std::fabs(delta);
            int passes = 0;
            while (left > 0.0) {
                const double room = forward ? len - p : p;  // distance to the wrap point
                if (left < room - kTimeEpsilon) {
                    segs[nsegs++] = forward ? Segment{p, p + left, true, fresh} : Segment{p - left, p, false, fresh};
                    p = forward ? p + left : p - left;
                    fresh = false;
                    break;
                }
                looped = true;
                left = std::max(0.0, left - room);
                if (passes < kMaxLoopPasses) {
                    segs[nsegs++] = forward ? Segment{p, len, true, fresh} : Segment{0.0, p, false, fresh};
                    ++passes;
                    p = forward ? 0.0 : len;
                    fresh = true;  // keys at the wrap point are met again
                } else {
                    // Too many wraps in one step: the playhead moves on without firing keys.
                    left = std::fmod(left, len);
                    // From 0 with length 1.0 and 20.5 to go, 16 wraps fire keys and leave 4.5. The
                    // next wrap leaves 3.5, and the remainder puts the playhead at 0.5.
                    p = forward ? left : len - left;
                    fresh = false;
                    break;
                }
            }
        }
        fresh_ = fresh;
    }
    // Stored before values and keys go out, so a seek made by a key is not overwritten afterwards.
    pos_ = p;

    apply_values(dt, sync_discrete_, segs, nsegs);
    sync_discrete_ = false;

    const uint64_t gen = generation_;
    if (anim->has_events && nsegs > 0) {
        collect_events(segs, nsegs);
        if (!events_.empty()) {
            // Taken out of the member because a key may call advance(), which would refill events_
            // under this loop. It is handed back below to reuse its memory.
            std::vector<Event> events = std::move(events_);
            const NodeRef self(this);
            for (const Event& e : events) {
                fire(*anim, e);
                if (!self) return;               // a key freed the player
                if (generation_ != gen) return;  // a key replaced, stopped or moved the animation
            }
            events_ = std::move(events);
        }
    }

    if (looped) {
        emit("animation_looped", name);
        if (generation_ != gen) return;
    }
    if (!ended) return;
    if (!queue_.empty()) {
        const std::string next = queue_.front();
        queue_.pop_front();
        AnimationPtr na = find(next);
        if (na) {
            // The queued animation gets a custom speed of 1.0, not the ended one's, and time left
            // over in this step is not carried into it. animation_started goes out before
            // animation_changed.
            start(std::move(na), next, 0.0, 1.0, false);
            emit("animation_changed", name, next);
            return;
        }
    }
    playing_ = false;
    emit("animation_finished", name);
}

// ---- RESET ----------------------------------------------------------------------------------

void AnimationPlayer::apply_pose(const Animation& a, double t) {
    // Each track gets a temporary binding, so the running animation's bindings and playhead are
    // left alone, and method and sound keys stay silent.
    Node* r = root();
    for (const AnimTrack& tr : a.tracks) {
        if (tr.type != TrackType::Value || tr.times.empty()) continue;
        Binding b;
        if (!bind_track(a, tr, r, b)) continue;
        if (Object* obj = b.target.object()) b.prop.set(*obj, tr.sample(*b.values, t, b.mode));
    }
}

void AnimationPlayer::reset() {
    if (AnimationPtr r = find("RESET")) apply_pose(*r, 0.0);
}

void AnimationPlayer::ready() {
    // The pose comes first, so properties that the autoplay animation does not touch start from
    // it. Autoplay's own values are written by its first step, not here.
    reset();
    if (!autoplay.empty()) play(autoplay);
}

// ---- registration ---------------------------------------------------------------------------

MIR_REGISTER_ENGINE(AnimationPlayer, "AnimationPlayer") {
    c.property(
        "animations", &AnimationPlayer::get_animations,
        [](AnimationPlayer& p, const Value& v) { p.set_animations(v.as_dict()); }, Value::Type::Dictionary);
    c.property(
        "library", &AnimationPlayer::get_library,
        [](AnimationPlayer& p, const Value& v) { p.set_library(v.as_string()); }, Value::Type::String);
    c.property("root_node", &AnimationPlayer::root_node);
    c.property("autoplay", &AnimationPlayer::autoplay);
    c.property("speed_scale", &AnimationPlayer::speed_scale);
    c.property("process_mode", &AnimationPlayer::process_mode);
    c.property(
         "current_animation", &AnimationPlayer::get_current_animation,
         [](AnimationPlayer& p, const Value& v) { p.set_current_animation(v.as_string()); }, Value::Type::String)
        .derived();
    c.property("assigned_animation", &AnimationPlayer::get_assigned_animation, nullptr, Value::Type::String).derived();
    c.property("current_animation_position", &AnimationPlayer::get_current_animation_position, nullptr,
               Value::Type::Float)
        .derived();
    c.property("current_animation_length", &AnimationPlayer::get_current_animation_length, nullptr, Value::Type::Float)
        .derived();
    // Member pointers carry no default arguments, so these lists repeat the header's and must
    // change with them. They fill the last parameters: seek has a default for update only.
    c.method("play", &AnimationPlayer::play, {"", 0.0, 1.0, false});
    c.method("play_backwards", &AnimationPlayer::play_backwards, {"", 0.0});
    c.method("stop", &AnimationPlayer::stop, {true});
    c.method("is_playing", &AnimationPlayer::is_playing);
    c.method("seek", &AnimationPlayer::seek, {false});
    c.method("queue", &AnimationPlayer::queue);
    c.method("clear_queue", &AnimationPlayer::clear_queue);
    c.method("get_queue", &AnimationPlayer::get_queue);
    c.method("has_animation", &AnimationPlayer::has_animation);
    c.method("get_animation_list", &AnimationPlayer::get_animation_list);
    c.method("get_current_animation", &AnimationPlayer::get_current_animation);
    c.method("get_assigned_animation", &AnimationPlayer::get_assigned_animation);
    c.method("get_current_animation_position", &AnimationPlayer::get_current_animation_position);
    c.method("get_current_animation_length", &AnimationPlayer::get_current_animation_length);
    c.method("get_playing_speed", &AnimationPlayer::get_playing_speed);
    c.method("advance", &AnimationPlayer::advance);
    c.method("reset", &AnimationPlayer::reset);
    // The same names are passed to emit() in start() and advance(), and AnimationTree connects to
    // two of them.
    c.signal("animation_started").signal("animation_finished").signal("animation_changed").signal("animation_looped");
}

}  // namespace mir
