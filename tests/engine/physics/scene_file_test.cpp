/*
 * Builds physics scenes from JSON text and from code, and checks that node properties reach the
 * simulated world. The first test loads a whole level, makes it the current scene and steps it
 * before asking rays, areas, joints and point queries what they see. The others change a shape or
 * a body's scale afterwards, and check that bad values leave the old shape in place and that a
 * mirrored body is found on its new side.
 */
#include "engine/scene/scene_file.h"
#include "engine/core/log.h"
#include "physics_fixture.h"

namespace mir::test {
namespace {

using SceneBodies = PhysicsWorld;

TEST_F(SceneBodies, SceneFilesBuildBodiesShapesAreasRaysAndJoints) {
    const char* text = R"({"root": {"type": "Node2D", "name": "Level", "children": [
      {"type": "StaticBody2D", "name": "Ground", "properties": {"position": [0, 100], "collision_layer": 2147483649,
         "constant_linear_velocity": [20, 0], "physics_material_override": {"friction": 0.5}},
       "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle", "extents": [200, 10]}}},
                    {"type": "CollisionPolygon2D", "name": "P", "properties": {"polygon": [[0, -10], [40, -10], [40, -30], [30, -12], [0, -30]]}}]},
      {"type": "KinematicBody2D", "name": "Hero", "properties": {"position": [-100, 60], "collision_mask": 3},
       "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "capsule", "radius": 6, "height": 10}}},
                    {"type": "RayCast2D", "name": "Ray", "properties": {"cast_to": [0, 60], "collision_mask": 1}}]},
      {"type": "Area2D", "name": "Zone", "properties": {"position": [-100, 40], "monitorable": false},
       "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "circle", "radius": 20}, "disabled": false}}]},
      {"type": "RigidBody2D", "name": "Wheel", "properties": {"position": [100, 0], "mass": 3, "angular_damp": 0, "mode": 0},
       "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "circle", "radius": 8}}}]},
      {"type": "PinJoint2D", "name": "Pin", "properties": {"position": [100, 0], "node_a": "../Ground", "node_b": "../Wheel"}}
    ]}})";
    std::string err;
    auto level = SceneLibrary::get().instance_from_text(text, "Test/PhysicsLevel", &err);
    ASSERT_TRUE(level) << err;
    tree.set_current_scene(std::move(level));
    Node* root = tree.current_scene();
    auto* ground = root->get_node_as<StaticBody2D>("Ground");
    auto* hero = root->get_node_as<KinematicBody2D>("Hero");
    auto* zone = root->get_node_as<Area2D>("Zone");
    auto* ray = root->get_node_as<RayCast2D>("Hero/Ray");
    auto* pin = root->get_node_as<PinJoint2D>("Pin");
    ASSERT_TRUE(ground && hero && zone && ray && pin);
    // 2147483649 is bit 31 plus bit 0, so this shows that the highest layer survives the trip from
    // JSON as an unsigned value.
    EXPECT_EQ(ground->get_collision_layer(), 0x80000001u);
    EXPECT_EQ(ground->get_constant_linear_velocity(), Vector2(20, 0));
    EXPECT_DOUBLE_EQ(ground->effective_friction(), 0.5);
    tree.step(3);
    // The ray runs from the hero at y 60 down to y 120 and crosses the ground's top at y 90; its
    // mask of 1 matches the ground's lowest layer bit.
    EXPECT_TRUE(ray->is_colliding());
    EXPECT_EQ(ray->get_collider(), ground);
    // The zone reaches down to y 60, which the hero's capsule overlaps and the ground does not.
    // Being unmonitorable does not stop it from noticing bodies itself.
    EXPECT_EQ(zone->get_overlapping_bodies(), (std::vector<Node*>{hero}));
    EXPECT_TRUE(pin->is_active());
    // The concave polygon became solid pieces: a point in its left horn is inside it.
    auto hits = server->intersect_point({5, 75});
    // Relative to the ground the point is (5, -25). The polygon's upper edge there is at -30 + 5 *
    // 18 / 30 = -27, so the point is inside it, while the rectangle starts only at -10.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].shape, 1);  // the second shape child
    // By-name calls used by scripts.
    for (int i = 0; i < 30; ++i) {
        // 300 px/s is 5 px a tick, so the short gap to the ground closes within a few calls. The
        // remaining calls keep pressing down, so the last move still has a floor and a slide
        // collision to report.
        hero->call("move_and_slide", {Vector2(0, 300), Vector2(0, -1)});
        tree.tick();
    }
    EXPECT_TRUE(hero->call("is_on_floor").as_bool());
    Dictionary col = hero->call("get_slide_collision", {0}).as_dict();
    EXPECT_EQ(col.get("collider").as_node(), ground);
    EXPECT_EQ(zone->call("get_overlapping_bodies").as_array().size(), 0u);  // it fell out
}

TEST_F(SceneBodies, BadShapesAreRefusedWithAMessage) {
    auto* s = body<StaticBody2D>({0, 0}, Shape2D::rectangle({5, 5}));
    auto* cs = shape_of(s);
    // Created after the body, so messages from the setup are not counted.
    LogCapture cap;
    Dictionary bad;
    bad.set("type", "rectangle");
    bad.set("extents", Array{Value(-1), Value(3)});
    cs->set_shape(Shape2D::rectangle({5, 5}));
    cs->set_shape_value(Value(bad));
    // A negative extent rejects the whole value: the valid 3 is not taken over either.
    EXPECT_EQ(cs->get_shape().extents, Vector2(5, 5));  // kept
    Dictionary odd;
    odd.set("type", "hexagon");
    cs->set_shape_value(Value(odd));
    EXPECT_EQ(cs->get_shape().type, ShapeType::Rectangle);
    // At least one message for each of the two refused values.
    EXPECT_GE(cap.lines().size(), 2u);
    tree.tick();  // and the world still steps
}

TEST_F(SceneBodies, MirroredBodiesRebuildTheirShapes) {
    // An off-centre box: mirroring the body moves it to the other side.
    auto* b = body<StaticBody2D>({0, 0}, Shape2D::rectangle({5, 5}));
    // The box now covers x 15 to 25, clear of the body's origin, so the two sides can be told
    // apart.
    shape_of(b)->set_position({20, 0});
    tree.tick();
    EXPECT_EQ(server->intersect_point({20, 0}).size(), 1u);
    b->set_scale({-1, 1});
    // No tick runs between the new scale and this query, so the query itself must already see the
    // mirrored shape.
    EXPECT_TRUE(server->intersect_point({20, 0}).empty());
    EXPECT_EQ(server->intersect_point({-20, 0}).size(), 1u);
    // The debug outlines follow.
    auto shapes = server->debug_shapes();
    ASSERT_EQ(shapes.size(), 1u);
    // The mirrored box covers x -25 to -15; the bound of -14 leaves one unit of slack, and an
    // outline left on the old side would fail.
    for (Vector2 p : shapes[0].points) EXPECT_LT(p.x, -14);
}

}  // namespace
}  // namespace mir::test
