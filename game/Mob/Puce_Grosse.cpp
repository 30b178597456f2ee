/*
 * Counts the red hits on a big chip and lets its animations decide when the next hit may count.
 * `desimplantation_rouge` sets `impact` and starts an animation; the end of "impact" clears that
 * flag, while the end of "explose" clears `puce_active`, so later hits return at the first test.
 * The director, found through the group "drh", is told of hits and of the explosion by method
 * name.
 */
#include "game/Mob/Puce_Grosse.h"

#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Puce_Grosse::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::play_animation(this, "AnimationPlayer", "idle");
}

void Puce_Grosse::desimplantation_rouge() {
    SceneTree* tree = get_tree();
    if (!puce_active || !tree) return;
    // This comes before the `impact` test, so a hit that lands during an animation still reaches
    // the director although it is not counted.
    for (const NodeRef& d : util::group_members(tree, "drh")) util::call_if_has(d.get(), "check_combat");
    if (impact) return;
    util::play_sound(this, "Son_impact");
    ++nombre_dimpact;
    for (const NodeRef& p : util::group_members(tree, names::kPlayer))
        if (Node* hero = p.get(); hero && hero->has_method("apply_shake")) {
            hero->call("apply_shake");
            util::call_if_has(hero, "_on_TimerRetourCassette_timeout");
        }
    // The count has already gone up: hits 1 to 3 satisfy `<= 3` and play "impact", hit 4 plays
    // "explose".
    util::play_animation(this, "AnimationPlayer", nombre_dimpact <= 3 ? "impact" : "explose");
    impact = true;
}

void Puce_Grosse::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "idle") {
        util::play_animation(this, "AnimationPlayer", "idle");
    } else if (anim == "impact") {
        util::play_animation(this, "AnimationPlayer", "idle");
        impact = false;
    } else if (anim == "explose") {
        if (SceneTree* tree = get_tree())
            for (const NodeRef& d : util::group_members(tree, "drh")) util::call_if_has(d.get(), "puce_en_moins");
        set_visible(false);
        puce_active = false;
        // Gone for the waves too: a circle reaching the pile meets the chips still standing.
        NodeRef shape(get_node_or_null("CollisionShape2D"));
        // The shape is switched off in a deferred call, after this callback; the cast inside it
        // passes over a missing shape.
        if (SceneTree* tree = get_tree())
            tree->call_deferred([shape] {
                if (auto* s = dynamic_cast<CollisionShape2D*>(shape.get())) s->set_disabled(true);
            });
    }
}

MIR_REGISTER_SCRIPT(Puce_Grosse, "Mob/Puce_Grosse") {
    c.property("puce_active", &Puce_Grosse::puce_active);
    c.property("impact", &Puce_Grosse::impact);
    c.property("nombre_dimpact", &Puce_Grosse::nombre_dimpact);
    c.method("desimplantation_rouge", &Puce_Grosse::desimplantation_rouge);
    c.method("_on_AnimationPlayer_animation_finished", &Puce_Grosse::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
