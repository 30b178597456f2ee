/*
 * Draws a light as one blended sprite centred on its offset, using the set texture or a built-in
 * spot. The registration exposes the light's settings to scripts, with the texture given as a
 * path.
 */
#include "engine/render/light_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"

namespace mir {

const TexturePtr& Light2D::default_spot() {
    // Built on the first call and then shared by all lights without a texture.
    static TexturePtr spot = [] {
        constexpr int kSize = 64;
        auto t = Texture::make(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                double dx = (x + 0.5 - kSize / 2.0) / (kSize / 2.0), dy = (y + 0.5 - kSize / 2.0) / (kSize / 2.0);
                // Squaring softens the rim: halfway out the alpha is 0.25, and the corners clamp
                // to 0.
                double a = std::clamp(1.0 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
                t->pixels[size_t(y) * kSize + x] = pack_color({1, 1, 1, float(a * a)});
            }
        return t;
    }();
    return spot;
}

void Light2D::draw(Canvas& c) {
    if (!enabled || energy <= 0) return;
    const Texture& tex = texture_ ? *texture_.tex : *default_spot();
    Vector2 size = tex.size() * texture_scale;
    Rect2 dst{offset - size * 0.5, size};
    // The canvas blend is shared state, so it is put back after drawing.
    int saved = c.blend;
    // An unknown mode value draws as additive.
    c.blend = mode == ModeSub ? 2 : mode == ModeMix ? 0 : 1;
    // Energy scales the colour channels but not alpha.
    float e = float(energy);
    c.draw_texture_rect_region(tex, dst, {{0, 0}, tex.size()}, {color.r * e, color.g * e, color.b * e, color.a});
    c.blend = saved;
}

MIR_REGISTER_ENGINE(Light2D, "Light2D") {
    c.property("enabled", &Light2D::enabled);
    c.property("color", &Light2D::color);
    c.property("energy", &Light2D::energy);
    c.property("texture_scale", &Light2D::texture_scale);
    c.property("offset", &Light2D::offset);
    c.property("mode", &Light2D::mode);
    c.property(
        "texture", &Light2D::texture_path, [](Light2D& l, const Value& v) { l.set_texture(v.as_string()); },
        Value::Type::String);
}

}  // namespace mir
