// The hero's items and looks: the item action, the look that follows the selection, the dances,
// the cassette recall and the animation chosen each frame by state and look.
#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Player/Player.h"

namespace mir::game {

namespace {

// The animation shown for a pose (rows) under a look (columns); null shows nothing new.
enum Pose { P_Idle, P_Attend, P_Walk, P_Course, P_Jump, P_Salto, P_SaltoInverse, P_Fall, P_Glide, P_Landing, P_Count };
enum Column {
    C_Normal,
    C_Blind,
    C_Combinaison,
    C_Parapluie,
    C_K7,
    C_K7Out,
    C_Arroseur,
    C_Masque,
    C_Peur,
    C_Other,
    C_Count
};

// clang-format off
constexpr const char* kAnims[P_Count][C_Count] = {
    //               Normal           blind            Combinaison       Parapluie                  RadioCassette        cassette out          Arroseur                Masque             Peur              other
    /* Idle */      {"idle",          "idle_aveugle",  "combinaison_i",  "parapluie_i",             "idle_RadioCassette", "RadioCassettePlay", "arrose-i",             "idle_masque",     "peur",           nullptr},
    /* Attend */    {"attend",        "idle_aveugle",  "combinaison_i",  "parapluie_i",             "idle_RadioCassette", "RadioCassettePlay", "arrose-i",             "idle_masque",     "peur",           nullptr},
    /* Walk */      {"walk",          "walk_aveugle",  "combinaison_m",  "parapluie_m",             "walk_RadioCassette", "walk_RadioCassette", "arrose-m",            "marche_masque",   "peur",           nullptr},
    /* Course */    {"course",        "walk_aveugle",  "combinaison_m",  "parapluie_m",             "walk_RadioCassette", "walk_RadioCassette", "arrose-m",            "marche_masque",   "peur",           nullptr},
    /* Jump */      {"jump",          "jump",          "jump",           "parapluie_saut",          "jump_k7",           "jump_k7",            "jump_arrose",          "jump",            "jump",           "jump"},
    /* Salto */     {"salto",         "salto",         "salto",          "salto_parapluie",         "salto_K7",          "salto_K7",           "salto_arrose",         "salto",           "salto",          "salto"},
    /* SaltoInv */  {"salto_inverse", "salto_inverse", "salto_inverse",  "salto_inverse_parapluie", "salto_inverse_K7",  "salto_inverse_K7",   "salto_arrose_inverse", "salto_inverse",   "salto_inverse",  "salto_inverse"},
    /* Fall */      {"fall",          "fall",          "fall",           "fall_Parapluie",          "fall_K7",           "fall_K7",            "fall_arrose",          "fall",            "fall",           "fall"},
    /* Glide */     {"glide",         "glide",         "glide",          "parapluie_vole",          "glide_K7",          "glide_K7",           "glide_arrose",         "glide",           "glide",          "glide"},
    /* Landing */   {"sol",           "sol",           "sol",            "sol_parapluie",           "sol_K7",            "sol_K7",             "sol_arrose",           "sol",             "sol",            "sol"},
};
// clang-format on

Column column(int64_t look, bool blind, bool cassette_out) {
    switch (look) {
        case Player::Normal: return blind ? C_Blind : C_Normal;
        case Player::Combinaison: return C_Combinaison;
        case Player::Parapluie: return C_Parapluie;
        case Player::RadioCassette: return cassette_out ? C_K7Out : C_K7;
        case Player::Arroseur: return C_Arroseur;
        case Player::Masque: return C_Masque;
        case Player::Peur: return C_Peur;
        default: return C_Other;
    }
}

}  // namespace

// ---- item action -----------------------------------------------------------------------------

// The item use that movement needs: the hand's touch and the mouth. A press that starts no tool
// action ends at once, so the hero is never left in `Action` waiting for an end that does not come.
void Player::start_item_action() {
    if (apparence == Normal && !running(T_ActionTimer) && (selected("Main") || selected("Bouche"))) {
        bool moving = std::fabs(velocity.x) > 0.5;
        if (selected("Main")) {
            if (Node2D* h = child2d("Sprite/colision_main")) h->show();
            show_anim(moving ? "touche_marche" : "touche");
            if (AnimationPlayer* ap = anim_player(); ap && ap->has_animation(moving ? "touche_marche" : "touche"))
                ap->play(moving ? "touche_marche" : "touche");
        } else {
            if (Node2D* m = child2d("Sprite/colision_bouche")) m->show();
            show_anim("parle");
        }
        if (Timer* t = timer(T_ActionTimer)) t->start();
        return;
    }
    if (running(T_ActionTimer)) return;  // the running action's end clears it
    action_end();
}

void Player::action_end() {
    if (!action_dos) state = std::fabs(velocity.x) > 0.5 ? Walk : Idle;
    action = false;
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();
    if (Node2D* m = child2d("Sprite/colision_bouche")) m->hide();
    if (Timer* t = timer(T_ActionTimer)) t->stop();
    bouclier_actif = false;
    set_emitting("Eau_Particule", false);
}

void Player::look_from_item() {
    if (apparence == Masque) return;
    const std::string s = selected_item();
    if (selected("Arrosoir")) {
        if (has_item("arrosoir")) apparence = Arroseur;
    } else if (selected("Main") || selected("Bouche") || s == "Graine") {  // "graine": the seed list
        apparence = Normal;
    } else if (selected("Cassette")) {
        apparence = has_item("cassette") ? RadioCassette : Normal;
    } else if (selected("Parapluie")) {
        if (!mort) apparence = has_item("parapluie") ? Parapluie : Normal;
    } else if (selected("Combinaison")) {
        if (has_item("combinaison")) apparence = Combinaison;
    }
}

// ---- dances and the cassette recall ----------------------------------------------------------

void Player::mirdolan_danse_boom() {
    if (Timer* t = timer(T_IdleTimer)) t->start();
    buffer_idle = true;
    if (state != Idle) {
        danse_boom = false;
        return;
    }
    if (Timer* t = timer(T_TimerDanse)) t->start();
    if (!is_on_floor()) return;
    static const char* const kDances[10] = {"danse",  "danse2", "danse3", "danse4", "danse5",
                                            "danse6", "danse7", "danse8", "danse4", "danse"};
    danse_boom = true;
    AnimationPlayer* ap = anim_player();
    if (ap) ap->stop();
    const char* d = kDances[rng_.randi_range(0, 9)];
    show_anim(d);
    if (ap && ap->has_animation(d)) ap->play(d);
}

void Player::_on_IdleTimer_timeout() {
    if (!running(T_TimerDanse)) HeroCore::_on_IdleTimer_timeout();
}

// The thrown cassettes fly back to the hero at 420 px/s and vanish within 50 px of him.
void Player::recall_step() {
    if (!Cassette_en_retour || !get_tree()) return;
    bool left = false;
    Vector2 me = get_global_position();
    for (Node* n : get_tree()->get_nodes_in_group("k7")) {
        auto* k = dynamic_cast<Node2D*>(n);
        if (!k) continue;
        Vector2 p = k->get_global_position();
        if (p.distance_to(me) < 50) {
            k->queue_free();
            continue;
        }
        left = true;
        k->set_global_position(p + (me - p).normalized() * (420.0 * kTickDt));
    }
    if (!left) Cassette_en_retour = cassette_sortie = cassette_loaded = false;
}

void Player::_on_TimerRetourCassette_timeout() {
    if (get_tree())
        for (Node* n : get_tree()->get_nodes_in_group("k7")) n->queue_free();
    cassette_loaded = cassette_sortie = Cassette_en_retour = false;
    if (apparence == RadioCassette)
        show_anim(std::fabs(velocity.x) > 0.5 ? "walk_RadioCassette" : "idle_RadioCassette_clik");
    if (auto* t = get_node_as<Timer>("TimerRetourCassette")) t->stop();
}

void Player::_on_animation_finished(const std::string& anim) {
    if (anim.rfind("mange_", 0) == 0) {
        recovery();
    } else if (anim == "sol" || anim == "sol_parapluie" || anim == "sol_K7" || anim == "sol_arrose") {
        if (std::fabs(movement_dir) > 0) {
            last_state = state = Walk;
            if (Timer* t = timer(T_TimerImpactSol)) t->stop();
        }
    } else if (anim.rfind("danse", 0) == 0) {
        danse_boom = false;
    } else {
        HeroCore::_on_animation_finished(anim);
    }
}

// ---- the animation of the frame --------------------------------------------------------------

// The sprites, the head fire and the radio-cassette face the walk; the hand and mouth go out on
// the side he faces, or in the middle while he acts turned away.
void Player::face_the_walk(bool left) {
    if (!action_dos && movement_dir != 0) {
        for (const char* n : {"Sprite", "TeteFeu", "MirdolanradioCassette"})
            if (auto* s = get_node_as<Sprite>(n)) s->flip_h = left;
        for (const char* n : {"Sprite/colision_main", "Sprite/colision_bouche"})
            if (Node2D* a = child2d(n)) a->set_position({left ? 0.0 : 32.0, a->get_position().y});
        if (Node2D* b = child2d("bouclier")) b->set_scale({left ? -1.0 : 1.0, 1.0});
    } else if (action_dos) {
        for (const char* n : {"Sprite/colision_main", "Sprite/colision_bouche"})
            if (Node2D* a = child2d(n)) a->set_position({16.0, a->get_position().y});
    }
}

void Player::animation_choice() {
    if (!animation_frame_start()) return;
    AnimationPlayer* ap = anim_player();
    const bool left = movement_dir < 0;
    face_the_walk(left);

    const int64_t look = apparence;
    const Column col = column(look, aveugler, cassette_sortie);
    auto show = [&](Pose p) {
        if (const char* a = kAnims[p][col]) show_anim(a);
    };
    const bool landing = state == Reception || ((state == Idle || state == Walk) &&
                                                (last_state == Jump || last_state == Fall || last_state == Glide));
    Timer* sol = timer(T_TimerImpactSol);
    if (landing) {
        if (sol && sol->is_stopped()) {
            sol->start();
            show(P_Landing);
        }
        return;
    }
    const bool sol_running = sol && !sol->is_stopped();
    switch (state) {
        case Idle:
            if (!sol_running && !danse_boom && !action) show(buffer_idle ? P_Idle : P_Attend);
            break;
        case Walk:
            if (!sol_running) show(buffer_marche ? P_Walk : P_Course);
            if (look == Normal) speed = buffer_marche ? initial_speed : kRunSpeed;
            if (movement_dir == 0 && ap) ap->speed_scale = std::clamp(std::fabs(velocity.x) / speed * 4.0, 0.0, 1.0);
            break;
        case Climb: {
            Input* i = in();
            bool still = !i || i->get_axis("up", "down") == 0;
            show_anim(still ? "idleclimb" : "climb");
            if (still && ap) ap->stop(false);
            break;
        }
        case Jump: show(jump_left == 1 ? P_Jump : (left ? P_SaltoInverse : P_Salto)); break;
        case Fall:
            set_rotation(0);
            // Under a ceiling or straight after climbing no fall shows; the umbrella never starts
            // the fall timer.
            if (last_state != Climb && !is_on_ceiling()) {
                if (look != Parapluie && last_state != Fall)
                    if (Timer* tc = timer(T_TimerChute)) tc->start();
                show(P_Fall);
            }
            break;
        case Glide: show(P_Glide); break;
        default: break;
    }
}

}  // namespace mir::game
