/*
 * Walks a carrier forward, turns it at obstacles and lets it take, pass on or drop loads. Physics
 * steps move it and choose its animation, while detector contacts reach `touched()`, which handles
 * exchanges. The load is held twice, as flags and as group membership, so both must change
 * together. Three timers serve as cool-downs between exchanges, drops and quarter turns.
 */
#include "game/World/Travail/PixelCarrier.h"

#include <cmath>

#include "engine/anim/animated_sprite.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/timer.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/World/Travail/pixel_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kPorteur = "porteur";
constexpr const char* kHoldsC1 = "porte_puce_c1";
constexpr const char* kHoldsC2 = "porte_puce_c2";
}  // namespace

void PixelCarrier::ready() {
    // Zero or a negative speed would leave it standing or walking backwards, so the default
    // replaces it.
    if (speed <= 0) {
        print(get_name(), ": speed ", speed, " is not a speed; walking at ", kDefaultSpeed);
        speed = kDefaultSpeed;
    }
    // Bodies and areas share one handler, because either may be something to take or a receiver.
    util::connect_method(this, "Detecteur", "body_entered", "touched");
    util::connect_method(this, "Detecteur", "area_entered", "touched");
    util::connect_method(this, "TimerPas", "timeout", "_on_TimerPas_timeout");
    if (auto* t = get_node_as<Timer>("Timer_Depose")) t->set_wait_time(kDropCooldown);
    start_timer("TimerPas");
}

bool PixelCarrier::timer_running(const char* name) const {
    auto* t = get_node_as<Timer>(name);
    // A missing timer counts as not running, so its cool-down then holds nothing back.
    return t && !t->is_stopped();
}

void PixelCarrier::start_timer(const char* name, double seconds) {
    if (auto* t = get_node_as<Timer>(name)) t->start(seconds);
}

void PixelCarrier::process(double /*dt*/) { pixel::sort_by_height(*this); }

void PixelCarrier::physics_process(double dt) {
    const Vector2 h = heading();
    auto hit = move_and_collide(h * double(speed) * dt);
    // A wall it walks along (a contact across its heading) does not stop it: it slides on.
    auto grazing = [h](const KinematicCollision2D& c) { return std::abs(c.normal.dot(h)) < 0.5; };
    if (hit && grazing(*hit)) {
        // Removes the part of the unused motion that points into the wall: remainder (3, 1) with
        // normal (0, -1) leaves (3, 0).
        const Vector2 rest = hit->remainder - hit->normal * hit->remainder.dot(hit->normal);
        // Moves it off the surface by the margin first, so that the second move does not catch on
        // the same wall.
        set_position(get_position() + hit->normal * safe_margin);
        hit = move_and_collide(rest);
        // The second result replaces the first, so a corner met head-on while sliding still
        // blocks, but another graze does not.
        if (hit && grazing(*hit)) hit.reset();
    }
    if (hit) blocked(hit->normal);
    animate();
}

void PixelCarrier::_on_TimerPas_timeout() { util::play_sound(this, "SonPas"); }

void PixelCarrier::step_loop() {
    if (!kind.fixed_loop) return;
    // With `dame` set the loop runs the other way. Adding 3 steps back by one without going
    // negative: from 0 it goes to 3, where the others go to 1.
    current_index = dame ? (current_index + 3) % 4 : (current_index + 1) % 4;
}

// Two steps reach the opposite index in either direction: 1 becomes 3 both ways. Carriers without
// a fixed loop keep their direction, since `step_loop()` does nothing for them.
void PixelCarrier::demi_tour() {
    step_loop();
    step_loop();
}

// A loop carrier takes its next step whatever it hit. Others turn at random to one side: direction
// (1, 0) against normal (-1, 0) becomes (0, 1) or (0, -1). The sign flips at the end then leave
// the zeroed axis at zero, but mirror a diagonal walk, (1, 1) becoming (-1, 1).
void PixelCarrier::blocked(Vector2 n) {
    if (kind.fixed_loop) {
        step_loop();
        return;
    }
    const bool horizontal = pixel::has(direction.x) && !pixel::has(direction.y);
    const bool vertical = pixel::has(direction.y) && !pixel::has(direction.x);
    if (horizontal && pixel::has(n.x)) {
        const double r = rng_.randf_range(-1.0, 1.0);
        direction = {0, r < 0 ? -1.0 : 1.0};
    } else if (vertical && pixel::has(n.y)) {
        const double r = rng_.randf_range(-1.0, 1.0);
        direction = {r < 0 ? -1.0 : 1.0, 0};
    }
    if (pixel::has(n.x)) direction.x = -direction.x;
    if (pixel::has(n.y)) direction.y = -direction.y;
}

void PixelCarrier::Quart_de_tour() {
    // The timer keeps repeated calls from turning it again before the cool-down ends.
    if (!kind.fixed_loop || timer_running("TimerQuart")) return;
    step_loop();
    start_timer("TimerQuart");
}

std::string PixelCarrier::animation_name() const {
    const Vector2 h = heading();
    const bool sideways = pixel::has(h.x);
    const char* way = sideways ? "marche" : (h.y > 0 ? "marche_face" : "marche_dos");
    std::string load;
    // The special cartons come first because `porte_carton` is set along with them. Seen from
    // behind they share the plain picture: a chip carton going up gives "marche_dos_carton", going
    // sideways "marche_carton_puce".
    if (porte_carton_puce) load = sideways || h.y > 0 ? "_carton_puce" : "_carton";
    else if (porte_carton_ouvert) load = sideways || h.y > 0 ? "_carton_ouvert" : "_carton";
    else if (porte_carton) load = "_carton";
    else if (porte_composant1) load = "_composant1";
    else if (porte_composant2) load = "_composant2";
    return way + load;
}

void PixelCarrier::animate() {
    const Vector2 h = heading();
    auto* body = get_node_as<AnimatedSprite>("AnimatedSprite");
    auto* load = get_node_as<Sprite>("Charge");
    auto* open = get_node_as<Node2D>("CartonOuvert");
    if (pixel::has(h.x)) {
        const bool left = h.x < 0;
        if (body) body->flip_h = left;
        if (load) load->flip_h = left;
        if (auto* s = dynamic_cast<Sprite*>(open)) s->flip_h = left;
        // The open carton is a separate node, so it changes sides by position as well as by flip;
        // its height is kept.
        if (open) open->set_position({left ? -17.0 : 1.0, open->get_position().y});
    } else if (h.y > 0) {
        if (load) load->flip_h = false;
        if (auto* s = dynamic_cast<Sprite*>(open)) s->flip_h = false;
        if (open) open->set_position({1.0, open->get_position().y});
    }
    if (body) body->play(animation_name());
}

// Empties flags and groups in one go; a leftover "porteur" would stop `touched()` from taking
// anything more.
void PixelCarrier::clear_load() {
    porte_carton = porte_carton_ouvert = porte_carton_puce = porte_composant1 = porte_composant2 = false;
    remove_from_group(kPorteur);
    remove_from_group(kHoldsC1);
    remove_from_group(kHoldsC2);
}

void PixelCarrier::Carton() {
    // A loaded carrier refuses without telling the caller, which is why `touched()` checks for
    // "porteur" before it offers a load.
    if (holds_anything()) return;
    porte_carton = true;
    add_to_group(kPorteur);
    demi_tour();
    util::play_sound(this, "SonCarton");
}

void PixelCarrier::Carton_puce() {
    if (holds_anything()) return;
    // Both flags are set, so that `donne_Carton()` can also clear a chip carton.
    porte_carton = porte_carton_puce = true;
    add_to_group(kPorteur);
    demi_tour();
    util::play_sound(this, "SonCartonPuce");
}

void PixelCarrier::donne_Puce() {
    if (holds_component()) clear_load();
}

void PixelCarrier::donne_Carton() {
    if (porte_carton) clear_load();
}

void PixelCarrier::touched(Node* thing) {
    // During the exchange cool-down contacts are ignored, which keeps a load from bouncing
    // straight back.
    if (!thing || thing == this || timer_running("TimerEchange")) return;
    if (!is_in_group(kPorteur)) {
        // The drop cool-down bars open cartons and components, the things a carrier sets down
        // itself, but not closed cartons.
        const bool may_take_loose = !timer_running("Timer_Depose");
        if (thing->is_in_group("carton_ferme")) {
            // A failed take leaves the carrier empty and starts no timer, so a later contact can
            // try again.
            if (!products::take(thing)) return;
            Carton();
            start_timer("TimerEchange");
        } else if (thing->is_in_group("carton_ouvert") && may_take_loose) {
            if (!products::take(thing)) return;
            Carton();
            start_timer("TimerEchange");
            // Added after `Carton()`, which refuses a carrier already holding something and sets
            // only the plain flag.
            porte_carton_ouvert = true;
            start_timer("Timer_Depose");
        } else if ((thing->is_in_group("puce_c1") || thing->is_in_group("puce_c2")) && may_take_loose) {
            // Read before the take, which may remove the thing.
            const bool first = thing->is_in_group("puce_c1");
            if (!products::take(thing)) return;
            (first ? porte_composant1 : porte_composant2) = true;
            add_to_group(first ? kHoldsC1 : kHoldsC2);
            add_to_group(kPorteur);
            start_timer("Timer_Depose");
            start_timer("TimerEchange");
        }
    }
    // Also reached straight after a pick-up, so the thing just taken must pass these checks before
    // it is offered a load. Other carriers with a load are never offered one.
    if (!is_in_group(kPorteur) || thing->is_in_group(kPorteur) || !util::is_kept(thing)) return;
    if (porte_carton_puce) {
        if (!util::call_if_has(thing, "Carton_puce")) return;
    } else if (porte_carton && !porte_carton_ouvert) {
        // Tries the carrier's entry point first, then the other receiver's. If neither exists the
        // load stays in hand.
        if (!util::call_if_has(thing, "Carton") && !util::call_if_has(thing, "Attrape_Carton")) return;
    } else {
        return;  // open cartons and components leave only by a drop or by the welder
    }
    clear_load();
    start_timer("TimerEchange");
    demi_tour();
}

void PixelCarrier::_create_carton() {
    // The timer was started at the pick-up, so a carton cannot be set down at once.
    if (!is_in_group(kPorteur) || !porte_carton_ouvert || timer_running("Timer_Depose")) return;
    // Sets the carton 7 to the side and 7 up; a mirrored carrier, with x scale -1, uses the other
    // side.
    const Vector2 off{get_scale().x == -1 ? 7.0 : -7.0, -7.0};
    // Made outside "carton_ouvert", so no carrier takes it up as an empty carton again.
    pixel::add_later(*this, get_parent(), names::kPixelOpenCarton, get_position() + off);
    clear_load();
    // Restarted here so that the carrier does not at once take up a loose thing again.
    start_timer("Timer_Depose");
    demi_tour();
}

void PixelCarrier::_create_puce() {
    if (timer_running("Timer_Depose") || !holds_component()) return;
    const char* scene = names::kPixelComponents[porte_composant1 ? 0 : 1];
    // Placed under the same parent, so the carrier's local position is valid for the new node,
    // whose own timer is then started.
    pixel::add_later(*this, get_parent(), scene, get_position(),
                     [](Node& n) { util::call_if_has(&n, "TimerStart"); });
    // Empties the hands only after the flags have chosen the scene. Unlike a carton drop, this
    // does not turn the carrier.
    donne_Puce();
    start_timer("Timer_Depose");
}

namespace {

// A template, so that each class registers the same members under its own type.
template <class T>
void register_carrier(ClassBuilder<T>& c) {
    c.property("speed", &T::speed).exported();
    c.property("dame", &T::dame).exported();
    c.property("current_index", &T::current_index);
    c.property("direction", &T::direction);
    c.property("porte_carton", &T::porte_carton);
    c.property("porte_carton_ouvert", &T::porte_carton_ouvert);
    c.property("porte_carton_puce", &T::porte_carton_puce);
    c.property("porte_composant1", &T::porte_composant1);
    c.property("porte_composant2", &T::porte_composant2);
    c.method("Carton", &T::Carton);
    c.method("Carton_puce", &T::Carton_puce);
    c.method("donne_Puce", &T::donne_Puce);
    c.method("donne_Carton", &T::donne_Carton);
    c.method("_create_carton", &T::_create_carton);
    c.method("_create_puce", &T::_create_puce);
    c.method("touched", &T::touched);
    c.method("_on_TimerPas_timeout", &T::_on_TimerPas_timeout);
}

constexpr CarrierKind kLoopCarrier{true};
constexpr CarrierKind kRandomCarrier{false};

}  // namespace

MIR_REGISTER_SCRIPT(PixelCarrier, "World/Travail/PixelCarrier") { register_carrier(c); }

// Follows the fixed loop of four headings, so quarter turns apply to it; its registration
// therefore adds `Quart_de_tour`.
class Ouvrier_Pixel : public PixelCarrier {
    MIR_CLASS(Ouvrier_Pixel, PixelCarrier)
public:
    Ouvrier_Pixel() : PixelCarrier(kLoopCarrier) {}
};

// Picks a random side when blocked. `Quart_de_tour` would do nothing here and is not registered.
class Ouvrier_Pixel_Random : public PixelCarrier {
    MIR_CLASS(Ouvrier_Pixel_Random, PixelCarrier)
public:
    Ouvrier_Pixel_Random() : PixelCarrier(kRandomCarrier) {}
};

MIR_REGISTER_SCRIPT(Ouvrier_Pixel, "World/Travail/Ouvrier_Pixel") {
    register_carrier(c);
    c.method("Quart_de_tour", &Ouvrier_Pixel::Quart_de_tour);
}
MIR_REGISTER_SCRIPT(Ouvrier_Pixel_Random, "World/Travail/Ouvrier_Pixel_Random") { register_carrier(c); }

}  // namespace mir::game
