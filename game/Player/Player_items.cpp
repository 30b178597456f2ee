// The hero's items and looks: the item action of each look, the look that follows the
// selection, the dances and the animation chosen each frame by state and look.
#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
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

// The item action of the look, on the frame of an "action" press (the per-frame input has set
// `action` and the state `Action`), then the hand's and the mouth's uses. A press that starts no
// tool action ends at once (the suit, a damage look, "Arrosoir" without a can, the cassette look
// without a cassette), so the hero is never left in `Action` waiting for an end that does not
// come.
void Player::start_item_action() {
    if (selected("Cassette")) play_sound("AudioRadioCassette");
    bool started = false;
    switch (apparence) {
        case RadioCassette: started = cassette_action(); break;
        case Arroseur: started = has_item("arrosoir") && watering_action(); break;
        case Parapluie: started = shield_action(); break;
        case Normal: started = normal_action(); break;
        default: break;
    }
    if (ouvrable && selected("Main")) use_hand();
    if (discute && selected("Bouche")) use_mouth();
    if (!started && !running(T_ActionTimer) && !running(T_ActionTourne) && !watering()) action_end();
}

bool Player::normal_action() {
    if (running(T_ActionTimer)) return true;
    Global* g = global();
    const bool moving = std::fabs(velocity.x) > 0.5;
    if (selected("Main")) {
        state = Action;
        if (Node2D* h = child2d("Sprite/colision_main")) h->show();
        AnimationPlayer* ap = anim_player();
        if (action_dos) {
            if (Timer* t = timer(T_ActionTourne)) t->start();
            if (ap) ap->stop();
            show_anim("action_dos_tourne");
            return true;
        }
        const char* a = moving ? "touche_marche" : "touche";
        if (ap && ap->has_animation(a)) ap->play(a);
        show_anim(a);
        if (Timer* t = timer(T_ActionTimer)) t->start();
        return true;
    }
    if (selected("Bouche")) {
        state = Action;
        if (Node2D* m = child2d("Sprite/colision_bouche")) m->show();
        if (Timer* t = timer(T_ActionTimer)) t->start();
        show_anim("parle");
        return true;
    }
    if (selected_item() == "Graine") {  // exactly: "graine" is the seed list
        if (g) g->set_jardinage_mode(true);
        if (Timer* t = timer(T_ActionTimer)) t->start();
        action = false;
        return true;
    }
    if (g && g->is_jardinage_mode_active()) {
        state = Action;
        plant();
        if (Timer* t = timer(T_ActionTimer)) t->start();
        return true;
    }
    return false;
}

bool Player::shield_action() {
    if (running(T_ActionTimer)) return true;
    if (AnimationPlayer* ap = anim_player()) {
        ap->stop();
        if (ap->has_animation("parapluie_bouclier")) ap->play("parapluie_bouclier");
    }
    show_anim("parapluie_bouclier");
    bouclier_actif = true;
    if (Timer* t = timer(T_ActionTimer)) t->start();
    return true;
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
    // The shield area meets bodies only under the umbrella; the radio-cassette shows in hand while
    // no cassette is out.
    if (auto* b = shield_area_.get(*this)) b->set_monitoring(apparence == Parapluie);
    if (Node2D* r = radio_in_hand_.get(*this)) r->set_visible(apparence == RadioCassette && !cassette_sortie);
}

// ---- dances ---------------------------------------------------------------------------------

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
    } else if (anim == "arrose_feu") {
        if (Timer* t = timer(T_TimerFeu)) t->stop();
    } else {
        HeroCore::_on_animation_finished(anim);
    }
}

// ---- the animation of the frame --------------------------------------------------------------

// The sprites, the head fire and the radio-cassette face the walk; the hand and mouth go out on
// the side he faces, or in the middle while he acts turned away.
void Player::face_the_walk(bool left) {
    if (!action_dos && movement_dir == 0) return;
    Node* body = body_sprite_.get(*this);
    auto hands_at = [&](double x) {
        if (!body) return;
        for (auto& part : hand_mouth_)
            if (Node2D* a = part.get(*body)) a->set_position({x, a->get_position().y});
    };
    if (!action_dos) {
        for (auto& part : facing_)
            if (Sprite* s = part.get(*this)) s->flip_h = left;
        hands_at(left ? 0.0 : 32.0);
        if (Node2D* b = shield_.get(*this)) b->set_scale({left ? -1.0 : 1.0, 1.0});
    } else {
        hands_at(16.0);
    }
}

// The flight sound of a jump under the umbrella or a glide; started only when it is not already
// playing, so it sounds through rather than restarting every frame.
void Player::umbrella_flight_sound() { play_sound("son_parapluie_vole", 1.0, 0.0, false); }

void Player::animation_choice() {
    // In radio mode the per-frame input reads nothing, but a press still runs the look's action
    // (with the cassette look: the recall).
    if (radio_cassette && !mort && apparence != Masque && pressed_this_frame("action")) {
        action = true;
        state = Action;
        start_item_action();
    }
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
        case Jump:
            if (look == Arroseur && watering()) {
                if (Timer* tj = timer(T_arrose_timer_jump); tj && tj->is_stopped()) tj->start();
                show_anim(left ? "salto_arrose_action_inverse" : "salto_arrose_action");
            } else {
                show(jump_left == 1 ? P_Jump : (left ? P_SaltoInverse : P_Salto));
            }
            if (look == Parapluie) umbrella_flight_sound();
            break;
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
        case Glide:
            show(P_Glide);
            umbrella_flight_sound();
            break;
        default: break;
    }
}

}  // namespace mir::game
