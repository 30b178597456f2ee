/*
 * Flies a letter towards a fixed point and decides at each contact what it does to the body it
 * meets. `is_reflected`, set by `reflect`, splits the contacts in two: before it the letter acts
 * on bodies that have `lettre_recomandee` or `impact`, after it on the groups "phone" and
 * "smiley". The second class is the envelope that `reflect` drops.
 */
#include "game/Mob/RH/LettreRecommandee.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void LettreRecommandee::ready() {
    util::connect_method(this, "Contact", "body_entered", "_on_Contact_body_entered");
    // Matches the tween's starting value, so the size does not jump when it begins. Growth takes 1
    // second, while a full turn takes 20, or 18 degrees a second.
    set_scale({0.8, 0.8});
    if (auto* tween = get_node_as<Tween>("Tween")) {
        tween->interpolate_property(this, "scale", Vector2{0.8, 0.8}, Vector2{1.1, 1.1}, 1.0);
        tween->interpolate_property(this, "rotation_degrees", 0.0, 360.0, 20.0);
        tween->start();
    }
    util::play_animation(this, "AnimationPlayer", "vol");
    util::play_sound(this, "Son_vol");
}

void LettreRecommandee::physics_process(double dt) {
    // Until `set_target` has been called the letter stays where it was put.
    if (has_target) fly(double(speed), dt);
}

void LettreRecommandee::reflect(Vector2 new_target) {
    util::play_animation(this, "AnimationPlayer", "enveloppe");
    is_reflected = true;
    set_target(new_target);
    SceneTree* tree = get_tree();
    if (!tree) return;
    const Vector2 at = get_global_position();
    // The envelope is added in a deferred call, since `reflect` can run inside a contact callback.
    // The position is copied beforehand and `this` is not captured, so the call does not depend on
    // the letter still existing.
    tree->call_deferred([tree, at] {
        std::string err;
        std::unique_ptr<Node> envelope = instance_scene(names::kEnvelope, &err);
        if (!envelope) {
            print_line("LettreRecommandee: " + err);
            return;
        }
        Node* added = tree->root()->add_child(std::move(envelope));
        if (auto* e = dynamic_cast<Node2D*>(added)) e->set_global_position(at);
    });
}

void LettreRecommandee::_on_Contact_body_entered(Node* body) {
    if (!body || !get_tree()) return;
    if (body->is_in_group("phone") && is_reflected) util::call_if_has(body, "craquage");
    if (!is_reflected && body->has_method("lettre_recomandee")) {
        body->call("lettre_recomandee");
        // Returning here leaves the letter in flight, past Medorodor and on to its target.
        return;
    }
    // A returned letter turns any other "smiley" body that has `reflect` towards the hero nearest
    // to this letter, at his present position.
    if (is_reflected && body != this && body->is_in_group("smiley"))
        if (Node2D* hero = util::nearest_in_group(get_tree(), names::kPlayer, get_global_position()))
            util::call_if_has(body, "reflect", {hero->get_global_position()});
    if (!is_reflected && body->has_method("impact")) {
        body->call("impact", {push()});
        queue_free();
    }
}

void Lettre_RH::ready() {
    contact_monitor = true;
    // Contacts must be monitored and at least one reported for `body_entered` to arrive; a higher
    // count already set is kept.
    if (contacts_reported < 1) contacts_reported = 1;
    util::connect_method(this, ".", "body_entered", "_on_body_entered");
    util::play_animation(this, "AnimationPlayer", "vol");
}

void Lettre_RH::_on_body_entered(Node*) { util::play_animation(this, "AnimationPlayer", "sol"); }

MIR_REGISTER_SCRIPT(LettreRecommandee, names::kRegisteredLetter) {
    c.property("speed", &LettreRecommandee::speed).exported();
    c.property("impact_force", &LettreRecommandee::impact_force).exported();
    c.method("reflect", &LettreRecommandee::reflect);
    c.method("_on_Contact_body_entered", &LettreRecommandee::_on_Contact_body_entered);
}

MIR_REGISTER_SCRIPT(Lettre_RH, names::kEnvelope) { c.method("_on_body_entered", &Lettre_RH::_on_body_entered); }

}  // namespace mir::game
