/*
 * Sets a level velocity anew each frame, turns on contact and wraps the bird at the sides of the
 * view.
 */
#include "game/World/decors/animaux/oiseau-mesange.h"

#include "engine/anim/animated_sprite.h"
#include "engine/scene/scene_tree.h"

namespace mir::game {

void oiseau_mesange::ready() {
    if (AnimatedSprite* s = sprite()) s->set_scale({kScale, kScale});
}

void oiseau_mesange::process(double dt) {
    if (move_until_contact(dt)) direction = -direction;
    velocity.x = speed * double(direction);
    AnimatedSprite* s = sprite();
    // A missing sprite or a zero scale counts as 1, which keeps the division defined. At 0.7 the
    // speed becomes about 43 px/s, used from the next frame on.
    const double scale = s && s->get_scale().x != 0 ? s->get_scale().x : 1.0;
    speed = kCruise / scale;

    const Vector2 screen = get_tree() ? get_tree()->view().viewport_size : Vector2{640, 360};
    const double margin = sprite_size.x / 2;
    Vector2 p = get_position();
    // In a 640 px wide view, passing x = 672 puts it at -32; the strict tests keep it from
    // wrapping straight back.
    if (p.x > screen.x + margin) set_position({-margin, rng_.randf_range(0.0, screen.y)});
    else if (p.x < -margin) set_position({screen.x + margin, rng_.randf_range(0.0, screen.y)});

    if (velocity.x != 0) {
        play("fly");
        mirror(velocity.x > 0);
    } else {
        play("idle");
    }
}

MIR_REGISTER_SCRIPT(oiseau_mesange, "World/decors/animaux/oiseau-mesange") {
    c.property("speed", &oiseau_mesange::speed);
    c.property("direction", &oiseau_mesange::direction);
    c.property("sprite_size", &oiseau_mesange::sprite_size);
}

}  // namespace mir::game
