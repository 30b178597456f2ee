// Camera zones over a tiny level: a body (hero, ridden bicycle or car) whose camera child records
// what the zones ask of it.
#include <gtest/gtest.h>

#include "engine/render/camera_2d.h"
#include "engine/scene/scene_file.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// Drives a body through camera zones and checks which calls each zone makes on the camera the body
// carries. level() builds a virtual scene from the zones and one body whose child is a
// RecordingCamera, go() moves that body and runs two frames so the zones can notice it, and the
// recorded strings are then compared in order. The recorder has to be registered with its methods
// bound by name, because the scene text creates it by its type name "Test/Camera".
class RecordingCamera : public Camera2D {
    MIR_CLASS(RecordingCamera, Camera2D)
public:
    std::vector<std::string> calls;
    // The factor is kept in tenths and both numbers are cut to int, so 1.5 and 40 give "up 15 40"
    // and compare exactly as text.
    void move_camera_up_and_zoom(double f, double d) {
        calls.push_back("up " + std::to_string(int(f * 10)) + " " + std::to_string(int(d)));
    }
    void reset_camera_position_and_zoom() { calls.push_back("reset"); }
    void ZoomIn() { calls.push_back("ZoomIn"); }
    void ZoomOutPlus() { calls.push_back("ZoomOutPlus"); }
    void ZoomInStop() { calls.push_back("ZoomInStop"); }
};
MIR_REGISTER_SCRIPT(RecordingCamera, "Test/Camera") {
    c.method("move_camera_up_and_zoom", &RecordingCamera::move_camera_up_and_zoom);
    c.method("reset_camera_position_and_zoom", &RecordingCamera::reset_camera_position_and_zoom);
    c.method("ZoomIn", &RecordingCamera::ZoomIn);
    c.method("ZoomOutPlus", &RecordingCamera::ZoomOutPlus);
    c.method("ZoomInStop", &RecordingCamera::ZoomInStop);
}

namespace {

class CameraZones : public GameTest {
protected:
    // Zones along x, and a body in `groups` far to the left.
    void level(const std::string& zones, const std::string& groups) {
        // The counter outlives the call, so each level gets its own name in the scene library even
        // when one test builds several.
        static int n = 0;
        std::string name = "Test/CameraLevel" + std::to_string(++n);
        // The text is pasted in unchecked: `zones` must be one or more JSON objects with no
        // trailing comma, and `groups` a JSON array.
        SceneLibrary::get().add_virtual(
            name, R"({"root": {"type": "Node2D", "name": "Niveau", "children": [)" + zones +
                      R"(, {"type": "KinematicBody2D", "name": "Corps", "groups": )" + groups +
                      R"(, "properties": {"collision_layer": 2, "position": [-2000, 0]}, "children": [
              {"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [6, 6]}}},
              {"type": "Test/Camera", "name": "Camera2D"}]}]}})");
        load_level(name);
        step(2);
    }
    Node2D* body() { return tree->current_scene()->get_node_as<Node2D>("Corps"); }
    RecordingCamera* cam() { return body()->get_node_as<RecordingCamera>("Camera2D"); }
    void go(double x) {
        body()->set_global_position({x, 0});
        step(2);
    }
};

}  // namespace

TEST_F(CameraZones, WhichBodiesAndWhichCalls) {
    const std::string zones =
        R"({"instance": "UI/Zoom/Zoom_Reglable", "name": "Z", "properties": {"zoom_factor": 1.5, "move_distance": 40}},
        {"instance": "UI/Zoom/ZoneZoomIn", "name": "In", "properties": {"position": [1000, 0]}},
        {"instance": "UI/Zoom/ZoneZoomOut", "name": "Out", "properties": {"position": [2000, 0]}},
        {"instance": "UI/Zoom/ZoneZoomOutPlus", "name": "Plus", "properties": {"position": [3000, 0]}})";
    struct Case {
        const char* groups;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // The camera has no ZoomOut: that trigger passes it over.
        {R"(["player"])", {"up 15 40", "reset", "ZoomIn", "ZoomInStop", "ZoomInStop", "ZoomOutPlus", "ZoomInStop"}},
        {R"(["velo_player"])", {"up 15 40", "reset"}},
        {R"(["bricoltou"])", {"up 15 40", "reset"}},
        {R"(["velo"])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        level(zones, c.groups);
        // Each stop inside a zone is followed by one outside it. For "player", 0 gives "up 15 40",
        // -500 "reset", 1000 "ZoomIn", 1500 "ZoomInStop", 2000 nothing, 2500 "ZoomInStop", 3000
        // "ZoomOutPlus" and 3500 "ZoomInStop".
        for (double x : {0.0, -500.0, 1000.0, 1500.0, 2000.0, 2500.0, 3000.0, 3500.0}) go(x);
        EXPECT_EQ(cam()->calls, c.calls);
    }
}

TEST_F(CameraZones, FixedCameraGivesTheViewBackToTheBodysCamera) {
    level(R"({"instance": "UI/Zoom/Camera_fixe", "name": "Fixe"})", R"(["player", "velo_player"])");
    auto* fixed = tree->current_scene()->get_node_as<Camera2D>("Fixe/Camera2D");
    // The body's camera has to be current first, otherwise the switch to the fixed one and back
    // would prove nothing.
    cam()->make_current();
    go(0);
    EXPECT_TRUE(fixed->is_current());
    EXPECT_FALSE(cam()->is_current());
    go(-2000);
    EXPECT_FALSE(fixed->is_current());
    EXPECT_TRUE(cam()->is_current());
}

}  // namespace mir::test
