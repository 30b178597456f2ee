/*
 * Adds this area's wind to bodies that enter and withdraws it when they leave. Bodies with a
 * `calculate_wind` method carry a dictionary `wind_influence`; this wind writes its vector there
 * under `name_id`, and the same key removes it.
 */
#include "game/Objects/Wind/Assets/Wind.h"

#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/render/particles.h"

namespace mir::game {

namespace {
uint64_t next_wind_id() {
    static uint64_t n = 0;
    return ++n;
}
}  // namespace

// Unrotated wind blows up, along negative y: strength 100 gives (0, -100), and a quarter turn
// makes it (100, 0).
Vector2 Wind::wind_vector() const { return Vector2{0, -double(strength)}.rotated(get_rotation()); }

void Wind::adjust_particles() {
    auto* p = get_node_as<CPUParticles2D>("Particles");
    if (!p) return;
    Vector2 s = get_scale();
    // Each of these values is a divisor below.
    if (s.x == 0 || s.y == 0 || strength == 0) return;
    p->set_scale({1.0 / s.x * SCALE, 1.0 / s.y});
    p->emission_rect_extents.x = 8.0 * s.x * (1.0 / SCALE);
    p->scale_amount = 1.0 / SCALE;
    p->initial_velocity = double(strength) * SPEED;
    // Time to cross 16 × `s.y` at the initial velocity, so stronger wind gives shorter-lived
    // particles.
    p->lifetime = 16.0 * s.y / double(strength) / SPEED;
    p->set_amount(int(std::ceil(s.x * s.y * SCALE)) + 8);
}

void Wind::loop_sound(const std::string& name) {
    auto* snd = dynamic_cast<AudioStreamPlayer2D*>(get_node_or_null(name));
    if (!snd) return;
    snd->play();
    // The callback holds a reference instead of the raw pointer, so it can test that the player
    // still exists.
    NodeRef ref(snd);
    snd->connect("finished", Callable::bound(this, [ref](const Args&) {
                     if (auto* s = ref.as<AudioStreamPlayer2D>()) s->play();
                 }));
}

void Wind::setup() {
    adjust_particles();
    loop_sound("Son");
}

void Wind::ready() {
    // Set before the signals are connected and to be left unchanged afterwards, or
    // `_on_body_exited()` would miss the entry.
    name_id = std::to_string(next_wind_id()) + std::to_string(strength);
    setup();
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_entered(a[0].as_noderef().get());
            }));
    connect("body_exited", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_exited(a[0].as_noderef().get());
            }));
}

void Wind::_on_body_entered(Node* body) {
    if (!body || !body->has_method("calculate_wind")) return;
    Dictionary map = body->get("wind_influence").as_dict();
    // The vector is fixed on entry; a later change of strength or rotation does not reach a body
    // already inside.
    map.set(name_id, wind_vector());
    body->set("wind_influence", map);
}

void Wind::_on_body_exited(Node* body) {
    if (!body || !body->has_method("calculate_wind")) return;
    Dictionary map = body->get("wind_influence").as_dict();
    map.erase(name_id);
    body->set("wind_influence", map);
}

MIR_REGISTER_SCRIPT(Wind, "Objects/Wind/Assets/Wind") {
    c.property("strength", &Wind::strength).exported();
    c.property("name_id", &Wind::name_id);
    c.method("_on_body_entered", &Wind::_on_body_entered);
    c.method("_on_body_exited", &Wind::_on_body_exited);
}

}  // namespace mir::game
