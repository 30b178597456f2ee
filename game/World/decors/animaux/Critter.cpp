/*
 * Wraps the sprite and the facing rule for the animals built on it. The sprite is looked up anew
 * on each use, and without one the setters do nothing and the getters return an empty name or
 * false.
 */
#include "game/World/decors/animaux/Critter.h"

#include "engine/anim/animated_sprite.h"

namespace mir::game {

AnimatedSprite* Critter::sprite() const { return get_node_as<AnimatedSprite>("AnimatedSprite"); }

std::string Critter::animation() const {
    AnimatedSprite* s = sprite();
    return s ? s->get_animation() : std::string();
}

bool Critter::mirrored() const {
    AnimatedSprite* s = sprite();
    return s && s->flip_h;
}

void Critter::play(const char* name) {
    if (AnimatedSprite* s = sprite()) s->play(name);
}

void Critter::mirror(bool on) {
    if (AnimatedSprite* s = sprite()) s->flip_h = on;
}

void Critter::face_by_velocity() {
    // Mirroring on the way right means the artwork itself faces left.
    if (velocity.x > 0) mirror(true);
    else if (velocity.x < 0) mirror(false);
}

MIR_REGISTER_SCRIPT(Critter, "World/decors/animaux/Critter") { c.property("velocity", &Critter::velocity); }

}  // namespace mir::game
