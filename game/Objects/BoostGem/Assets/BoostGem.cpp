/*
 * Offers a dash to an entering body and goes inactive if `boost` returns true. `active` is the
 * only state: `process()` copies it to the visibility each frame, and the end of `Cooldown` sets
 * it again.
 */
#include "game/Objects/BoostGem/Assets/BoostGem.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/timer.h"

namespace mir::game {

void BoostGem::ready() {
    // A scene without the timer gets a one-shot one of 2 s here, before the `get_node()` below
    // relies on it.
    if (!get_node_as<Timer>("Cooldown")) {
        auto t = std::make_unique<Timer>();
        t->set_name("Cooldown");
        t->wait_time = 2.0;
        t->one_shot = true;
        add(std::move(t));
    }
    get_node("Cooldown")->connect("timeout", Callable::bound(this, [this](const Args&) { _on_Cooldown_timeout(); }));
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_entered(a[0].as_noderef().get());
            }));
}

void BoostGem::process(double) { set_visible(active); }

void BoostGem::_on_body_entered(Node* body) {
    auto* cooldown = get_node_as<Timer>("Cooldown");
    if (!active) {
        // Covers a gem that is inactive with no cooldown running, such as one loaded with `active`
        // false: the touch starts the wait that brings it back.
        if (cooldown && cooldown->is_stopped()) cooldown->start();
        return;
    }
    if (!body || !body->has_method("boost")) return;
    if (cooldown) cooldown->start();
    // A refused dash returns false and leaves the gem active; the cooldown already started then
    // merely sets `active` to true again.
    active = !body->call("boost").as_bool();
    if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) v->play();
}

MIR_REGISTER_SCRIPT(BoostGem, "Objects/BoostGem/Assets/BoostGem") {
    c.property("active", &BoostGem::active);
    c.method("_on_body_entered", &BoostGem::_on_body_entered);
    c.method("_on_Cooldown_timeout", &BoostGem::_on_Cooldown_timeout);
}

}  // namespace mir::game
