#include "examples/demo_nodes.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"

namespace mir {

void DemoBox::physics_process(double dt) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    Input& in = Input::of(*tree);
    double dir = in.get_axis("ui_left", "ui_right");
    velocity.x = dir * speed;
    velocity.y += gravity * dt;
    bool jump = is_on_floor() && (in.is_action_just_pressed("ui_up") || in.is_action_just_pressed("ui_accept"));
    if (jump) velocity.y = -jump_speed;
    // No snap on the take-off frame, or the floor would hold the box down.
    Vector2 snap = jump ? Vector2{} : Vector2{0, snap_length};
    velocity = move_and_slide(velocity, {0, -1}, snap, true, 4, floor_max_angle * M_PI / 180.0);
    if (dir != 0)
        if (auto* s = get_node_as<Sprite>("Sprite")) s->flip_h = dir < 0;
}

void DemoLamp::ready() {
    if (!connected_) {
        connected_ = true;
        connect("body_entered", Callable::bound(this, [this](const Args&) { recount(); }));
        connect("body_exited", Callable::bound(this, [this](const Args&) { recount(); }));
    }
    apply();
}

void DemoLamp::exit_tree() {
    // Out of the tree the area has no overlaps; it reports them again when it comes back.
    inside_ = 0;
    apply();
}

void DemoLamp::recount() {
    // The overlap set is already up to date when the signals come (freed bodies included).
    bool was = is_lit();
    inside_ = int(get_overlapping_bodies().size());
    if (was == is_lit()) return;
    apply();
    emit("lit_changed", is_lit());
}

void DemoLamp::apply() {
    if (auto* l = get_node_as<CanvasItem>(lamp)) l->modulate = is_lit() ? lit_color : unlit_color;
    if (glow.empty()) return;
    if (auto* g = get_node_as<CanvasItem>(glow)) g->set_visible(is_lit());
}

MIR_REGISTER_ENGINE(DemoBox, "DemoBox") {
    c.property("speed", &DemoBox::speed);
    c.property("jump_speed", &DemoBox::jump_speed);
    c.property("gravity", &DemoBox::gravity);
    c.property("snap_length", &DemoBox::snap_length);
    c.property("floor_max_angle", &DemoBox::floor_max_angle);
    c.property("velocity", &DemoBox::velocity);
}

MIR_REGISTER_ENGINE(DemoLamp, "DemoLamp") {
    c.property("lamp", &DemoLamp::lamp);
    c.property("glow", &DemoLamp::glow);
    c.property("lit_color", &DemoLamp::lit_color);
    c.property("unlit_color", &DemoLamp::unlit_color);
    c.method("is_lit", &DemoLamp::is_lit);
    c.signal("lit_changed");
}

}  // namespace mir
