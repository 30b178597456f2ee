/*
 * Runs the ending on a wait that renews itself and on one animation signal. play_random_frame()
 * shows a frame and schedules its own next call, so the single call in ready() keeps the picture
 * flickering. The animation's end starts the exit, in which the scene change is held back until
 * the wipe has closed.
 */
#include "game/World/Fin/Fin_Retraite.h"

#include "engine/anim/animated_sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Fin_Retraite::ready() {
    SceneTree* tree = get_tree();
    if (tree) {
        tree->set_pause(false);
        level::rest_dialog(*tree);
    }
    util::call_if_has(get_node_or_null("Generique_fin_usine"), "Animation_playing");
    // Must come before play_random_frame(), which draws from the generator at once.
    rng_.randomize();
    play_random_frame();
    if (Transition* t = level::transition_of(this)) t->open(1.0, 0.25);
    if (Node* ap = get_node_or_null("AnimationPlayer"))
        ap->connect("animation_finished", Callable::bound(this, [this](const Args& a) {
                        _on_animation_finished(a.empty() ? "" : a[0].as_string());
                    }));
}

void Fin_Retraite::play_random_frame() {
    const int frame = int(rng_.randi_range(0, 7));
    // The node may be of either sprite type; the same frame number goes to whichever cast
    // succeeds.
    if (auto* s = get_node_as<AnimatedSprite>("Appartement")) s->set_frame(frame);
    else if (auto* sp = get_node_as<Sprite>("Appartement")) sp->set_frame(frame);
    // The mean wait is about 1.2 s: (2.75 + 0.4 + 0.4) / 3.
    const double wait = rng_.randi_range(1, 3) == 1 ? rng_.randf_range(0.5, 5.0) : rng_.randf_range(0.3, 0.5);
    if (SceneTree* tree = get_tree())
        tree->add_wait(this, SceneTree::WaitKind::Seconds, wait, [this] { play_random_frame(); });
}

void Fin_Retraite::_on_animation_finished(const std::string&) {
    if (Global* g = Global::of(this)) g->Save_piece();
    // The 1.0 s close and its 0.25 s delay add up to kLeaveAfter, 1.25 s; change them together, or
    // the scene may switch before the screen is covered.
    if (Transition* t = level::transition_of(this)) t->close(1.0, 0.25);
    if (SceneTree* tree = get_tree())
        tree->add_wait(this, SceneTree::WaitKind::Seconds, kLeaveAfter,
                       [tree] { tree->change_scene(names::kLogoScreen); });
}

MIR_REGISTER_SCRIPT(Fin_Retraite, "World/Fin/Fin_Retraite") {
    c.method("play_random_frame", &Fin_Retraite::play_random_frame);
}

}  // namespace mir::game
