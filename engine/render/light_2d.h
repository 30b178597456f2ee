// Light2D: a light drawn as a textured sprite blended additively (or subtracted, or mixed) over
// what lies below it, tinted by `color` times `energy` (energies above 1 brighten further).
// Without a texture it draws a soft round spot of `texture_scale` x 64 pixels.
#pragma once

#include "engine/render/value_util.h"
#include "engine/scene/node2d.h"

namespace mir {

class Light2D : public Node2D {
    MIR_CLASS(Light2D, Node2D)
public:
    enum Mode { ModeAdd = 0, ModeSub = 1, ModeMix = 2 };

    bool enabled = true;
    Color color{1, 1, 1, 1};
    double energy = 1.0;
    double texture_scale = 1.0;
    Vector2 offset{};
    int mode = ModeAdd;

    void set_texture(const std::string& content_path) { texture_.set(content_path); }
    void set_texture(TexturePtr t) { texture_.set(std::move(t)); }
    const std::string& texture_path() const { return texture_.path; }

    void draw(Canvas& c) override;
    // The spot used when no texture is set (64 x 64, white with a radial alpha fall-off).
    static const TexturePtr& default_spot();

private:
    TextureSlot texture_;
};

}  // namespace mir
