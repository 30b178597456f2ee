#include "game/World/decors/animaux/Flyer.h"

#include <cmath>

#include "engine/anim/animated_sprite.h"
#include "engine/audio/audio_stream_player.h"

namespace mir::game {

namespace {
constexpr double kDeg = M_PI / 180.0;
}

Vector2 Flyer::pick_random_direction() {
    for (int i = 0; i < 16; ++i) {
        Vector2 v{rng_.randf_range(-random_range, random_range), rng_.randf_range(-random_range, random_range)};
        if (v.length_squared() > 0) return v.normalized();
    }
    return {1, 0};
}

void Flyer::update_direction() {
    if (rng_.randf() < new_target_chance) new_direction = pick_random_direction();
    // The angle from the target to the heading, positive when it turns +x toward +y (clockwise
    // on screen, y down): only a target more than 15 degrees counter-clockwise of the heading on
    // screen turns the flyer, so flyers only ever turn counter-clockwise.
    double angle = new_direction.angle_to(direction);
    if (angle <= MIN_DIR_CHANGE * kDeg) return;
    direction = direction + (new_direction - direction) * 0.1;
    ++frames_since_change;
    if (frames_since_change > speed_change_freq) {
        direction = pick_random_direction();
        frames_since_change = 0;
    }
}

void Flyer::play_anim(const char* name) {
    if (auto* s = sprite_.get(*this)) s->play(name);  // play returns at once when it already runs
}

void Flyer::face() {
    auto* s = sprite_.get(*this);
    switch (facing) {
        case Facing::MirrorRight:
            if (s && velocity.x > 0) s->flip_h = true;
            if (s && velocity.x < 0) s->flip_h = false;
            break;
        case Facing::MirrorLeft:
            if (s) s->flip_h = velocity.x < 0;
            break;
        case Facing::Compass:
            // The heading as a compass direction: a sprite drawn facing up turned toward it.
            if (velocity.length_squared() > 0) set_rotation(velocity.angle() + M_PI / 2);
            break;
        default: break;
    }
}

// Chooser A weighs the four sounds 2, 2, 3, 1 in 8; chooser B 3, 1, 1, 3 (first, second, third,
// fourth). Each flyer draws from its own generator, so replays stay deterministic.
void Flyer::choose_sound() {
    int pick = -1;
    int64_t d = rng_.randi_range(0, 7);
    if (chooser == Chooser::A) pick = d <= 1 ? 0 : d <= 3 ? 1 : d <= 6 ? 2 : 3;
    else if (chooser == Chooser::B) pick = d <= 2 ? 0 : d <= 5 ? 3 : d == 6 ? 2 : 1;
    if (pick < 0) return;
    static const char* const kNames[4] = {"Son1", "Son2", "Son3", "Son4"};
    if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null(kNames[pick]))) v->play();
}

void Flyer::ready() {
    if (chooser == Chooser::None) return;
    for (const char* n : {"Son1", "Son2", "Son3", "Son4"})
        if (Node* p = get_node_or_null(n))
            p->connect("finished", Callable::bound(this, [this](const Args&) { choose_sound(); }));
    choose_sound();
}

void Flyer::physics_process(double dt) {
    if (facing == Facing::Rotate) {
        // The wall spider: speed first, then the move, then steering.
        velocity = direction * max_speed;
        if (move_and_collide(velocity * dt)) direction = pick_random_direction();
        if (velocity.length_squared() > 0) set_rotation(velocity.angle());
        play_anim(flight_anim);
        update_direction();
        return;
    }
    face();
    if (move_and_collide(velocity * dt) && rng_.randf() < contact_chance) direction = pick_random_direction();
    update_direction();
    velocity = direction * max_speed;
    play_anim(flight_anim);
}

MIR_REGISTER_SCRIPT(Flyer, "World/decors/animaux/Flyer") {
    c.property("state", &Flyer::state);
    c.property("velocity", &Flyer::velocity);
    c.property("direction", &Flyer::direction);
    c.property("new_direction", &Flyer::new_direction);
    c.property("frames_since_change", &Flyer::frames_since_change);
    c.property("max_speed", &Flyer::max_speed).exported();
    c.property("max_agitated_speed", &Flyer::max_agitated_speed).exported();
    c.property("max_evasive_speed", &Flyer::max_evasive_speed).exported();
}

}  // namespace mir::game
