/*
 * Runs two doctors that share idle animations and a `liberate()` which swaps the doctor for
 * another scene through `replacer`. The mask doctor is driven by his dialogue: the answers set a
 * flag, and the end of the talk hands out the masks. The other patrols by physics tick, takes in a
 * body of group "pcr", and brings a masked patient back when the test animation ends.
 * `test_pcr_en_cours` ties that cycle together: while it is set, no new activity is drawn and no
 * second patient is taken.
 */
#include "game/Mob/Zeruzudod/Doctors.h"

#include "engine/physics/ray_cast_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

bool is_player(const Node* body) { return body && body->is_in_group(names::kPlayer); }

}  // namespace

// ---- both doctors ----------------------------------------------------------------------------

Doctor::Doctor() : talker(*this, names::kMaskedManTimeline) {}

void Doctor::enter_tree() { replacer.initial_position = replacement::spot(*this); }

void Doctor::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void Doctor::play_idle() {
    static constexpr const char* kIdles[] = {"idle", "idle2", "idle3", "idle4"};
    // Both bounds are included, so 0 to 3 covers the four names; a longer list needs a higher
    // bound.
    play(kIdles[rng_.randi_range(0, 3)]);
}

// A second call while the replacement is pending does nothing, so there is one blast and one
// successor. The spot is taken again because the doctor may have moved since entering the tree.
void Doctor::liberate() {
    if (replacer.pending()) return;
    replacer.initial_position = replacement::spot(*this);
    replacement::boom(get_tree());
    replacer.schedule(*this, {names::kOwl, {}, true, true});
}

// ---- the mask doctor -------------------------------------------------------------------------

void Hur_Medecin::ready() {
    talker.choose_timeline();
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), false);
    play_idle();
}

// A number of 0 leaves a talk to have; from 1 on the doctor neither opens the dialogue nor shows
// his bubble.
bool Hur_Medecin::talks_left() const { return dialog_number(get_tree(), "Zeruzudod/Medecin") < 1; }

void Hur_Medecin::Dialogue() {
    if (talks_left()) talker.dialogue();
}

// "masque" only sets a flag; the mask is handed over in `Fin_Dialogue()`. `envoie_lettre()`
// follows each signal, "quit" included.
void Hur_Medecin::dialog_listener(const std::string& s) {
    if (s == "quit") Fin_Dialogue();
    else if (s == "masque") cado_masque = true;
    else talker.take_letter(s);
    talker.envoie_lettre();
}

void Hur_Medecin::Fin_Dialogue() {
    talker.fin_dialogue();
    if (cado_masque) {
        // Twice: the hero ignores a mask given while he is muzzled.
        Masque_attack();
        call_deferred("Masque_attack");
    }
    // This runs whether or not the hero chose a mask. Members without `Attrape_Masque` are passed
    // over and keep their place; the others move left by `SICK_SHIFT`.
    for (const NodeRef& ref : util::group_members(get_tree(), "malade")) {
        Node* sick = ref.get();
        if (!util::call_if_has(sick, "Attrape_Masque")) continue;
        if (auto* s2 = dynamic_cast<Node2D*>(sick)) s2->set_position(s2->get_position() - Vector2{SICK_SHIFT, 0});
    }
    play_idle();
}

void Hur_Medecin::Masque_attack() {
    for (const NodeRef& p : util::group_members(get_tree(), names::kPlayer)) util::call_if_has(p.get(), "Cado_Masque");
}

void Hur_Medecin::_on_ZoneDialogue_body_entered(Node* body) {
    if (is_player(body) && talks_left()) hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), true);
}

// Hiding does not ask `talks_left()`: the talk may have been used up while the hero stood in the
// zone, and the bubble would then stay.
void Hur_Medecin::_on_ZoneDialogue_body_exited(Node* body) {
    if (is_player(body)) hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), false);
}

// ---- the PCR doctor --------------------------------------------------------------------------

void Hur_Medecin_pcr::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Zone_pcr", "body_entered", "_on_Zone_pcr_body_entered");
    activity_draw();
}

void Hur_Medecin_pcr::activity_draw() {
    // A running test is never cut short: its end is what brings the patient back.
    if (test_pcr_en_cours) return;
    // A draw of 1 makes him stand, 2 or 3 makes him walk, so he walks two times in three.
    if (rng_.randi_range(1, 3) == 1) {
        bougeable = false;
        play_idle();
    } else {
        bougeable = true;
        play("marche");
    }
}

bool Hur_Medecin_pcr::on_floor() const {
    auto* a = get_node_as<RayCast2D>("RaySol1");
    auto* b = get_node_as<RayCast2D>("RaySol2");
    // Without its rays a doctor trusts its body.
    if (!a || !b) return is_on_floor();
    // One ray past the edge is enough to count as no floor, so he turns before his whole body is
    // over it.
    return a->is_colliding() && b->is_colliding();
}

// Keeps the test zone on the side he walks to: moving right, the zone is mirrored, `FormeDroite`
// is enabled and `FormeGauche` disabled. Zero speed counts as left.
void Hur_Medecin_pcr::face() {
    const bool right = velocity.x > 0;
    if (auto* s = get_node_as<Sprite>("HurMedecin")) s->flip_h = right;
    if (auto* zone = get_node_as<Node2D>("Zone_pcr")) zone->set_scale({right ? -1.0 : 1.0, 1});
    auto disable = [this](const char* path, bool off) {
        if (Node* shape = get_node_or_null(path)) shape->set("disabled", off);
    };
    disable("Zone_pcr/FormeDroite", !right);
    disable("Zone_pcr/FormeGauche", right);
}

// At a ledge or wall he flips his direction and is set `LEDGE_STEP` towards the new side, away
// from what turned him. The new speed is computed after the move, so this tick still slides and
// faces with the old one. From -1 to 1, the step goes right at once and the walk follows on the
// next tick.
void Hur_Medecin_pcr::physics_process(double dt) {
    const bool floor = on_floor();
    if (!floor) activity_draw();
    if (!floor || is_on_wall()) {
        if (!floor) velocity.y += GRAVITY * dt;
        direction = -direction;
        set_position(get_position() + Vector2{LEDGE_STEP * double(direction), 0});
    }
    face();
    // Standing or testing, he is not moved, and `velocity` keeps its last value, so he goes on
    // facing the same way.
    if (!bougeable) return;
    velocity = move_and_slide(velocity, Vector2{0, -1});
    velocity.x = speed * double(direction);
}

void Hur_Medecin_pcr::_on_Zone_pcr_body_entered(Node* body) {
    if (!body || !body->is_in_group("pcr") || test_pcr_en_cours) return;
    // `queue_free()` removes the body only later, so it is hidden first to vanish at once.
    if (auto* ci = dynamic_cast<CanvasItem*>(body)) ci->hide();
    body->queue_free();
    Test_PCR();
}

void Hur_Medecin_pcr::Test_PCR() {
    bougeable = false;
    test_pcr_en_cours = true;
    play("test_pcr");
}

// The name of the animation is not needed: while the flag is set, the end is taken as that of the
// test.
void Hur_Medecin_pcr::_on_AnimationPlayer_animation_finished(const std::string& /*anim*/) {
    if (!test_pcr_en_cours) {
        activity_draw();
        return;
    }
    // Cleared before `activity_draw()`, which would otherwise return at once and leave the doctor
    // standing.
    test_pcr_en_cours = false;
    std::string err;
    std::unique_ptr<Node> patient = instance_scene(names::kMaskedRobotMan, &err);
    // Drawn before the checks below, so the doctor carries on even if the patient cannot be made.
    activity_draw();
    SceneTree* tree = get_tree();
    Node* level = tree ? tree->current_scene() : nullptr;
    if (!patient || !level) {
        print(get_name(), ": the patient does not come back (", err, ")");
        return;
    }
    // The patient belongs to the level, not to the doctor, so he stays when the doctor is
    // replaced. His global position is set once he has a parent.
    Node* added = level->add_child(std::move(patient));
    if (auto* p = dynamic_cast<Node2D*>(added)) p->set_global_position(get_global_position() + PATIENT_OFFSET);
    util::call_if_has(added, "Attrape_Masque");
}

void Hur_Medecin_pcr::liberate() {
    if (replacer.pending()) return;
    replacer.initial_position = replacement::spot(*this);
    replacement::boom(get_tree());
    // In mid-test the patient exists only as this flag, and the end that would bring him back may
    // never come once the doctor is replaced, so he is freed here as well.
    if (test_pcr_en_cours) double_liberation();
    replacer.schedule(*this, {names::kOwl, {}, true, true});
}

void Hur_Medecin_pcr::double_liberation() {
    replacer.initial_position = replacement::spot(*this);
    const Vector2 at = replacer.initial_position + FREED_PATIENT_OFFSET;
    // The deferred call may run after the doctor is gone. `me` is tested before `this` is used,
    // and `at` is computed now because it could not be read from him then.
    NodeRef me(this);
    defer([this, me, at] {
        if (me.get()) replacement::Replacer::instance_at(*this, names::kFreeMen[0], at, {});
    });
}

// ---- registration ----------------------------------------------------------------------------

namespace {
// The four `desimplantation` names all lead to the same method, so the colour makes no difference
// to a doctor.
template <class T>
void register_doctor(ClassBuilder<T>& c) {
    register_talker_properties(c);
    register_replacer(c);
    for (const char* e : {"desimplantation", "desimplantation_jaune", "desimplantation_bleue", "desimplantation_verte"})
        c.method_raw(e, [](T& d, const Args&) {
            d.desimplantation();
            return Value();
        });
    c.method("Dialogue", &T::Dialogue);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}
}  // namespace

MIR_REGISTER_SCRIPT(Doctor, "Mob/Zeruzudod/Doctor") {}

MIR_REGISTER_SCRIPT(Hur_Medecin, names::kMaskDoctor) {
    register_doctor(c);
    c.property("deja_parle", &Hur_Medecin::deja_parle).exported();
    c.property("cado_masque", &Hur_Medecin::cado_masque);
    c.method("dialog_listener", &Hur_Medecin::dialog_listener);
    c.method("Fin_Dialogue", &Hur_Medecin::Fin_Dialogue);
    // `Fin_Dialogue()` defers this call by its name, so the entry must stay for the second mask to
    // arrive.
    c.method("Masque_attack", &Hur_Medecin::Masque_attack);
    c.method("_on_ZoneDialogue_body_entered", &Hur_Medecin::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Hur_Medecin::_on_ZoneDialogue_body_exited);
}

MIR_REGISTER_SCRIPT(Hur_Medecin_pcr, names::kPcrDoctor) {
    register_doctor(c);
    c.property("speed", &Hur_Medecin_pcr::speed);
    c.property("direction", &Hur_Medecin_pcr::direction);
    c.property("bougeable", &Hur_Medecin_pcr::bougeable);
    c.property("test_pcr_en_cours", &Hur_Medecin_pcr::test_pcr_en_cours);
    c.property("velocity", &Hur_Medecin_pcr::velocity);
    c.method("Test_PCR", &Hur_Medecin_pcr::Test_PCR);
    c.method("double_liberation", &Hur_Medecin_pcr::double_liberation);
    c.method("_on_Zone_pcr_body_entered", &Hur_Medecin_pcr::_on_Zone_pcr_body_entered);
}

}  // namespace mir::game
