// Small golden pictures: draw order, camera zoom and limits, the circle wipe, text.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/circle_wipe.h"
#include "engine/render/polygon_2d.h"
#include "engine/render/text.h"
#include "engine/render/view.h"
#include "render_fixture.h"

using namespace mir;

namespace {

// A flat square drawn through custom drawing.
class Box : public Node2D {
public:
    Box(Vector2 pos, Vector2 size, Color c) : size_(size), color_(c) { set_position(pos); }
    void draw(Canvas& c) override { c.draw_rect({{0, 0}, size_}, color_); }

private:
    Vector2 size_;
    Color color_;
};

const Color kRed{0.9f, 0.2f, 0.2f, 1}, kGreen{0.2f, 0.8f, 0.3f, 1}, kBlue{0.2f, 0.4f, 0.9f, 1},
    kYellow{1, 0.85f, 0.2f, 1};

uint32_t px(const Image& img, int x, int y) { return img.raw(x, y); }

// Channels within one step of each other (colour rounding differs between roads by one).
::testing::AssertionResult near_color(uint32_t got, Color want) {
    uint32_t w = pack_color(want);
    for (int sh = 0; sh < 32; sh += 8)
        if (std::abs(int((got >> sh) & 255) - int((w >> sh) & 255)) > 1)
            return ::testing::AssertionFailure() << std::hex << got << " vs " << w;
    return ::testing::AssertionSuccess();
}

TEST(Goldens, DrawOrderByZThenTreeOrderWithTintsLayersAndBlending) {
    SceneTree tree;
    Node* root = tree.root()->make_child<Node2D>();
    auto* a = root->make_child<Box>(Vector2{40, 40}, Vector2{120, 120}, kRed);
    root->make_child<Box>(Vector2{100, 100}, Vector2{120, 120}, kGreen);  // b, later: above a
    a->z_index = 1;                                                       // ...unless a's z is higher
    auto* c = root->make_child<Box>(Vector2{160, 60}, Vector2{120, 120}, kBlue);
    c->modulate = {1, 1, 1, 0.5f};  // half-transparent over b
    auto* child = c->make_child<Box>(Vector2{60, 60}, Vector2{60, 60}, Color{1, 1, 1, 1});
    child->show_behind_parent = true;  // drawn before its parent
    c->self_modulate = {1, 1, 1, 1};
    auto* hidden = root->make_child<Box>(Vector2{0, 0}, Vector2{640, 360}, Color{0, 0, 0, 1});
    hidden->hide();
    auto* add = root->make_child<Box>(Vector2{320, 40}, Vector2{100, 100}, Color{0.5f, 0.2f, 0.1f, 1});
    auto* add2 = root->make_child<Box>(Vector2{370, 90}, Vector2{100, 100}, Color{0.3f, 0.3f, 0.6f, 1});
    add2->blend_mode = BlendMode::Add;
    (void)add;
    // A HUD layer stays put while the camera moves the world.
    auto* hud = root->make_child<CanvasLayer>();
    hud->layer = 1;
    hud->make_child<Box>(Vector2{500, 250}, Vector2{100, 60}, kYellow);
    auto* below = root->make_child<CanvasLayer>();
    below->layer = -1;
    below->make_child<Box>(Vector2{0, 300}, Vector2{640, 60}, Color{0.3f, 0.3f, 0.3f, 1});
    auto* cam = root->make_child<Camera2D>();
    cam->anchor_mode = Camera2D::AnchorFixedTopLeft;
    cam->set_position({-20, 0});
    cam->make_current();

    Image img = test::draw_tree(tree);
    EXPECT_TRUE(test::matches_golden(img, "draw_order"));
    // Spot checks (screen = world + 20 in x): overlap of a (z 1) and b shows a.
    EXPECT_TRUE(near_color(px(img, 130 + 20, 130), kRed));
    // Additive square brightens the one below; the HUD box is unshifted; the low layer is under all.
    EXPECT_TRUE(near_color(px(img, 400 + 20, 120), {0.8f, 0.5f, 0.7f, 1}));
    EXPECT_TRUE(near_color(px(img, 510, 260), kYellow));
    EXPECT_TRUE(near_color(px(img, 5, 355), {0.3f, 0.3f, 0.3f, 1}));
}

TEST(Goldens, CameraZoomAboveOneShowsMoreAndLimitsClampTheView) {
    SceneTree tree;
    Node* root = tree.root()->make_child<Node2D>();
    // A checkerboard of 40-px squares over 0..800 x 0..400.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            root->make_child<Box>(Vector2{x * 40.0, y * 40.0}, Vector2{40, 40},
                                  (x + y) % 2 ? Color{0.9f, 0.9f, 0.85f, 1} : Color{0.25f, 0.3f, 0.45f, 1});
    auto* cam = root->make_child<Camera2D>();
    cam->zoom = {1.25, 1.25};  // shows 800 x 450
    cam->limit_left = 0, cam->limit_top = 0, cam->limit_right = 800, cam->limit_bottom = 400;
    cam->set_position({700, 100});  // wants to see past the right and top limits
    cam->make_current();
    tree.step(1);

    // The view is 800 x 450 wide: clamped to the right limit (x 0..800) and, being taller than
    // the limits, to the top one.
    EXPECT_EQ(tree.view().camera_center, (Vector2{400, 225}));
    EXPECT_EQ(screen_to_world(tree, {0, 0}), (Vector2{0, 0}));
    EXPECT_EQ(screen_to_world(tree, {640, 360}), (Vector2{800, 450}));
    EXPECT_EQ(world_to_screen(tree, {400, 225}), (Vector2{320, 180}));
    EXPECT_TRUE(test::matches_golden(test::draw_tree(tree), "camera_zoom_limits"));

    // Offset shifts the view without moving the camera; limits still apply after it.
    cam->zoom = {1, 1};
    cam->offset = {-50, 0};
    cam->set_position({400, 200});
    cam->force_update_scroll();
    EXPECT_EQ(tree.view().camera_center, (Vector2{350, 200}));
}

TEST(Goldens, CircleWipeAtSeveralSizes) {
    SceneTree tree;
    auto* bg = tree.root()->make_child<Box>(Vector2{0, 0}, Vector2{640, 360}, kGreen);
    (void)bg;
    auto* wipe = tree.root()->make_child<CircleWipe>();
    wipe->color = {0, 0, 0, 1};
    const uint32_t black = pack_color({0, 0, 0, 1}), green = pack_color(kGreen);

    wipe->set_shader_param("circle_size", 0.0);
    Image closed = test::draw_tree(tree);
    for (auto [x, y] : {std::pair{320, 180}, {0, 0}, {639, 359}}) EXPECT_EQ(px(closed, x, y), black);

    wipe->set_shader_param("circle_size", 1.05);
    Image open = test::draw_tree(tree);
    for (auto [x, y] : {std::pair{320, 180}, {0, 0}, {639, 359}, {639, 0}}) EXPECT_EQ(px(open, x, y), green);

    // Radius = circle_size x screen height: 0.3 -> 108 px, round on the 16:9 screen.
    wipe->set_shader_param("circle_size", 0.3);
    Image small = test::draw_tree(tree);
    EXPECT_EQ(px(small, 320 + 100, 180), green);
    EXPECT_EQ(px(small, 320, 180 + 100), green);
    EXPECT_EQ(px(small, 320 + 115, 180), black);
    EXPECT_EQ(px(small, 320, 180 - 115), black);
    EXPECT_TRUE(test::matches_golden(small, "wipe_0_30"));

    wipe->set_shader_param("circle_size", 0.7);
    EXPECT_TRUE(test::matches_golden(test::draw_tree(tree), "wipe_0_70"));

    // An unset screen size (0) must not divide by zero: treated as square.
    wipe->screen_width = 0;
    wipe->screen_height = 0;
    EXPECT_EQ(circle_wipe_radius({{0, 0}, {640, 360}}, 0.5, 0, 0), (Vector2{320, 180}));
    EXPECT_EQ(wipe->get_shader_param("circle_size").as_float(), 0.7);
    EXPECT_TRUE(wipe->get_shader_param("nope").is_nil());
}

TEST(Goldens, TextAlignWrapScaleAndAccents) {
    SceneTree tree;
    auto* layer = tree.root()->make_child<CanvasLayer>();
    auto add = [&](const std::string& text, Vector2 pos, Vector2 size, int align, bool wrap) {
        auto* l = layer->make_child<Label2D>();
        l->text = text;
        l->set_position(pos);
        l->size = size;
        l->align = align;
        l->autowrap = wrap;
        return l;
    };
    layer->make_child<Box>(Vector2{10, 10}, Vector2{300, 100}, Color{0.2f, 0.2f, 0.3f, 1});
    add("À gauche", {10, 10}, {300, 0}, 0, false);
    add("Au centre", {10, 30}, {300, 0}, 1, false);
    add("À droite", {10, 50}, {300, 0}, 2, false);
    auto* wrapped =
        add("Une phrase assez longue pour passer à la ligne toute seule, ça marche ?", {330, 10}, {150, 100}, 0, true);
    EXPECT_GE(wrapped->get_line_count(), 3);
    auto* big = add("Gros", {40, 150}, {0, 0}, 0, false);
    big->text_scale = {2, 2};
    big->pivot_offset = {0, 0};
    big->font_color = {1, 0.8f, 0.2f, 1};
    auto* typed = add("Œuvre été, ÇA ÊTRE ÎLE", {10, 220}, {0, 0}, 0, false);
    typed->visible_characters = 8;  // typewriter: the first 8 characters
    add("œ æ ç é è ê ë à â ä î ï ô ö ù û ü ÿ « » …", {10, 260}, {0, 0}, 0, false);
    EXPECT_TRUE(test::matches_golden(test::draw_tree(tree), "text"));
}

}  // namespace
