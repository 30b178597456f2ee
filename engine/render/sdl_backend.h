// SdlBackend: draws the frame through SDL_Renderer (SDL_RenderGeometry) into a 640 x 360 target
// texture, which the desktop front end scales to the window. Textures are uploaded once and
// again only when their pixels change; textures nobody drew for a while are released.
//
// The glow reads the frame back, computes the same glow buffer as the software renderer and adds
// it scaled up by the GPU. Colours above 1 are clamped (SDL vertex colours are 8-bit); blend "sub"
// falls back to "mix" on renderers that lack reverse subtraction.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace mir {

class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer* r) : r_(r) {}
    ~SdlCanvas() override;
    void draw_triangles(const std::vector<Vertex>& v, const Texture* tex) override;
    // Releases every uploaded texture (device reset) or those unused for `max_age` frames.
    void release_textures(uint64_t max_age = 0);
    void next_frame() { ++frame_; }

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        uint64_t version = 0;
        uint64_t used = 0;
    };
    SDL_Texture* upload(const Texture& t);
    void apply_blend(SDL_Texture* tex);
    SDL_Renderer* r_;
    std::unordered_map<uint64_t, Entry> cache_;
    uint64_t frame_ = 0;
};

class SdlBackend : public RenderBackend {
public:
    explicit SdlBackend(SDL_Renderer* r);
    ~SdlBackend() override;
    bool ok() const { return target_ != nullptr; }
    const char* name() const override { return "sdl"; }
    Canvas& begin_frame(Color clear) override;
    void apply_glow(const GlowSettings& g) override;
    void end_frame() override;
    Image read_frame() override;

    SDL_Texture* target() const { return target_; }
    SDL_Renderer* renderer() const { return r_; }
    // After a device or target reset: drop uploaded textures and remake the target.
    void reset();

private:
    Image read_target();
    SDL_Renderer* r_;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* glow_tex_ = nullptr;
    int glow_w_ = 0, glow_h_ = 0;
    SdlCanvas canvas_;
};

}  // namespace mir
