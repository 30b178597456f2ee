// The desktop front end under SDL's dummy video driver: synthetic SDL events reach the tree as
// input (mouse through the letterbox), focus loss lets go of held keys, quitting, full screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/desktop.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"

using namespace mir;

namespace {

// Drives a Desktop with hand-built SDL events and checks what reaches the scene tree, the window
// state and the run loop. Each test gets its own tree and window, and is skipped when no window
// can be opened. The input tests pass events to handle_event, then tick the tree before they look
// at the result.
struct DesktopTest : ::testing::Test {
    // Declared first because input is bound from it during construction, and so that desk is
    // destroyed while the tree still exists.
    SceneTree tree;
    Input& input = Input::of(tree);
    Desktop desk;
    void SetUp() override {
        std::string err;
        if (!desk.open(tree, {"test", 1280, 720, false, false}, &err)) GTEST_SKIP() << "no window: " << err;
    }
    // The OS object outlives the fixture, so a test that stopped in full screen would hand that
    // state to the next one.
    void TearDown() override { OS::get().set_fullscreen(false); }
    SDL_Event mouse(SDL_EventType type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
    SDL_Event key(SDL_EventType type, SDL_Keycode sym, SDL_Scancode sc) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = sc;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
    SDL_Event window_event(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        e.window.windowID = SDL_GetWindowID(desk.window().window());
        return e;
    }
};

TEST_F(DesktopTest, ClicksLandWhereTheControlIsDrawn) {
    auto* b = tree.root()->make_child<Button>("B");
    b->set_rect({{100, 100}, {50, 20}});
    int pressed = 0;
    b->connect("pressed", Callable([&](const Args&) { ++pressed; }));
    // The 640 x 360 frame fills the 1280 x 720 window at scale 2.
    Rect2 frame = desk.window().frame_rect();
    // With the frame at the origin and scale 2, button point (110, 110) becomes window point (220,
    // 220).
    Vector2 at = frame.position + Vector2{110, 110} * (frame.size.x / 640);
    EXPECT_NEAR(desk.window_to_viewport(at).x, 110, 1e-9);
    desk.handle_event(mouse(SDL_MOUSEBUTTONDOWN, int(at.x), int(at.y)));
    desk.handle_event(mouse(SDL_MOUSEBUTTONUP, int(at.x), int(at.y)));
    // Down and up both arrive before this one tick and must still add up to a single press.
    tree.tick();
    EXPECT_EQ(pressed, 1);
}

TEST_F(DesktopTest, LosingTheWindowFocusLetsGoOfHeldKeys) {
    desk.handle_event(key(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT));
    tree.tick();
    EXPECT_TRUE(input.is_action_pressed("ui_right"));
    // No key-up event is sent, so only the focus loss can release the action.
    desk.handle_event(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    tree.tick();
    EXPECT_FALSE(input.is_action_pressed("ui_right"));
}

TEST_F(DesktopTest, OsFullScreenReachesTheWindow) {
    EXPECT_FALSE(desk.is_fullscreen());
    OS::get().set_fullscreen(true);
    EXPECT_TRUE(desk.is_fullscreen());
    OS::get().set_fullscreen(false);
    EXPECT_FALSE(desk.is_fullscreen());
}

TEST_F(DesktopTest, RunTicksDrawsOncePerFrameAndStopsOnQuit) {
    Renderer& r = tree.service<Renderer>();
    uint64_t before = r.frames_drawn();
    long seen = 0;
    int code = desk.run(3, [&](long t) {
        seen = t;
        return true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(seen, 3);
    // Three ticks may share a drawn frame or get one each, so 1 to 3 draws pass while the tick
    // count must be exact.
    EXPECT_GE(r.frames_drawn(), before + 1);
    EXPECT_LE(r.frames_drawn(), before + 3);
    EXPECT_EQ(tree.frame(), 3u);

    SDL_Event q{};
    q.type = SDL_QUIT;
    desk.handle_event(q);
    EXPECT_TRUE(desk.should_quit());
    // With the quit already seen, run returns 0 without ticking, so the frame count stays at 3.
    EXPECT_EQ(desk.run(10), 0);
    EXPECT_EQ(tree.frame(), 3u);

    desk.close();
    EXPECT_TRUE(r.drawing_enabled) << "drawing goes back to the software renderer's default";
    EXPECT_STREQ(r.backend().name(), "software");
}

}  // namespace
