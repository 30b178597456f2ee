// The run state's saves and loads: the full, hidden, entity and money saves, the load over its
// three frames, the level-entry respawn and the new-game deletion. What each save writes and each
// load restores is the save record (save_record.h).
#include <filesystem>

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Global/SaveManager.h"
#include "game/Global/entity_records.h"
#include "game/Global/save_record.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Null when the hero is null or lacks the method, or when the call gives something other than a
// Node2D.
Node2D* nearest_return_point(Node* hero) {
    if (!hero || !hero->has_method("get_zone_retour_plus_proche")) return nullptr;
    return dynamic_cast<Node2D*>(hero->call("get_zone_retour_plus_proche").as_node());
}

}  // namespace

// Takes the first member of the player group not about to be freed and remembers it in `player`.
// With no tree or no such member it falls back on the node remembered last, so the result can be
// null.
Node* Global::find_hero() {
    if (SceneTree* tree = get_tree())
        for (Node* n : tree->get_nodes_in_group("player"))
            if (!n->is_queued_for_deletion()) {
                player = NodeRef(n);
                return n;
            }
    Node* last = player.get();
    return util::is_kept(last) ? last : nullptr;
}

save_record::Source Global::save_source() {
    SceneTree* tree = get_tree();
    save_record::Source s;
    s.run = this;
    s.tree = tree;
    s.scene = tree ? tree->current_scene() : nullptr;
    s.dialog = dialog();
    s.now = OS::get().get_unix_time();
    return s;
}

// ---- full and hidden saves -------------------------------------------------------------------

void Global::Save(std::function<void(bool saved)> done) { full_save(names::kSaveFile, false, std::move(done)); }

// The count goes up before the wait, so a load asked for during those two frames queues itself.
// `done` runs while this save still counts: a load started from it is queued too, then run by
// save_finished.
void Global::full_save(const std::string& path, bool hidden, std::function<void(bool)> done) {
    ++pending_saves_;
    waiter()->wait_frames(2, [this, path, hidden, done = std::move(done)] {
        const bool saved = write_full_save(path, hidden);
        if (done) done(saved);
        save_finished();
    });
}

// Runs after a failed write as well, or the count would stay up and later loads would queue for
// ever. With two saves under way the first takes the count from 2 to 1 and returns; the second
// reaches 0 and releases the loads.
void Global::save_finished() {
    if (--pending_saves_ > 0) return;
    // Loads asked for while a save was on its way run now, on the file just written.
    auto queued = std::move(after_saves_);
    // A moved-from container has unspecified contents, hence the clear. Looping over the moved
    // copy lets a queued call append to after_saves_ without upsetting the loop.
    after_saves_.clear();
    for (auto& fn : queued) fn();
}

bool Global::write_full_save(const std::string& path, bool hidden) {
    save_record::Source src = save_source();
    if (!src.scene) {
        print("Global : pas de scène courante, sauvegarde annulée");
        return false;
    }
    Node* hero = find_hero();
    src.hero = dynamic_cast<Node2D*>(hero);
    if (hidden) src.return_point = nearest_return_point(src.hero ? hero : nullptr);
    // Starts from what the file already holds, so entries this save does not touch are carried
    // over. A missing or unreadable file gives an empty dictionary to build on.
    Dictionary data = SaveManager::read(path).data;
    save_record::write(data, hidden ? save_record::Save::Hidden : save_record::Save::Full, src);
    // A failed write returns before the dialog variable is set, so this function sets
    // Save/SaveDispo to 1 only once the data is on disk.
    if (!SaveManager::write(data, path)) return false;

    DialogSystem* d = dialog();
    d->set_variable("Save/SaveDispo", "1");
    print("save dispo (String):", d->variables().text("Save/SaveDispo"));
    if (auto n = d->variables().number("Save/SaveDispo"); n && *n != 0) print("save dispo (int):", int64_t(*n));
    return true;
}

void Global::save_cachee() {
    full_save(names::kHiddenSaveFile, true);
    hide_ui_elements();
    arreter_processus_en_cours();
    start_timer();
}

// ---- entity and money saves ------------------------------------------------------------------

bool Global::Save_Amis_item_objets(const std::string& path) {
    // Written at once, without the two-frame wait and without counting in pending_saves_, so a
    // load does not queue behind it.
    save_record::Source src = save_source();
    if (!src.scene) return false;
    Dictionary data = SaveManager::read(path).data;
    save_record::write(data, save_record::Save::Entity, src);
    return SaveManager::write(data, path);
}

bool Global::Save_piece() {
    Dictionary data = SaveManager::read(names::kSaveFile).data;
    save_record::write(data, save_record::Save::Money, save_source());
    return SaveManager::write(data, names::kSaveFile);
}

// ---- loads -----------------------------------------------------------------------------------

void Global::Load() {
    Charger_la_sauvegarde(names::kSaveFile);
    // The scene has not changed yet at this point: the pause is lifted ahead of the actual load,
    // and also when the load was queued or refused.
    if (get_tree()) get_tree()->set_pause(false);
}

// With current_scene_only, entities outside the current scene stay, and without a scene nothing is
// freed. queue_free takes effect later, so callers wait at least one frame before they change the
// scene or spawn replacements.
void Global::free_entities(bool current_scene_only) {
    SceneTree* tree = get_tree();
    Node* scene = tree ? tree->current_scene() : nullptr;
    for (const char* group : kEntityGroups)
        for (const NodeRef& r : util::group_members(tree, group))
            if (Node* n = r.get(); n && (!current_scene_only || (scene && scene->is_ancestor_of(n)))) n->queue_free();
}

void Global::Charger_la_sauvegarde(const std::string& path) {
    if (pending_saves_ > 0) {
        // A save asked for in the same breath (a dialog's "save" then "load") must record the
        // entities before this load frees them, and the load must read what it writes.
        after_saves_.push_back([this, path] { Charger_la_sauvegarde(path); });
        return;
    }
    const bool hidden = path == names::kHiddenSaveFile;
    Dictionary data = SaveManager::read(path).data;
    Value scene_v = data.get(save_record::kCurrentScene);
    if (!data.has(save_record::kCurrentScene)) return;
    if (!scene_v.is_string() || !SceneLibrary::get().exists(scene_v.str_ref())) {
        print("Global : scène de sauvegarde inconnue, chargement annulé : ", scene_v);
        return;
    }
    const std::string& scene = scene_v.str_ref();  // scene_v is this function's own copy
    // Freed only once the target scene is known to exist, so a refused load leaves the current
    // level as it was. The lambda keeps copies, since this function has returned by the time it
    // runs.
    free_entities(true);
    waiter()->wait_frames(2, [this, data, hidden, scene] { finish_load(data, hidden, scene); });
}

void Global::finish_load(const Dictionary& data, bool hidden, const std::string& scene) {
    // Restored before the scene change, so the new scene's nodes already find the loaded values
    // when they start.
    save_record::restore_run_state(data, *this, hidden);
    if (get_tree()->change_scene(scene) != Error::Ok) {
        print("Global : impossible d'ouvrir la scène sauvegardée : ", scene);
        return;
    }
    // The third frame of the load: the new scene must be in place before its hero can be looked
    // up.
    waiter()->wait_frames(1, [this, data, hidden] { place_and_reset_hero(data, hidden); });
}

void Global::place_and_reset_hero(const Dictionary& data, bool hidden) {
    SceneTree* tree = get_tree();
    Node* hero_node = nullptr;
    for (Node* n : tree->get_nodes_in_group("player"))
        if (!n->is_queued_for_deletion()) {
            hero_node = n;
            break;
        }
    // Set even when no hero was found: unlike find_hero, this must not keep a reference to the
    // hero of the scene just left.
    player = NodeRef(hero_node);
    save_record::restore_world_locks(data, *this);

    if (auto* hero = dynamic_cast<Node2D*>(hero_node)) {
        // A normal load places the hero only if the saved world name equals the path of the scene
        // now open, and in local coordinates. A hidden load uses global coordinates and tries the
        // saved return position first, then the nearest return point.
        if (!hidden) {
            Node* scene = tree->current_scene();
            if (scene && data.get(save_record::kWorldName) == Value(scene->scene_file_path()))
                if (auto pos = save_record::finite_position(data, save_record::kPlayerPosition))
                    hero->set_position(*pos);
        } else if (auto pos = save_record::finite_position(data, save_record::kReturnPosition)) {
            hero->set_global_position(*pos);
        } else if (Node2D* zone = nearest_return_point(hero)) {
            hero->set_global_position(zone->get_global_position());
        } else {
            print("Global : aucune zone retour trouvée");
        }
    }
    if (hero_node) {
        const std::pair<const char*, Value> reset[] = {
            {"mort", false}, {"action", false}, {"apparence", kCostumeNormal}, {"state", kStateIdle}};
        for (const auto& [prop, value] : reset)
            if (hero_node->has_property(prop)) hero_node->set(prop, value);
    }
    save_record::restore_dialog(data, *dialog());
}

// ---- level-entry respawn ---------------------------------------------------------------------

void Global::on_world_entered(const std::string& world_name) {
    SaveManager::ReadResult r = SaveManager::read(names::kSaveFile);
    // Only an unreadable file stops here. A missing one has empty data, so the lookup of the
    // worlds below ends the call quietly.
    if (r.status == SaveManager::ReadStatus::Bad) {
        print("Aucune sauvegarde trouvée");
        return;
    }
    Value worlds = r.data.get(save_record::kWorlds);
    // A world with no saved entry keeps the entities its scene came with; respawn_world would free
    // them all.
    if (!worlds.is_dict() || !worlds.as_dict().has(world_name)) return;
    Value entry = worlds.as_dict().get(world_name);
    respawn_world(entry.is_dict() ? entry.as_dict() : records::new_world_entry());
}

// Works on the data passed in, not on the file. The key into the worlds table is the name of the
// current scene's root, read a frame later.
void Global::_load_world_data(const Dictionary& save_data) {
    waiter()->wait_frames(1, [this, save_data] {
        Node* scene = get_tree()->current_scene();
        std::string name = scene ? scene->get_name() : "";
        Value worlds = save_data.get(save_record::kWorlds);
        if (!worlds.is_dict() || !worlds.as_dict().has(name)) {
            print("Pas de données sauvegardées pour le monde: ", name);
            return;
        }
        Value entry = worlds.as_dict().get(name);
        respawn_world(entry.is_dict() ? entry.as_dict() : records::new_world_entry());
    });
}

// Spawns the recorded entities a frame after freeing the present ones, so that old and new do not
// stand side by side. An entry without any records leaves the level without entities.
void Global::respawn_world(const Dictionary& entry) {
    free_entities(false);
    waiter()->wait_frames(1, [this, entry] {
        Node* root = get_tree()->current_scene();
        if (!root) return;
        for (const char* group : kEntityGroups) {
            Value list = entry.get(group);
            if (!list.is_array()) continue;
            for (const Value& rec : list.as_array())
                if (rec.is_dict()) _spawn_entity(rec.as_dict(), root);
        }
    });
}

void Global::_spawn_entity(const Dictionary& data, Node* parent) { records::spawn(data, parent); }

// Counts from the save file, not from the live scene, and reads it on each call. Worlds whose
// lists hold 2 and 3 records, plus one with a malformed entry, give 5.
int64_t Global::get_total_amis() const {
    Value worlds = SaveManager::read(names::kSaveFile).data.get(save_record::kWorlds);
    if (!worlds.is_dict()) return 0;
    int64_t total = 0;
    for (const auto& [name, entry] : worlds.as_dict())
        if (entry.is_dict())
            if (Value amis = entry.as_dict().get("amis"); amis.is_array()) total += int64_t(amis.as_array().size());
    return total;
}

// ---- new game --------------------------------------------------------------------------------

void Global::supprimer_tous_les_fichiers() {
    OS& os = OS::get();
    const std::string& dir = os.get_user_data_dir();
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        print("Impossible d'ouvrir le dossier utilisateur.");
        return;
    }
    // Only what the game writes: damaged files kept aside and files of others stay.
    for (const std::string& name : os.list_dir("").files) {
        if (!names::is_game_file(name)) continue;
        std::string path = os.user_path(name);
        if (os.delete_file(name)) print("Fichier supprimé : ", path);
        else print("Impossible de supprimer : ", path);
    }
}

Array Global::_save_nodes(const Array& nodes) const {
    Array out;
    for (const Value& v : nodes) {
        Node* n = v.as_node();
        if (!n) continue;
        // The first matching group wins: the break records a node in both "ennemis" and "objects"
        // once, as "ennemis". A node in none of the three is left out.
        for (const char* group : {"ennemis", "objects", "plantes"}) {
            if (!n->is_in_group(group)) continue;
            Dictionary d;
            d.set("group", group);
            auto* n2d = dynamic_cast<Node2D*>(n);
            d.set("position", n2d ? n2d->get_position() : Vector2());
            // The engine kind the node's script is built on ("KinematicBody2D"), not the script.
            const ClassInfo* kind = n->class_info();
            while (kind && kind->script) kind = kind->parent_info();
            d.set("class", kind ? kind->name : n->get_class());
            d.set(save_record::kGlobals, save);
            out.push_back(d);
            break;
        }
    }
    return out;
}

}  // namespace mir::game
