/*
 * Takes the hero from the office to a work level in two steps. Entering the zone opens the lift
 * and saves; the end of "ouvre" then changes the scene. Both steps depend on `destination`, which
 * is set from outside and tested again at the second step, since it may have changed while the
 * door was opening.
 */
#include "game/World/decors/usine/ForceTravail/Force_Travail_porte_transport.h"

#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
bool hero(const Node* b) { return b && b->is_in_group("player"); }
}  // namespace

void Force_Travail_porte_transport::ready() {
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "Zone", "body_exited", "_on_Zone_body_exited");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
}

bool Force_Travail_porte_transport::destination_exists() const {
    // The empty test comes first, so the bare prefix is never looked up. "Usine_Travail_2" is
    // looked up as "World/Usine_Travail_2".
    return !destination.empty() && SceneLibrary::get().exists(names::kWorkLevelPrefix + destination);
}

void Force_Travail_porte_transport::lancer_sauvegarde() {
    SceneTree* tree = get_tree();
    for (const NodeRef& s : util::group_members(tree, "sauvegarde"))
        if (util::call_if_has(s.get(), "_on_Save_pressed")) return;
    // No save point here: without a save, the exit door would bring the hero back to an older one.
    if (Global* g = Global::of(this)) g->Save();
}

void Force_Travail_porte_transport::_on_Zone_body_entered(Node* body) {
    if (!hero(body)) return;
    util::play_animation(this, "AnimationPlayer", "ouvre");
    // Having no mission is an ordinary case, so it ends here without the printed line that an
    // unknown scene gets.
    if (destination.empty()) return;
    if (!destination_exists()) {
        print(get_name(), ": no scene \"", names::kWorkLevelPrefix, destination, "\" to go to; nothing saved");
        return;
    }
    // The save is made while the door opens, before the end of "ouvre" switches off the vehicle
    // and run modes.
    lancer_sauvegarde();
}

void Force_Travail_porte_transport::_on_Zone_body_exited(Node* body) {
    if (hero(body)) util::play_animation(this, "AnimationPlayer", "ferme");
}

void Force_Travail_porte_transport::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    SceneTree* tree = get_tree();
    // The end of "ferme" arrives here too and must not start the trip.
    if (anim != "ouvre" || !destination_exists() || !tree) return;
    // Both modes are switched off in the run state before the change, so the work level does not
    // start with them on. If the scene then fails to open they stay off, and the failure is
    // printed.
    if (Global* g = Global::of(this)) {
        g->set_vehicule_mode(false);
        g->set_mode_run(false);
    }
    if (tree->change_scene(names::kWorkLevelPrefix + destination) != Error::Ok)
        print(get_name(), ": the scene \"", names::kWorkLevelPrefix, destination, "\" did not open");
}

MIR_REGISTER_SCRIPT(Force_Travail_porte_transport, "World/decors/usine/ForceTravail/Force_Travail_porte_transport") {
    c.property("destination", &Force_Travail_porte_transport::destination).exported();
    c.method("set_destination", &Force_Travail_porte_transport::set_destination);
    c.method("lancer_sauvegarde", &Force_Travail_porte_transport::lancer_sauvegarde);
    c.method("_on_Zone_body_entered", &Force_Travail_porte_transport::_on_Zone_body_entered);
    c.method("_on_Zone_body_exited", &Force_Travail_porte_transport::_on_Zone_body_exited);
    c.method("_on_AnimationPlayer_animation_finished",
             &Force_Travail_porte_transport::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
