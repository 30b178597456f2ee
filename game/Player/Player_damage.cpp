// The hero's damage: the verbs hazards call, the dead frames that show each damage look and take
// its cost, getting up, the respawn at the nearest return point and the chip's phone screen.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/camera_2d.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Player/Player.h"
#include "game/common/names.h"

namespace mir::game {

// ---- helpers ---------------------------------------------------------------------------------

void Player::set_emitting(const std::string& name, bool on) {
    if (auto* p = get_node_as<CPUParticles2D>(name)) p->set_emitting(on);
}

void Player::stop_smokes() {
    set_emitting("fumee_noire", false);
    set_emitting("fumee_blanche", false);
}

// Shown, puppet and head fire hidden, smokes stopped: the common end of a recovery and a respawn.
void Player::revive_visuals() {
    show();
    if (Node2D* p = child2d("Pantin")) p->hide();
    if (Node2D* f = child2d("TeteFeu")) f->hide();
    stop_smokes();
}

void Player::update_item_pads() {
    if (!get_tree()) return;
    for (Node* pad : get_tree()->get_nodes_in_group("manette_action"))
        if (pad->has_method("update_display")) pad->call("update_display");
}

// The group is read afresh each time: it holds only the return point touched last.
void Player::read_zone_retour() {
    zone_retour.clear();
    if (get_tree())
        for (Node* z : get_tree()->get_nodes_in_group("zone_retour")) zone_retour.push_back(Value(z));
}

// ---- dead frames -----------------------------------------------------------------------------

// Dead frames: the damage look, and its cost once per run of the look's timer.
void Player::dead_frame() {
    Global* g = global();
    auto coin = [g] {
        if (g) g->remove_coin();
    };
    auto life = [g] {
        if (g) g->donne_mort();
    };
    // A stopped timer means the cost is still due: it is charged, then the timer starts and blocks
    // it on later frames. If the timer runs out while the look still holds, the cost falls due
    // again. Without the timer node nothing is charged and false is returned.
    auto once = [this](TimerId id, auto cost) {
        Timer* t = timer(id);
        if (!t || !t->is_stopped()) return false;
        cost();
        t->start();
        return true;
    };
    auto stop_petrole = [this] {
        if (Timer* p = timer(T_TimerPetrole)) p->stop();
    };
    switch (apparence) {
        case Malade: show_anim("malade"); break;
        case Roundup:
            show_anim("roundup");
            once(T_TimerMort, [&] {
                life();
                // Back to 0, so damage_checks does not set Roundup again on its next pass.
                roundup_count = 0;
            });
            break;
        case Cdrom:
            if (once(T_TimerMort, [&] {
                    life();
                    cd_dans_ta_face = 0;
                })) {
                show_anim("cd-rom");
                play_sound("Son_Impact");
            }
            break;
        case Electrocute:
            show_anim("electrocution");
            once(T_MaladeTimer, coin);
            break;
        case Ecrase:
            show_anim("ecrase");
            once(T_TimerMort, life);
            break;
        case Ecrase_voiture:
            if (once(T_TimerMort, coin)) show_anim("ecrase_voiture");
            break;
        case Pantin:
            show_anim("pantin");
            once(T_MaladeTimer, coin);
            break;
        case Implante: chipped_frame(); break;
        case Petrole:
            show_anim("petrole");
            once(T_TimerMort, [&] {
                coin();
                stop_petrole();
            });
            break;
        case BainAcide:
            show_anim("bain_acide");
            once(T_TimerMort, life);
            break;
        case Evanoui:
            show_anim("evanoui");
            once(T_MaladeTimer, [&] {
                coin();
                stop_petrole();
            });
            break;
        case Peur:
            show_anim("peur");
            once(T_TimerImpact, [&] {
                coin();
                stop_petrole();
            });
            break;
        case Invisible:
            show_anim("invisible");
            once(T_MaladeTimer, [&] {
                coin();
                stop_petrole();
            });
            break;
        default: break;
    }
}

// Turns the hit counters into looks; the tests run in order and a later one overrides an earlier.
// One roundup() leaves the count at 1 and gives Malade while T_MaladeTimer runs, a second makes it
// 2 and gives Roundup; two discs give Cdrom even over Roundup.
void Player::damage_checks() {
    if (roundup_count == 1 && running(T_MaladeTimer)) {
        state = Mort;
        apparence = Malade;
    }
    if (roundup_count >= 2 && !running(T_TimerInvincible)) {
        apparence = Roundup;
        state = Mort;
        mort = true;
    }
    if (cd_dans_ta_face >= 2) {
        apparence = Cdrom;
        state = Mort;
        mort = true;
    }
    if (apparence == Implante) {
        movement_dir = 1;
        velocity.x = speed;
    }
}

void Player::crushed_by_fall() {
    play_sound("Son_Impact", 0.4);
    if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Impact"))) v->set_pitch_scale(1.0);
    apply_shake();
}

// ---- timer ends ------------------------------------------------------------------------------

void Player::_on_TimerImpact_timeout() {
    // Ends the fright that impact() began: dead_frame starts T_TimerImpact along with taking the
    // coin, and impact() refuses new hits until it stops.
    mort = false;
    is_impacted = false;
}

void Player::_on_TimerPetrole_timeout() {
    if (mort) return;
    mort = true;
    apparence = Petrole;
}

void Player::_on_TimerMasque_timeout() {
    apparence = Normal;
    musele = false;
    is_impacted = false;
    ++compte_masque;
    // Masks one and two end in recovery(). The third resets the counter and faints him, with
    // gros_choc telling the next recovery() to keep him down.
    if (compte_masque >= 3) {
        gros_choc = true;
        compte_masque = 0;
        evanoui();
    } else {
        gros_choc = false;
        recovery();
    }
}

// Fire still visible at the end of the countdown makes him faint; fire that soufleur_de_feu() has
// hidden only leaves smoke to stop. The mort and T_MaladeTimer tests keep this from stacking on
// damage already under way.
void Player::_on_TimerFeu_timeout() {
    set_emitting("Eau_Particule", false);
    Node2D* fire = child2d("TeteFeu");
    bool burning = fire && fire->is_visible();
    if (burning) {
        if (!mort && !running(T_MaladeTimer)) {
            mort = true;
            apparence = Evanoui;
            if (Global* g = global()) g->current_coins -= 1;
            fire->hide();
            stop_smokes();
        }
        return;
    }
    if (fire) fire->hide();
    stop_smokes();
}

// ---- recovery and respawn --------------------------------------------------------------------

void Player::recovery() {
    update_item_pads();
    _on_TimerRetourCassette_timeout();
    if (auto* s = get_node_as<CollisionShapeBase>("CollisionShapeEcrase")) s->set_disabled(true);
    musele = false;
    // After a third mask one recovery is used up here: evanoui() returns at once if he is already
    // down, the look is set to Evanoui and the flag cleared, so the following call can get him up.
    if (gros_choc) {
        evanoui();
        apparence = Evanoui;
        gros_choc = false;
        return;
    }
    Global* g = global();
    // Getting up needs at least one coin and one life: with 0 coins and 2 lives mort stays true
    // and the visuals are left alone. Without a Global the test is passed.
    if (!g || (g->current_coins >= 1 && g->vie >= 1)) {
        mort = false;
        aveugler = false;
        revive_visuals();
        if (selected("Bouche")) show_anim("parle");
        else if (selected("Cassette")) {
            apparence = RadioCassette;
            show_anim("idle_RadioCassette");
        } else if (selected("Parapluie")) show_anim("parapluie_i");
        else if (selected("Arrosoir")) show_anim("arrose-i");
        else show_anim("idle");
    }
    if (Timer* t = timer(T_MaladeTimer)) t->stop();
}

// With less than one coin or one life only T_TimerMort is stopped and he stays dead. Otherwise the
// look must go back to Normal in the same call that stops this timer, since dead_frame takes a
// stopped timer under a deadly look as a cost still due.
void Player::respawn() {
    update_item_pads();
    Global* g = global();
    if (g && (g->current_coins < 1 || g->vie < 1)) {
        if (Timer* t = timer(T_TimerMort)) t->stop();
        return;
    }
    if (g) g->compteur_vie();
    if (Timer* t = timer(T_TimerMort)) t->stop();
    if (auto* z = dynamic_cast<Node2D*>(get_zone_retour_plus_proche())) {
        set_global_position(z->get_global_position());
        // Come back standing still, and without the fall that killed him.
        velocity = {};
        chute_trop_haute = false;
        if (Timer* tc = timer(T_TimerChute)) tc->stop();
        if (Timer* inv = timer(T_TimerInvincible); inv && inv->is_stopped()) {
            inv->start();
            remove_from_group("player");
        }
    }
    apparence = Normal;
    mort = false;
    aveugler = false;
    revive_visuals();
    _on_TimerRetourCassette_timeout();
}

// The list is read again first, and entries that are gone, not a Node2D or queued for deletion are
// passed over. Starting from infinity lets the first valid point win, and the strict comparison
// keeps the earlier of two equally near. The result is null when none is left.
Node* Player::get_zone_retour_plus_proche() {
    read_zone_retour();
    Node* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    Vector2 me = get_global_position();
    for (size_t i = 0; i < zone_retour.size(); ++i) {
        auto* z = dynamic_cast<Node2D*>(zone_retour[i].as_noderef().get());
        if (!z || z->is_queued_for_deletion()) continue;
        double d = z->get_global_position().distance_to(me);
        if (d < best_d) {
            best_d = d;
            best = z;
        }
    }
    return best;
}

// ---- damage verbs ----------------------------------------------------------------------------

void Player::knockback(Vector2 v) {
    impact_velocity = v;
    impact_direction = v.normalized();
    is_impacted = true;
}

// Marks him dead and leaves the price to dead_frame, which takes a coin if T_MaladeTimer is
// stopped. BainddAcide(), evanoui() and the two accidents follow the same pattern, and the mort
// test makes a second hit do nothing.
void Player::electrocute() {
    if (mort) return;
    mort = true;
    state = Mort;
    apparence = Electrocute;
    show_anim("electrocution");
    apply_shake();
}

void Player::roundup() {
    if (mort || running(T_MaladeTimer)) return;
    ++roundup_count;
    mort = true;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void Player::acide() {
    if (apparence == Parapluie || state == Pilote) {
        set_emitting("pluie", true);
        return;
    }
    if (mort || running(T_MaladeTimer) || running(T_TimerInvincible)) return;
    mort = true;
    // Two doses at once, so a count of 0 goes straight to 2 and damage_checks gives Roundup
    // without the Malade stage.
    roundup_count += 2;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void Player::BainddAcide() {
    if (mort) return;
    mort = true;
    state = Mort;
    apparence = BainAcide;
    show_anim("bain_acide");
    apply_shake();
}

// No mort test here: being crushed replaces a damage look already showing, so an electrocution
// becomes Ecrase, which costs a life instead of a coin.
void Player::Ecrasement() {
    mort = true;
    apparence = Ecrase;
    state = Mort;
}

// The first disc only raises the count; the second brings it to 2, where damage_checks takes over.
// Further discs are refused until dead_frame sets the count back to 0.
void Player::impact_cd() {
    if (mort || cd_dans_ta_face >= 2) return;
    ++cd_dans_ta_face;
}

void Player::impact(Vector2 impact_force) {
    if (bouclier_actif || cd_dans_ta_face >= 2 || mort || running(T_TimerImpact)) return;
    play_sound("Son_Impact");
    Global* g = global();
    mort = true;
    if (g && g->current_coins <= 1) {
        apparence = Evanoui;
        apply_shake();
        return;
    }
    apparence = Peur;
    // Twice the force in the same direction: (30, 40) has length 50, so the push is (60, 80).
    knockback(impact_force.normalized() * (2.0 * impact_force.length()));
    apply_mini_shake();
}

void Player::evanoui() {
    if (mort) return;
    mort = true;
    apparence = Evanoui;
    apply_shake();
}

void Player::se_fait_manger() {
    if (mort) return;
    mort = true;
    state = Mort;
    hide();
    apparence = Invisible;
    apply_shake();
}

void Player::accident_de_la_route() {
    if (mort) return;
    play_sound("Son_Impact");
    if (Global* g = global()) g->set_vehicule_mode(false);
    mort = true;
    state = Mort;
    apparence = Ecrase_voiture;
    apply_shake();
}

void Player::accident_de_velo() {
    if (mort) return;
    play_sound("Son_Impact");
    if (Global* g = global()) g->set_vehicule_mode(false);
    // The bicycle has a camera of its own, so the hero's must be made current for the view to stay
    // with him.
    if (auto* cam = get_node_as<Camera2D>("Camera2D")) cam->make_current();
    mort = true;
    state = Mort;
    apparence = Pantin;
    apply_shake();
}

// Blindness does not set mort, so no dead look will charge for it and the coin is taken here.
// T_MaladeTimer blocks repeat charges while it runs; recovery() or respawn() can give the sight
// back.
void Player::aveugle() {
    if (running(T_MaladeTimer)) return;
    show_anim("idle_aveugle");
    aveugler = true;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
    if (Global* g = global()) g->remove_coin();
}

void Player::implantation() {
    mort = true;
    play_sound("Son_implante");
    state = Mort;
    apparence = Implante;
    if (Timer* t = timer(T_MaladeTimer); t && t->is_stopped()) {
        t->start();
        Telepuce();
    }
}

void Player::feu() {
    if (Node2D* f = child2d("TeteFeu")) f->show();
    if (Timer* t = timer(T_TimerFeu); t && t->is_stopped()) {
        t->start();
        set_emitting("fumee_noire", true);
    }
}

void Player::soufleur_de_feu() {
    Node2D* f = child2d("TeteFeu");
    if (!running(T_TimerFeu) || !f || !f->is_visible()) return;
    set_emitting("fumee_blanche", true);
    f->hide();
    // The timer now measures the white smoke: unless he catches fire again, its end finds the fire
    // hidden and only stops the smokes.
    timer(T_TimerFeu)->start();
}

void Player::MasqueObligatoire(Vector2 impact_force) {
    if (musele) return;
    apparence = Masque;
    musele = true;
    if (Timer* t = timer(T_TimerMasque)) t->start();
    knockback(impact_force * 2.0);
    apply_shake();
}

void Player::Cado_Masque() {
    if (musele) return;
    apparence = Masque;
    musele = true;
    if (Timer* t = timer(T_TimerMasque)) t->start();
    // The push is his own velocity, turned by the angle between gravity and straight down: with
    // gravity (0, 1) it is unchanged, with gravity (0, -1) a run of (100, 0) becomes (-100, 0).
    double a = gravity_normal.angle_to({0, 1});
    knockback(velocity.rotated(-a));
}

// Holds him with mort while the meal plays. _on_animation_finished() ends it through recovery()
// for names that begin with "mange_", so a new meal animation must keep that prefix.
void Player::eat(const std::string& anim) {
    if (mort) return;
    mort = true;
    AnimationPlayer* ap = anim_player();
    if (ap) ap->stop();
    show_anim(anim);
    // Without the animation nothing would end the meal: recover at once.
    if (!ap || !ap->has_animation(anim)) recovery();
}

void Player::Telepuce() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    std::vector<Node*> open = tree->get_nodes_in_group("menu_telepuce");
    if (!open.empty()) {
        for (Node* m : open)
            if (m->has_method("plus_batterie")) m->call("plus_batterie");
        return;
    }
    auto& lib = SceneLibrary::get();
    const char* screen = names::kTelepuceMenu;
    if (lib.exists(screen)) {
        Node* scene = tree->current_scene();
        Node* holder = scene ? scene->get_node_or_null("UI/CenterContainer") : nullptr;
        if (holder) {
            if (std::unique_ptr<Node> m = lib.instance(screen)) {
                Node* added = holder->add_child(std::move(m));
                Vector2 size = tree->view().viewport_size;
                added->set("rect_min_size", size);
                added->set("rect_size", size);
                added->set("rect_position", Vector2{0, 0});
            }
        }
    } else {
        print("Scène introuvable : ", screen);
    }
    const char* marker = names::kTelepuceTarget;
    if (!lib.exists(marker)) {
        print("Scène introuvable : ", marker);
        return;
    }
    std::unique_ptr<Node> cible = lib.instance(marker);
    if (!cible || !get_parent()) return;
    if (auto* c2 = dynamic_cast<Node2D*>(cible.get())) c2->set_position(get_position());
    // A lambda holding a bare unique_ptr cannot be copied, so the marker travels in a shared_ptr.
    // The parent goes along as a NodeRef, since it may be gone when the deferred call runs; the
    // marker is then freed with the lambda.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(cible));
    NodeRef parent(get_parent());
    defer([parent, holder] {
        if (Node* p = parent.get(); p && *holder) p->add_child(std::move(*holder));
    });
}

}  // namespace mir::game
