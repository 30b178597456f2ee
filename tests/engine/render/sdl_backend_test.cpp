// The SDL_Renderer backend: batched drawing keeps the picture and the draw order of the software
// renderer, batches split only where texture or blend mode change, and a texture changed in the
// middle of a frame keeps its earlier draws. Skipped when no window can open (run them under
// `xvfb-run -a` with SDL_VIDEODRIVER=x11 for the OpenGL road; the dummy driver gives SDL's
// software renderer).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/render/canvas_layer.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/node2d.h"
#include "render_fixture.h"

using namespace mir;

namespace {

using test::Drawer;

// A w x h texture: left half `a`, right half `b`, so flips and atlas placement show.
TexturePtr two_tone(int w, int h, uint32_t a, uint32_t b) {
    auto t = Texture::make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->pixels[size_t(y) * w + x] = x < w / 2 ? a : b;
    return t;
}

int channel_diff(uint32_t p, uint32_t q) {
    int d = 0;
    for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((p >> s) & 255) - int((q >> s) & 255)));
    return d;
}

// Pixels whose channels differ by more than `tol` (8-bit rounding of blends differs a little).
// With `edge_slack`, a pixel that matches the software frame's pixel left or right of it is let
// through: SDL's software rasterizer samples triangles half a pixel off, so a texel edge can
// land one column over.
int count_differences(const Image& a, const Image& b, int tol, bool edge_slack, std::string* first) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            auto near = [&](int ax) {
                return ax >= 0 && ax < a.width && channel_diff(a.raw(ax, y), b.raw(x, y)) <= tol;
            };
            if (near(x) || (edge_slack && (near(x - 1) || near(x + 1)))) continue;
            if (n++ == 0 && first)
                *first = std::to_string(x) + "," + std::to_string(y) + ": software " + std::to_string(a.raw(x, y)) +
                         " sdl " + std::to_string(b.raw(x, y));
        }
    return n;
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlWindow::Options opt;
        opt.vsync = false;
        std::string err;
        if (!win.open(opt, &err)) GTEST_SKIP() << "no window here: " << err;
    }
    void TearDown() override {
        if (win.is_open()) win.detach(tree);
    }
    Drawer* drawer(std::function<void(Canvas&)> fn) {
        auto* d = tree.root()->make_child<Drawer>();
        d->fn = std::move(fn);
        return d;
    }
    // The frame drawn by the software renderer, then by SDL.
    std::pair<Image, Image> draw_both() {
        Renderer& r = tree.service<Renderer>();
        Image soft = test::draw_tree(tree);
        win.attach(tree);
        EXPECT_STREQ(r.backend().name(), "sdl");
        Image sdl = test::draw_tree(tree);
        return {soft, sdl};
    }
    const SdlDrawStats& stats() { return win.backend()->canvas().stats(); }
    bool software_renderer() {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(win.renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    SdlWindow win;
    SceneTree tree;
};

TEST_F(SdlBackendTest, BatchedFrameMatchesTheSoftwareFrameInOrderAndPixels) {
    TexturePtr red_blue = two_tone(8, 8, 0xff0000ffu, 0xffff0000u);
    TexturePtr green_white = two_tone(8, 8, 0xff00ff00u, 0xffffffffu);
    TexturePtr wide = two_tone(600, 4, 0xff00ffffu, 0xff800080u);  // too wide for the atlas
    TexturePtr glyph = two_tone(6, 6, 0x80ffffffu, 0x00000000u);   // half-transparent
    // Overlapping draws alternating textures, flat colours and blend modes: any reordering or
    // lost flush changes which colour ends on top.
    drawer([=](Canvas& c) {
        for (int i = 0; i < 40; ++i) {
            const Texture& t = i % 2 ? *red_blue : *green_white;
            c.draw_texture_rect_region(t, {double(10 + i * 6), double(10 + (i % 5) * 3), 16, 16}, {{0, 0}, {8, 8}},
                                       {1, 1, 1, 1}, i % 3 == 0, i % 4 == 0);
        }
        c.draw_rect({20, 12, 30, 6}, {1, 1, 0, 1});  // flat, above the first sprites
        c.draw_texture(*red_blue, {24, 14});         // textured again, above the flat rect
        c.draw_rect({200, 40, 40, 40}, {0.2f, 0.4f, 0.6f, 0.5f});
        c.draw_texture_rect_region(*wide, {150, 60, 300, 8}, {{0, 0}, {600, 4}});
        c.draw_texture(*glyph, {210, 50}, {1, 0.5f, 0.25f, 1});
        // Coordinates past the texture's edge clamp (drawn from its own copy, not the atlas).
        c.draw_polygon({{300, 100}, {340, 100}, {340, 140}, {300, 140}}, {{1, 1, 1, 1}},
                       {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, red_blue.get());
    });
    auto* add = drawer([=](Canvas& c) {
        c.draw_rect({30, 10, 60, 20}, {0.25f, 0.25f, 0.25f, 1});
        c.draw_texture(*green_white, {100, 12});
    });
    add->blend_mode = BlendMode::Add;
    drawer([=](Canvas& c) { c.draw_texture_rect_region(*green_white, {60, 14, 8, 8}, {{4, 0}, {4, 8}}); });
    auto* hud = tree.root()->make_child<CanvasLayer>();
    hud->layer = 1;
    auto* over = hud->make_child<Drawer>();
    over->fn = [=](Canvas& c) { c.draw_texture(*red_blue, {12, 12}, {1, 1, 1, 0.5f}); };

    auto [soft, sdl] = draw_both();
    std::string first;
    EXPECT_EQ(count_differences(soft, sdl, 3, software_renderer(), &first), 0) << "first difference at " << first;
    EXPECT_LE(stats().batches, 10u) << "sprites of different small textures share the atlas";
}

TEST_F(SdlBackendTest, ABatchEndsOnlyWhereTextureOrBlendModeChanges) {
    TexturePtr a = two_tone(8, 8, 0xff0000ffu, 0xff00ff00u);
    TexturePtr b = two_tone(16, 8, 0xffff0000u, 0xffffffffu);
    TexturePtr big = two_tone(600, 4, 0xff00ffffu, 0xff000000u);
    using Draws = std::function<void(Canvas&)>;
    struct Case {
        const char* what;
        Draws draws;
        uint64_t batches;
    } cases[] = {
        {"small textures alternating, one blend",
         [=](Canvas& c) {
             for (int i = 0; i < 50; ++i) c.draw_texture(i % 2 ? *a : *b, {double(i * 10 % 600), double(i)});
         },
         1},
        {"flat colours between textured draws",
         [=](Canvas& c) {
             c.draw_texture(*a, {0, 0});
             c.draw_rect({5, 5, 10, 10}, {1, 0, 0, 1});
             c.draw_line({0, 0}, {50, 50}, {0, 1, 0, 1});
             c.draw_texture(*b, {20, 0});
         },
         1},
        {"blend mode changes",
         [=](Canvas& c) {
             c.draw_texture(*a, {0, 0});
             c.blend = 1;
             c.draw_texture(*a, {4, 0});
             c.draw_texture(*b, {8, 0});
             c.blend = 0;
             c.draw_texture(*a, {12, 0});
         },
         3},
        {"a texture too big for the atlas",
         [=](Canvas& c) {
             c.draw_texture(*a, {0, 0});
             c.draw_texture(*big, {0, 20});
             c.draw_texture(*big, {0, 30});
             c.draw_texture(*b, {0, 40});
         },
         3},
        {"off-screen draws send nothing",
         [=](Canvas& c) {
             c.draw_texture(*a, {-100, 0});
             c.draw_rect({700, 10, 5, 5}, {1, 1, 1, 1});
         },
         0},
    };
    auto* d = drawer(nullptr);
    win.attach(tree);
    for (const Case& k : cases) {
        d->fn = k.draws;
        test::draw_tree(tree);
        EXPECT_EQ(stats().batches, k.batches) << k.what;
    }
}

TEST_F(SdlBackendTest, ATextureChangedMidFrameKeepsItsEarlierDraws) {
    // 8 x 8 lives in the atlas, 600 x 8 in a texture of its own: both must flush before changing.
    auto* d = drawer(nullptr);
    win.attach(tree);
    for (int w : {8, 600}) {
        TexturePtr t = Texture::make(w, 8, 0xff0000ffu);  // red
        d->fn = [t](Canvas& c) {
            std::fill(t->pixels.begin(), t->pixels.end(), 0xff0000ffu);
            t->mark_changed();
            c.draw_texture_rect_region(*t, {0, 0, 8, 8}, {{0, 0}, {8, 8}});
            std::fill(t->pixels.begin(), t->pixels.end(), 0xffff0000u);  // blue
            t->mark_changed();
            c.draw_texture_rect_region(*t, {20, 0, 8, 8}, {{0, 0}, {8, 8}});
        };
        Image img = test::draw_tree(tree);
        EXPECT_EQ(img.raw(4, 4), 0xff0000ffu) << "width " << w << ": the first draw shows the old pixels";
        EXPECT_EQ(img.raw(24, 4), 0xffff0000u) << "width " << w;
    }
}

TEST_F(SdlBackendTest, TheGlowSeesEverythingDrawnBeforeIt) {
    auto* env = tree.root()->make_child<WorldEnvironment>();
    env->glow_bloom = 1.0;
    env->glow_intensity = 1.0;
    drawer([](Canvas& c) { c.draw_rect({100, 100, 40, 40}, {1, 1, 1, 1}); });
    auto [soft, sdl] = draw_both();
    // Just outside the square the glow lights the background; the GPU scales the glow buffer
    // up with its own filter, so only the presence of the halo is compared.
    uint32_t bg = soft.raw(5, 5);
    EXPECT_GT(channel_diff(soft.raw(144, 120), bg), 4);
    EXPECT_GT(channel_diff(sdl.raw(144, 120), bg), 4) << "the glow read the frame before its batch was drawn";
    EXPECT_EQ(sdl.raw(120, 120) & 0xffffffu, 0xffffffu);
}

}  // namespace
