#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/view.h"

namespace mir {

namespace {

constexpr uint64_t kTextureMaxAge = 600;  // frames a texture stays uploaded without being drawn

// NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped, never negative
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

// The frame texture's format. SDL's software renderer scales the frame to the window quickly only
// when both have the same format (otherwise every pixel goes through a generic converter), so
// there it takes the window's format; GPU renderers keep RGBA.
Uint32 frame_format(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return SDL_PIXELFORMAT_RGBA32;
    SDL_Window* w = SDL_RenderGetWindow(r);
    Uint32 f = w ? SDL_GetWindowPixelFormat(w) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_BGR888 ||
        f == SDL_PIXELFORMAT_ABGR8888)
        return f;
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

// ---- SdlCanvas ------------------------------------------------------------------------------

namespace {

// A batch is flushed at this size so one huge frame never grows the buffers without bound.
constexpr size_t kMaxBatchVertices = size_t(1) << 16;

SDL_Color tint(Color c, Color m) {
    return {channel(c.r * m.r), channel(c.g * m.g), channel(c.b * m.b), channel(c.a * m.a)};
}

bool same_vertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

// True when the vertices' bounding box misses the 640 x 360 target (nothing to draw).
bool off_target(const SDL_Vertex* v, int n) {
    float lx = v[0].position.x, hx = lx, ly = v[0].position.y, hy = ly;
    for (int i = 1; i < n; ++i) {
        lx = std::min(lx, v[i].position.x), hx = std::max(hx, v[i].position.x);
        ly = std::min(ly, v[i].position.y), hy = std::max(hy, v[i].position.y);
    }
    return hx < 0 || hy < 0 || lx > float(kViewportWidth) || ly > float(kViewportHeight);
}

Vertex mix_vertex(const Vertex& a, const Vertex& b, double t) {
    auto lerp = [t](float x, float y) { return float(x + (y - x) * t); };
    return {a.pos + (b.pos - a.pos) * t,
            {lerp(a.color.r, b.color.r), lerp(a.color.g, b.color.g), lerp(a.color.b, b.color.b),
             lerp(a.color.a, b.color.a)},
            a.uv + (b.uv - a.uv) * t};
}

// Cuts the convex polygon `in` along the line where texture coordinate `axis` (0 = u, 1 = v)
// equals `c`, appending the non-empty pieces to `out`.
void cut(const std::vector<Vertex>& in, int axis, double c, std::vector<std::vector<Vertex>>& out) {
    std::vector<Vertex> lo, hi;
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        const double da = (axis ? a.uv.y : a.uv.x) - c, db = (axis ? b.uv.y : b.uv.x) - c;
        if (da <= 0) lo.push_back(a);
        if (da >= 0) hi.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            Vertex m = mix_vertex(a, b, da / (da - db));
            lo.push_back(m);
            hi.push_back(m);
        }
    }
    if (lo.size() >= 3) out.push_back(std::move(lo));
    if (hi.size() >= 3) out.push_back(std::move(hi));
}

// SDL refuses geometry whose texture coordinates leave 0..1, while the software renderer clamps
// them to the edge. Cut along u and v = 0 and 1, each piece's clamped coordinates stay affine,
// so the triangles returned (all coordinates in 0..1) show exactly what clamping shows.
std::vector<Vertex> clamp_to_edge(const std::vector<Vertex>& v) {
    std::vector<Vertex> tris;
    std::vector<std::vector<Vertex>> pieces, next;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        pieces.assign(1, {v[i], v[i + 1], v[i + 2]});
        for (int axis : {0, 1})
            for (double c : {0.0, 1.0}) {
                next.clear();
                for (const auto& p : pieces) cut(p, axis, c, next);
                pieces.swap(next);
            }
        for (auto& p : pieces) {
            for (Vertex& q : p) q.uv = {std::clamp(q.uv.x, 0.0, 1.0), std::clamp(q.uv.y, 0.0, 1.0)};
            for (size_t k = 1; k + 1 < p.size(); ++k) tris.insert(tris.end(), {p[0], p[k], p[k + 1]});
        }
    }
    return tris;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* r) : r_(r), white_(Texture::make(1, 1, 0xffffffffu)) {}

SdlCanvas::~SdlCanvas() {
    discard();
    release_textures();
}

void SdlCanvas::next_frame() {
    ++frame_;
    stats_ = {};
}

void SdlCanvas::release_textures(uint64_t max_age) {
    flush();  // queued triangles may use a texture about to go
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (max_age == 0 || frame_ - it->second.used > max_age) {
            if (it->second.own) SDL_DestroyTexture(it->second.own);
            it = cache_.erase(it);  // its atlas slot stays taken until the atlas starts afresh
        } else {
            ++it;
        }
    }
    if (max_age == 0) {
        if (atlas_) SDL_DestroyTexture(atlas_);
        atlas_ = nullptr;
        atlas_failed_ = false;
        ++atlas_epoch_;
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
}

SDL_Texture* SdlCanvas::own_texture(const Texture& t, Entry& e) {
    if (e.own && e.own_version != t.version) {
        // Triangles queued with the old pixels must be drawn before the texture changes.
        if (e.own == batch_tex_) flush();
        SDL_UpdateTexture(e.own, nullptr, t.pixels.data(), t.width * 4);
        e.own_version = t.version;
    }
    if (!e.own && !e.own_failed) {
        e.own = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (!e.own) {
            log_error(std::string("texture upload failed: ") + SDL_GetError());
            e.own_failed = true;
            return nullptr;
        }
        SDL_SetTextureScaleMode(e.own, SDL_ScaleModeNearest);
        SDL_UpdateTexture(e.own, nullptr, t.pixels.data(), t.width * 4);
        e.own_version = t.version;
    }
    return e.own;
}

void SdlCanvas::upload_to_atlas(const Texture& t, const Entry& e) {
    // The image with a 1-pixel border repeating its edge, so sampling right at an edge (or a
    // rounding step past it) reads what a texture of its own clamps to, never a neighbour.
    const int w = t.width + 2, h = t.height + 2;
    border_buf_.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = t.pixels.data() + size_t(std::clamp(y - 1, 0, t.height - 1)) * t.width;
        uint32_t* dst = border_buf_.data() + size_t(y) * w;
        dst[0] = src[0];
        std::copy(src, src + t.width, dst + 1);
        dst[w - 1] = src[t.width - 1];
    }
    SDL_Rect rect{e.ax, e.ay, w, h};
    SDL_UpdateTexture(atlas_, &rect, border_buf_.data(), w * 4);
}

bool SdlCanvas::atlas_slot(const Texture& t, Entry& e) {
    if (atlas_failed_ || t.width > kAtlasMaxWidth || t.height > kAtlasMaxHeight) return false;
    if (e.atlas_epoch == atlas_epoch_) {
        if (e.atlas_version != t.version) {
            if (batch_tex_ == atlas_) flush();  // queued triangles show the old pixels
            upload_to_atlas(t, e);
            e.atlas_version = t.version;
        }
        return true;
    }
    if (!atlas_) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r_, &info);
        atlas_w_ = info.max_texture_width > 0 ? std::min(kAtlasSide, info.max_texture_width) : kAtlasSide;
        atlas_h_ = info.max_texture_height > 0 ? std::min(kAtlasSide, info.max_texture_height) : kAtlasSide;
        atlas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas_w_, atlas_h_);
        if (!atlas_) {
            log_error(std::string("no texture atlas, textures drawn one by one: ") + SDL_GetError());
            atlas_failed_ = true;
            return false;
        }
        SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeNearest);
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    const int w = t.width + 2, h = t.height + 2;
    if (w > atlas_w_ || h > atlas_h_) return false;
    if (shelf_x_ + w > atlas_w_) {  // next shelf
        shelf_y_ += shelf_h_;
        shelf_x_ = shelf_h_ = 0;
    }
    if (shelf_y_ + h > atlas_h_) {
        // Full (mostly of textures gone or unused): start afresh, once a frame; after that the
        // frame's remaining newcomers are drawn from their own textures.
        if (stats_.atlas_resets > 0) return false;
        flush();
        ++atlas_epoch_;
        ++stats_.atlas_resets;
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    e.ax = shelf_x_;
    e.ay = shelf_y_;
    shelf_x_ += w;
    shelf_h_ = std::max(shelf_h_, h);
    e.atlas_epoch = atlas_epoch_;
    e.atlas_version = t.version;
    upload_to_atlas(t, e);
    return true;
}

bool SdlCanvas::bind(const Texture& t, Binding& out) {
    if (t.width <= 0 || t.height <= 0) return false;
    Entry& e = cache_[t.id];
    e.used = frame_;
    if (atlas_slot(t, e)) {
        out.tex = atlas_;
        out.u0 = double(e.ax + 1) / atlas_w_;
        out.v0 = double(e.ay + 1) / atlas_h_;
        out.su = double(t.width) / atlas_w_;
        out.sv = double(t.height) / atlas_h_;
        return true;
    }
    out = {};
    out.tex = own_texture(t, e);
    return out.tex != nullptr;
}

void SdlCanvas::bind_flat(Binding& out) {
    // Every vertex samples the middle of the white texel, so the vertex colour shows as it is.
    if (!bind(*white_, out)) {
        out = {};
        return;
    }
    out.u0 += 0.5 * out.su;
    out.v0 += 0.5 * out.sv;
    out.su = out.sv = 0;
}

void SdlCanvas::apply_blend(SDL_Texture* tex, int mode) {
    SDL_BlendMode m = mode_of(mode);
    int rc = tex ? SDL_SetTextureBlendMode(tex, m) : SDL_SetRenderDrawBlendMode(r_, m);
    if (rc != 0) {  // the renderer lacks this mode
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        else SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
}

void SdlCanvas::use_state(SDL_Texture* tex) {
    if (!indices_.empty() && (tex != batch_tex_ || blend != batch_blend_ || verts_.size() >= kMaxBatchVertices))
        flush();
    batch_tex_ = tex;
    batch_blend_ = blend;
}

void SdlCanvas::flush() {
    if (!indices_.empty()) {
        apply_blend(batch_tex_, batch_blend_);
        if (SDL_RenderGeometry(r_, batch_tex_, verts_.data(), int(verts_.size()), indices_.data(),
                               int(indices_.size())) != 0) {
            // Once per frame at most: a renderer that refuses geometry refuses every batch.
            if (stats_.batches == 0) log_error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
        }
        ++stats_.batches;
        stats_.triangles += indices_.size() / 3;
    }
    verts_.clear();
    indices_.clear();
}

void SdlCanvas::discard() {
    verts_.clear();
    indices_.clear();
    batch_tex_ = nullptr;
}

void SdlCanvas::draw_triangles(const std::vector<Vertex>& v, const Texture* tex) {
    if (v.size() < 3) return;
    Binding bnd;
    if (tex) {
        bool unit = true;
        for (const Vertex& in : v) unit = unit && in.uv.x >= 0 && in.uv.x <= 1 && in.uv.y >= 0 && in.uv.y <= 1;
        if (!unit) {
            draw_triangles(clamp_to_edge(v), tex);
            return;
        }
        if (!bind(*tex, bnd)) return;
    } else {
        bind_flat(bnd);
    }
    use_state(bnd.tex);
    // A vertex equal to one of the previous triangle's is shared through the index buffer, so
    // a quad given as two triangles reaches SDL as a quad (see share_corners).
    const bool share = share_corners();
    int prev[3] = {-1, -1, -1};
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        SDL_Vertex tri[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const Vertex& in = v[i + k];
            Vector2 p = transform.xform(in.pos);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) ok = false;
            tri[k].position = {float(p.x), float(p.y)};
            tri[k].color = tint(in.color, modulate);
            tri[k].tex_coord = {float(bnd.u0 + in.uv.x * bnd.su), float(bnd.v0 + in.uv.y * bnd.sv)};
        }
        if (!ok || off_target(tri, 3)) continue;
        int cur[3];
        for (int k = 0; k < 3; ++k) {
            cur[k] = -1;
            for (int j : prev)
                if (share && j >= 0 && same_vertex(verts_[size_t(j)], tri[k])) cur[k] = j;
            if (cur[k] < 0) {
                cur[k] = int(verts_.size());
                verts_.push_back(tri[k]);
            }
            indices_.push_back(cur[k]);
        }
        std::copy(cur, cur + 3, prev);
    }
}

void SdlCanvas::draw_rect_region(const Rect2& dst, const Texture* tex, const Rect2& src, Color c, bool flip_h,
                                 bool flip_v) {
    // The same two triangles as Canvas::draw_rect_region, without building a vertex list.
    Vector2 uv0, uv1{1, 1};
    if (tex && tex->width > 0 && tex->height > 0) {
        uv0 = {src.position.x / tex->width, src.position.y / tex->height};
        uv1 = {src.end().x / tex->width, src.end().y / tex->height};
    }
    const Vector2 p0 = dst.position, p1 = dst.end();
    const Vector2 corner[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
    SDL_Vertex q[4];
    for (int k = 0; k < 4; ++k) {
        Vector2 p = transform.xform(corner[k]);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        q[k].position = {float(p.x), float(p.y)};
    }
    if (off_target(q, 4)) return;
    Binding bnd;
    if (tex) {
        bool unit = std::min(uv0.x, uv1.x) >= 0 && std::max(uv0.x, uv1.x) <= 1 && std::min(uv0.y, uv1.y) >= 0 &&
                    std::max(uv0.y, uv1.y) <= 1;
        if (!unit) {  // a source rectangle past the texture's edge: the general road clamps it
            Canvas::draw_rect_region(dst, tex, src, c, flip_h, flip_v);
            return;
        }
        if (!bind(*tex, bnd)) return;
    } else {
        bind_flat(bnd);
    }
    if (flip_h) std::swap(uv0.x, uv1.x);
    if (flip_v) std::swap(uv0.y, uv1.y);
    const Vector2 uv[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    const SDL_Color col = tint(c, modulate);
    for (int k = 0; k < 4; ++k) {
        q[k].color = col;
        q[k].tex_coord = {float(bnd.u0 + uv[k].x * bnd.su), float(bnd.v0 + uv[k].y * bnd.sv)};
    }
    use_state(bnd.tex);
    const int base = int(verts_.size());
    if (share_corners()) {
        verts_.insert(verts_.end(), q, q + 4);
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    } else {
        for (int k : {0, 1, 2, 0, 2, 3}) {
            indices_.push_back(int(verts_.size()));
            verts_.push_back(q[k]);
        }
    }
}

// ---- SdlBackend -----------------------------------------------------------------------------

SdlBackend::SdlBackend(SDL_Renderer* r) : r_(r), canvas_(r) { reset(); }

SdlBackend::~SdlBackend() {
    canvas_.discard();
    canvas_.release_textures();
    if (glow_tex_) SDL_DestroyTexture(glow_tex_);
    if (target_) SDL_DestroyTexture(target_);
}

void SdlBackend::reset() {
    canvas_.discard();
    canvas_.release_textures();
    if (glow_tex_) SDL_DestroyTexture(glow_tex_);
    glow_tex_ = nullptr;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(r_, frame_format(r_), SDL_TEXTUREACCESS_TARGET, kViewportWidth, kViewportHeight);
    if (!target_) log_error(std::string("cannot create the frame texture: ") + SDL_GetError());
    else SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
}

Canvas& SdlBackend::begin_frame(Color clear) {
    canvas_.discard();  // nothing is pending after end_frame; a frame left unfinished is dropped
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
    canvas_.flush();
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
    canvas_.flush();
    canvas_.release_textures(kTextureMaxAge);
    SDL_SetRenderTarget(r_, nullptr);
}

Image SdlBackend::read_frame() {
    Image img = read_target();
    SDL_SetRenderTarget(r_, nullptr);
    return img;
}

}  // namespace mir
