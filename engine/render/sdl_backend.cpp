#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/view.h"

namespace mir {

namespace {

constexpr uint64_t kTextureMaxAge = 600;  // frames a texture stays uploaded without being drawn

Uint8 channel(float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_BlendMode sub_mode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode mode_of(int blend) {
    switch (blend) {
        case 1: return SDL_BLENDMODE_ADD;
        case 2: return sub_mode();
        case 3: return SDL_BLENDMODE_MUL;
        default: return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

// ---- SdlCanvas ------------------------------------------------------------------------------

SdlCanvas::~SdlCanvas() { release_textures(); }

void SdlCanvas::release_textures(uint64_t max_age) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (max_age == 0 || frame_ - it->second.used > max_age) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlCanvas::upload(const Texture& t) {
    if (t.width <= 0 || t.height <= 0) return nullptr;
    Entry& e = cache_[t.id];
    if (e.tex && e.version != t.version) {
        SDL_UpdateTexture(e.tex, nullptr, t.pixels.data(), t.width * 4);
        e.version = t.version;
    }
    if (!e.tex) {
        e.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (!e.tex) {
            log_error(std::string("texture upload failed: ") + SDL_GetError());
            cache_.erase(t.id);
            return nullptr;
        }
        SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeNearest);
        SDL_UpdateTexture(e.tex, nullptr, t.pixels.data(), t.width * 4);
        e.version = t.version;
    }
    e.used = frame_;
    return e.tex;
}

void SdlCanvas::apply_blend(SDL_Texture* tex) {
    SDL_BlendMode m = mode_of(blend);
    int rc = tex ? SDL_SetTextureBlendMode(tex, m) : SDL_SetRenderDrawBlendMode(r_, m);
    if (rc != 0) {  // the renderer lacks this mode
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        else SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
}

void SdlCanvas::draw_triangles(const std::vector<Vertex>& v, const Texture* tex) {
    if (v.size() < 3) return;
    SDL_Texture* st = tex ? upload(*tex) : nullptr;
    if (tex && !st) return;
    std::vector<SDL_Vertex> out;
    out.reserve(v.size() - v.size() % 3);
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        SDL_Vertex tri[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const Vertex& in = v[i + k];
            Vector2 p = transform.xform(in.pos);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) ok = false;
            tri[k].position = {float(p.x), float(p.y)};
            tri[k].color = {channel(in.color.r * modulate.r), channel(in.color.g * modulate.g),
                            channel(in.color.b * modulate.b), channel(in.color.a * modulate.a)};
            tri[k].tex_coord = {float(in.uv.x), float(in.uv.y)};
        }
        if (ok) out.insert(out.end(), tri, tri + 3);
    }
    if (out.empty()) return;
    apply_blend(st);
    SDL_RenderGeometry(r_, st, out.data(), int(out.size()), nullptr, 0);
}

// ---- SdlBackend -----------------------------------------------------------------------------

SdlBackend::SdlBackend(SDL_Renderer* r) : r_(r), canvas_(r) { reset(); }

SdlBackend::~SdlBackend() {
    canvas_.release_textures();
    if (glow_tex_) SDL_DestroyTexture(glow_tex_);
    if (target_) SDL_DestroyTexture(target_);
}

void SdlBackend::reset() {
    canvas_.release_textures();
    if (glow_tex_) SDL_DestroyTexture(glow_tex_);
    glow_tex_ = nullptr;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kViewportWidth, kViewportHeight);
    if (!target_) log_error(std::string("cannot create the frame texture: ") + SDL_GetError());
    else SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
}

Canvas& SdlBackend::begin_frame(Color clear) {
    canvas_.next_frame();
    if (target_) SDL_SetRenderTarget(r_, target_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderClear(r_);
    return canvas_;
}

Image SdlBackend::read_target() {
    Image img(kViewportWidth, kViewportHeight);
    if (!target_) return img;
    SDL_SetRenderTarget(r_, target_);
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), kViewportWidth * 4) != 0)
        log_error(std::string("cannot read the frame back: ") + SDL_GetError());
    return img;
}

void SdlBackend::apply_glow(const GlowSettings& g) {
    if (!g.active() || !target_) return;
    Image glow = compute_glow(read_target(), g);
    if (glow.empty()) return;
    if (!glow_tex_ || glow_w_ != glow.width || glow_h_ != glow.height) {
        if (glow_tex_) SDL_DestroyTexture(glow_tex_);
        glow_tex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, glow.width, glow.height);
        glow_w_ = glow.width, glow_h_ = glow.height;
        if (!glow_tex_) return;
        SDL_SetTextureScaleMode(glow_tex_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(glow_tex_, SDL_BLENDMODE_ADD);
    }
    SDL_UpdateTexture(glow_tex_, nullptr, glow.pixels.data(), glow.width * 4);
    SDL_SetRenderTarget(r_, target_);
    SDL_RenderCopy(r_, glow_tex_, nullptr, nullptr);
}

void SdlBackend::end_frame() {
    canvas_.release_textures(kTextureMaxAge);
    SDL_SetRenderTarget(r_, nullptr);
}

Image SdlBackend::read_frame() {
    Image img = read_target();
    SDL_SetRenderTarget(r_, nullptr);
    return img;
}

}  // namespace mir
