// Renderer API: screenshots, placeholders, custom drawing, cameras, notifiers, the letterbox.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/anim/animated_sprite.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/os/os.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/sdl_window.h"
#include "engine/render/software_canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/render/visibility_notifier.h"
#include "render_fixture.h"

using namespace mir;

namespace {

using test::Drawer;

// Sends a drawn frame through a PNG file and back and expects the same pixels, then does it again
// with screenshot() after the drawing has changed. Pixels are packed with red in the lowest byte
// and alpha in the highest, so 0xff0000ff is opaque red and 0xffff0000 opaque blue.
TEST(Screenshot, SavesTheDrawnFrameAsPngAndReportsAnUnwritablePath) {
    SceneTree tree;
    auto* d = tree.root()->make_child<Drawer>();
    d->fn = [](Canvas& c) {
        c.draw_rect({0, 0, 10, 5}, {1, 0, 0, 1});  // top-left corner: the picture is the right way up
    };
    Renderer& r = tree.service<Renderer>();
    r.draw_frame();
    std::string dir = OS::get().get_user_data_dir();
    std::string path = dir + "/shot.png";
    std::string err;
    ASSERT_TRUE(r.save_png(path, &err)) << err;
    Image back;
    ASSERT_TRUE(back.load_file(path, &err)) << err;
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 360);
    EXPECT_EQ(back, r.capture());
    EXPECT_EQ(back.raw(0, 0), 0xff0000ffu);
    // The rectangle covers rows 0 to 4, so red in the bottom row would mean the picture was saved
    // upside down.
    EXPECT_NE(back.raw(0, 359), 0xff0000ffu);

    // screenshot() draws on demand: the tree changed since, so the new frame is saved.
    d->fn = [](Canvas& c) { c.draw_rect({0, 0, 10, 5}, {0, 0, 1, 1}); };
    tree.step(1);
    ASSERT_TRUE(r.screenshot(path, &err)) << err;
    ASSERT_TRUE(back.load_file(path, &err)) << err;
    EXPECT_EQ(back.raw(0, 0), 0xffff0000u);

    // The first path has no parent directory and the second is itself a directory. The message is
    // cleared each round so that the text of one failure can't pass for the next.
    for (std::string bad : {std::string("/nonexistent-dir/x/shot.png"), dir}) {
        err.clear();
        EXPECT_FALSE(r.save_png(bad, &err)) << bad;
        EXPECT_FALSE(err.empty());
    }
}

TEST(Textures, MissingOrCorruptFilesPrintOneLineAndDrawAMagentaBox) {
    LogCapture log;
    // A placeholder already cached under one of these names would print no line, and the counts
    // below would come out as 0.
    Texture::clear_cache();
    std::string corrupt = OS::get().get_user_data_dir() + "/corrupt.png";
    {
        std::FILE* f = std::fopen(corrupt.c_str(), "wb");
        std::fputs("\x89PNG not really", f);
        std::fclose(f);
    }
    // The corrupt file lies in the user directory, so that becomes the content directory for this
    // one load. It must be set back at once, because the setting outlives the test and later loads
    // depend on it.
    set_content_dir(OS::get().get_user_data_dir());
    auto bad = Texture::load("corrupt.png");
    set_content_dir(MIRDOLAN_CONTENT_DIR);
    EXPECT_TRUE(bad->placeholder);
    SceneTree tree;
    auto* s = tree.root()->make_child<Sprite>();
    s->set_texture("sprites/missing_sprite.png");
    s->set_texture("sprites/missing_sprite.png");  // cached: no second line
    // Without centring, the position is the box's top-left corner: the 16 x 16 placeholder covers
    // 100 to 115 on both axes, and 116 is the first pixel outside.
    s->centered = false;
    s->set_position({100, 100});
    auto* up = tree.root()->make_child<Sprite>();
    up->set_texture("../outside.png");
    EXPECT_EQ(log.count("missing_sprite.png"), 1u);
    EXPECT_EQ(log.count("outside.png"), 1u);
    EXPECT_EQ(log.count("corrupt.png"), 1u);
    Image img = test::draw_tree(tree);
    EXPECT_EQ(img.raw(100, 100), 0xffff00ffu);
    EXPECT_EQ(img.raw(115, 115), 0xffff00ffu);
    EXPECT_NE(img.raw(116, 116), 0xffff00ffu);
}

// A missing picture is a visible magenta box of the sprite's size: its region where it has one,
// else the whole placeholder, never one cell of the placeholder cut by hframes and vframes.
TEST(Textures, MissingPictureDrawsABoxOfTheSpritesSize) {
    LogCapture log;
    // Counts the opaque magenta pixels of a whole frame, so a box of the wrong size fails wherever
    // it is drawn.
    auto magenta_area = [](const Image& img) {
        int n = 0;
        for (uint32_t p : img.pixels) n += p == 0xffff00ffu;
        return n;
    };
    struct Case {
        const char* what;
        std::function<void(Node*)> place;
        int area;
    };
    const Case cases[] = {
        {"a sheet of 8 x 2 cells",
         [](Node* root) {
             auto* s = root->make_child<Sprite>();
             s->set_texture("sprites/missing_sheet.png");
             // Cutting the 16 x 16 placeholder into 8 x 2 cells would leave 2 x 8 = 16 pixels; the
             // expected 256 show that the cut is not applied.
             s->set_hframes(8);
             s->set_vframes(2);
             s->set_frame(3);
             s->set_position({100, 100});
         },
         16 * 16},
        {"a region",
         [](Node* root) {
             auto* s = root->make_child<Sprite>();
             s->set_texture("sprites/missing_sheet.png");
             s->region_enabled = true;
             // The region reaches far beyond the 16 x 16 placeholder, yet its 24 x 40 = 960 pixels
             // must all be magenta.
             s->region_rect = {64, 32, 24, 40};
             s->set_position({100, 100});
         },
         24 * 40},
        {"an animated frame cut from a sheet",
         [](Node* root) {
             SpriteAnimation a;
             a.name = "default";
             SpriteFrame f;
             f.texture = "sprites/missing_sheet.png";
             f.has_region = true;
             f.region = {96, 0, 20, 30};
             a.frames.push_back(f);
             auto frames = std::make_shared<SpriteFrames>();
             frames->add(a);
             auto* s = root->make_child<AnimatedSprite>();
             s->set_sprite_frames(frames);
             s->set_position({100, 100});
         },
         20 * 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own tree, otherwise the boxes of earlier cases would be counted too.
        SceneTree tree;
        c.place(tree.root());
        EXPECT_EQ(magenta_area(test::draw_tree(tree)), c.area);
    }
}

// Checks the triangulation by itself first, then draws into a bare black image through
// SoftwareCanvas, with no scene or renderer involved.
TEST(CustomDrawing, PolygonsFanWhenNotSimpleAndDegenerateInputIsSafe) {
    // A bow tie crosses itself: filled as a fan around its centre.
    std::vector<Vector2> bow{{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    EXPECT_FALSE(polygon_is_simple(bow));
    Triangulation t = triangulate_polygon(bow);
    EXPECT_TRUE(t.fan);
    // The centre is the mean of the corners: x is (0 + 100 + 100 + 0) / 4 = 50, and y comes to the
    // same.
    EXPECT_EQ(t.fan_center, (Vector2{50, 50}));
    // A concave L is ear-clipped into n - 2 triangles.
    std::vector<Vector2> ell{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    Triangulation l = triangulate_polygon(ell);
    EXPECT_FALSE(l.fan);
    // Six corners give four triangles of three indices each.
    EXPECT_EQ(l.indices.size(), 12u);

    Image img(640, 360, 0xff000000u);
    SoftwareCanvas c(&img);
    c.draw_polygon(bow, {{1, 1, 1, 1}});
    EXPECT_EQ(img.raw(50, 50), 0xffffffffu);
    // Zero-length lines, zero radius, repeated points, NaN: nothing drawn, nothing broken.
    Image before = img;
    c.draw_line({5, 5}, {5, 5}, {1, 0, 0, 1}, 3);
    c.draw_circle({10, 10}, 0, {1, 0, 0, 1});
    c.draw_polyline({{200, 200}, {200, 200}, {200, 200}}, {1, 0, 0, 1}, 4, true);
    c.draw_polygon({{1, 1}, {1, 1}, {1, 1}}, {{1, 0, 0, 1}});
    c.draw_line({NAN, 0}, {10, 10}, {1, 0, 0, 1});
    c.draw_arc({300, 300}, NAN, 0, 3, 16, {1, 0, 0, 1});
    // The whole image is compared, so a single stray pixel from any of the calls above fails the
    // test.
    EXPECT_EQ(img, before);
    // A filled circle and an arc land where they should.
    c.draw_circle({400, 100}, 20, {0, 1, 0, 1});
    EXPECT_EQ(img.raw(400, 100), 0xff00ff00u);
    // This pixel is 25 px below the centre of a circle of radius 20, so it keeps the background.
    EXPECT_EQ(img.raw(400, 125), 0xff000000u);
    // Y grows downward, so the angles from 0 to pi sweep the lower half; its lowest point is at y
    // 250 + 30 = 280.
    c.draw_arc({400, 250}, 30, 0, M_PI, 32, {0, 0, 1, 1}, 3);
    EXPECT_EQ(img.raw(400, 280), 0xffff0000u);
    // Half-transparent colours blend.
    c.draw_rect({500, 10, 10, 10}, {1, 1, 1, 0.5f});
    uint32_t p = img.raw(505, 15);
    // White at half alpha over black gives about 127.5 in the red byte, and the tolerance allows
    // rounding either way.
    EXPECT_NEAR(double(p & 255), 128, 1);
}

// A viewport has one current camera, and making another one current takes the role away from the
// first. The second half follows one smoothed camera through a sudden move.
TEST(Camera, CurrentPerViewportAndReleasingANonCurrentCameraIsANoOp) {
    SceneTree tree;
    auto* a = tree.root()->make_child<Camera2D>();
    auto* b = tree.root()->make_child<Camera2D>();
    a->set_position({1000, 0});
    b->set_position({0, 1000});
    a->make_current();
    EXPECT_TRUE(a->is_current());
    b->make_current();
    EXPECT_FALSE(a->is_current());
    EXPECT_TRUE(b->is_current());
    EXPECT_EQ(tree.view().camera_center, (Vector2{0, 1000}));
    a->clear_current();  // not current: nothing changes
    EXPECT_TRUE(b->is_current());
    EXPECT_EQ(tree.view().camera_center, (Vector2{0, 1000}));
    b->clear_current();
    EXPECT_FALSE(b->is_current());
    // With no current camera the view centres on half of the 640 x 360 screen, so world and screen
    // coordinates coincide.
    EXPECT_EQ(tree.view().camera_center, (Vector2{320, 180}));
    EXPECT_EQ(tree.service<ViewService>().current_camera(), nullptr);

    // Smoothing eases toward the target instead of jumping.
    auto* c = tree.root()->make_child<Camera2D>();
    c->smoothing_enabled = true;
    c->smoothing_speed = 6;
    c->make_current();
    // One tick with the camera at the origin settles the view there, so the move that follows has
    // a known starting point.
    tree.step(1);
    c->set_position({600, 0});
    tree.step(1);
    double x1 = tree.view().camera_center.x;
    EXPECT_GT(x1, 0);
    EXPECT_LT(x1, 600);
    // Five seconds of easing bring the view within half a pixel of the target.
    tree.step(300);
    EXPECT_NEAR(tree.view().camera_center.x, 600, 0.5);
}

// The pointer of a mouse or touch event, read back by items of the world (through the camera)
// and of a canvas layer (in the layer's own space).
TEST(Pointer, GlobalMousePositionIsThePointerInTheItemsCanvas) {
    SceneTree tree;
    tree.service<ViewService>();
    auto* world = tree.root()->make_child<Node2D>();
    auto* layer = tree.root()->make_child<CanvasLayer>();
    layer->offset = {100, 50};
    auto* hud = layer->make_child<Node2D>();
    auto* cam = tree.root()->make_child<Camera2D>();
    cam->set_position({1000, 500});
    cam->make_current();
    tree.step(1);
    EXPECT_EQ(world->get_global_mouse_position(), screen_to_world(tree, {0, 0}));  // no event yet

    // Pushed events are handled by the next step, so each push is followed by one before the
    // position is read.
    tree.push_event(InputEvent::mouse_motion({40, 300}, {40, 300}));
    tree.step(1);
    // The camera at (1000, 500) puts the screen's top-left corner at (680, 320) in the world;
    // adding the pointer gives (720, 620).
    EXPECT_EQ(world->get_global_mouse_position(), (Vector2{1000 - 320 + 40, 500 - 180 + 300}));
    // The layer ignores the camera and only takes off its own offset: 40 - 100 = -60 and 300 - 50
    // = 250.
    EXPECT_EQ(hud->get_global_mouse_position(), (Vector2{-60, 250}));
    EXPECT_EQ(tree.service<ViewService>().viewport().get_mouse_position(), (Vector2{40, 300}));

    tree.push_event(InputEvent::touch(0, {600, 10}, true));
    tree.step(1);
    // A touch moves the same pointer: 600 - 100 = 500 and 10 - 50 = -40.
    EXPECT_EQ(hud->get_global_mouse_position(), (Vector2{500, -40}));
}

// The signals mark changes, not states: each is sent once when the rectangle crosses into or out
// of the view. The state itself is read with is_on_screen().
TEST(VisibilityNotifier, EntersAndExitsTheScreenAsTheCameraMoves) {
    SceneTree tree;
    auto* n = tree.root()->make_child<VisibilityNotifier2D>();
    n->set_rect({0, 0, 20, 20});
    n->set_position({100, 100});
    std::vector<std::string> seen;
    n->connect("screen_entered",
               Callable(std::function<void(const Args&)>([&](const Args&) { seen.push_back("in"); })));
    n->connect("screen_exited",
               Callable(std::function<void(const Args&)>([&](const Args&) { seen.push_back("out"); })));
    auto* cam = tree.root()->make_child<Camera2D>();
    cam->set_position({320, 180});
    cam->make_current();
    tree.step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"in"}));
    cam->set_position({2000, 180});
    // The view now spans x 1680 to 2320. Two ticks pass off screen, but only the first may report
    // the exit.
    tree.step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"in", "out"}));
    EXPECT_FALSE(n->is_on_screen());
    // The rectangle is relative to the node: 100 + 1900 puts it at x 2000 to 2050 in the world,
    // inside the moved view.
    n->set_rect({1900, 0, 50, 50});  // a rectangle set from code is seen on the next check
    tree.step(1);
    EXPECT_TRUE(n->is_on_screen());
}

// The picture is 640 x 360 times a whole number, and the space left over is split evenly. For 1366
// x 768 the scale is 2, which leaves margins of (1366 - 1280) / 2 = 43 and (768 - 720) / 2 = 24.
// The scale does not drop below 1, so the 500 x 300 window gets negative margins, (500 - 640) / 2
// = -70 and (300 - 360) / 2 = -30, and crops the picture equally on opposite sides.
TEST(Window, LetterboxUsesTheLargestWholeScaleCentred) {
    struct Case {
        Vector2 window;
        Rect2 want;
    } cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},    {{1920, 1080}, {0, 0, 1920, 1080}},   {{1366, 768}, {43, 24, 1280, 720}},
        {{1280, 1024}, {0, 152, 1280, 720}}, {{2560, 1080}, {320, 0, 1920, 1080}}, {{500, 300}, {-70, -30, 640, 360}},
    };
    for (auto& c : cases) EXPECT_EQ(letterbox_rect(c.window), c.want) << c.window.x << "x" << c.window.y;
}

TEST(Window, ResizingTheWindowEmitsSizeChangedOnTheViewport) {
    SceneTree tree;
    ViewService& vs = tree.service<ViewService>();
    int changed = 0;
    vs.viewport().connect("size_changed", Callable(std::function<void(const Args&)>([&](const Args&) { ++changed; })));
    vs.set_window_size({1920, 1080});
    // Setting the size it already has is not a change, so the count stays at 1.
    vs.set_window_size({1920, 1080});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(vs.viewport().get_size(), (Vector2{640, 360})) << "the logical size stays";
}

TEST(Window, SdlBackendDrawsTheSameSceneWhenAWindowCanOpen) {
    // Declared before the tree, so the window is destroyed after it and is still there while the
    // tree's renderer uses its backend.
    SdlWindow win;
    std::string err;
    // A machine without a display skips the test rather than failing it.
    if (!win.open({}, &err)) GTEST_SKIP() << "no window here: " << err;
    SceneTree tree;
    auto* d = tree.root()->make_child<Drawer>();
    d->fn = [](Canvas& c) { c.draw_rect({10, 10, 50, 20}, {0, 1, 0, 1}); };
    win.attach(tree);
    Renderer& r = tree.service<Renderer>();
    EXPECT_STREQ(r.backend().name(), "sdl");
    r.draw_frame();
    win.present();
    Image img = r.capture();
    EXPECT_EQ(img.raw(30, 20), 0xff00ff00u);
    // Detaching gives the renderer its software backend again, so it no longer draws through the
    // window.
    win.detach(tree);
    EXPECT_STREQ(r.backend().name(), "software");
}

}  // namespace
