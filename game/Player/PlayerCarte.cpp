/*
 * Walks the map figure from the held direction keys and picks its animation from how it really
 * moved. Each physics frame turns the keys into a direction, velocity_for turns that into a
 * velocity, and what is left of it after the slide decides between a walk and a waiting pose. The
 * flags marche_face and marche_profil carry the last walk's direction into the standing frames,
 * with both false meaning up.
 */
#include "game/Player/PlayerCarte.h"

#include <cmath>

#include "engine/anim/animated_sprite.h"
#include "engine/input/input.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_tree.h"

namespace mir::game {

namespace {
constexpr double kStill = 1e-6;  // slide residue below this counts as no motion
}

Vector2 PlayerCarte::velocity_for(Vector2 d, double speed) {
    if (d.x == 0 && d.y == 0) return {};
    Vector2 n = d.normalized();
    // At speed 40 a diagonal has length 60, about 42.4 on each axis.
    if (d.x != 0 && d.y != 0) return n * speed * 1.5;
    Vector2 v = n * speed;
    if (d.y == 0) v = v * 2.0;
    return v;
}

void PlayerCarte::start(Vector2 pos) {
    set_position(pos);
    show();
    if (auto* shape = get_node_as<CollisionShape2D>("CollisionShape2D")) shape->set_disabled(false);
}

std::string PlayerCarte::figure_animation() const {
    auto* s = get_node_as<AnimatedSprite>("AnimatedSprite");
    return s ? s->get_animation() : "";
}

// With set_flip false the mirroring stays as the last sideways walk left it; only "marche" passes
// true.
void PlayerCarte::play_both(const std::string& anim, bool flip, bool set_flip) {
    for (const char* path : {"AnimatedSprite", "AnimatedSprite2"})
        if (auto* s = get_node_as<AnimatedSprite>(path)) {
            s->play(anim);
            if (set_flip) s->flip_h = flip;
        }
}

void PlayerCarte::ready() {
    marche_profil = true;
    if (auto* s = get_node_as<AnimatedSprite>("AnimatedSprite")) s->play("patiente_2");
    for (const char* path : {"AnimatedSprite", "AnimatedSprite2"})
        if (auto* s = get_node_as<AnimatedSprite>(path)) s->flip_h = false;
}

void PlayerCarte::physics_process(double) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    Input& in = Input::of(*tree);
    auto held = [&in](const char* a) { return in.is_action_pressed(a) ? 1.0 : 0.0; };
    Vector2 dir{held("right") - held("left"), held("down") - held("up")};
    velocity = move_and_slide(velocity_for(dir, double(speed)));
    // The tests use the velocity after the slide, so walking straight into a wall shows the
    // waiting pose.
    const double x = std::abs(velocity.x) < kStill ? 0.0 : velocity.x;
    const double y = std::abs(velocity.y) < kStill ? 0.0 : velocity.y;
    // Up wins over sideways but down does not: up-right plays "monte", while down-right falls
    // through to "marche".
    if (y < 0) {
        play_both("monte", false, false);
        marche_face = marche_profil = false;
    } else if (y > 0 && x == 0) {
        play_both("descend", false, false);
        marche_face = true;
        marche_profil = false;
    } else if (x != 0) {
        play_both("marche", x < 0, true);
        marche_profil = true;
        marche_face = false;
    } else if (auto* s = get_node_as<AnimatedSprite>("AnimatedSprite")) {
        s->play(marche_face ? "patiente" : marche_profil ? "patiente_2" : "patiente_3");
    }
}

MIR_REGISTER_SCRIPT(PlayerCarte, "Player/PlayerCarte") {
    c.property("speed", &PlayerCarte::speed).exported();
    c.property("velocity", &PlayerCarte::velocity);
    c.property("marche_face", &PlayerCarte::marche_face);
    c.property("marche_profil", &PlayerCarte::marche_profil);
    c.method("is_player", &PlayerCarte::is_player);
    c.method("initialize", &PlayerCarte::initialize);
    c.method("start", &PlayerCarte::start);
    c.method("set_player", &PlayerCarte::set_player);
}

}  // namespace mir::game
