/*
 * Turns a body's entry into a scene change: modes off, records saved, then the tree asked for the
 * new scene, with `leaving_` set only once that request succeeds.
 */
#include "game/Objects/Teleporter/Change_Scene.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void Change_Scene::ready() { connect("body_entered", Callable(this, "_on_body_entered")); }

void Change_Scene::_on_body_entered(Node* body) {
    if (!body || leaving_) return;
    if (!body->is_in_group("player") && !body->is_in_group("velo_player") && !body->is_in_group("bricoltou")) return;
    Global* g = Global::of(this);
    if (g) {
        g->set_vehicule_mode(false);
        g->set_mode_run(false);
        g->Save_Amis_item_objets(names::kSaveFile);
    }
    print("player detecte dans change ssene node");
    // With `scene` at "Usine-5" the target is "World/Usine-5". Outside a tree the result is
    // `Error::Unavailable`, and after any error `leaving_` stays false, so a later entry can try
    // again.
    const std::string target = "World/" + scene;
    Error err = get_tree() ? get_tree()->change_scene(target) : Error::Unavailable;
    if (err == Error::Ok) {
        // One change per visit: the hero may touch the area again before the scene goes.
        leaving_ = true;
        print("Changement de scène : ", target);
    } else {
        print("Erreur lors du changement de scène : ", int(err));
    }
}

MIR_REGISTER_SCRIPT(Change_Scene, "Objects/Teleporter/Change_Scene") {
    c.property("scene", &Change_Scene::scene).exported();
    c.method("_on_body_entered", &Change_Scene::_on_body_entered);
}

}  // namespace mir::game
