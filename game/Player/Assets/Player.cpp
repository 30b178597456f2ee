/*
 * Chooses the hero's animations, look and speed, and carries out his item use and damage on top of
 * HeroCore. The fields state and apparence link the parts: item and damage methods write them,
 * while animation_choice and dead_frame turn them into animations. An item action goes from
 * start_item_action to action_end or, for watering, to the timeout of arrose_timer; both ends
 * restore Idle and clear action. Timers also act as guards, as when a running MaladeTimer makes
 * roundup ignore another spray. ready must come first, since it supplies the Tween and watering
 * timer if the scene has none.
 */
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
#include "game/Player/squash.h"
#include "game/common/names.h"

namespace mir::game {

namespace {

using A = PlayerAssets;

constexpr double kDeg = M_PI / 180.0;
constexpr const char* kDahlia = names::kDahlia;

// Hands HeroCore this hero's own enum values for the states and looks it has to know. Designated
// initialisers must follow the order in which HeroForm declares its fields.
constexpr HeroForm kForm{
    .states = {.Idle = A::Idle,
               .Walk = A::Walk,
               .Jump = A::Jump,
               .Fall = A::Fall,
               .Climb = A::Climb,
               .Glide = A::Glide,
               .Action = A::Action,
               .Mort = A::Mort},
    .looks = {.Normal = A::Normal, .Arroseur = A::Arroseur, .Implante = A::Implante, .Ecrase = A::Ecrase},
    .descent_with_one_jump_is_jump = false,
    .glides_with_up = false,
    .jump_press_levels_body = false,
    .wall_step_pitch = 2.0,
    .wall_step_db = -15,
};

// The animation shown for a pose (rows) under a look (columns); null shows nothing new.
enum Pose { P_Idle, P_Attend, P_Walk, P_Course, P_Jump, P_Fall, P_Glide, P_Count };
// Pose and Column index kAnims directly, so a new enumerator needs a row or column at the same
// place. Looks without a column of their own fall into C_Other, whose ground poses are null.
enum Column { C_Normal, C_Peur, C_Arroseur, C_Parapluie, C_Combinaison, C_Other, C_Count };

// clang-format off
constexpr const char* kAnims[P_Count][C_Count] = {
    //             Normal    Peur      Arroseur    Parapluie         Combinaison      other
    /* Idle */    {"idle",   "peur",   "arrose-i", "parapluie_i",    "combinaison_i", nullptr},
    /* Attend */  {"attend", "peur",   "arrose-i", "parapluie_i",    "combinaison_i", nullptr},
    /* Walk */    {"walk",   "peur",   "arrose-m", "parapluie_m",    "combinaison_m", nullptr},
    /* Course */  {"course", "peur",   "arrose-m", "parapluie_m",    "combinaison_m", nullptr},
    /* Jump */    {"salto",  "salto",  "salto",    "parapluie_saut", "salto",         "salto"},
    /* Fall */    {"fall",   "fall",   "fall",     "fall",           "fall",          "fall"},
    /* Glide */   {"glide",  "glide",  "glide",    "parapluie_vole", "glide",         "glide"},
};
// clang-format on

Column column(int64_t look) {
    switch (look) {
        case A::Normal: return C_Normal;
        case A::Peur: return C_Peur;
        case A::Arroseur: return C_Arroseur;
        case A::Parapluie: return C_Parapluie;
        case A::Combinaison: return C_Combinaison;
        default: return C_Other;
    }
}

Timer* named_timer(const Node* n, const char* name) { return n->get_node_as<Timer>(name); }
bool timer_running(const Node* n, const char* name) {
    Timer* t = named_timer(n, name);
    // A missing timer counts as not running.
    return t && !t->is_stopped();
}

}  // namespace

PlayerAssets::PlayerAssets() : HeroCore(kForm) {}

Tween* PlayerAssets::tween() const { return get_node_as<Tween>("Tween"); }

// ---- lifecycle -------------------------------------------------------------------------------

void PlayerAssets::ready() {
    HeroCore::ready();
    // A Tween or arrose_timer already in the scene is kept, with its own settings; otherwise one
    // is created here.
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
    // Connected after the fallback above, so arrose is never null at this point.
    arrose->connect("timeout", Callable::bound(this, [this](const Args&) { _on_arrose_timer_timeout(); }));
    // hand_use returns early while ouvrable is false; a body reaching the hand sets it.
    if (Node* hand = get_node_or_null("Sprite/colision_main"))
        hand->connect("body_entered", Callable::bound(this, [this](const Args&) { ouvrable = true; }));
    // Waters bodies that enter the spray while a watering runs. Those already inside when it
    // starts send no new signal, and start_item_action handles them.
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

// ---- the physics frame -----------------------------------------------------------------------

void PlayerAssets::animation_choice() {
    // A false result skips the whole pass, including the squash step at its end.
    if (!animation_frame_start()) return;
    // Turns the feet towards gravity: a normal of (0, 1) has an angle of 90 degrees and gives
    // rotation 0, while (1, 0) gives -90.
    set_rotation_degrees(gravity_normal.angle() / kDeg - 90.0);
    // With no movement the sprites and the hand keep the side they last faced.
    if (movement_dir != 0) {
        const bool left = movement_dir < 0;
        for (const char* n : {"Sprite", "Sprite2", "Sprite3"})
            if (auto* s = get_node_as<Sprite>(n)) s->flip_h = left;
        // The hand's area moves to the side he faces, so that its overlaps are with what is in
        // front of him; its height is unchanged.
        if (Node2D* h = child2d("Sprite/colision_main")) h->set_position({left ? -16.0 : 16.0, h->get_position().y});
    }
    const Column col = column(apparence);
    auto show = [&](Pose p) {
        // A null entry leaves the current animation in place.
        if (const char* a = kAnims[p][col]) show_anim(a);
    };
    switch (state) {
        case Idle: show(buffer_idle ? P_Idle : P_Attend); break;
        case Walk:
            show(buffer_marche ? P_Walk : P_Course);
            // Only the Normal look changes speed here: initial_speed while buffer_marche is set,
            // kRunSpeed afterwards. The other looks leave speed as it was.
            if (apparence == Normal) speed = buffer_marche ? initial_speed : kRunSpeed;
            break;
        case Climb: {
            Input* i = in();
            // No input object counts as standing still on the wall.
            const bool still = !i || i->get_axis("up", "down") == 0;
            show_anim(still ? "idleclimb" : "climb");
            if (still)
                if (AnimationPlayer* ap = anim_player()) ap->stop(false);
            break;
        }
        case Jump: show(P_Jump); break;
        case Fall:
            // Acts on the first frame of a fall only; starting TimerChute on each frame would keep
            // pushing its end back.
            if (last_state != Fall) {
                show(P_Fall);
                if (Timer* tc = timer(T_TimerChute)) tc->start();
            }
            break;
        case Glide: show(P_Glide); break;
        default: break;
    }
    squash_step();
}

// The main sprite squashes on the way up, stretches into a fall and springs back elsewhere.
void PlayerAssets::squash_step() {
    Node2D* s = child2d("Sprite");
    Tween* tw = tween();
    if (!s) return;
    if (state == Jump) {
        // A scale tween still running from an earlier stretch or spring would fight with the
        // squash applied on each jump frame.
        if (tw) tw->remove(s, "scale");
        springing_back_ = false;
        squash::squash_up(*s);
    } else if (state == Fall) {
        springing_back_ = false;
        // The stretch is a tween, so it is launched once on entering the fall and then runs by
        // itself.
        if (last_state != Fall && tw) squash::stretch_down(*tw, *s);
    } else if (s->get_scale() != Vector2{1, 1} && !springing_back_) {
        // The flag lets the spring start once. Without it, each frame before the scale is back at
        // (1, 1) would launch the tween again. Jump and Fall clear it, so the next landing can
        // spring anew.
        springing_back_ = true;
        squash::spring_back(tw, *s, true);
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
        // The test must precede start(), which makes it false: the first dead frame takes a coin,
        // and later frames only restart the timer.
        if (tm->is_stopped() && g) g->remove_coin();
        tm->start();
    };
    switch (apparence) {
        case Malade: show_anim("malade"); break;
        case Roundup:
            show_anim("roundup");
            coin_and_hold();
            break;
        case Electrocute:
            show_anim("electrocution");
            coin_and_hold();
            break;
        case Ecrase:
            show_anim("ecrase");
            coin_and_hold();
            break;
        case Implante: chipped_frame(); break;
        case Petrole:
            show_anim("petrole");
            // Unlike coin_and_hold, this starts TimerMort only when it is stopped, so the timer
            // can run out while the oil look lasts. TimerPetrole is stopped along with it.
            if (tm && tm->is_stopped()) {
                if (g) g->remove_coin();
                tm->start();
                if (Timer* p = timer(T_TimerPetrole)) p->stop();
            }
            break;
        default: break;
    }
}

// A look is taken only when its item is held; selecting one that is missing leaves apparence
// unchanged. The bare hand needs no item.
void PlayerAssets::look_from_item() {
    const std::string s = selected_item();
    if (selected("Arrosoir")) {
        if (has_item("arrosoir")) apparence = Arroseur;
    } else if (selected("Main")) {
        apparence = Normal;
    } else if (s == "Graine") {  // "graine" is the seed list: unchanged
        if (has_item("graine")) apparence = Normal;
    } else if (selected("Parapluie")) {
        if (has_item("parapluie")) apparence = Parapluie;
    } else if (selected("Combinaison")) {
        if (has_item("combinaison")) apparence = Combinaison;
    }
}

// Weedkiller only: a first spray makes sick, a second kills at once, and the count stays.
void PlayerAssets::damage_checks() {
    // Count 1 matters only while MaladeTimer runs, whereas a count of 2 or more forces the deadly
    // look on each call.
    if (roundup_count == 1 && running(T_MaladeTimer)) {
        state = Mort;
        apparence = Malade;
    }
    if (roundup_count >= 2) {
        apparence = Roundup;
        state = Mort;
        mort = true;
    }
}

// ---- item use --------------------------------------------------------------------------------

void PlayerAssets::start_item_action() {
    // Chooses between the moving and standing variants of an animation; a drift of up to 0.5
    // either way counts as standing.
    const bool moving = std::fabs(velocity.x) > 0.5;
    bool started = false;
    if (apparence == Arroseur && has_item("arrosoir")) {
        // Marks the press as handled even when the timer already runs, otherwise the action_end
        // below would cut the watering's state short.
        started = true;  // a watering that runs goes on
        if (Timer* t = named_timer(this, "arrose_timer"); t && t->is_stopped()) {
            show_anim(moving ? "arrose-M-action" : "arrose");
            t->start();
            // Bodies already in the spray are watered here because body_entered fires only for
            // newcomers.
            if (auto* spray = get_node_as<Area2D>("collision_arrose"))
                for (Node* b : spray->get_overlapping_bodies()) water(b);
        }
    } else if (apparence == Normal && !running(T_ActionTimer)) {
        // Set before the selection is known; if neither branch below applies, started stays false
        // and action_end restores Idle.
        state = Action;
        if (selected("Main")) {
            if (Node2D* h = child2d("Sprite/colision_main")) h->show();
            if (Timer* t = timer(T_ActionTimer)) t->start();
            show_anim(moving ? "touche_marche" : "touche");
            started = true;
        } else if (selected_item() == "Graine") {
            show_anim("touche");
            // plant ends in action_end, which stops ActionTimer, so the timer has to be started
            // after it. In the other order planting would leave no running timer to hold off the
            // next press.
            plant();
            if (Timer* t = timer(T_ActionTimer)) t->start();
            started = true;
        }
    } else if (apparence == Parapluie && !running(T_ActionTimer)) {
        if (AnimationPlayer* ap = anim_player()) ap->stop();
        show_anim("parapluie_bouclier");
        if (Timer* t = timer(T_ActionTimer)) t->start();
        started = true;
    }
    // A press that starts nothing ends at once, as on the base hero.
    if (!started && !running(T_ActionTimer)) action_end();
    // Runs last, after action_end may have hidden the hand. That closes only the direct door case;
    // an owner with ouvre_porte or a barrel still responds.
    hand_use();
}

// Always a dahlia, at a fixed offset; the seed comes from the inventory's "graine" count.
void PlayerAssets::plant() {
    if (Global* g = global()) g->remove_item("graine");
    auto& lib = SceneLibrary::get();
    if (!lib.exists(kDahlia)) {
        print("Scène introuvable : ", kDahlia);
    } else if (std::unique_ptr<Node> p = lib.instance(kDahlia); p && get_parent()) {
        // The offset does not depend on the side he faces: from (100, 300) the flower goes to
        // (120, 240).
        const Vector2 at = get_global_position() + Vector2{20, -60};
        // The shared holder lets a copyable lambda carry the move-only flower.
        auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(p));
        NodeRef parent(get_parent());
        // The position is captured by value, so the flower appears where it was planted even if
        // the hero moves before the callback runs. The parent is tested again because it may have
        // been freed by then.
        defer([parent, holder, at] {
            Node* par = parent.get();
            if (!par || !*holder) return;
            Node* added = par->add_child(std::move(*holder));
            if (auto* n2 = dynamic_cast<Node2D*>(added)) n2->set_global_position(at);
        });
    }
    // Reached whether or not the flower could be made, so a failed planting does not leave him
    // stuck in Action.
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
        // This call does not exclude the owner's below: a door whose parent also has ouvre_porte
        // gets both calls.
        if (b->is_in_group("porte") && b->has_method("ouvre_porte") && out) b->call("ouvre_porte");
        Node* owner = b->get_parent();
        // The owner is asked first, so a barrel whose parent has ouvre_porte is not pushed.
        if (owner && owner->has_method("ouvre_porte")) {
            owner->call("ouvre_porte");
        } else if (b->is_in_group("baril")) {
            auto* b2 = dynamic_cast<Node2D*>(b);
            if (!b2) continue;
            // The unit vector points from the hero to the barrel, so distance does not change the
            // push. A barrel 30 right and 40 down gives (0.6, 0.8); with a pushForce of 100 that
            // adds (60, 80) to its current velocity.
            Vector2 dir = (b2->get_global_position() - me).normalized();
            b->set("velocity", b->get("velocity").as_vector2() + dir * pushForce);
        }
    }
}

// Null is accepted because the spray's callback passes it when the signal's argument is not a
// node.
void PlayerAssets::water(Node* body) {
    if (body && body->is_in_group("plantes") && body->has_method("arrose")) body->call("arrose");
}

void PlayerAssets::_on_arrose_timer_timeout() {
    state = Idle;
    show_anim("idle");
    // The watering can is charged when the watering ends, not when it starts.
    if (Global* g = global()) g->remove_item("arrosoir");
    action = false;
    // A timer supplied by the scene may repeat; stopping it keeps one press to one watering.
    if (Timer* t = named_timer(this, "arrose_timer")) t->stop();
}

// Undoes what an item action set up, except for arrose_timer, which runs on to its own timeout.
void PlayerAssets::action_end() {
    state = Idle;
    show_anim("idle");
    action = false;
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();
    if (Timer* t = timer(T_ActionTimer)) t->stop();
}

// ---- damage ----------------------------------------------------------------------------------

void PlayerAssets::roundup() {
    // Sprays during the sickness are not counted, so one long contact cannot reach the deadly
    // count of 2. The second dose has to come after MaladeTimer has stopped.
    if (running(T_MaladeTimer)) return;
    ++roundup_count;
    mort = true;
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void PlayerAssets::electrocute() {
    mort = true;
    state = Mort;
    apparence = Electrocute;
    show_anim("electrocution");
    // Started without a test, so a new shock restarts the full delay.
    if (Timer* t = timer(T_MaladeTimer)) t->start();
}

void PlayerAssets::implantation() {
    mort = true;
    state = Mort;
    apparence = Implante;
    // Only a stopped timer is started, so repeated calls do not extend the delay, unlike in
    // electrocute.
    if (Timer* t = timer(T_MaladeTimer); t && t->is_stopped()) t->start();
}

// Takes no coin itself; the Petrole case of dead_frame does that when it finds TimerMort stopped.
void PlayerAssets::_on_TimerPetrole_timeout() {
    mort = true;
    apparence = Petrole;
}

// roundup_count is left alone, so after recovering from one spray the next one counts as the
// second.
void PlayerAssets::recovery() {
    mort = false;
    apparence = Normal;
    show_anim("walk");
}

void PlayerAssets::respawn() {
    if (Global* g = global()) g->compteur_vie();
}

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(PlayerAssets, "Player/Assets/Player") {
    c.property("pushForce", &PlayerAssets::pushForce);
    // Registering the damage methods by name lets other objects reach them through call(), as this
    // hero does with ouvre_porte and arrose.
    c.method("roundup", &PlayerAssets::roundup);
    c.method("electrocute", &PlayerAssets::electrocute);
    c.method("implantation", &PlayerAssets::implantation);
}

}  // namespace mir::game
