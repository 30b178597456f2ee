/*
 * Drives the shooting drones: DroneBase holds the lock, the bursts, the disco pause and the
 * breakdown, and Drone_Guerre adds movement. Entering the follow zone stores the hero and arms
 * `TimerTir`; its timeout starts a burst, which burst_step() fires shot by shot from process().
 * Three flags rank the states: `attaque` is false during a disco pause, `drone_casse` marks a
 * short circuit, and `drone_explose` an explosion under way. Broken drones wait for a crash
 * contact, and the end of the explosion animation frees the node.
 */
#include "game/Mob/Drone_Guerre.h"

#include <cmath>
#include <memory>

#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/Drone/Tir_Drone.h"
#include "game/common/colour_waves.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {
// One count for the drones of all kinds; shoot() raises it when a bullet is made, before the
// bullet is in the tree.
int64_t g_shots = 0;
Timer* timer(Node* n, const char* name) { return n->get_node_as<Timer>(name); }
// An upward part is halved: the drones climb at half their speed.
Vector2 halve_climb(Vector2 v) { return v.y < 0 ? Vector2{v.x, v.y / 2} : v; }
}  // namespace

int64_t DroneBase::shots_fired() { return g_shots; }

DroneBase::DroneBase(const DroneVariant& v) : speed(v.speed), Temps_recharge(v.reload), variant_(v) {}

void DroneBase::ready() {
    util::report_missing(this, {"Zone_Follow", "zone_electrik", "zone_crash", "TimerTir", "Timer_Bug",
                                "AnimationPlayer", "Lumiere", "Flash", "Son_Tir", "Son_Disco", "Son_Vol"});
    util::connect_method(this, "zone_electrik", "body_entered", "_on_zone_electrik_body_entered");
    util::connect_method(this, "TimerTir", "timeout", "_on_TimerTir_timeout");
    util::connect_method(this, "Timer_Bug", "timeout", "_on_Timer_Bug_timeout");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Lumiere/AnimationPlayer", "animation_finished", "_on_Lumiere_animation_finished");
    util::connect_method(this, "Son_Disco", "finished", "_on_Son_Disco_finished");
    util::connect_method(this, "Son_Vol", "finished", "_on_Son_Vol_finished");
    // Read here and not in the constructor, so that a burst size set by the scene is taken over.
    total_shots = nombre_de_tir;
    if (variant_.starts_hum) util::play_sound(this, "Son_Vol");
}

// Null when nothing is locked, when the node has gone or when it is no Node2D; callers must test
// it.
Node2D* DroneBase::locked() const { return dynamic_cast<Node2D*>(player.get()); }

bool DroneBase::play(const char* anim) { return anim_.play(*this, anim); }
void DroneBase::light(const char* which, const char* anim) { util::play_animation(this, which, anim); }

// A wait already running is kept, so a hero who steps out and back in does not restart it.
void DroneBase::arm_first_wait() {
    if (Timer* t = timer(this, "TimerTir"); t && t->is_stopped()) t->start(rng_.randf_range(0.5, 2.0));
}

// `TimerTir` is left running. If it ends without a lock, its handler starts neither a burst nor a
// new wait, and the next lock-on can arm it once it is stopped.
void DroneBase::lose_target() {
    light("Lumiere", "cherche");
    player = NodeRef();
    shooting = false;
    total_shots = nombre_de_tir;
}

void DroneBase::start_burst() {
    shooting = true;
    total_shots = nombre_de_tir;
    // The first shot comes one cooldown after the start: with the defaults, nine shots at about
    // 0.2 s, 0.4 s and so on up to 1.8 s.
    shoot_sequence_timer = shoot_cooldown;
}

void DroneBase::_on_TimerTir_timeout() {
    if (drone_casse || !locked()) return;
    start_burst();
    // The wait counts from the start of the burst, not its end. With the default 15 it lies
    // between 1 and 15 s; a timeout that falls inside a running burst refills its shots.
    if (Timer* t = timer(this, "TimerTir")) t->start(rng_.randf_range(1.0, Temps_recharge));
}

// Fires at most one shot a call, however large `dt` is. The shot is counted even when shoot()
// fires nothing, so a burst that loses its hero still runs out.
void DroneBase::burst_step(double dt) {
    if (!shooting) return;
    shoot_sequence_timer -= dt;
    if (shoot_sequence_timer > 0) return;
    shoot();
    shoot_sequence_timer = shoot_cooldown;
    if (--total_shots <= 0) shooting = false;
}

// Builds one bullet and hands it to the tree's root. Half of the shots lead the hero by one second
// of his velocity: at (300, 200) with velocity (100, 0) and `FOLLOW_HEIGHT` 64, the aim is (400,
// 136), give or take 50 px on each axis.
void DroneBase::shoot() {
    Node2D* hero = locked();
    if (drone_casse || !hero || !get_tree()) return;
    const bool predictive = rng_.randi() % 2 == 1;
    std::string err;
    std::unique_ptr<Node> made = instance_scene(names::kDroneBullet, &err);
    auto* bullet = dynamic_cast<Tir_Drone*>(made.get());
    // A scene that fails to load or is of another type ends here; `made` frees whatever was built.
    if (!bullet) return;
    const Vector2 from = get_global_position();
    Vector2 aim = hero->get_global_position();
    if (predictive) {
        Vector2 v = hero->get("velocity").as_vector2();
        aim += v * kPredictAhead;
        aim += Vector2{rng_.randf_range(-kPredictSpread, kPredictSpread),
                       rng_.randf_range(-kPredictSpread, kPredictSpread)};
        aim.y -= FOLLOW_HEIGHT;
    }
    // The bullet starts 12 px below the drone's position, while its heading is measured from that
    // position itself.
    bullet->set_position(from + Vector2{0, kShotOffsetY});
    bullet->direction = (aim - from).normalized();
    // Must be set before the bullet enters the tree, because its ready() checks once whether it
    // has a level.
    bullet->level = NodeRef(get_tree()->current_scene());
    ++g_shots;
    // A captured unique_ptr would make the lambda impossible to copy, hence the shared holder. It
    // also keeps ownership until the deferred call runs: if the root has gone by then, the bullet
    // is deleted with the holder.
    auto held = std::make_shared<std::unique_ptr<Node>>(std::move(made));
    defer([root = NodeRef(get_tree()->root()), held] {
        if (Node* r = root.get()) r->add_child(std::move(*held));
    });
    util::play_sound(this, "Son_Tir");
    light("Flash", "flash");
    // When "stop" has played out, _on_Lumiere_animation_finished() returns the light to "trouve".
    light("Lumiere", "stop");
}

void DroneBase::_on_Lumiere_animation_finished(const std::string& anim) {
    if (anim == "stop") light("Lumiere", "trouve");
}

// No method here clears `drone_casse`, so a short circuit lasts until the drone explodes. Repeated
// water does not restart the animation.
void DroneBase::electricite() {
    if (drone_casse) return;
    drone_casse = true;
    play("court_circuit");
}

// `attaque` stays false for the whole pause, so further waves neither lengthen it nor replay it. A
// broken drone can still be paused, but not an exploding one.
void DroneBase::wave() {
    if (drone_explose || !attaque) return;
    attaque = false;
    if (Timer* t = timer(this, "Timer_Bug"); t && t->is_stopped()) {
        t->start();
        boom();
    }
}

void DroneBase::boom() {
    play("idle_disco");
    util::play_sound(this, "Son_Disco");
    light("Lumiere", "disco");
    light("Flash", "disco");
    if (get_tree()) waves::end_throw(*get_tree());
}

// Ends the pause. Setting `attaque` lets process() fly again and keeps the disco sound from
// looping once more. The direct call to the reload handler starts a burst at once if the hero is
// still locked.
void DroneBase::_on_Timer_Bug_timeout() {
    light("Lumiere", "cherche");
    light("Flash", "flash");
    attaque = true;
    on_disco_end();
    _on_TimerTir_timeout();
}

void DroneBase::_on_Son_Disco_finished() {
    if (!attaque) util::play_sound(this, "Son_Disco");
}

void DroneBase::_on_Son_Vol_finished() { util::play_sound(this, "Son_Vol"); }

void DroneBase::_on_zone_electrik_body_entered(Node* body) { util::call_if_has(body, "electrocute"); }

// Only a broken drone explodes; a healthy one may touch things freely. `drone_explose` lets the
// first contact through and drops the rest, so the animation is not restarted.
void DroneBase::explode_on_crash() {
    if (!drone_casse || drone_explose) return;
    drone_explose = true;
    if (!play("explosion")) queue_free();  // no explosion to wait for
}

void DroneBase::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "explosion") queue_free();
}

// ---- the war drone ----

void Drone_Guerre::ready() {
    // The base goes first: it makes the shared connections and sets the burst size.
    DroneBase::ready();
    util::report_missing(this, {"ZOneRetourne", "Timer_colision"});
    util::connect_method(this, "Zone_Follow", "body_entered", "_on_Zone_Follow_body_entered");
    util::connect_method(this, "Zone_Follow", "body_exited", "_on_Zone_Follow_body_exited");
    util::connect_method(this, "ZOneRetourne", "body_entered", "_on_ZOneRetourne_body_entered");
    util::connect_method(this, "zone_crash", "body_entered", "_on_zone_crash_entered");
    util::connect_method(this, "zone_crash", "area_entered", "_on_zone_crash_entered");
    FOLLOW_HEIGHT = rng_.randf_range(7, 96);
    FOLLOW_WEIGHT = rng_.randf_range(-96, 96);
    // Prepares the first move for disco(). `is_moving_randomly` starts out false, and without this
    // call the axis movement would never begin.
    prepare_axis_move();
    play("idle");
}

void Drone_Guerre::_on_Zone_Follow_body_entered(Node* body) {
    if (drone_casse || !body || !body->is_in_group(names::kPlayer)) return;
    light("Lumiere", "trouve");
    // Drawn anew at each lock-on, so that drones chasing the same hero spread out around him.
    FOLLOW_HEIGHT = rng_.randf_range(32, 128);
    FOLLOW_WEIGHT = rng_.randf_range(-96, 96);
    player = NodeRef(body);
    follow_player = true;
    random_movement = false;
    arm_first_wait();
}

void Drone_Guerre::_on_Zone_Follow_body_exited(Node* body) {
    // Compared with the locked body, so that another one leaving the zone does not break the lock.
    if (drone_casse || !body || body != player.get()) return;
    lose_target();
    follow_player = false;
    random_movement = true;
}

void Drone_Guerre::_on_ZOneRetourne_body_entered(Node* body) {
    if (drone_casse || !body || !body->is_in_group(names::kPlayer)) return;
    // Scale and `current_direction` are flipped together because face() sets the scale only when
    // the direction changes. If the drone keeps flying the old way, face() turns it back.
    set_scale({-get_scale().x, get_scale().y});
    current_direction = -current_direction;
}

void Drone_Guerre::_on_zone_crash_entered(Node* /*what*/) { explode_on_crash(); }

// Takes a new heading every 2 s. It is normalized, so the speed does not depend on the draw,
// except for the halved climb: straight up at speed 165 gives 82.5 px/s.
void Drone_Guerre::patrol(double dt) {
    direction_timer -= dt;
    if (direction_timer <= 0) {
        random_direction = Vector2{rng_.randf_range(-1, 1), rng_.randf_range(-1, 1)}.normalized();
        direction_timer = kHeadingTime;
    }
    velocity = halve_climb(random_direction * speed);
}

// Needs a locked hero; process() checks that first. The hover point lies above him, and a positive
// `FOLLOW_WEIGHT` puts it to his left: hero at (500, 300), weight 50, height 100 gives (450, 200).
// Inside the dead zone the drone stands still instead of swinging around that point.
void Drone_Guerre::chase() {
    Node2D* hero = locked();
    const Vector2 hover = hero->get_global_position() + Vector2{-FOLLOW_WEIGHT, -FOLLOW_HEIGHT};
    const Vector2 to = hover - get_global_position();
    velocity = to.length() > kDeadZone ? halve_climb(to.normalized() * speed) : Vector2{};
}

// New headings are left, right or down, never up, at 49.5 px/s for speed 165. Timer and heading
// are shared with patrol(), so the last patrol heading may go on until its 2 s are over.
void Drone_Guerre::broken_flight(double dt) {
    direction_timer -= dt;
    if (direction_timer <= 0) {
        static const Vector2 headings[] = {{-1, 0}, {1, 0}, {0, 1}};
        random_direction = headings[rng_.randi() % 3];
        direction_timer = kHeadingTime;
    }
    velocity = move_and_slide(random_direction * speed * kBrokenFactor);
}

void Drone_Guerre::face() {
    if (shooting) {
        play("tir");
        return;
    }
    // Reads the velocity left after the slide, so a drone held by a wall shows "idle" although it
    // is still steering.
    if (std::abs(velocity.x) <= kStill) {
        play("idle");
        return;
    }
    play("deplace");
    // Scale 1 stands for flight to the left, so moving right needs -1.
    const int64_t want = velocity.x > 0 ? -1 : 1;
    if (current_direction != want) {
        current_direction = want;
        set_scale({double(want), get_scale().y});
    }
}

// Draws one straight move along a single axis, 8 to 150 px sideways or 8 to 178 px up or down, and
// starts its count from zero.
void Drone_Guerre::prepare_axis_move() {
    const bool horizontal = rng_.randi() % 2 == 0;
    const double sense = rng_.randi() % 2 == 0 ? -1 : 1;
    move_distance = horizontal ? rng_.randf_range(8, 150) : rng_.randf_range(8, 178);
    move_direction = horizontal ? Vector2{sense, 0} : Vector2{0, sense};
    current_move_distance = 0;
    is_moving_randomly = true;
}

void Drone_Guerre::disco(double dt) {
    if (!choix_random) {
        // One choice holds for the whole pause; on_disco_end() clears it for the next.
        choix_random = true;
        nombre_choisi = rng_.randi() % 2;
    }
    if (nombre_choisi == 0) {
        auto* tc = get_node_as<Timer>("Timer_colision");
        // Turns after a contact, but no more than once per run of `Timer_colision`; otherwise a
        // drone still touching the wall would turn back every frame. Only y is set here, so any
        // sideways velocity carries over into the bobbing.
        if (last_move_touched_ && tc && tc->is_stopped()) {
            tc->start();
            oscillate_direction = -oscillate_direction;
        }
        velocity.y = kBobSpeed * double(oscillate_direction);
        velocity = move_and_slide(velocity);
        last_move_touched_ = get_slide_count() > 0;
        return;
    }
    if (!is_moving_randomly) return;
    velocity = move_direction * speed * dt;
    move_and_slide(velocity);
    current_move_distance += velocity.length() * dt;
    if (current_move_distance >= move_distance) {
        is_moving_randomly = false;
        wait_seconds(0.5, [this] { prepare_axis_move(); });
    }
}

void Drone_Guerre::process(double dt) {
    // During a pause nothing below runs, so a burst that was under way stands still with its
    // remaining shots.
    if (!attaque) disco(dt);
    if (drone_explose || !attaque) return;
    if (drone_casse) {
        broken_flight(dt);
        return;
    }
    if (follow_player && locked()) chase();
    else if (random_movement) patrol(dt);
    // Order matters: face() needs the velocity that the slide returns.
    velocity = move_and_slide(velocity);
    face();
    burst_step(dt);
}

namespace {
template <class T>
void register_drone_base(ClassBuilder<T>& c) {
    c.property("speed", &T::speed).exported();
    c.property("nombre_de_tir", &T::nombre_de_tir).exported();
    c.property("Temps_recharge", &T::Temps_recharge).exported();
    c.property("total_shots", &T::total_shots);
    c.property("shooting", &T::shooting);
    c.property("attaque", &T::attaque);
    c.property("drone_casse", &T::drone_casse);
    c.property("drone_explose", &T::drone_explose);
    c.property("velocity", &T::velocity);
    c.method("electricite", &T::electricite);
    c.method("boom", &T::boom);
    // The three wave colours share one reaction, so each name is bound to wave().
    for (const char* e : {"desimplantation_rouge", "desimplantation_orange", "desimplantation_jaune"})
        c.method_raw(e, [](T& d, const Args&) {
            d.wave();
            return Value();
        });
    c.method("_on_TimerTir_timeout", &T::_on_TimerTir_timeout);
    c.method("_on_Timer_Bug_timeout", &T::_on_Timer_Bug_timeout);
    c.method("_on_zone_electrik_body_entered", &T::_on_zone_electrik_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
    c.method("_on_Lumiere_animation_finished", &T::_on_Lumiere_animation_finished);
    c.method("_on_Son_Disco_finished", &T::_on_Son_Disco_finished);
    c.method("_on_Son_Vol_finished", &T::_on_Son_Vol_finished);
}
template <class T>
void register_war_drone(ClassBuilder<T>& c) {
    c.method("_on_Zone_Follow_body_entered", &T::_on_Zone_Follow_body_entered);
    c.method("_on_Zone_Follow_body_exited", &T::_on_Zone_Follow_body_exited);
    c.method("_on_ZOneRetourne_body_entered", &T::_on_ZOneRetourne_body_entered);
    c.method("_on_zone_crash_entered", &T::_on_zone_crash_entered);
}
}  // namespace

MIR_REGISTER_SCRIPT(DroneBase, "Mob/DroneBase") { register_drone_base(c); }
// Handlers are connected by name in ready(), so a renamed one has to be changed in both places.
MIR_REGISTER_SCRIPT(Drone_Guerre, names::kWarDrone) { register_war_drone(c); }
MIR_REGISTER_SCRIPT(Drone_Lapiwifi, names::kLapiwifiDrone) {}

}  // namespace mir::game
