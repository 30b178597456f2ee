/*
 * Drives the camera guard as a state machine whose steps are the ends of its animations. An
 * arrival or a hero's request starts "pivot" and raises `difusion_en_cours`; from there
 * `_on_AnimationPlayer_animation_finished()` picks each next animation until "idle" comes round
 * again. `controlennemi` remembers that a robot came in and is read when "diffuse" ends to choose
 * the road. Facing is kept apart from this: `arrival()` sets `flip`, and the physics frame applies
 * it to the parts.
 */
#include "game/Mob/Telecadreur_controleur.h"

#include "engine/anim/animation_player.h"
#include "engine/os/os.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/sprite.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

bool is_hero(const Node* n) { return n && n->is_in_group(names::kPlayer); }
bool is_robot(const Node* n) { return n && n->is_in_group(names::kEnemies); }

// The match is case-sensitive: "code.png" counts and "code.PNG" does not. The size test keeps the
// offset `size() - 4` from wrapping round on short names.
bool ends_with_png(const std::string& name) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

// The parts that turn with the guard: mirrored or scaled, and their x in each facing.
struct FacingRow {
    const char* part;
    bool sprite;  // mirrored through flip_h (else through its horizontal scale)
    double scale;
    double x_plain, x_flipped;
};
// Turning the light, for example, sets its x scale from 2.492 to -2.492 and its x from -96 to 187,
// because mirroring alone would leave it on the wrong side. Heights are never touched.
constexpr FacingRow kFacing[] = {
    {"TelecadreurMain", true, 1, 54, 42},
    {"Particules", false, 1, 44, 46},
    {"Lumiere", false, 2.492, -96, 187},
};

}  // namespace

void Telecadreur_controleur::ready() {
    util::connect_method(this, "Zone1", "body_entered", "_on_Zone1_body_entered");
    util::connect_method(this, "Zone2", "body_entered", "_on_Zone2_body_entered");
    util::connect_method(this, "Zone1", "body_exited", "_on_Zone_body_exited");
    util::connect_method(this, "Zone2", "body_exited", "_on_Zone_body_exited");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    // The rays start at the guard, so without the exception they could report his own body as
    // someone standing beside him.
    for (const char* p : {"Sonde1", "Sonde2"})
        if (auto* ray = get_node_as<RayCast2D>(p)) ray->add_exception(this);
    util::play_sound(this, "ecrantele2/Son");
    clear_flags();
    play("idle");
}

// Applied anew each physics frame from `flip`, so code that turns the guard needs to set that flag
// only.
void Telecadreur_controleur::physics_process(double) {
    if (auto* body = get_node_as<Sprite>("Telecadreur")) body->flip_h = flip;
    for (const FacingRow& row : kFacing) {
        auto* n = get_node_as<Node2D>(row.part);
        if (!n) continue;
        if (auto* s = dynamic_cast<Sprite*>(n); s && row.sprite) s->flip_h = flip;
        else n->set_scale({flip ? -row.scale : row.scale, n->get_scale().y});
        n->set_position({flip ? row.x_flipped : row.x_plain, n->get_position().y});
    }
}

void Telecadreur_controleur::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

bool Telecadreur_controleur::probe(const char* path) const {
    const auto* ray = get_node_as<RayCast2D>(path);
    return ray && ray->is_colliding();
}

void Telecadreur_controleur::recharge() { util::call_if_has(get_node_or_null("Affiche_dessin_code"), "recharge"); }

void Telecadreur_controleur::start_broadcast() {
    play("pivot");
    difusion_en_cours = true;
}

// With `any_body` set (`Zone1`), any body can turn the guard, yet only the hero or a robot starts
// a broadcast. Facing is frozen while one runs. A robot coming in mid-broadcast still sets
// `controlennemi`, and so can change the road if "diffuse" has not ended yet.
void Telecadreur_controleur::arrival(Node* body, bool any_body) {
    const bool hero = is_hero(body), robot = is_robot(body);
    if (!body || (!any_body && !hero && !robot)) return;
    if (!difusion_en_cours) {
        // The first probe wins when both find someone.
        if (probe("Sonde2")) flip = false;
        if (probe("Sonde1")) flip = true;
    }
    if (hero) {
        recharge();
        if (!difusion_en_cours) {
            start_broadcast();
            recharge();
        }
    }
    if (robot) {
        controlennemi = true;
        util::call_if_has(body, "controle_de_q");
        if (!difusion_en_cours) start_broadcast();
    }
}

// The same effect as a hero's arrival, but without turning the guard.
void Telecadreur_controleur::hero_asks() {
    recharge();
    if (difusion_en_cours) return;
    start_broadcast();
    recharge();
}

void Telecadreur_controleur::_on_Zone_body_exited(Node* body) {
    if (!(is_hero(body) || is_robot(body)) || difusion_en_cours) return;
    controlennemi = false;
    util::call_if_has(body, "fin_controle_de_q");
}

// Looks at the names of files and folders alike, and does not open them: a folder called "a.png"
// also passes.
bool Telecadreur_controleur::qr_code_found() {
    const DirListing listing = OS::get().list_dir("");
    for (const auto* names : {&listing.files, &listing.dirs})
        for (const std::string& n : *names)
            if (ends_with_png(n)) return true;
    return false;
}

void Telecadreur_controleur::show_one_poster() {
    Node* posters = get_node_or_null("qrcode");
    if (!posters || posters->get_child_count() == 0) return;
    const auto kids = posters->get_children();
    for (Node* p : kids) hud::set_node_visible(p, false);
    // `randi_range()` includes both ends, hence the - 1: five posters give 0 to 4. The empty case
    // has returned above, so the range is never reversed.
    hud::set_node_visible(kids[size_t(rng_.randi_range(0, int64_t(kids.size()) - 1))], true);
}

// The index counts every child, even one that cannot be drawn, so it matches the child's place
// under `qrcode`.
int Telecadreur_controleur::shown_poster() const {
    const Node* posters = get_node_or_null("qrcode");
    if (!posters) return -1;
    int i = 0;
    for (Node* p : posters->get_children()) {
        if (auto* c = dynamic_cast<CanvasItem*>(p); c && c->is_visible()) return i;
        ++i;
    }
    return -1;
}

void Telecadreur_controleur::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "pivot") {
        play("diffuse");
    } else if (anim == "diffuse") {
        if (controlennemi) {
            play("bon");
            show_one_poster();
        } else {
            play(qr_code_found() ? "qrcode" : "mauvais");
        }
    } else if (anim == "qrcode") {
        // Lowered already here, so someone arriving during "bon_face" can start a new broadcast.
        difusion_en_cours = false;
        play("bon_face");
    } else if (anim == "bon_face") {
        // The flag must be read before it is cleared. If a robot came in during "qrcode" and is
        // still there, "bon_face" plays once more; that second end finds the flag down and goes on
        // to "qrcode_face".
        play(controlennemi ? "bon_face" : "qrcode_face");
        clear_flags();
    } else if (anim == "mauvais") {
        clear_flags();
        play("mauvais_face");
    } else if (anim == "bon") {
        play("bon_ennemis");
    } else if (anim == "idle" || anim == "qrcode_face" || anim == "mauvais_face" || anim == "bon_ennemis") {
        // "idle" restarts itself here. The flags fall only now on the "bon" road, so nobody can
        // start a broadcast during "bon" or "bon_ennemis".
        clear_flags();
        play("idle");
    }
}

MIR_REGISTER_SCRIPT(Telecadreur_controleur, names::kCameraGuard) {
    using T = Telecadreur_controleur;
    c.property("flip", &T::flip);
    c.property("controlennemi", &T::controlennemi);
    c.property("difusion_en_cours", &T::difusion_en_cours);
    c.method("Dialogue", &T::Dialogue);
    c.method("ouvre_porte", &T::ouvre_porte);
    c.method("shown_poster", &T::shown_poster);
    c.method("_on_Zone1_body_entered", &T::_on_Zone1_body_entered);
    c.method("_on_Zone2_body_entered", &T::_on_Zone2_body_entered);
    c.method("_on_Zone_body_exited", &T::_on_Zone_body_exited);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}

void Telecadreur_portail::ready() { util::play_animation(this, "AnimationPlayer", "diffuse"); }

MIR_REGISTER_SCRIPT(Telecadreur_portail, names::kPortalCamera) {}

}  // namespace mir::game
