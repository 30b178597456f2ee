// Sprite: a texture (by content path), optionally a region of it or one frame of a grid of
// `hframes` x `vframes`, centred on the node or with its top-left there, shifted by `offset`,
// mirrored by the flips. A missing texture prints one line and shows the magenta placeholder.
#pragma once

#include "engine/render/value_util.h"
#include "engine/scene/node2d.h"

namespace mir {

class Sprite : public Node2D {
    MIR_CLASS(Sprite, Node2D)
public:
    bool centered = true;
    Vector2 offset{};
    bool flip_h = false, flip_v = false;
    bool region_enabled = false;
    Rect2 region_rect{};

    void set_texture(const std::string& content_path);
    void set_texture(TexturePtr t);
    const TexturePtr& get_texture() const { return texture_.tex; }
    const std::string& texture_path() const { return texture_.path; }

    int get_hframes() const { return hframes_; }
    int get_vframes() const { return vframes_; }
    void set_hframes(int n);
    void set_vframes(int n);
    int get_frame() const { return frame_; }
    // Frames outside 0..hframes*vframes-1 are refused with a message.
    void set_frame(int f);
    Vector2 get_frame_coords() const {
        const int col = frame_ % hframes_, row = frame_ / hframes_;
        return {double(col), double(row)};
    }
    void set_frame_coords(Vector2 c);

    // The drawn rectangle in local space, and the source rectangle in texture pixels.
    Rect2 get_rect() const;
    Rect2 source_rect() const;

    void draw(Canvas& c) override;

private:
    TextureSlot texture_;
    int hframes_ = 1, vframes_ = 1, frame_ = 0;
};

}  // namespace mir
