/*
 * Swallows bodies in two ways. Trappe_Mange watches a child area and eats one body at a time:
 * en_train_de_manger is set when products::take() accepts a body and cleared when the bite's
 * animation ends. Poubelle is itself the area; it takes cartons and waste, and hides the hero
 * until a timer started at his exit shows him again.
 */
#include "game/Objects/Cracheurs/Trappe_Mange.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/timer.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// Pairs of group and bite animation. The entry handler searches the groups and the animation
// handler recognises the end of a bite by the second column, so a new row serves both.
constexpr const char* kBites[][2] = {{"carton", "mange_carton"},
                                     {"puce_c1", "mange_puce_c1"},
                                     {"puce_c2", "mange_puce_c2"},
                                     {"baril_lapiwifi", "mange_baril_lapiwifi"}};
}

void Trappe_Mange::ready() {
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::play_animation(this, "AnimationPlayer", "idle");
}

void Trappe_Mange::_on_Zone_body_entered(Node* body) {
    if (en_train_de_manger || !body) return;
    for (const auto& [group, bite] : kBites) {
        // The group is tested first, so take() is tried just on matching bodies. If it refuses,
        // the search goes on with the next row and the hatch stays free.
        if (!body->is_in_group(group) || !products::take(body)) continue;
        // From here until the bite ends, entering bodies are ignored, and the end of the bite does
        // not look back at them.
        en_train_de_manger = true;
        util::play_animation(this, "AnimationPlayer", bite);
        return;
    }
}

void Trappe_Mange::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    bool bite = false;
    for (const auto& b : kBites) bite = bite || anim == b[1];
    // "idle" and "RESET" stop here. Without this test the end of "idle" would free a busy hatch
    // and play the sound.
    if (!bite) return;
    en_train_de_manger = false;
    util::play_animation(this, "AnimationPlayer", "idle");
    if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) s->set_pitch_scale(rng_.randf_range(0.89, 1.2));
    util::play_sound(this, "Son");
}

void Trappe_Mange::start() {
    // The flag en_train_de_manger is not set for this empty bite, so a body can still be taken
    // during it. Its end clears the flag like any other bite, which frees a hatch whose bite was
    // cut short.
    util::play_animation(this, "AnimationPlayer", "mange_carton");
    active = true;
}

void Trappe_Mange::stop() {
    // active starts out true, so a first stop() works even without a start(). The eating flag is
    // left as it is.
    if (!active) return;
    if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) s->stop();
    util::play_animation(this, "AnimationPlayer", "RESET");
    active = false;
}

MIR_REGISTER_SCRIPT(Trappe_Mange, "Objects/Cracheurs/Trappe_Mange") {
    c.property("active", &Trappe_Mange::active);
    c.property("en_train_de_manger", &Trappe_Mange::en_train_de_manger);
    c.method("start", &Trappe_Mange::start);
    c.method("stop", &Trappe_Mange::stop);
    c.method("_on_Zone_body_entered", &Trappe_Mange::_on_Zone_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &Trappe_Mange::_on_AnimationPlayer_animation_finished);
}

void Poubelle::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
    util::connect_method(this, "timer_mird_visible", "timeout", "_on_timer_mird_visible_timeout");
}

void Poubelle::_on_body_entered(Node* body) {
    if (!body) return;
    if (body->is_in_group("carton") || body->is_in_group("dechet")) {
        if (products::take(body)) util::play_animation(this, "AnimationPlayer", "mange");
        // Returns even when take() refused the body, so a carton or waste never reaches the hero's
        // branch.
        return;
    }
    if (!body->is_in_group("player")) return;
    mirdolan = NodeRef(body);
    // The hero is hidden whether or not he has se_fait_manger; the animation depends on that
    // call's result.
    if (auto* c = dynamic_cast<CanvasItem*>(body)) c->hide();
    if (util::call_if_has(body, "se_fait_manger")) util::play_animation(this, "AnimationPlayer", "mange_mirdolan");
}

void Poubelle::_on_body_exited(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    util::play_animation(this, "AnimationPlayer", "RESET");
    mirdolan = NodeRef(body);
    // He is not shown at once: the reference is kept for the timeout, which makes him visible.
    if (auto* t = get_node_as<Timer>("timer_mird_visible")) t->start();
}

void Poubelle::_on_timer_mird_visible_timeout() {
    // An empty reference or a body that is no CanvasItem gives null here, and the timeout then
    // does nothing.
    auto* c = dynamic_cast<CanvasItem*>(mirdolan.get());
    if (c && !c->is_visible()) c->show();
}

MIR_REGISTER_SCRIPT(Poubelle, "Objects/Cracheurs/Poubelle") {
    c.method("_on_body_entered", &Poubelle::_on_body_entered);
    c.method("_on_body_exited", &Poubelle::_on_body_exited);
    c.method("_on_timer_mird_visible_timeout", &Poubelle::_on_timer_mird_visible_timeout);
}

}  // namespace mir::game
