/*
 * Drives drones that hover over whoever enters their control zone, sometimes shock the hero and
 * blow up on contact. A `FollowerKind` row holds what differs between the drones, and the shared
 * handlers branch on `kind_`. Zone signals set the followed body, and the physics frame steers
 * toward it until it is released. Once `explode()` sets `exploding_`, the zone and spark handlers
 * do nothing, and the drone is freed when the animation or the timer ends.
 */
#include "game/Mob/ControlDrone.h"

#include "engine/anim/animated_sprite.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {
bool in_any(const Node* body, std::span<const char* const> groups) {
    if (!body) return false;
    for (const char* g : groups)
        if (body->is_in_group(g)) return true;
    return false;
}
bool is_hero(const Node* body) { return body && body->is_in_group("player"); }
}  // namespace

// `spark_end` names the animation that replaces a finished shot; `hold_radius` is the distance
// from the hover point within which the drone stops.
const FollowerKind Drone_ctrl3_v2::row{.speed = 100,
                                       .vertical_offset = 64,
                                       .hold_radius = 16,
                                       .shock_chance = 0.2,
                                       .takes_car = false,
                                       .contact_hides_sprite = false,
                                       .spark_flash = false,
                                       .spark_end = "stop_tir",
                                       .control_sound_at_start = true,
                                       .contact_groups = drone_groups::kWithCar};
// A zero `hold_radius` switches the hold off and a null `spark_end` leaves the spark alone at its
// end, so both fields need a test before use.
const FollowerKind Drone_ctrl3_v3speed::row{.speed = 800,
                                            .vertical_offset = 32,
                                            .hold_radius = 0,
                                            .shock_chance = 0.2,
                                            .takes_car = true,
                                            .contact_hides_sprite = true,
                                            .spark_flash = true,
                                            .spark_end = nullptr,
                                            .control_sound_at_start = false,
                                            .contact_groups = drone_groups::kWithCar};

ControlDrone::ControlDrone() : ControlDrone(Drone_ctrl3_v2::row) {}

ControlDrone::ControlDrone(const FollowerKind& kind)
    : speed(kind.speed), vertical_offset(kind.vertical_offset), kind_(kind) {}

void ControlDrone::ready() {
    util::report_missing(
        this, {"ZoneControle", "ZoneTir", "ZoneContact", "eclair", "Sprite", "AnimationPlayer", "TimerBoom"});
    util::connect_method(this, "ZoneControle", "body_entered", "_on_ZoneControle_body_entered");
    util::connect_method(this, "ZoneControle", "body_exited", "_on_ZoneControle_body_exited");
    util::connect_method(this, "ZoneTir", "body_entered", "_on_ZoneTir_body_entered");
    util::connect_method(this, "ZoneContact", "body_entered", "_on_ZoneContact_body_entered");
    util::connect_method(this, "TimerBoom", "timeout", "_on_TimerBoom_timeout");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "eclair", "animation_finished", "_on_eclair_animation_finished");
    util::set_shown(this, "eclair", false);
    if (kind_.control_sound_at_start) util::play_sound(this, "Son_Controle");
    util::play_sound(this, "Son_Vol");
    play("vol");
}

void ControlDrone::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

// Null means there is nothing to follow: no reference, a body that is not a `Node2D`, or one that
// `util::is_kept` turns down. The reference itself is left as it was.
Node2D* ControlDrone::followed() const {
    auto* n = dynamic_cast<Node2D*>(player_reference.get());
    return util::is_kept(n) ? n : nullptr;
}

void ControlDrone::physics_process(double) {
    if (!exploding_ && followed()) follow_player();
}

void ControlDrone::follow_player() {
    Node2D* target = followed();
    if (exploding_ || !target) return;
    // Up is negative y: for a hero at (100, 200) and an offset of 64 the hover point is (100,
    // 136). A drone at (100, 150) is 14 px away, within a radius of 16, and stops.
    const Vector2 hover = target->get_global_position() + Vector2{0, -vertical_offset};
    const Vector2 to = hover - get_global_position();
    if (kind_.hold_radius > 0 && to.length() <= kind_.hold_radius) {
        velocity = {};
        return;
    }
    direction = to.normalized();
    velocity = direction * speed;
    // Any upward part in the direction slows the whole move: 100 becomes 90 px/s.
    if (direction.y < 0) velocity = velocity * 0.9;
    if (bougeable) move_and_slide(velocity, Vector2{0, -1});
}

void ControlDrone::_on_ZoneControle_body_entered(Node* body) {
    if (exploding_) return;
    const bool car = kind_.takes_car && body && body->is_in_group("bricoltou");
    if (!is_hero(body) && !car) return;
    play("vol_controle");
    util::play_sound(this, "Son_Controle");
    player_reference = NodeRef(body);
    // Set before the call below, which would otherwise work out a velocity but not move.
    bougeable = true;
    follow_player();
    on_control_taken();
}

void ControlDrone::_on_ZoneControle_body_exited(Node* body) {
    if (exploding_ || !is_hero(body)) return;
    play("vol");
    util::stop_sound(this, "Son_Controle");
    player_reference = NodeRef();
    bougeable = false;
}

void ControlDrone::spark() {
    util::set_shown(this, "eclair", true);
    util::stop_sound(this, "Son_Controle");
    util::stop_sound(this, "Son_Radio");
    util::play_sound(this, "Son_Vol");
    util::play_animation(this, "eclair", "tir");
    util::play_sound(this, "Son_Choc");
    // Here the shot is replaced and hidden at once, so `_on_eclair_animation_finished()` does not
    // take it for a finished "tir".
    if (kind_.spark_flash) {
        util::play_animation(this, "eclair", "vide");
        util::set_shown(this, "eclair", false);
    }
}

void ControlDrone::_on_ZoneTir_body_entered(Node* body) {
    if (exploding_ || !is_hero(body)) return;
    // One draw is made per entry: with a chance of 0.2, a draw of 0.15 shocks and 0.2 itself
    // spares.
    if (rng_.randf() < kind_.shock_chance) {
        spark();
        util::call_if_has(body, "electrocute");
        on_shocked();
    } else {
        on_spared();
    }
}

void ControlDrone::_on_ZoneContact_body_entered(Node* body) {
    if (!exploding_ && in_any(body, kind_.contact_groups)) explode(kind_.contact_hides_sprite);
}

void ControlDrone::_on_eclair_animation_finished() {
    // Only the end of a shot counts: the empty spark loops and ends over and over.
    if (exploding_ || util::current_animation(this, "eclair") != "tir") return;
    on_spark_end();
}

void ControlDrone::on_spark_end() {
    if (!kind_.spark_end) return;
    // Leaving "tir" for another animation also makes `_on_eclair_animation_finished()` ignore the
    // ends that follow.
    util::play_animation(this, "eclair", kind_.spark_end);
    util::set_shown(this, "eclair", false);
}

// Returns whether something is left to end the explosion, the animation or the timer; on false the
// caller must finish at once, or the drone would stay.
bool drone_boom::start(Node* drone, bool hide_sprite, bool zone_tir_off) {
    auto* timer = drone->get_node_as<Timer>("TimerBoom");
    if (timer) timer->start();
    if (hide_sprite) util::set_shown(drone, "Sprite", false);
    const bool animated = util::play_animation(drone, "AnimationPlayer", "boom");
    util::set_shown(drone, "eclair", false);
    if (auto* s = drone->get_node_as<AnimatedSprite>("eclair")) s->stop();
    // Deferred because an explosion can begin inside a zone's own signal, when an area's
    // monitoring should not be switched.
    if (zone_tir_off)
        if (Node* z = drone->get_node_or_null("ZoneTir")) z->call_deferred("set_monitoring", {Value(false)});
    return animated || timer;
}

void drone_boom::finish(Node* drone) {
    // Finishing may be asked for twice, by the animation and by the timer; the second request
    // finds the drone already queued.
    if (drone->is_queued_for_deletion()) return;
    util::set_shown(drone, ".", false);
    drone->queue_free();
}

void ControlDrone::explode(bool hide_sprite) {
    if (exploding_) return;
    // Set first, since `finish_explosion()` ignores a drone that is not exploding and the fallback
    // below may call it straight away.
    exploding_ = true;
    bougeable = false;
    velocity = {};
    if (!drone_boom::start(this, hide_sprite, true)) finish_explosion();
}

void ControlDrone::finish_explosion() {
    if (exploding_) drone_boom::finish(this);
}

void ControlDrone::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // Other animations, such as "vol", report here too and must not count as the end of the
    // explosion.
    if (anim == "boom") finish_explosion();
}

// `ready()` connects its signals by these method names, so both lists must change together.
MIR_REGISTER_SCRIPT(ControlDrone, "Mob/ControlDrone") {
    c.property("speed", &ControlDrone::speed);
    c.property("vertical_offset", &ControlDrone::vertical_offset);
    c.property("velocity", &ControlDrone::velocity);
    c.property("direction", &ControlDrone::direction);
    c.property("bougeable", &ControlDrone::bougeable);
    c.method("BOOM", &ControlDrone::BOOM);
    c.method("follow_player", &ControlDrone::follow_player);
    c.method("_on_ZoneControle_body_entered", &ControlDrone::_on_ZoneControle_body_entered);
    c.method("_on_ZoneControle_body_exited", &ControlDrone::_on_ZoneControle_body_exited);
    c.method("_on_ZoneTir_body_entered", &ControlDrone::_on_ZoneTir_body_entered);
    c.method("_on_ZoneContact_body_entered", &ControlDrone::_on_ZoneContact_body_entered);
    c.method("_on_TimerBoom_timeout", &ControlDrone::_on_TimerBoom_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &ControlDrone::_on_AnimationPlayer_animation_finished);
    c.method("_on_eclair_animation_finished", &ControlDrone::_on_eclair_animation_finished);
}

MIR_REGISTER_SCRIPT(Drone_ctrl3_v2, "Mob/Drone_ctrl3_v2") {}

MIR_REGISTER_SCRIPT(Drone_ctrl3_v3speed, "Mob/Drone_ctrl3_v3speed") {
    // Exported, so a scene can set its own speed in place of the row's 800.
    c.property("speed", &Drone_ctrl3_v3speed::speed).exported();
}

}  // namespace mir::game
