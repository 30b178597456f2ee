#include "game/Player/Assets/Player.h"

#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"

namespace mir::game {

namespace {

using H = Player;  // the base's numbering, held in `state` and `apparence`

constexpr double kDeg = M_PI / 180.0;
constexpr const char* kDahlia = "Objects/Plantes/Dahlia";
const Vector2 kJumpSquash{1.18, 0.85};
const Vector2 kFallStretch{0.85, 1.18};

// Base state -> form state, by name.
constexpr int64_t kStateToForm[] = {PlayerAssets::Idle,   PlayerAssets::Attend, PlayerAssets::Walk,
                                    PlayerAssets::Course, PlayerAssets::Jump,   PlayerAssets::Idle /* Reception */,
                                    PlayerAssets::Fall,   PlayerAssets::Climb,  PlayerAssets::Glide,
                                    PlayerAssets::Action, PlayerAssets::Mort,   PlayerAssets::Idle /* Pilote */};
constexpr int64_t kStateFromForm[] = {H::Idle, H::Attend, H::Walk,  H::Course, H::Jump,
                                      H::Fall, H::Climb,  H::Glide, H::Action, H::Mort};
constexpr int64_t kLookFromForm[] = {H::Normal,      H::Arroseur, H::Implant, H::Malade,  H::Roundup,   H::Peur,
                                     H::Electrocute, H::Implante, H::Ecrase,  H::Petrole, H::Parapluie, H::Combinaison};

Timer* named_timer(const Node* n, const char* name) { return n->get_node_as<Timer>(name); }
bool timer_running(const Node* n, const char* name) {
    Timer* t = named_timer(n, name);
    return t && !t->is_stopped();
}

}  // namespace

int64_t PlayerAssets::state_to_form(int64_t s) {
    return s >= 0 && s < int64_t(std::size(kStateToForm)) ? kStateToForm[s] : Idle;
}
int64_t PlayerAssets::state_from_form(int64_t s) {
    return s >= 0 && s < int64_t(std::size(kStateFromForm)) ? kStateFromForm[s] : H::Idle;
}
int64_t PlayerAssets::look_to_form(int64_t l) {
    for (size_t i = 0; i < std::size(kLookFromForm); ++i)
        if (kLookFromForm[i] == l) return int64_t(i);
    return Normal;
}
int64_t PlayerAssets::look_from_form(int64_t l) {
    return l >= 0 && l < int64_t(std::size(kLookFromForm)) ? kLookFromForm[l] : H::Normal;
}

Tween* PlayerAssets::tween() const { return get_node_as<Tween>("Tween"); }

// ---- lifecycle -------------------------------------------------------------------------------

void PlayerAssets::ready() {
    Player::ready();
    if (!tween()) {
        auto t = std::make_unique<Tween>();
        t->set_name("Tween");
        add(std::move(t));
    }
    Timer* arrose = named_timer(this, "arrose_timer");
    if (!arrose) {
        auto t = std::make_unique<Timer>();
        t->set_name("arrose_timer");
        t->wait_time = 1.0;
        t->one_shot = true;
        arrose = add(std::move(t));
    }
    arrose->connect("timeout", Callable::bound(this, [this](const Args&) { _on_arrose_timer_timeout(); }));
    if (Node* hand = get_node_or_null("Sprite/colision_main"))
        hand->connect("body_entered", Callable::bound(this, [this](const Args&) { ouvrable = true; }));
    if (Node* spray = get_node_or_null("collision_arrose"))
        spray->connect("body_entered", Callable::bound(this, [this](const Args& a) {
                           if (!a.empty() && timer_running(this, "arrose_timer"))
                               water(a[0].as_object() ? dynamic_cast<Node*>(a[0].as_object()) : nullptr);
                       }));
}

// ---- input (per frame) -----------------------------------------------------------------------

bool PlayerAssets::other_take_off_press(Input& i) const {
    return i.is_action_just_pressed("up") && is_on_floor() && is_on_wall();  // up the wall beside him
}

// ---- queries ---------------------------------------------------------------------------------

int64_t PlayerAssets::state_query() const {
    if (mort) return H::Mort;
    if (action) return H::Action;
    const int64_t prev = state;
    const bool floor = is_on_floor();
    Input* i = in();
    const bool glide_held = i && i->is_action_pressed("jump") && !i->is_action_just_pressed("jump");
    int64_t r = H::Idle;
    if (floor && velocity.x != 0) r = H::Walk;
    else if (!floor && velocity.y < 0 && prev != H::Climb) r = H::Jump;
    else if (!floor && (velocity.y > 0 || prev == H::Climb)) r = H::Fall;

    if (last_state == H::Glide && !wind_influence.empty() && can_glide && glide_held) r = H::Glide;
    if (r == H::Fall) {
        if (is_on_wall() && prev != H::Glide && can_climb) r = H::Climb;
        else if (glide_held && prev != H::Climb && can_glide) r = H::Glide;
    }
    return r;
}

double PlayerAssets::get_gravity() const {
    if (state == H::Glide) return fall_gravity / 20.0;
    return Player::get_gravity();
}

// ---- the physics frame -----------------------------------------------------------------------

void PlayerAssets::landing_step(bool floor) {
    if (floor && last_state == H::Fall) play_sound("Son_Reception");
}

void PlayerAssets::move(double dt) {
    is_impacted = false;  // nothing knocks this form back
    Player::move(dt);
}

void PlayerAssets::animation_choice() {
    if (!animation_frame_start()) return;
    AnimationPlayer* ap = anim_player();
    set_rotation_degrees(gravity_normal.angle() / kDeg - 90.0);
    if (movement_dir != 0) {
        const bool left = movement_dir < 0;
        for (const char* n : {"Sprite", "Sprite2", "Sprite3"})
            if (auto* s = get_node_as<Sprite>(n)) s->flip_h = left;
        if (Node2D* h = child2d("Sprite/colision_main")) h->set_position({left ? -16.0 : 16.0, h->get_position().y});
    }
    const int64_t look = apparence;
    const char* a = nullptr;
    switch (state) {
        case H::Idle:
            switch (look) {
                case H::Normal: a = buffer_idle ? "idle" : "attend"; break;
                case H::Peur: a = "peur"; break;
                case H::Arroseur: a = "arrose-i"; break;
                case H::Parapluie: a = "parapluie_i"; break;
                case H::Combinaison: a = "combinaison_i"; break;
                default: break;
            }
            break;
        case H::Walk:
            switch (look) {
                case H::Normal: a = buffer_marche ? "walk" : "course"; break;
                case H::Peur: a = "peur"; break;
                case H::Arroseur: a = "arrose-m"; break;
                case H::Parapluie: a = "parapluie_m"; break;
                case H::Combinaison: a = "combinaison_m"; break;
                default: break;
            }
            if (look == H::Normal) speed = buffer_marche ? initial_speed : kRunSpeed;
            break;
        case H::Climb: {
            Input* i = in();
            const bool still = !i || i->get_axis("up", "down") == 0;
            a = still ? "idleclimb" : "climb";
            show_anim(a);
            if (still && ap) ap->stop(false);
            a = nullptr;
            break;
        }
        case H::Jump: a = look == H::Parapluie ? "parapluie_saut" : "salto"; break;
        case H::Fall:
            if (last_state != H::Fall) {
                a = "fall";
                if (Timer* tc = timer(T_TimerChute)) tc->start();
            }
            break;
        case H::Glide: a = look == H::Parapluie ? "parapluie_vole" : "glide"; break;
        default: break;
    }
    if (a) show_anim(a);
    squash_step();
}

// The main sprite squashes on the way up, stretches into a fall and springs back elsewhere.
void PlayerAssets::squash_step() {
    Node2D* s = child2d("Sprite");
    Tween* tw = tween();
    if (!s) return;
    if (state == H::Jump) {
        if (tw) tw->remove(s, "scale");
        springing_back_ = false;
        s->set_scale(s->get_scale() + (kJumpSquash - s->get_scale()) * 0.5);
    } else if (state == H::Fall) {
        springing_back_ = false;
        if (last_state != H::Fall && tw) {
            tw->remove(s, "scale");
            tw->interpolate_property(s, "scale", Value(), kFallStretch, 0.35, Trans::Sine, Ease::Out);
            tw->start();
        }
    } else if (s->get_scale() != Vector2{1, 1} && !springing_back_) {
        springing_back_ = true;
        if (tw) {
            tw->remove(s, "scale");
            tw->interpolate_property(s, "scale", Value(), Vector2{1, 1}, 0.2, Trans::Back, Ease::Out);
            tw->start();
        } else {
            s->set_scale({1, 1});
        }
    } else if (s->get_scale() == Vector2{1, 1}) {
        springing_back_ = false;
    }
}

// Dead frames. Weedkiller, electricity and the crush cost a coin when TimerMort is stopped and
// keep TimerMort from running out while the look lasts.
void PlayerAssets::dead_frame() {
    Global* g = global();
    Timer* tm = timer(T_TimerMort);
    auto coin_and_hold = [&] {
        if (!tm) return;
        if (tm->is_stopped() && g) g->remove_coin();
        tm->start();
    };
    switch (apparence) {
        case H::Malade: show_anim("malade"); break;
        case H::Roundup:
            show_anim("roundup");
            coin_and_hold();
            break;
        case H::Electrocute:
            show_anim("electrocution");
            coin_and_hold();
            break;
        case H::Ecrase:
            show_anim("ecrase");
            coin_and_hold();
            break;
        case H::Implante: chipped_frame(); break;
        case H::Petrole:
            show_anim("petrole");
            if (tm && tm->is_stopped()) {
                if (g) g->remove_coin();
                tm->start();
                if (Timer* p = timer(T_TimerPetrole)) p->stop();
            }
            break;
        default: break;
    }
}

void PlayerAssets::look_from_item() {
    const std::string s = selected_item();
    if (selected("Arrosoir")) {
        if (has_item("arrosoir")) apparence = H::Arroseur;
    } else if (selected("Main")) {
        apparence = H::Normal;
    } else if (s == "Graine") {  // "graine" is the seed list: unchanged
        if (has_item("graine")) apparence = H::Normal;
    } else if (selected("Parapluie")) {
        if (has_item("parapluie")) apparence = H::Parapluie;
    } else if (selected("Combinaison")) {
        if (has_item("combinaison")) apparence = H::Combinaison;
    }
}

// Weedkiller only: a first spray makes sick, a second kills at once, and the count stays.
void PlayerAssets::damage_checks() {
    if (roundup_count == 1 && running(T_MaladeTimer)) {
        state = H::Mort;
        apparence = H::Malade;
    }
    if (roundup_count >= 2) {
        apparence = H::Roundup;
        state = H::Mort;
        mort = true;
    }
}

void PlayerAssets::fall_death() {
    if (state != H::Fall)
        if (Timer* t = timer(T_TimerChute)) t->stop();
    if (velocity.y <= 0 || state == H::Glide || state == H::Idle || state == H::Climb) chute_trop_haute = false;
    if (chute_trop_haute && state == H::Fall && !is_on_floor() && velocity.y > 0) {
        apparence = H::Ecrase;
        state = H::Mort;
        mort = true;
    }
}

// ---- item use --------------------------------------------------------------------------------

void PlayerAssets::start_item_action() {
    const bool moving = std::fabs(velocity.x) > 0.5;
    bool started = false;
    if (apparence == H::Arroseur && has_item("arrosoir")) {
        started = true;  // a watering that runs goes on
        if (Timer* t = named_timer(this, "arrose_timer"); t && t->is_stopped()) {
            show_anim(moving ? "arrose-M-action" : "arrose");
            t->start();
            if (auto* spray = get_node_as<Area2D>("collision_arrose"))
                for (Node* b : spray->get_overlapping_bodies()) water(b);
        }
    } else if (apparence == H::Normal && !running(T_ActionTimer)) {
        state = H::Action;
        if (selected("Main")) {
            if (Node2D* h = child2d("Sprite/colision_main")) h->show();
            if (Timer* t = timer(T_ActionTimer)) t->start();
            show_anim(moving ? "touche_marche" : "touche");
            started = true;
        } else if (selected_item() == "Graine") {
            show_anim("touche");
            plant();
            if (Timer* t = timer(T_ActionTimer)) t->start();
            started = true;
        }
    } else if (apparence == H::Parapluie && !running(T_ActionTimer)) {
        if (AnimationPlayer* ap = anim_player()) ap->stop();
        show_anim("parapluie_bouclier");
        if (Timer* t = timer(T_ActionTimer)) t->start();
        started = true;
    }
    // A press that starts nothing ends at once, as on the base hero.
    if (!started && !running(T_ActionTimer)) action_end();
    hand_use();
}

// Always a dahlia, at a fixed offset; the seed comes from the inventory's "graine" count.
void PlayerAssets::plant() {
    if (Global* g = global()) g->remove_item("graine");
    auto& lib = SceneLibrary::get();
    if (!lib.exists(kDahlia)) {
        print("Scène introuvable : ", kDahlia);
    } else if (std::unique_ptr<Node> p = lib.instance(kDahlia); p && get_parent()) {
        const Vector2 at = get_global_position() + Vector2{20, -60};
        auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(p));
        NodeRef parent(get_parent());
        defer([parent, holder, at] {
            Node* par = parent.get();
            if (!par || !*holder) return;
            Node* added = par->add_child(std::move(*holder));
            if (auto* n2 = dynamic_cast<Node2D*>(added)) n2->set_global_position(at);
        });
    }
    action_end();
}

// The hand touches bodies only, whatever the selection: doors open while the hand is out, then
// the body's owner opens, or a barrel is pushed away.
void PlayerAssets::hand_use() {
    if (!ouvrable) return;
    auto* hand = get_node_as<Area2D>("Sprite/colision_main");
    if (!hand) return;
    const bool out = hand->is_visible();
    const Vector2 me = get_global_position();
    for (Node* b : hand->get_overlapping_bodies()) {
        if (b->is_in_group("porte") && b->has_method("ouvre_porte") && out) b->call("ouvre_porte");
        Node* owner = b->get_parent();
        if (owner && owner->has_method("ouvre_porte")) {
            owner->call("ouvre_porte");
        } else if (b->is_in_group("baril")) {
            auto* b2 = dynamic_cast<Node2D*>(b);
            if (!b2) continue;
            Vector2 dir = (b2->get_global_position() - me).normalized();
            b->set("velocity", b->get("velocity").as_vector2() + dir * pushForce);
        }
    }
}

void PlayerAssets::water(Node* body) {
    if (body && body->is_in_group("plantes") && body->has_method("arrose")) body->call("arrose");
}

void PlayerAssets::_on_arrose_timer_timeout() {
    state = H::Idle;
    show_anim("idle");
    if (Global* g = global()) g->remove_item("arrosoir");
    action = false;
    if (Timer* t = named_timer(this, "arrose_timer")) t->stop();
}

void PlayerAssets::action_end() {
    state = H::Idle;
    show_anim("idle");
    action = false;
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();
    if (Timer* t = timer(T_ActionTimer)) t->stop();
}

// ---- damage ----------------------------------------------------------------------------------

void PlayerAssets::roundup() {
    if (running(T_MaladeTimer)) return;
    ++roundup_count;
    mort = true;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void PlayerAssets::electrocute() {
    mort = true;
    state = H::Mort;
    apparence = H::Electrocute;
    show_anim("electrocution");
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void PlayerAssets::implantation() {
    mort = true;
    state = H::Mort;
    apparence = H::Implante;
    if (Timer* t = timer(T_MaladeTimer); t && t->is_stopped()) t->start();
}

void PlayerAssets::_on_TimerPetrole_timeout() {
    mort = true;
    apparence = H::Petrole;
}

void PlayerAssets::recovery() {
    mort = false;
    apparence = H::Normal;
    show_anim("walk");
}

void PlayerAssets::respawn() {
    if (Global* g = global()) g->compteur_vie();
}

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(PlayerAssets, "Player/Assets/Player") {
    using P = PlayerAssets;
    c.property("pushForce", &P::pushForce);
    c.property(
        "state", [](const P& p) { return Value(P::state_to_form(p.state)); },
        [](P& p, const Value& v) { p.state = P::state_from_form(v.as_int()); }, Value::Type::Int);
    c.property(
        "last_state", [](const P& p) { return Value(P::state_to_form(p.last_state)); },
        [](P& p, const Value& v) { p.last_state = P::state_from_form(v.as_int()); }, Value::Type::Int);
    c.property(
        "apparence", [](const P& p) { return Value(P::look_to_form(p.apparence)); },
        [](P& p, const Value& v) { p.apparence = P::look_from_form(v.as_int()); }, Value::Type::Int);

    c.method("get_state", &P::get_state);
    c.method("get_gravity", &P::get_gravity);
    c.method("roundup", &P::roundup);
    c.method("electrocute", &P::electrocute);
    c.method("implantation", &P::implantation);

    // The base hero's verbs this form lacks: present, doing nothing.
    for (const char* name : {"acide",
                             "BainddAcide",
                             "Ecrasement",
                             "impact_cd",
                             "impact",
                             "evanoui",
                             "prend_cher",
                             "se_fait_manger",
                             "accident_de_la_route",
                             "accident_de_velo",
                             "aveugle",
                             "feu",
                             "soufleur_de_feu",
                             "MasqueObligatoire",
                             "Cado_Masque",
                             "Mange_tomate",
                             "Mange_carotte",
                             "Mange_ronce",
                             "Mange_gelule",
                             "get_zone_retour_plus_proche",
                             "Telepuce",
                             "Pause_post_dialogue",
                             "Mode_Radio_Cassettte_ON",
                             "Mode_Radio_Cassettte_OFF",
                             "_on_TimerRetourCassette_timeout",
                             "mirdolan_danse_boom",
                             "apply_shake",
                             "apply_mini_shake",
                             "move_camera_up_and_zoom",
                             "reset_camera_position_and_zoom"})
        c.method_raw(name, [](P&, const Args&) { return Value(); });
}

}  // namespace mir::game
