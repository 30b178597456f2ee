/*
 * Each physics step reads the keys, moves the body, then picks its look, in that order, so the
 * look sees the velocity left after sliding. The animated body replaces only the key and look
 * steps and shares the movement. The watering flag links the steps: the keys set it, and the
 * direction is zero while it holds.
 */
#include "game/Player/mirdolan/mirdolan.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

bool held(const Node* n, const char* action) {
    SceneTree* t = n->get_tree();
    return t && Input::of(*t).is_action_pressed(action);
}

void set_shape(Node* body, bool on) {
    if (auto* s = body->get_node_as<CollisionShape2D>("CollisionShape2D")) s->set_disabled(!on);
}

}  // namespace

void mirdolan::ready() { util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered"); }

Vector2 mirdolan::direction() const {
    if (arrose || !get_tree()) return {};
    const Input& i = Input::of(*get_tree());
    Vector2 d{i.get_axis("ui_left", "ui_right"), i.get_axis("ui_up", "ui_down")};
    // Right and down together give (1, 1), scaled to about (0.71, 0.71), so diagonals are no
    // faster; a zero vector is returned as it is.
    return d.length_squared() > 0 ? d.normalized() : d;
}

void mirdolan::mirror(bool left) {
    // Without horizontal speed the sprite keeps its last facing.
    if (auto* s = get_node_as<Sprite>("Sprite"); s && velocity.x != 0) s->flip_h = left;
}

void mirdolan::keys_step(double) {
    if (held(this, "arrose")) arrose = true;
}

void mirdolan::physics_process(double dt) {
    keys_step(dt);
    velocity = direction() * speed;
    velocity = move_and_slide(velocity);
    look_step(dt);
}

void mirdolan::_on_Zone_body_entered(Node* body) {
    if (!body || body == this) return;
    util::play_animation(this, "AnimationPlayer", "roundup");
    emit_signal("hit");
    // The body may be gone when the deferred call runs, so it is reached through a reference that
    // is tested first.
    NodeRef me(this);
    defer([me] {
        if (Node* n = me.get()) set_shape(n, false);
    });
}

void mirdolan::start(Vector2 pos) {
    set_position(pos);
    show();
    set_shape(this, true);
}

// ---- the animated body -----------------------------------------------------------------------

void mirdolan_anime::keys_step(double dt) {
    // The clocks restart at 0 while a key is held. Let go for 0.1 s, "space" still counts as a
    // jump; at 0.2 s it no longer does.
    since_space = held(this, "space") ? 0 : since_space + dt;
    since_arrose = held(this, "arrose") ? 0 : since_arrose + dt;
    saute = since_space <= kJumpHold;
    arrose = since_arrose <= kWaterHold;
}

void mirdolan_anime::look_step(double dt) {
    auto show = [this](const char* a) { util::play_animation(this, "AnimationPlayer", a); };
    // Exactly 0 means the key is down now, so the animation is asked for only then; with both keys
    // held, "arrose" is asked for last.
    if (since_space == 0) show("saute");
    if (since_arrose == 0) show("arrose");
    if (saute || arrose) return;
    const bool moving = velocity.length_squared() > 1e-6;
    standing = moving ? 0 : standing + dt;
    // Vertical movement wins: going up and right plays "monte" and leaves the mirroring alone.
    if (velocity.y < 0) {
        show("monte");
    } else if (velocity.y > 0) {
        show("descend");
    } else if (velocity.x != 0) {
        show("marche");
        // The longer wait is tested first below, or "attend" would hide "endormi".
        mirror(velocity.x < 0);
    } else if (standing >= kSleepFrom) {
        show("endormi");
    } else if (standing >= kWaitFrom) {
        show("attend");
    }
}

MIR_REGISTER_SCRIPT(mirdolan, "Player/mirdolan/mirdolan") {
    c.property("speed", &mirdolan::speed).exported();
    c.property("arrose", &mirdolan::arrose);
    c.method("start", &mirdolan::start);
    c.method("_on_Zone_body_entered", &mirdolan::_on_Zone_body_entered);
    c.signal("hit");
}

MIR_REGISTER_SCRIPT(mirdolan_anime, "Player/mirdolan/mirdolan_anime") {
    c.method("set_player", &mirdolan_anime::set_player);
    c.property("saute", &mirdolan_anime::saute);
}

}  // namespace mir::game
