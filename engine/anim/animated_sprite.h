// AnimatedSprite: a Node2D that shows one frame of a SpriteFrames animation (sprite_frames.h)
// and steps through its frames at the animation's speed times `speed_scale`.
//
// - `play(name)` switches to another animation at its first frame (its last when backwards);
//   playing the running one lets it run on; playing it again after it finished starts it over.
// - "frame_changed" comes whenever the shown frame changes (by playback or by setting `frame`).
// - "animation_finished" comes each time the last frame (the first, backwards) has been shown
//   for its time: a looping animation then starts over and goes on, a non-looping one stops on
//   its last frame.
// - A negative `speed_scale` plays backward, 0 holds the frame.
// - Frames are drawn centred on the node (unless `centered` is off) shifted by `offset`, mirrored
//   by `flip_h` / `flip_v`.
//
// Advances in the internal processing step (idle), so it follows pause modes and the third
// processing switch.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/sprite_frames.h"
#include "engine/scene/node2d.h"

namespace mir {

class AnimatedSprite : public Node2D {
    MIR_CLASS(AnimatedSprite, Node2D)
public:
    AnimatedSprite();

    // Inline frames (a scene's "frames" property) or a file content/anims/NAME.json.
    void set_frames_data(const Dictionary& d);
    const Dictionary& get_frames_data() const { return frames_data_; }
    void set_library(const std::string& name);
    const std::string& get_library() const { return library_; }
    void set_sprite_frames(std::shared_ptr<const SpriteFrames> f);
    const SpriteFrames* get_sprite_frames() const { return frames_.get(); }

    void play(const std::string& name = "", bool backwards = false);
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    void set_playing(bool on);

    const std::string& get_animation() const { return animation_; }
    // Switches animation (first frame); does not start or stop playback.
    void set_animation(const std::string& name);
    int get_frame() const { return frame_; }
    // Clamped to the animation's frames; restarts the frame's time.
    void set_frame(int f);
    int get_frame_count() const;
    // Whether `name` (or, when empty, the shown animation) is already running in that direction,
    // so that playing it would change nothing.
    bool is_running(std::string_view name, bool backwards = false) const {
        return playing_ && backwards == backwards_ && (name.empty() || name == animation_) && current();
    }

    double speed_scale = 1.0;
    bool flip_h = false;
    bool flip_v = false;
    bool centered = true;
    Vector2 offset{};

    void internal_process(double dt) override;
    void draw(Canvas& c) override;

private:
    const SpriteAnimation* current() const;
    bool backward() const { return backwards_ != (speed_scale < 0); }
    void step();

    Dictionary frames_data_;
    std::string library_;
    std::shared_ptr<const SpriteFrames> frames_;
    std::string animation_ = "default";
    int frame_ = 0;
    double elapsed_ = 0;  // in frames of the current one
    bool playing_ = false;
    bool backwards_ = false;
    uint64_t generation_ = 0;  // bumped by play and frame or animation changes
    // What current() found, kept while the animation's name, the frames and their version hold.
    mutable const SpriteAnimation* current_ = nullptr;
    mutable const SpriteFrames* current_frames_ = nullptr;
    mutable uint64_t current_version_ = 0;
    mutable bool current_valid_ = false;
};

}  // namespace mir
