/*
 * Runs a boss fight as a chain of animations, in which the end of one picks the next. Hits come in
 * from outside: coup_parapluie() just changes the animation, while a wave reaches
 * desimplantation() through the impact zone. The flag impact refuses further waves until a handled
 * animation ends. While coup_restant is 0 or more, waves play "desimplante"; below 0 they go to
 * Pete_ton_crane(), which counts them in coupfinal up to the_end().
 */
#include "game/Mob/Lapiwifi_Boss.h"

#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Mob/projectile_shots.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

void Lapiwifi_Boss::ready() {
    util::report_missing(this, {"AnimationPlayer", "Ventre", "Zone_Elec", "Zone_Elec2"});
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Zone_Elec", "body_entered", "_on_Zone_Elec_body_entered");
    util::connect_method(this, "Zone_Elec2", "body_entered", "_on_Zone_Elec_body_entered");
    Global* g = Global::of(this);
    if (g && g->is_world_unlocked("usine7")) {
        // Beaten on an earlier visit: skull cracked and pipes gone, so an umbrella hit shows
        // "impact_2" and "casse" and the next wave only shows the end again.
        ptc = true;
        coup_restant = -1;
        coupfinal = FINAL_HITS;
        Pete_ton_crane();
        return;
    }
    // impact starts true, so no wave is taken before this first "garde" has ended.
    play("garde");
    belly("default");
}

void Lapiwifi_Boss::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }
void Lapiwifi_Boss::belly(const char* anim) { util::play_animation(this, "Ventre", anim); }

// "garde" is listed twice, which gives it two chances in five and the others one each.
void Lapiwifi_Boss::randomizator() {
    static constexpr const char* picks[] = {"garde", "laser", "Smiley", "Smiley_x3", "garde"};
    play(picks[rng_.randi() % 5]);
}

void Lapiwifi_Boss::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "garde" || anim == "Smiley" || anim == "Smiley_x3") {
        impact = false;
        // compte grows by 2 for each animation ended here, so the test is >= as an even count
        // never equals 7. From 1 it runs 3, 5, 7 and the fourth end electrifies; from 0 it runs 2,
        // 4, 6, 8 and the fifth does. A "laser" in between resets it.
        if (compte >= ELECTRIZE_AT) {
            play("electrize");
            compte = 0;
        } else {
            ++compte;
            randomizator();
            ++compte;
        }
    } else if (anim == "electrize" || anim == "laser") {
        play("garde");
        compte = 0;
        impact = false;
    } else if (anim == "desimplante") {
        play("electrize");
        impact = false;
    } else if (anim == "impact") {
        play("laser");
        impact = false;
    } else if (anim == "casse" || anim == "tete_boum" || anim == "impact_2") {
        // "casse" leads back to itself, so once the skull is cracked the attack cycle no longer
        // resumes. "fin" has no branch at all and leaves impact as it is.
        play("casse");
        impact = false;
    }
}

void Lapiwifi_Boss::shoot_smiley() {
    if (!get_tree() || !get_tree()->get_first_node_in_group(names::kPlayer)) return;
    shots::ring(this, names::kSmiley, {0, -80});
}

// Sets neither impact nor a counter, but the end of the animation it starts clears impact, so a
// wave can be taken again.
void Lapiwifi_Boss::coup_parapluie() { play(ptc ? "impact_2" : "impact"); }

void Lapiwifi_Boss::desimplantation() {
    if (impact) return;
    impact = true;
    util::play_sound(this, "Son_Impact");
    // From 8, coup_restant needs nine calls of fragilise() to fall below 0. The pipes are struck
    // after this test, so a change they make to it counts from the next wave.
    if (coup_restant >= 0) play("desimplante");
    else Pete_ton_crane();
    SceneTree* tree = get_tree();
    if (!tree) return;
    if (Node* hero = tree->get_first_node_in_group(names::kPlayer)) {
        util::call_if_has(hero, "apply_shake");
        util::call_if_has(hero, "_on_TimerRetourCassette_timeout");
    }
    // The members are held as references and looked up one by one, so a pipe that disappears
    // during the loop is skipped.
    for (const NodeRef& pipe : util::group_members(tree, "tuyau"))
        if (Node* p = pipe.get()) util::call_if_has(p, "boom");
}

void Lapiwifi_Boss::the_end() {
    play("fin");
    belly("casse5");
    if (!get_tree()) return;
    for (const NodeRef& root : util::group_members(get_tree(), "usine6"))
        if (Node* r = root.get()) util::call_if_has(r, "stop_pompage");
}

// The first wave cracks the skull and leaves coupfinal at 0; the next eight raise it from 1 to 8.
// The belly changes at 2, 4, 6 and 7, and at 8 the_end() replaces the "impact_2" just started with
// "fin". Later waves stop at the first test and show the end again.
void Lapiwifi_Boss::Pete_ton_crane() {
    if (coupfinal >= FINAL_HITS) {
        the_end();
        return;
    }
    if (!ptc) {
        play("tete_boum");
        ptc = true;
        return;
    }
    play("impact_2");
    ++coupfinal;
    switch (coupfinal) {
        case 2: belly("casse1"); break;
        case 4: belly("casse2"); break;
        case 6: belly("casse3"); break;
        case 7: belly("casse4"); break;
        case FINAL_HITS: the_end(); break;
        default: break;
    }
}

void Lapiwifi_Boss::_on_Zone_Elec_body_entered(Node* body) {
    if (mech::is_player(body)) util::call_if_has(body, "electrocute");
}

// The zone must be a direct child of the boss, since the call goes to its parent; the three
// colours have the same effect.
void zone_impact_lapiwifi::pass_on() {
    if (Node* boss = get_parent()) util::call_if_has(boss, "desimplantation");
}

MIR_REGISTER_SCRIPT(Lapiwifi_Boss, names::kPetBoss) {
    c.property("compte", &Lapiwifi_Boss::compte);
    c.property("ptc", &Lapiwifi_Boss::ptc);
    c.property("impact", &Lapiwifi_Boss::impact);
    c.property("coup_restant", &Lapiwifi_Boss::coup_restant);
    c.property("coupfinal", &Lapiwifi_Boss::coupfinal);
    c.method("coup_parapluie", &Lapiwifi_Boss::coup_parapluie);
    c.method("desimplantation", &Lapiwifi_Boss::desimplantation);
    c.method("fragilise", &Lapiwifi_Boss::fragilise);
    c.method("shoot_smiley", &Lapiwifi_Boss::shoot_smiley);
    c.method("randomizator", &Lapiwifi_Boss::randomizator);
    c.method("Pete_ton_crane", &Lapiwifi_Boss::Pete_ton_crane);
    c.method("_on_AnimationPlayer_animation_finished", &Lapiwifi_Boss::_on_AnimationPlayer_animation_finished);
    c.method("_on_Zone_Elec_body_entered", &Lapiwifi_Boss::_on_Zone_Elec_body_entered);
}

MIR_REGISTER_SCRIPT(zone_impact_lapiwifi, "Mob/zone_impact_lapiwifi") {
    c.method("desimplantation_jaune", &zone_impact_lapiwifi::desimplantation_jaune);
    c.method("desimplantation_orange", &zone_impact_lapiwifi::desimplantation_orange);
    c.method("desimplantation_rouge", &zone_impact_lapiwifi::desimplantation_rouge);
}

}  // namespace mir::game
