// SdlBackend: draws the frame through SDL_Renderer (SDL_RenderGeometry) into a 640 x 360 target
// texture, which the desktop front end scales to the window. Textures are uploaded once and
// again only when their pixels change; textures nobody drew for a while are released.
//
// Drawing is batched: triangles are converted to SDL vertices as they come and queued while
// texture and blend mode stay the same; a change (or the glow, a read-back, the end of the
// frame) sends the queue as one indexed SDL_RenderGeometry call, so draw order is kept exactly.
// Small textures share one atlas texture, so sprites with different images still batch; a
// draw whose texture coordinates leave 0..1 is cut where they cross 0 and 1 and each piece
// clamped, since SDL refuses such coordinates and a texture edge clamps. Too large a texture is
// drawn from a copy of its own.
// Flat colours sample a white texel of the atlas, so they join the textured batch. Rectangles
// share their corner vertices, which lets SDL's software renderer blit them.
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
struct SDL_Vertex;

namespace mir {

// Draw calls of one frame (benchmarks and tests of the batching).
struct SdlDrawStats {
    uint64_t batches = 0;       // SDL_RenderGeometry calls
    uint64_t triangles = 0;     // triangles sent
    uint64_t atlas_resets = 0;  // times the atlas filled up and was started afresh
};

class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer* r);
    ~SdlCanvas() override;
    void draw_triangles(const std::vector<Vertex>& v, const Texture* tex) override;
    void draw_rect_region(const Rect2& dst, const Texture* tex, const Rect2& src, Color c, bool flip_h,
                          bool flip_v) override;
    // Sends the queued triangles; the backend calls it before anything else touches the target.
    void flush();
    // Drops the queued triangles unsent (device reset: their textures are about to go).
    void discard();
    // Releases every uploaded texture and the atlas (device reset), or the textures unused for
    // `max_age` frames.
    void release_textures(uint64_t max_age = 0);
    void next_frame();
    const SdlDrawStats& stats() const { return stats_; }  // of the frame so far

    // Textures up to this size go to the atlas (the atlas itself is kAtlasSide square, or the
    // renderer's largest texture when smaller).
    static constexpr int kAtlasSide = 2048;
    static constexpr int kAtlasMaxWidth = 512, kAtlasMaxHeight = 256;

private:
    struct Entry {
        SDL_Texture* own = nullptr;  // the texture on its own, made when first needed
        uint64_t own_version = 0;
        bool own_failed = false;  // said once; not retried every draw
        uint64_t used = 0;
        uint64_t atlas_epoch = 0;  // the slot is valid while this equals atlas_epoch_
        uint64_t atlas_version = 0;
        int ax = 0, ay = 0;  // slot (with its 1-pixel border) in the atlas
    };
    // Where a texture's 0..1 coordinates land: uv' = offset + uv * scale.
    struct Binding {
        SDL_Texture* tex = nullptr;
        double u0 = 0, v0 = 0, su = 1, sv = 1;
    };
    // The SDL texture for `t`, from the atlas when it fits; flushes first when the pixels it
    // holds must change. Callers pass only coordinates in 0..1 (see clamp_to_edge).
    bool bind(const Texture& t, Binding& out);
    // Flat colours draw with a white texel of the atlas, so they batch with textured draws.
    void bind_flat(Binding& out);
    // Whether quads share their corner vertices. SDL's software renderer turns quads with
    // shared corners into blits and fills, but those ignore the blend mode (SDL 2.26), so only
    // "mix" draws share; the others go as separate triangles, which it blends right.
    bool share_corners() const { return blend == 0; }
    SDL_Texture* own_texture(const Texture& t, Entry& e);
    bool atlas_slot(const Texture& t, Entry& e);
    void upload_to_atlas(const Texture& t, const Entry& e);
    void apply_blend(SDL_Texture* tex, int mode);
    // Flushes when `tex` or the current blend differs from the queued batch.
    void use_state(SDL_Texture* tex);
    SDL_Renderer* r_;
    TexturePtr white_;
    std::unordered_map<uint64_t, Entry> cache_;
    uint64_t frame_ = 0;

    SDL_Texture* atlas_ = nullptr;
    bool atlas_failed_ = false;  // the renderer cannot make one: every texture on its own
    int atlas_w_ = 0, atlas_h_ = 0;
    uint64_t atlas_epoch_ = 1;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    std::vector<uint32_t> border_buf_;

    // The batch being built: vertices already transformed, tinted and in SDL's layout.
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    SDL_Texture* batch_tex_ = nullptr;
    int batch_blend_ = 0;
    SdlDrawStats stats_;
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
    SdlCanvas& canvas() { return canvas_; }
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
