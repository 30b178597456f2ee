/*
 * Runs the lasers' movement, hits, glow and end of life, with the differences read from the
 * variant row. ready connects the child nodes' signals, which then drive the laser alongside the
 * physics frame. A hit raises the glow and sets debloom; physics_process lowers the bloom step by
 * step until debloom clears. The glow belongs to the screen's shared environment, so lasers alive
 * together write the same two values.
 */
#include "game/Objects/laser/LaserBase.h"

#include "engine/audio/audio_voice.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

// Indexed by LaserBase::Kind, so the rows must stay in the order Moving, Turret, OnScreen.
const LaserVariant LaserBase::kVariants[3] = {
    // moves  turns  start  timer  rays   rider          hit     bloom  on screen
    {true, false, 1.0, false, true, "velo_player", 7, 0.5, false},  // laser
    {false, true, 4, true, true, "velo_player", 5, 0.3, false},     // laser_fix
    {false, false, 1.0, false, false, "vehicule", 7, 0.5, true},    // laser_lapiwifi
};

namespace glow {

namespace {
WorldEnvironment* env(Node* from) {
    return from ? dynamic_cast<WorldEnvironment*>(mech::environment(from->get_tree())) : nullptr;
}
}  // namespace

void set(Node* from, double intensity) {
    if (WorldEnvironment* e = env(from)) e->glow_intensity = intensity;
}

void set(Node* from, double intensity, double bloom) {
    if (WorldEnvironment* e = env(from)) {
        e->glow_intensity = intensity;
        e->glow_bloom = bloom;
    }
}

bool decay(Node* from) {
    WorldEnvironment* e = env(from);
    if (!e) return false;
    if (e->glow_bloom > 0.1) {
        // A bloom of 0.5 stays above 0.1 for 160 steps and falls to about 0.099 on the 161st; the
        // next call sets it to 0 and returns false. From 0.3 the drop below 0.1 takes 110 steps.
        e->glow_bloom *= 0.99;
        return true;
    }
    e->glow_bloom = 0;
    return false;
}

}  // namespace glow

void LaserBase::ready() {
    util::connect_method(this, "Area2D", "body_entered", "_on_Area2D_body_entered");
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
    util::connect_method(this, "Notifier", "screen_entered", "_on_Notifier_screen_entered");
    util::connect_method(this, "Notifier", "screen_exited", "_on_Notifier_screen_exited");
    glow::set(this, variant().intensity_at_start);
    set_texture_parameter();
    // An on-screen laser starts with its shapes off and silent; the notifier's entered signal
    // turns both on.
    if (variant().armed_on_screen_only) mech::set_shapes_enabled(get_node_or_null("Area2D"), false);
    else util::play_sound(this, "Son");
    if (variant().timer_at_start)
        if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void LaserBase::set_texture_parameter() {
    if (Node* beam = get_node_or_null("RaderackLaser")) beam->set_meta("emission_teture", run_emission_texture1);
}

void LaserBase::vanish() {
    set_visible(false);
    queue_free();
}

void LaserBase::physics_process(double dt) {
    // The rays are tested only in the else branch, so a laser that has just hit the hero is not
    // removed by them before the bloom has decayed. Without an environment there is nothing to
    // decay and the rays are tested even while debloom is set.
    if (debloom && mech::environment(get_tree())) {
        debloom = glow::decay(this);
    } else if (variant().removed_by_rays) {
        for (const char* r : {"RayCast1", "RayCast2"})
            if (auto* ray = get_node_as<RayCast2D>(r); ray && ray->is_colliding()) {
                vanish();
                return;
            }
    }
    if (variant().moves) {
        // The horizontal speed is set afresh each frame while the vertical one accumulates: with
        // gravity 20, one second of free flight adds 20 px/s. Storing the result of move_and_slide
        // carries the slide's outcome into the next frame.
        velocity.x = speed * direction.x;
        velocity.y += gravity * dt;
        velocity = move_and_slide(velocity);
    }
    if (variant().turns) util::play_animation(this, "AnimationPlayer", "rota");
}

void LaserBase::_on_Area2D_body_entered(Node* body) {
    if (!body || !armed()) return;
    // The rider test and the player test are independent, so a body in both groups gets both
    // effects.
    if (body->is_in_group(variant().rider_group)) util::call_if_has(body, "accident_de_la_route");
    if (!mech::is_player(body)) return;
    util::play_sound(this, "SonImpact");
    util::call_if_has(body, "aveugle");
    glow::set(this, variant().hit_intensity, variant().hit_bloom);
    set_texture_parameter();
    debloom = true;
    // Only a stopped timer is started, so a second hit does not prolong the laser's life. A
    // variant with timer_at_start already has its timer running from ready.
    if (!variant().timer_at_start)
        if (auto* t = get_node_as<Timer>("Timer"); t && t->is_stopped()) t->start();
}

// The glow is put back whole: a laser that ends mid-decay leaves no bloom behind.
void LaserBase::_on_Timer_timeout() {
    util::set_shown(this, "RaderackLaser", false);
    glow::set(this, 1.0, 0.0);
    debloom = false;
    set_texture_parameter();
    if (auto* t = get_node_as<Timer>("Timer")) t->stop();
    vanish();
}

void LaserBase::_on_Son_finished() {
    // Restarting the sound from its own finished signal makes the loop; it ends once the laser is
    // no longer armed.
    if (armed()) util::play_sound(this, "Son");
}

void LaserBase::_on_Notifier_screen_entered() {
    if (!variant().armed_on_screen_only) return;
    mech::set_shapes_enabled(get_node_or_null("Area2D"), true, true);
    actif = true;
    util::play_sound(this, "Son");
}

void LaserBase::_on_Notifier_screen_exited() {
    if (!variant().armed_on_screen_only) return;
    // The shapes go off at the end of the frame but actif clears at once, so armed() refuses a
    // body reported in between.
    mech::set_shapes_enabled(get_node_or_null("Area2D"), false, true);
    if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) v->stop();
    actif = false;
}

MIR_REGISTER_SCRIPT(LaserBase, "Objects/laser/LaserBase") {
    c.property("speed", &LaserBase::speed);
    c.property("gravity", &LaserBase::gravity);
    c.property("velocity", &LaserBase::velocity);
    c.property("direction", &LaserBase::direction);
    c.property("debloom", &LaserBase::debloom);
    c.property("actif", &LaserBase::actif);
    c.property("run_emission_texture1", &LaserBase::run_emission_texture1).exported();
    c.method("_on_Area2D_body_entered", &LaserBase::_on_Area2D_body_entered);
    c.method("_on_Timer_timeout", &LaserBase::_on_Timer_timeout);
    c.method("_on_Son_finished", &LaserBase::_on_Son_finished);
    c.method("_on_Notifier_screen_entered", &LaserBase::_on_Notifier_screen_entered);
    c.method("_on_Notifier_screen_exited", &LaserBase::_on_Notifier_screen_exited);
}

}  // namespace mir::game
