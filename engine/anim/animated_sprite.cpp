/*
 * Turns elapsed time into frame steps, signals each change of the shown frame during playback, and
 * draws the frame reached. current() resolves the animation name against the frame set and caches
 * the answer, and nearly everything else goes through it. On each tick internal_process() adds up
 * time and calls step() once per frame that is due. Signal handlers may call back into the sprite
 * in the middle of this, so play(), set_frame() and set_animation() bump generation_, which lets
 * the loop notice that its state is no longer the one it started from.
 */
#include "engine/anim/animated_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/log.h"

namespace mir {

// Frames stepped in one tick at most (a huge speed or time step cannot spin the loop).
constexpr int kMaxFrameStepsPerTick = 256;

AnimatedSprite::AnimatedSprite() { set_process_internal(true); }

void AnimatedSprite::set_frames_data(const Dictionary& d) {
    frames_data_ = d;
    set_sprite_frames(SpriteFrames::from_dict(d, "AnimatedSprite '" + get_name() + "'"));
}

void AnimatedSprite::set_library(const std::string& name) {
    library_ = name;
    set_sprite_frames(name.empty() ? nullptr : SpriteFrames::load(name));
}

// Keeps the shown frame where it can: frame 7 becomes 3 if the new animation has four frames, and
// 0 if there is none. The cache is dropped explicitly because a new set could sit at the old one's
// address with the same version. No signal is sent.
void AnimatedSprite::set_sprite_frames(std::shared_ptr<const SpriteFrames> f) {
    frames_ = std::move(f);
    current_valid_ = false;
    const int n = get_frame_count();
    frame_ = n > 0 ? std::clamp(frame_, 0, n - 1) : 0;
}

// A name that is not found is cached as null too, so a missing animation costs one lookup and not
// one per call.
const SpriteAnimation* AnimatedSprite::current() const {
    if (!frames_) return nullptr;
    if (current_valid_ && current_frames_ == frames_.get() && current_version_ == frames_->version()) return current_;
    current_ = frames_->find(animation_);
    current_frames_ = frames_.get();
    current_version_ = frames_->version();
    current_valid_ = true;
    return current_;
}

int AnimatedSprite::get_frame_count() const {
    const SpriteAnimation* a = current();
    return a ? int(a->frames.size()) : 0;
}

// The name is not checked here, so it can be set before the frames that contain it arrive.
void AnimatedSprite::set_animation(const std::string& name) {
    if (name == animation_) return;
    animation_ = name;
    current_valid_ = false;
    elapsed_ = 0;
    ++generation_;
    if (frame_ != 0) {
        frame_ = 0;
        emit("frame_changed");
    }
}

// The frame's time restarts and generation_ moves on even if the frame stays the same, so a
// handler that sets the current frame still ends the running playback loop.
void AnimatedSprite::set_frame(int f) {
    const int n = get_frame_count();
    f = n > 0 ? std::clamp(f, 0, n - 1) : 0;
    elapsed_ = 0;
    ++generation_;
    if (f == frame_) return;
    frame_ = f;
    emit("frame_changed");
}

void AnimatedSprite::play(const std::string& name, bool backwards) {
    if (is_running(name, backwards)) return;  // the usual call, every tick: nothing to look up
    const std::string n = name.empty() ? animation_ : name;
    // Without a frame set any name is accepted: the sprite counts as playing and starts to advance
    // once frames are set.
    if (frames_ && !frames_->find(n)) {
        log_error("AnimatedSprite '" + get_name() + "': no animation '" + n + "'");
        return;
    }
    if (playing_ && n == animation_ && backwards == backwards_) return;  // already running
    const bool switching = n != animation_;
    const bool was_playing = playing_;
    backwards_ = backwards;
    // backwards_ has to be set by now, since backward() below reads it. This call goes to frame 0,
    // so a switch to backwards play can signal twice: from frame 2 to 0, then to 3 in a four-frame
    // animation.
    set_animation(n);
    const int count = get_frame_count();
    const SpriteAnimation* a = current();
    const int first = backward() ? count - 1 : 0, last = backward() ? 0 : count - 1;
    // A new animation, or one that had finished, starts from its first frame.
    if (count > 0 && (switching || (!was_playing && a && !a->loop && frame_ == last))) set_frame(first);
    ++generation_;
    playing_ = true;
}

void AnimatedSprite::set_playing(bool on) {
    if (on) play();
    else stop();
}

// Needs a current animation with at least one frame, which internal_process() checks before its
// loop.
void AnimatedSprite::step() {
    const SpriteAnimation* a = current();
    const int n = int(a->frames.size());
    const bool back = backward();
    const int last = back ? 0 : n - 1;
    if (frame_ != last) {
        frame_ += back ? -1 : 1;
        emit("frame_changed");
        return;
    }
    if (a->loop) {
        const int first = back ? n - 1 : 0;
        if (frame_ != first) {
            frame_ = first;
            emit("frame_changed");
        }
    } else {
        // Cleared before the signal below, so a handler that calls play() finds the animation
        // finished and starts it again from its first frame.
        playing_ = false;
    }
    emit("animation_finished");
}

void AnimatedSprite::internal_process(double dt) {
    if (!playing_) return;
    const SpriteAnimation* a = current();
    if (!a || a->frames.empty()) return;
    // The sign of speed_scale only matters in backward(). With speed 10, scale 1.5 and a dt of
    // 1/60, elapsed_ grows by 0.25 a tick, so the frame changes every fourth tick.
    const double fps = a->speed * std::fabs(speed_scale);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(fps > 0) || !std::isfinite(fps)) return;
    elapsed_ += dt * fps;
    // Turns false when a handler frees the sprite, and so has to be tested before any member is
    // read after step().
    const NodeRef self(this);
    for (int steps = 0; elapsed_ >= 1.0 - kTimeEpsilon; ++steps) {
        if (steps >= kMaxFrameStepsPerTick) {
            // Time still owed is dropped, or the next tick would begin with the same backlog.
            elapsed_ = 0;
            break;
        }
        elapsed_ -= 1.0;
        const uint64_t gen = generation_;
        step();
        // A handler freed the sprite, or changed its animation or frame: the new state holds.
        if (!self || generation_ != gen || !playing_) return;
        // set_sprite_frames() does not bump generation_, so a handler may have swapped the data
        // without the test above seeing it.
        if (!(a = current())) return;
    }
}

void AnimatedSprite::draw(Canvas& c) {
    const SpriteAnimation* a = current();
    // An animation with no frames leaves frame_ at 0, which is already out of range here.
    if (!a || frame_ < 0 || frame_ >= int(a->frames.size())) return;
    const SpriteFrame& f = a->frames[size_t(frame_)];
    const Texture& tex = f.get_texture();
    const Rect2 src = f.source_rect();
    const Vector2 size = f.size();
    Vector2 pos = offset;
    // A 32 by 16 frame with no offset is drawn from (-16, -8).
    if (centered) pos -= size * 0.5;
    c.draw_texture_rect_region(tex, Rect2(pos, size), src, Color(1, 1, 1, 1), flip_h, flip_v);
}

// Properties with side effects go through their setters, so a write by name clamps, signals and
// drops the cache like a direct call. The others are bound to the field and take effect at the
// next step or draw.
MIR_REGISTER_ENGINE(AnimatedSprite, "AnimatedSprite") {
    c.property(
        "frames", &AnimatedSprite::get_frames_data,
        [](AnimatedSprite& s, const Value& v) { s.set_frames_data(v.as_dict()); }, Value::Type::Dictionary);
    c.property(
        "library", &AnimatedSprite::get_library,
        [](AnimatedSprite& s, const Value& v) { s.set_library(v.as_string()); }, Value::Type::String);
    c.property(
        "animation", &AnimatedSprite::get_animation,
        [](AnimatedSprite& s, const Value& v) { s.set_animation(v.as_string()); }, Value::Type::String);
    c.property(
        "frame", &AnimatedSprite::get_frame, [](AnimatedSprite& s, const Value& v) { s.set_frame(int(v.as_int())); },
        Value::Type::Int);
    c.property(
        "playing", &AnimatedSprite::is_playing, [](AnimatedSprite& s, const Value& v) { s.set_playing(v.as_bool()); },
        Value::Type::Bool);
    c.property("speed_scale", &AnimatedSprite::speed_scale);
    c.property("flip_h", &AnimatedSprite::flip_h);
    c.property("flip_v", &AnimatedSprite::flip_v);
    c.property("centered", &AnimatedSprite::centered);
    c.property("offset", &AnimatedSprite::offset);
    c.method("play", &AnimatedSprite::play, {"", false});
    c.method("stop", &AnimatedSprite::stop);
    c.method("is_playing", &AnimatedSprite::is_playing);
    c.method("set_frame", &AnimatedSprite::set_frame);
    c.method("get_frame", &AnimatedSprite::get_frame);
    c.method("get_frame_count", &AnimatedSprite::get_frame_count);
    c.method("set_animation", &AnimatedSprite::set_animation);
    c.method("get_animation", &AnimatedSprite::get_animation);
    c.signal("frame_changed").signal("animation_finished");
}

}  // namespace mir
