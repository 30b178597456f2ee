/*
 * Stays still until a hero enters one of two zones, then steers every frame toward a shifting
 * point near him. had_hero_ stays set once he is gone, so the last velocity carries on. latch_left
 * remembers the last turn, so small sideways swings do not flip the sprite.
 */
#include "game/World/decors/animaux/oiseau-mesange_suiveur.h"

#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

// The sprite is drawn facing right: mirrored is facing left.
oiseau_mesange_suiveur::oiseau_mesange_suiveur() {
    speed = rng_.randf_range(20.0, 90.0);
    // These hold if ZOneRetourne is entered first; a height of -32 then aims 32 px below the hero,
    // before the offset.
    FOLLOW_HEIGHT = rng_.randf_range(-32.0, 128.0);
    FOLLOW_WEIGHT = rng_.randf_range(-128.0, 128.0);
    period = rng_.randf_range(2.0, 9.0);
}

void oiseau_mesange_suiveur::ready() {
    util::connect_method(this, "Zone_Follow", "body_entered", "_on_Zone_Follow_body_entered");
    util::connect_method(this, "ZOneRetourne", "body_entered", "_on_ZOneRetourne_body_entered");
    play("vol");
    mirror(rng_.randf() < 0.25);
}

void oiseau_mesange_suiveur::follow(Node* body) {
    hero = NodeRef(body);
    had_hero_ = true;
}

void oiseau_mesange_suiveur::_on_Zone_Follow_body_entered(Node* body) {
    if (!is_hero(body)) return;
    follow(body);
    // Now the height is positive: 100 aims 36 px above him with an offset of +64, and 164 px above
    // with -64.
    FOLLOW_HEIGHT = rng_.randf_range(32.0, 128.0);
    FOLLOW_WEIGHT = rng_.randf_range(-96.0, 96.0);
}

void oiseau_mesange_suiveur::_on_ZOneRetourne_body_entered(Node* body) {
    if (!is_hero(body)) return;
    follow(body);
    mirror(!mirrored());
    latch_left = !latch_left;
}

void oiseau_mesange_suiveur::process(double dt) {
    if (!had_hero_) return;
    auto* h = dynamic_cast<Node2D*>(hero.get());
    if (h && util::is_kept(h)) {
        countdown -= dt;
        // The countdown starts at 0, so the first followed frame draws an offset at once.
        if (countdown <= 0) {
            offset = rng_.randf() < 0.5 ? kAmplitude : -kAmplitude;
            countdown = period;
        }
        const Vector2 target = h->get_global_position() + Vector2{-FOLLOW_WEIGHT, -FOLLOW_HEIGHT + offset};
        const Vector2 to = target - get_global_position();
        if (to.length() > STABILIZE_THRESHOLD) velocity = to.normalized() * speed;
        // Near the target the velocity is not set anew, so a climb is halved again each frame and
        // fades: -40, -20, -10.
        if (velocity.y < 0) velocity.y /= 2;
        move_and_slide(velocity);
    }
    // Runs without a hero too, which keeps the bird drifting; with one it is the second slide of
    // the frame.
    move_and_slide(velocity);
    if (velocity.x > DEADZONE && latch_left) {
        mirror(false);
        latch_left = false;
    } else if (velocity.x < -DEADZONE && !latch_left) {
        mirror(true);
        latch_left = true;
    }
}

MIR_REGISTER_SCRIPT(oiseau_mesange_suiveur, names::kTitmouse) {
    using B = oiseau_mesange_suiveur;
    c.property("speed", &B::speed);
    c.property("FOLLOW_HEIGHT", &B::FOLLOW_HEIGHT);
    c.property("FOLLOW_WEIGHT", &B::FOLLOW_WEIGHT);
    c.property("offset", &B::offset);
    c.property("hero", &B::hero);
    c.property("nombre_de_tir", &B::nombre_de_tir).exported();
    c.property("Temps_recharge", &B::Temps_recharge).exported();
    c.method("_on_Zone_Follow_body_entered", &B::_on_Zone_Follow_body_entered);
    c.method("_on_ZOneRetourne_body_entered", &B::_on_ZOneRetourne_body_entered);
}

}  // namespace mir::game
