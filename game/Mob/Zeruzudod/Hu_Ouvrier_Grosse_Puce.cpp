/*
 * Takes a worker through packing, being kicked and being free, with flags that say what may
 * interrupt what. Components and kicks start an animation, and the end of that animation clears
 * flags and picks the next one, so the cycle relies on the animation player reporting its ends.
 * The kick count against the drawn threshold separates the chipped branch from the freed one. Once
 * free, the worker takes no more components and repeats its dance through a timer.
 */
#include "game/Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce.h"

#include "engine/anim/animation_player.h"
#include "engine/scene/timer.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

// One sign of freedom is enough, so groups and `libre` may disagree at the start; the flag is then
// set to match. The threshold is drawn in either case and replaces the default of 150.
void Hu_Ouvrier_Grosse_Puce::ready() {
    util::connect_method(this, "TimerKick", "timeout", "_on_TimerKick_timeout");
    util::connect_method(this, "Timer_libre", "timeout", "_on_Timer_libre_timeout");
    util::connect_method(this, "ZoneTravail", "body_entered", "_on_ZoneTravail_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    if (libre || is_in_group("amis") || !is_in_group("ennemis")) {
        play("libre");
        travail_en_cours = desimplantation_encours = false;
        libre = true;
    } else {
        play("idle");
    }
    valeur_aleatoire = rng_.randi_range(100, 200);
}

void Hu_Ouvrier_Grosse_Puce::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void Hu_Ouvrier_Grosse_Puce::_on_ZoneTravail_body_entered(Node* body) {
    // These refusals come before products::take(), so a busy or free packer leaves the component
    // where it is.
    if (!body || boom || desimplantation_encours || libre || travail_en_cours) return;
    if (!body->is_in_group("puce_c1") && !body->is_in_group("puce_c2")) return;
    if (!products::take(body)) return;
    play("travail");
    travail_en_cours = true;
    NodeRef me(this);
    // The carton is made later, outside the collision callback. The reference is looked up again
    // at that moment, so a packer gone by then makes none.
    defer([me] {
        if (Node* m = me.get()) products::make(*m, names::kClosedCarton, {0, 32});
    });
}

// Each kick restarts the wait when the threshold is 151 to 200. From 100 to 150, or without the
// timer, it counts at once.
void Hu_Ouvrier_Grosse_Puce::_boom() {
    if (valeur_aleatoire > 150) {
        if (auto* t = get_node_as<Timer>("TimerKick")) {
            t->start();
            return;
        }
    }
    count_kick();
}

void Hu_Ouvrier_Grosse_Puce::count_kick() {
    boom = true;
    // Stopped here so that one wait gives one count, even if the timer is set to repeat.
    if (auto* t = get_node_as<Timer>("TimerKick")) t->stop();
    // With a threshold of 200, a kick at a count of 199 starts the freeing animation even during
    // "travail". The return below then leaves the count alone, and the end of the animation frees
    // the packer.
    if (compte_kick >= 199 && !libre) play("desimplantation");
    if (desimplantation_encours || travail_en_cours) return;
    if (auto* a = get_node_as<AnimationPlayer>("AnimationPlayer")) a->stop();
    // With a threshold of 120, counts 1 to 119 play "boum", 120 starts the freeing and later ones
    // replay "libre". Kicks during the freeing have returned above, so the equality is met once.
    ++compte_kick;
    if (compte_kick < valeur_aleatoire) {
        play("boum");
    } else if (compte_kick == valeur_aleatoire) {
        desimplantation_encours = true;
        play("desimplantation");
        for (const NodeRef& ref : util::group_members(get_tree(), "player"))
            if (Node* p = ref.get(); p && p->has_method("apply_shake")) util::call_if_has(p, "apply_mini_shake");
    } else {
        play("libre");
    }
}

void Hu_Ouvrier_Grosse_Puce::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    const bool below = compte_kick < valeur_aleatoire;
    if (anim == "travail") {
        if (!libre && below) {
            travail_en_cours = false;
            play("idle");
        }
    } else if (anim == "boum") {
        if (!libre && below) {
            play("idle");
            travail_en_cours = boom = false;
        }
    } else if (anim == "desimplantation") {
        play("libre");
        if (is_in_group("ennemis")) remove_from_group("ennemis");
        add_to_group("amis");
        libre = true;
        travail_en_cours = desimplantation_encours = false;
    } else if (anim == "libre") {
        // A new speed and a new pause at each end keep several free packers from dancing in step.
        if (auto* a = get_node_as<AnimationPlayer>("AnimationPlayer")) a->speed_scale = rng_.randf_range(0.8, 1.2);
        travail_en_cours = false;
        if (auto* t = get_node_as<Timer>("Timer_libre")) {
            t->one_shot = true;
            t->start(rng_.randf_range(0.5, 1.0));
        }
    }
}

void Hu_Ouvrier_Grosse_Puce::_on_Timer_libre_timeout() {
    play("libre");
    travail_en_cours = false;
}

MIR_REGISTER_SCRIPT(Hu_Ouvrier_Grosse_Puce, "Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce") {
    using T = Hu_Ouvrier_Grosse_Puce;
    c.property("libre", &T::libre).exported();
    c.property("compte_kick", &T::compte_kick);
    c.property("valeur_aleatoire", &T::valeur_aleatoire);
    c.property("desimplantation_encours", &T::desimplantation_encours);
    c.property("travail_en_cours", &T::travail_en_cours);
    c.property("boom", &T::boom);
    c.method("_boom", &T::_boom);
    c.method("_on_TimerKick_timeout", &T::_on_TimerKick_timeout);
    c.method("_on_Timer_libre_timeout", &T::_on_Timer_libre_timeout);
    c.method("_on_ZoneTravail_body_entered", &T::_on_ZoneTravail_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
