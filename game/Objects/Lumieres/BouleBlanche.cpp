/*
 * Takes a map portal from touch to scene change. ready connects the signals, finds the avatar,
 * puts it back at its saved place and works out the lock. After that `touchee` carries the state:
 * an entry sets it and saves, process acts only while it is set, and the end of `Load` leads to
 * load_destination_scene. Lock key and scene come from virtual functions, so a derived portal can
 * swap its tables and keep this path.
 */
#include "game/Objects/Lumieres/BouleBlanche.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Global/SaveManager.h"
#include "game/Global/save_record.h"
#include "game/UI/Transition/Transition.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

std::string BouleBlanche::world_key(int64_t l) {
    if (l == quit) return "quit";
    // The enum starts with quit at 0, so a factory's value is also its number: 3 gives "usine3". 8
    // is nature, and 9 falls through to "".
    if (l >= usine1 && l <= usine7) return "usine" + std::to_string(l);
    if (l == nature) return "nature";
    return "";
}

std::string BouleBlanche::scene_of(int64_t l) {
    if (l == quit) return names::kTitleMenu;
    if (l >= usine1 && l <= usine7) return names::factory_world(int(l));
    if (l == nature) return names::kNatureWorld;
    return "";
}

void BouleBlanche::play(const std::string& anim) { util::play_animation(this, "AnimationPlayer", anim); }

bool BouleBlanche::check_destination_locked() {
    Global* g = Global::of(this);
    const std::string key = destination_key();
    // Any doubt locks the portal: an empty key or an absent run state counts as locked, and the
    // order of the tests keeps g from being used when null.
    bloquee = key.empty() || !g || !g->is_world_unlocked(key);
    return bloquee;
}

void BouleBlanche::load_playermap_position() {
    auto* avatar = dynamic_cast<Node2D*>(playermap.get());
    Dictionary save = SaveManager::read(names::kSaveFile).data;
    if (auto pos = save_record::finite_position(save, save_record::kMapPosition)) {
        if (avatar) avatar->set_position(*pos);
    } else {
        // Without a saved position the avatar stays where the scene placed it.
        print("Aucune position de playermap n'a été trouvée dans les données de sauvegarde.");
    }
}

void BouleBlanche::save_world_data() {
    save_record::Source src;
    src.run = Global::of(this);
    src.map_avatar = dynamic_cast<Node2D*>(playermap.get());
    src.destination = destination;
    // The file is read first and the portal's fields are laid over it; writing a new dictionary
    // would drop all the other saved keys.
    Dictionary data = SaveManager::read(names::kSaveFile).data;
    save_record::write(data, save_record::Save::Portal, src);
    SaveManager::write(data, names::kSaveFile);
}

void BouleBlanche::load_destination_scene() {
    const std::string scene = destination_scene();
    SceneTree* tree = get_tree();
    if (!tree || scene.empty()) return;
    // Pause is a state of the tree, not of the scene, so it is lifted before the destination
    // opens.
    tree->set_pause(false);
    // The change runs deferred, after the current call has ended. By then the portal may be gone,
    // so it is held by reference and tested again before use.
    NodeRef self(this);
    tree->call_deferred([tree, scene, self] {
        if (tree->change_scene(scene) == Error::Ok) return;
        // A destination that cannot be opened must not leave the map under a closed wipe.
        print("Erreur lors du changement de scène : ", scene);
        auto* portal = dynamic_cast<BouleBlanche*>(self.get());
        Node* up = portal && portal->get_parent() && portal->get_parent()->get_parent()
                       ? portal->get_parent()->get_parent()->get_parent()
                       : nullptr;
        if (auto* t = dynamic_cast<Transition*>(up ? up->get_node_or_null("UI/Transition") : nullptr)) t->open(1.0);
    });
}

void BouleBlanche::_on_Area2D_body_entered(Node* body) {
    // A locked portal returns before `touchee` is set and before saving, so process can never
    // start its load.
    if (bloquee || !body) return;
    destination_name = destination_scene();
    print("Le nom de la destination est:", destination_name);
    touchee = true;
    play("blanche");
    save_world_data();
}

void BouleBlanche::_on_Area2D_body_exited(Node* body) {
    if (bloquee || !body) return;
    touchee = false;
    play("blanche2");
}

void BouleBlanche::_on_Load_timeout() {
    Dictionary save = SaveManager::read(names::kSaveFile).data;
    SceneTree* tree = get_tree();
    if (!tree) return;
    // The dialog state goes back into the service before the scene change is asked for, so the
    // destination finds it in place. A save without it leaves the service as it is, and the change
    // still goes ahead.
    if (save.has(save_record::kDialogState)) save_record::restore_dialog(save, tree->service<DialogSystem>());
    else print("Données de dialogue non trouvées dans la sauvegarde.");
    if (save.has(save_record::kWorldName))
        print("world_name sauvegardé : ", save.get(save_record::kWorldName).as_string());
    wait_frames(1, [this] { load_destination_scene(); });
}

void BouleBlanche::ready() {
    if (Node* area = get_node_or_null("Area2D")) {
        area->connect("body_entered", Callable(this, "_on_Area2D_body_entered"));
        area->connect("body_exited", Callable(this, "_on_Area2D_body_exited"));
    }
    if (auto* load = get_node_as<Timer>("Load")) {
        load->one_shot = true;
        load->connect("timeout", Callable(this, "_on_Load_timeout"));
    }
    // Must come before load_playermap_position, which moves the node held here and moves nothing
    // while it is null.
    playermap = NodeRef(get_tree() ? get_tree()->get_first_node_in_group("playercarte") : nullptr);
    load_playermap_position();
    touchee = false;
    check_destination_locked();
}

void BouleBlanche::physics_process(double) { play(bloquee ? "rouge" : "blanche2"); }

void BouleBlanche::process(double) {
    if (!touchee || !get_tree() || !Input::of(*get_tree()).is_action_pressed("action")) return;
    // Runs on every frame the action is held, and each start sets the count back to one second.
    // The scene therefore changes one second after the last such frame, not after the first press.
    if (auto* load = get_node_as<Timer>("Load")) load->start(1.0);
    Node* up = get_parent() && get_parent()->get_parent() ? get_parent()->get_parent()->get_parent() : nullptr;
    if (auto* t = dynamic_cast<Transition*>(up ? up->get_node_or_null("UI/Transition") : nullptr)) t->close(1.0);
}

MIR_REGISTER_SCRIPT(BouleBlanche, "Objects/Lumieres/BouleBlanche") {
    c.property("destination", &BouleBlanche::destination).exported();
    c.property("bloquee", &BouleBlanche::bloquee).exported();
    c.property("touchee", &BouleBlanche::touchee);
    c.property("destination_name", &BouleBlanche::destination_name);
    c.method("check_destination_locked", &BouleBlanche::check_destination_locked);
    c.method("save_world_data", &BouleBlanche::save_world_data);
    c.method("load_destination_scene", &BouleBlanche::load_destination_scene);
    c.method("load_playermap_position", &BouleBlanche::load_playermap_position);
    c.method("_on_Area2D_body_entered", &BouleBlanche::_on_Area2D_body_entered);
    c.method("_on_Area2D_body_exited", &BouleBlanche::_on_Area2D_body_exited);
    c.method("_on_Load_timeout", &BouleBlanche::_on_Load_timeout);
}

}  // namespace mir::game
