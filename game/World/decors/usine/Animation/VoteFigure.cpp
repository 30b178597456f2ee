/*
 * Opens and closes a vote figure through two delay timers. `start()` and `stop()` only start a
 * timer; its timeout plays the opening or closing animation, and the end of that one leads to the
 * next pose. The derived figures supply just the caption.
 */
#include "game/World/decors/usine/Animation/VoteFigure.h"

#include "engine/render/text.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void VoteFigure::ready() {
    const Global* g = Global::of(this);
    // Without a `Global` the caption keeps the text it already has.
    if (g && g->detect_language() != "FR")
        if (auto* t = get_node_as<Label2D>("Texte")) t->text = english_caption();
    if (Node* a = get_node_or_null("AnimationPlayer"))
        a->connect("animation_finished", Callable(this, "_on_AnimationPlayer_animation_finished"));
    // The callback keeps `anim` as a bare pointer, so callers must pass text that outlives the
    // connection, as the literals below do.
    auto after = [this](const char* timer, const char* anim) {
        if (Node* t = get_node_or_null(timer))
            t->connect("timeout", Callable::bound(this, [this, anim](const Args&) {
                           util::play_animation(this, "AnimationPlayer", anim);
                       }));
    };
    after("TimerOpen", "ouverture");
    after("TimerClose", "fermeture");
    // On entry the figure opens at once, with no delay timer.
    util::play_animation(this, "AnimationPlayer", "ouverture");
}

void VoteFigure::start() {
    if (auto* t = get_node_as<Timer>("TimerOpen")) t->start();
}

void VoteFigure::stop() {
    if (auto* t = get_node_as<Timer>("TimerClose")) t->start();
}

// The ends of "coucou" and "ferme" start nothing here, so each chain stops after two animations.
void VoteFigure::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "ouverture") util::play_animation(this, "AnimationPlayer", "coucou");
    else if (anim == "fermeture") util::play_animation(this, "AnimationPlayer", "ferme");
}

MIR_REGISTER_SCRIPT(VoteFigure, "World/decors/usine/Animation/VoteFigure") {
    c.method("start", &VoteFigure::start);
    c.method("stop", &VoteFigure::stop);
    c.method("_on_AnimationPlayer_animation_finished", &VoteFigure::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
