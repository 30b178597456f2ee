#include "game/Global/Global.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/SaveManager.h"
#include "game/Global/bindings.h"
#include "game/Global/entity_records.h"
#include "game/common/hud.h"
#include "game/common/input_actions.h"
#include "game/common/names.h"

namespace mir::game {

const char* const Global::kSeedKinds[4] = {"fleur", "tomate", "carotte", "ronce"};
const char* const Global::kEntityGroups[3] = {"ennemis", "amis", "objets"};

namespace {

constexpr const char* kDialogueEnCours = "Mecanique/DialogueEnCours";

bool is_kept(const Node* n) { return n && n->is_inside_tree() && !n->is_queued_for_deletion(); }

// Members of a group that the group walk may act on (the list is taken once; members freed by an
// earlier call are skipped through their handles).
std::vector<NodeRef> members(SceneTree* tree, const std::string& group) {
    std::vector<NodeRef> out;
    if (!tree) return out;
    for (Node* n : tree->get_nodes_in_group(group)) out.emplace_back(n);
    return out;
}

// A dictionary of counts read from a save file: text keys, whole-number values.
Dictionary clean_counts(const Dictionary& in) {
    Dictionary out;
    for (const auto& [k, v] : in)
        if (k.is_string() && (v.is_number() || v.is_bool())) out.set(k, v.as_int());
    return out;
}

Dictionary clean_flags(const Dictionary& in) {
    Dictionary out;
    for (const auto& [k, v] : in)
        if (k.is_string() && (v.is_bool() || v.is_number())) out.set(k, v.as_bool());
    return out;
}

// A counter from a save file, kept within the range the run state's operations keep it in.
void restore_int(const Dictionary& d, const char* key, int64_t& field, int64_t lo = 0,
                 int64_t hi = std::numeric_limits<int32_t>::max()) {
    if (const Value* v = d.find(key); v && v->is_number()) field = std::clamp(v->as_int(), lo, hi);
}

void restore_bool(const Dictionary& d, const char* key, bool& field) {
    if (const Value* v = d.find(key); v && (v->is_bool() || v->is_number())) field = v->as_bool();
}

}  // namespace

// ---- construction and lookup ---------------------------------------------------------------

Global::Global() {
    set_name(kNodeName);
    inventory.set("bouche", 1);
    inventory.set("graine", 0);
    inventory.set("main", 2);
    inventory.set("arrosoir", 0);
    inventory.set("parapluie", 0);
    inventory.set("combinaison", 0);
    inventory.set("cassette", 0);
    for (const char* k : kSeedKinds) inventaire_graine.set(k, 0);
    const char* styles[] = {"vitre", "console", "invisible", "run"};
    for (int i = 0; i < 4; ++i) style_de_controle.set(styles[i], i);
    const char* worlds[] = {"quit", "usine1", "usine2", "usine3", "usine4", "usine5", "usine6", "usine7", "nature"};
    for (const char* w : worlds) world_unlocked.set(w, std::string(w) == "quit" || std::string(w) == "usine1");
    machine_type = Array({"smartphone", "ordinateur"});
    default_key_bindings = bindings::default_tables();
    key_bindings = bindings::default_tables();

    save.set("inventory", Dictionary());
    save.set("inventaire_graine", Dictionary());
    save.set("player_map_position", Vector2());
    save.set("player_position", Vector2());
    save.set("has_radiocassette", Value());

    auto waiter = std::make_unique<Node>("Attente");
    waiter->set_pause_mode(PauseMode::Process);
    waiter_ = NodeRef(add_child(std::move(waiter)));
}

Global::~Global() = default;

Global* Global::of(SceneTree* tree) {
    return tree ? dynamic_cast<Global*>(tree->root()->get_node_or_null(kNodeName)) : nullptr;
}

Global* Global::of(const Node* n) { return n ? of(n->get_tree()) : nullptr; }

DialogSystem* Global::dialog() const { return get_tree() ? &get_tree()->service<DialogSystem>() : nullptr; }

void Global::set_dialog_variable(const std::string& path, const Value& v) const {
    if (DialogSystem* d = dialog()) d->set_variable(path, v);
}

Node* Global::waiter() const { return waiter_.get(); }

// ---- start-up and input ----------------------------------------------------------------------

void Global::ready() {
    current_language = detect_language();
    change_language(current_language);
    SaveManager::ReadResult saved = SaveManager::read(names::kSaveFile);
    if (const Value* table = saved.data.find("key_bindings")) {
        Dictionary clean;
        if (bindings::sanitize_table(*table, clean)) key_bindings = clean;
        else print("Table de touches sauvegardée illisible, table par défaut gardée");
    }
    waiter()->wait_frames(1, [this] { apply_key_bindings(current_language); });
}

void Global::unhandled_input(const InputEvent& e) {
    if (e.is_action_pressed("fullscreen")) OS::get().set_fullscreen(!OS::get().is_fullscreen());
}

// ---- health, lives, money --------------------------------------------------------------------

void Global::send_flies_away() {
    for (const NodeRef& r : members(get_tree(), "mouche_mort"))
        if (Node* fly = r.get(); is_kept(fly) && fly->has_method("start_escape")) fly->call("start_escape");
}

void Global::collect_coin() {
    send_flies_away();
    if (current_coins <= kMaxCoins - 1) ++current_coins;
    else print("déjà au max de sa forme");
}

void Global::gelule() {
    if (current_coins >= kMaxCoins) print("déjà au max de sa forme");
    current_coins = kMaxCoins;
    send_flies_away();
}

void Global::spawn_flies() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    auto& lib = SceneLibrary::get();
    for (const NodeRef& r : members(tree, "player")) {
        auto* body = dynamic_cast<Node2D*>(r.get());
        if (!is_kept(body)) continue;
        if (!lib.exists(fly_scene)) {
            print("Scène introuvable : ", fly_scene);
            return;
        }
        Vector2 centre = body->get_global_position();
        for (int i = 0; i < kFliesPerPlayer; ++i) {
            std::unique_ptr<Node> fly = lib.instance(fly_scene);
            if (!fly) return;
            double angle = randf_range(0.0, 2.0 * M_PI);
            double distance = randf_range(300.0, 400.0);
            if (auto* f2d = dynamic_cast<Node2D*>(fly.get()))
                f2d->set_position(centre + Vector2::from_angle(angle) * distance);
            // Under the tree's root, beside the scene, so the flies outlive a scene change.
            auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(fly));
            defer([this, holder] {
                if (get_tree() && *holder) get_tree()->root()->add_child(std::move(*holder));
            });
        }
    }
}

void Global::remove_coin() {
    print("current coin =", current_coins);
    if (current_coins >= 1) --current_coins;
    if (current_coins == 1) spawn_flies();
    if (current_coins <= 0) donne_mort();
}

void Global::donne_mort() {
    if (vie >= 1) --vie;
    current_coins = 4;
    compteur_vie();
    for (const NodeRef& r : members(get_tree(), "mouche_mort"))
        if (Node* fly = r.get()) fly->queue_free();
}

void Global::compteur_vie() {
    print("vie=", vie);
    if (vie <= 0) save_cachee();
    else arreter_processus_en_cours();
}

void Global::collect_piece() {
    ++current_piece;
    set_dialog_variable("Piece", std::to_string(current_piece));
}

void Global::remove_piece() {
    if (current_piece < 1) return;
    --current_piece;
    set_dialog_variable("Piece", std::to_string(current_piece));
}

void Global::restart_game() {
    max_coins = 6;
    current_coins = 3;
    block_switch = true;
    text_box.clear();
    if (get_tree()) get_tree()->reload_current_scene();
}

// ---- inventory and seed bag ------------------------------------------------------------------

void Global::add_item(const std::string& item) {
    print("global, ajout de l'item :", item);
    inventory.set(item, get_item_count(item) + 1);
    emit_signal("inventory_changed");
}

void Global::remove_item(const std::string& item) {
    print("global, suppression de l'item :", item);
    if (!inventory.has(item)) return;
    if (get_item_count(item) > 0) {
        inventory.set(item, get_item_count(item) - 1);
        if (item == "graine") remove_specific_item_graine();
    }
    if (get_item_count(item) == 0) inventory.erase(item);
    emit_signal("inventory_changed");
}

int64_t Global::get_item_count(const std::string& item) const { return inventory.get(item, 0).as_int(); }

void Global::add_item_graine(const std::string& kind) {
    inventaire_graine.set(kind, get_item_graine_count(kind) + 1);
    emit_signal("inventaire_graine_change");
    print(inventaire_graine);
    update_total_graine_count();
}

void Global::remove_item_graine(const std::string& kind) {
    if (inventaire_graine.has(kind)) {
        int64_t n = get_item_graine_count(kind);
        if (n > 0) {
            inventaire_graine.set(kind, n - 1);
            if (n - 1 == 0) inventaire_graine.erase(kind);
        }
        emit_signal("inventaire_graine_change");
    }
    update_total_graine_count();
}

void Global::remove_specific_item_graine() {
    for (const char* kind : kSeedKinds) {
        if (get_item_graine_count(kind) > 0) {
            remove_item_graine(kind);
            return;
        }
    }
    update_total_graine_count();
}

void Global::update_total_graine_count() {
    int64_t total = 0;
    for (const char* kind : kSeedKinds) total += get_item_graine_count(kind);
    inventory.set("graine", total);
    emit_signal("inventory_changed");
}

int64_t Global::get_item_graine_count(const std::string& kind) const { return inventaire_graine.get(kind, 0).as_int(); }

void Global::reset_items() {
    if (inventory.has("graine")) inventory.set("graine", 0);
    for (const char* kind : kSeedKinds)
        if (inventaire_graine.has(kind)) inventaire_graine.set(kind, 0);
    emit_signal("inventory_changed");
    emit_signal("inventaire_graine_change");
}

// ---- tools, modes, style ---------------------------------------------------------------------

void Global::set_radiocassette(bool state) {
    has_radiocassette = state;
    set_dialog_variable("RadioCassette", state ? 1 : 0);
}

void Global::set_cahier(bool state) {
    has_cahier = state;
    set_dialog_variable("Cahier", state ? 1 : 0);
}

void Global::set_jardinage_mode(bool active) {
    mode_jardinage = active;
    print("global modification du mode jardinage", active);
}

void Global::set_controller_style(const std::string& style) {
    if (!style_de_controle.has(style)) {
        print("Global :Style de manette non reconnu :", style);
        return;
    }
    current_style = style;
    print("Global : Style de manette défini sur :", style);
}

// ---- world locks, switch blocks --------------------------------------------------------------

bool Global::is_world_unlocked(const std::string& name) const { return world_unlocked.get(name, false).as_bool(); }

void Global::unlock_world(const std::string& name) {
    if (world_unlocked.has(name)) world_unlocked.set(name, true);
}

void Global::block_world(const std::string& name) {
    if (!world_unlocked.has(name)) return;
    world_unlocked.set(name, false);
    print(name, " a été bloqué");
}

void Global::switch_blocks() {
    block_switch = !block_switch;
    emit_signal("blocks_switched");
    print("global bloack switch =", block_switch);
}

// ---- game-over road --------------------------------------------------------------------------

void Global::start_timer() {
    auto owned = std::make_unique<Timer>();
    owned->set_name("TimerGameOver");
    owned->one_shot = true;
    Timer* t = add(std::move(owned));
    timer = NodeRef(t);
    NodeRef self_timer(t);
    t->connect("timeout", Callable::bound(this, [this, self_timer](const Args&) {
                   if (vie <= 0) Dialogue();
                   if (auto* fired = self_timer.as<Timer>()) {
                       fired->stop();
                       fired->queue_free();  // it fires at most once
                   }
               }));
    if (vie <= 0) t->start(kGameOverDelay);
    else t->queue_free();  // never started: it would only linger
}

void Global::arreter_processus_en_cours() {
    // Engine kinds (timers, animation players) do their per-frame work as internal processing.
    auto running = [](Node* n) { return is_kept(n) && (n->is_processing() || n->is_processing_internal()); };
    for (const char* group : {"timers", "animations"})
        for (const NodeRef& r : members(get_tree(), group))
            if (Node* n = r.get(); running(n) && n->has_method("stop")) n->call("stop");
}

void Global::Dialogue() {
    std::string lang = detect_language();
    print("global : DIALOGUE");
    if (!get_tree()) return;
    get_tree()->set_pause(true);
    auto node = dialog()->start(DialogSystem::timeline_for_language("Gameover", lang == "ENG" ? "ENG" : "FR"));
    node->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
    add_child(std::move(node));
    hide_ui_elements();
}

void Global::dialog_listener(const std::string& s) {
    if (s == "quit") Fin_Dialogue();
    else if (s == "save") Save();
    else if (s == "load") Load();
}

void Global::Fin_Dialogue() {
    print("global : FIN DIALOGUE");
    if (DialogSystem* d = dialog()) {
        d->change_timeline(DialogSystem::kIdleTimeline);
        d->set_variable(kDialogueEnCours, "0");
    }
    if (get_tree()) get_tree()->set_pause(false);
    show_ui_elements();
}

// ---- saves -----------------------------------------------------------------------------------

Node* Global::find_hero() {
    if (SceneTree* tree = get_tree())
        for (Node* n : tree->get_nodes_in_group("player"))
            if (!n->is_queued_for_deletion()) {
                player = NodeRef(n);
                return n;
            }
    Node* last = player.get();
    return is_kept(last) ? last : nullptr;
}

void Global::record_world(Dictionary& data) {
    SceneTree* tree = get_tree();
    Node* scene = tree ? tree->current_scene() : nullptr;
    if (!scene) return;
    Value worlds_v = data.get("worlds");
    Dictionary worlds = worlds_v.is_dict() ? worlds_v.as_dict() : Dictionary();
    data.set("worlds", worlds);
    const std::string& world = scene->get_name();
    Value entry_v = worlds.get(world);
    Dictionary entry = entry_v.is_dict() ? entry_v.as_dict() : records::new_world_entry();
    worlds.set(world, entry);
    int64_t now = OS::get().get_unix_time();
    for (const char* group : kEntityGroups) entry.set(group, records::record_group(tree, group, now));
}

void Global::full_save(const std::string& path, bool hidden) {
    ++pending_saves_;
    waiter()->wait_frames(2, [this, path, hidden] {
        write_full_save(path, hidden);
        save_finished();
    });
}

void Global::save_finished() {
    if (--pending_saves_ > 0) return;
    // Loads asked for while a save was on its way run now, on the file just written.
    auto queued = std::move(after_saves_);
    after_saves_.clear();
    for (auto& fn : queued) fn();
}

void Global::write_full_save(const std::string& path, bool hidden) {
    SceneTree* tree = get_tree();
    Node* scene = tree ? tree->current_scene() : nullptr;
    if (!scene) {
        print("Global : pas de scène courante, sauvegarde annulée");
        return;
    }
    Dictionary data = SaveManager::read(path).data;
    record_world(data);
    data.set("current_scene", scene->scene_file_path());

    Value playermap;
    if (data.has("playermap_position")) playermap = data.get("playermap_position");
    else print("La clé 'playermap_position' n'existe pas dans les données de sauvegarde.");

    auto* hero = dynamic_cast<Node2D*>(find_hero());
    if (hidden && hero && hero->has_method("get_zone_retour_plus_proche")) {
        if (auto* zone = dynamic_cast<Node2D*>(hero->call("get_zone_retour_plus_proche").as_node()))
            data.set("zone_retour_position", zone->get_global_position());
    }
    data.set("inventory", inventory.duplicate(true));
    data.set("inventaire_graine", inventaire_graine.duplicate(true));
    if (hero) data.set("player_position", hero->get_position());
    else print("Global : aucun joueur trouvé, position non sauvegardée");
    data.set("playermap_position", playermap);
    data.set("globals", save.duplicate(true));
    data.set("has_radiocassette", has_radiocassette);
    data.set("has_crayon", has_crayon);
    data.set("has_cahier", has_cahier);
    data.set("controller_style", current_style);
    data.set("world_name", scene->scene_file_path());
    data.set("world_unlocked", world_unlocked.duplicate(true));
    data.set("current_coins", current_coins);
    data.set("current_piece", current_piece);
    if (!hidden) data.set("vie", vie);
    data.set("max_vie", max_vie);
    data.set("max_coins", max_coins);
    data.set("dialog_state", dialog()->export_state());
    data.set("key_bindings", key_bindings.duplicate(true));
    if (!SaveManager::write(data, path)) return;

    DialogSystem* d = dialog();
    d->set_variable("Save/SaveDispo", "1");
    print("save dispo (String):", d->variables().text("Save/SaveDispo"));
    if (auto n = d->variables().number("Save/SaveDispo"); n && *n != 0) print("save dispo (int):", int64_t(*n));
}

void Global::save_cachee() {
    full_save(names::kHiddenSaveFile, true);
    hide_ui_elements();
    arreter_processus_en_cours();
    start_timer();
}

void Global::Save_Amis_item_objets(const std::string& path) {
    Dictionary data = SaveManager::read(path).data;
    record_world(data);
    SaveManager::write(data, path);
}

void Global::Save_piece() {
    Dictionary data = SaveManager::read(names::kSaveFile).data;
    data.set("current_piece", current_piece);
    SaveManager::write(data, names::kSaveFile);
}

void Global::Load() {
    Charger_la_sauvegarde(names::kSaveFile);
    if (get_tree()) get_tree()->set_pause(false);
}

void Global::free_entities(bool current_scene_only) {
    SceneTree* tree = get_tree();
    Node* scene = tree ? tree->current_scene() : nullptr;
    for (const char* group : kEntityGroups)
        for (const NodeRef& r : members(tree, group))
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
    Value scene_v = data.get("current_scene");
    if (!data.has("current_scene")) return;
    if (!scene_v.is_string() || !SceneLibrary::get().exists(scene_v.str_ref())) {
        print("Global : scène de sauvegarde inconnue, chargement annulé : ", scene_v);
        return;
    }
    std::string scene = scene_v.str_ref();
    free_entities(true);
    waiter()->wait_frames(2, [this, data, hidden, scene] { finish_load(data, hidden, scene); });
}

void Global::finish_load(const Dictionary& data, bool hidden, const std::string& scene) {
    restore_int(data, "current_coins", current_coins, 0, kMaxCoins);
    if (Value v = data.get("inventory"); v.is_dict()) inventory = clean_counts(v.as_dict());
    if (Value v = data.get("inventaire_graine"); v.is_dict()) inventaire_graine = clean_counts(v.as_dict());
    restore_int(data, "current_piece", current_piece);
    if (!hidden) restore_int(data, "vie", vie);
    restore_int(data, "max_coins", max_coins);
    restore_bool(data, "has_radiocassette", has_radiocassette);
    restore_bool(data, "has_crayon", has_crayon);
    restore_bool(data, "has_cahier", has_cahier);
    if (get_tree()->change_scene(scene) != Error::Ok) {
        print("Global : impossible d'ouvrir la scène sauvegardée : ", scene);
        return;
    }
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
    player = NodeRef(hero_node);
    if (Value v = data.get("world_unlocked"); v.is_dict()) world_unlocked = clean_flags(v.as_dict());

    if (auto* hero = dynamic_cast<Node2D*>(hero_node)) {
        if (!hidden) {
            Node* scene = tree->current_scene();
            Value pos = data.get("player_position");
            if (scene && data.get("world_name") == Value(scene->scene_file_path()) && pos.is_vector2())
                hero->set_position(pos.as_vector2());
        } else if (Value pos = data.get("zone_retour_position"); pos.is_vector2()) {
            hero->set_global_position(pos.as_vector2());
        } else {
            Node2D* zone = nullptr;
            if (hero->has_method("get_zone_retour_plus_proche"))
                zone = dynamic_cast<Node2D*>(hero->call("get_zone_retour_plus_proche").as_node());
            if (zone) hero->set_global_position(zone->get_global_position());
            else print("Global : aucune zone retour trouvée");
        }
    }
    if (hero_node) {
        const std::pair<const char*, Value> reset[] = {
            {"mort", false}, {"action", false}, {"apparence", kCostumeNormal}, {"state", kStateIdle}};
        for (const auto& [prop, value] : reset)
            if (hero_node->has_property(prop)) hero_node->set(prop, value);
    }
    if (const Value* state = data.find("dialog_state")) dialog()->import_state(*state);
}

void Global::on_world_entered(const std::string& world_name) {
    SaveManager::ReadResult r = SaveManager::read(names::kSaveFile);
    if (r.status == SaveManager::ReadStatus::Bad) {
        print("Aucune sauvegarde trouvée");
        return;
    }
    Value worlds = r.data.get("worlds");
    if (!worlds.is_dict() || !worlds.as_dict().has(world_name)) return;
    Value entry = worlds.as_dict().get(world_name);
    respawn_world(entry.is_dict() ? entry.as_dict() : records::new_world_entry());
}

void Global::_load_world_data(const Dictionary& save_data) {
    waiter()->wait_frames(1, [this, save_data] {
        Node* scene = get_tree()->current_scene();
        std::string name = scene ? scene->get_name() : "";
        Value worlds = save_data.get("worlds");
        if (!worlds.is_dict() || !worlds.as_dict().has(name)) {
            print("Pas de données sauvegardées pour le monde: ", name);
            return;
        }
        Value entry = worlds.as_dict().get(name);
        respawn_world(entry.is_dict() ? entry.as_dict() : records::new_world_entry());
    });
}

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

int64_t Global::get_total_amis() const {
    Value worlds = SaveManager::read(names::kSaveFile).data.get("worlds");
    if (!worlds.is_dict()) return 0;
    int64_t total = 0;
    for (const auto& [name, entry] : worlds.as_dict())
        if (entry.is_dict())
            if (Value amis = entry.as_dict().get("amis"); amis.is_array()) total += int64_t(amis.as_array().size());
    return total;
}

void Global::supprimer_tous_les_fichiers() {
    OS& os = OS::get();
    const std::string& dir = os.get_user_data_dir();
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        print("Impossible d'ouvrir le dossier utilisateur.");
        return;
    }
    for (const std::string& name : os.list_dir("").files) {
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
            d.set("globals", save);
            out.push_back(d);
            break;
        }
    }
    return out;
}

// ---- HUD around dialogs ----------------------------------------------------------------------

void Global::set_hud_visible(bool visible) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    for (const NodeRef& r : members(tree, "usine")) {
        Node* root = r.get();
        Node* ui = root ? root->get_node_or_null("UI") : nullptr;
        if (!ui) continue;
        hud::set_elements_visible(ui, hud::four_elements(), visible, root->get_name());
        if (!visible) continue;
        for (const NodeRef& p : members(tree, "player")) {
            Node* hero = p.get();
            if (is_kept(hero) && hero->get_parent() && hero->has_method("Pause_post_dialogue"))
                hero->call("Pause_post_dialogue");
        }
    }
}

void Global::hide_ui_elements() { set_hud_visible(false); }
void Global::show_ui_elements() { set_hud_visible(true); }

// ---- language and bindings -------------------------------------------------------------------

std::string Global::detect_language() const { return bindings::language_from_locale(OS::get().get_locale()); }

void Global::change_language(const std::string& lang_code) {
    Value actions = key_bindings.get(lang_code);
    if (!actions.is_dict()) {
        print("Langue non supportée : ", lang_code);
        return;
    }
    current_language = lang_code;
    if (get_tree()) bindings::bind_keys(Input::of(*get_tree()).map(), actions.as_dict());
}

void Global::apply_key_bindings(const std::string& language) {
    Value actions = key_bindings.get(language);
    if (actions.is_dict() && get_tree()) bindings::bind_all(Input::of(*get_tree()).map(), actions.as_dict());
    print("Key bindings updated for language: ", language);
}

void Global::reset_to_default_bindings(const std::string& language) {
    Value defaults = default_key_bindings.get(language);
    if (defaults.is_dict()) {
        if (get_tree()) {
            InputMap& map = Input::of(*get_tree()).map();
            bindings::rebind_exactly(map, defaults.as_dict());
            // The input map's own pad bindings stay, or a pad player could no longer move.
            for (const auto& [action, list] : defaults.as_dict())
                if (action.is_string()) bind_project_pad(map, action.str_ref());
        }
        key_bindings.set(language, defaults.as_dict().duplicate(true));
    }
    print("Touches réinitialisées pour la langue : ", language);
}

int64_t Global::extract_joypad_button_index(const std::string& button_string) const {
    return bindings::extract_joypad_button_index(button_string);
}

void Global::set_machine_style(const std::string& type) {
    if (!machine_type.has(type)) {
        print("Global :Type de machine non reconnu :", type);
        return;
    }
    current_type = type;
    print("Global :Type de machine défini sur :", type);
}

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(Global, "Global/Global") {
    c.property("max_coins", &Global::max_coins);
    c.property("current_coins", &Global::current_coins);
    c.property("current_piece", &Global::current_piece);
    c.property("max_vie", &Global::max_vie);
    c.property("vie", &Global::vie);
    c.property("text_box", &Global::text_box);
    c.property("block_switch", &Global::block_switch);
    c.property("player", &Global::player);
    c.property("selected_item", &Global::selected_item);
    c.property("inventory", &Global::inventory);
    c.property("selected_graine", &Global::selected_graine);
    c.property("inventaire_graine", &Global::inventaire_graine);
    c.property("mode_jardinage", &Global::mode_jardinage);
    c.property("mode_vehicule", &Global::mode_vehicule);
    c.property("mode_run", &Global::mode_run);
    c.property("has_radiocassette", &Global::has_radiocassette);
    c.property("selected_K7", &Global::selected_K7);
    c.property("has_crayon", &Global::has_crayon);
    c.property("has_cahier", &Global::has_cahier);
    c.property("current_style", &Global::current_style);
    c.property("style_de_controle", &Global::style_de_controle);
    c.property("world_unlocked", &Global::world_unlocked);
    c.property("timer", &Global::timer);
    c.property("current_language", &Global::current_language);
    c.property("current_type", &Global::current_type);
    c.property("machine_type", &Global::machine_type);
    c.property("key_bindings", &Global::key_bindings);
    c.property("default_key_bindings", &Global::default_key_bindings);
    c.property("save", &Global::save);
    c.property("fly_scene", &Global::fly_scene);

    c.signal("blocks_switched");
    c.signal("inventory_changed");
    c.signal("inventaire_graine_change");

    c.method("collect_coin", &Global::collect_coin);
    c.method("gelule", &Global::gelule);
    c.method("remove_coin", &Global::remove_coin);
    c.method("donne_mort", &Global::donne_mort);
    c.method("donne_vie", &Global::donne_vie);
    c.method("compteur_vie", &Global::compteur_vie);
    c.method("init_coin", &Global::init_coin);
    c.method("collect_piece", &Global::collect_piece);
    c.method("remove_piece", &Global::remove_piece);
    c.method("restart_game", &Global::restart_game);

    c.method("add_item", &Global::add_item);
    c.method("remove_item", &Global::remove_item);
    c.method("get_item_count", &Global::get_item_count);
    c.method("add_item_graine", &Global::add_item_graine);
    c.method("remove_item_graine", &Global::remove_item_graine);
    c.method("remove_specific_item_graine", &Global::remove_specific_item_graine);
    c.method("update_total_graine_count", &Global::update_total_graine_count);
    c.method("get_item_graine_count", &Global::get_item_graine_count);
    c.method("reset_items", &Global::reset_items);

    c.method("check_radiocassette", &Global::check_radiocassette);
    c.method("set_radiocassette", &Global::set_radiocassette);
    c.method("check_cahier", &Global::check_cahier);
    c.method("set_cahier", &Global::set_cahier);
    c.method("check_crayon", &Global::check_crayon);
    c.method("set_crayon", &Global::set_crayon);
    c.method("is_vehicule_mode_active", &Global::is_vehicule_mode_active);
    c.method("set_vehicule_mode", &Global::set_vehicule_mode);
    c.method("is_mode_run_active", &Global::is_mode_run_active);
    c.method("set_mode_run", &Global::set_mode_run);
    c.method("is_jardinage_mode_active", &Global::is_jardinage_mode_active);
    c.method("set_jardinage_mode", &Global::set_jardinage_mode);
    c.method("get_controller_style", &Global::get_controller_style);
    c.method("set_controller_style", &Global::set_controller_style);

    c.method("is_world_unlocked", &Global::is_world_unlocked);
    c.method("unlock_world", &Global::unlock_world);
    c.method("block_world", &Global::block_world);
    c.method("get_worlds_unlocked", &Global::get_worlds_unlocked);
    c.method("set_worlds_unlocked", &Global::set_worlds_unlocked);
    c.method("switch_blocks", &Global::switch_blocks);

    c.method("start_timer", &Global::start_timer);
    c.method("arreter_processus_en_cours", &Global::arreter_processus_en_cours);
    c.method("Dialogue", &Global::Dialogue);
    c.method("dialog_listener", &Global::dialog_listener);
    c.method("Fin_Dialogue", &Global::Fin_Dialogue);

    const Value save_file(names::kSaveFile);
    c.method("Save", &Global::Save);
    c.method("save_cachee", &Global::save_cachee);
    c.method("Sauvegarder", &Global::Sauvegarder, {save_file});
    c.method("Save_Amis_item_objets", &Global::Save_Amis_item_objets, {save_file});
    c.method("Save_piece", &Global::Save_piece);
    c.method("Load", &Global::Load);
    c.method("charge_sauvegarde_cachee", &Global::charge_sauvegarde_cachee);
    c.method("Charger_la_sauvegarde", &Global::Charger_la_sauvegarde, {save_file});
    c.method("on_world_entered", &Global::on_world_entered);
    c.method("_load_world_data", &Global::_load_world_data);
    c.method("_spawn_entity", &Global::_spawn_entity);
    c.method("get_total_amis", &Global::get_total_amis);
    c.method("supprimer_tous_les_fichiers", &Global::supprimer_tous_les_fichiers);
    c.method("_save_nodes", &Global::_save_nodes);

    c.method("hide_ui_elements", &Global::hide_ui_elements);
    c.method("show_ui_elements", &Global::show_ui_elements);

    c.method("detect_language", &Global::detect_language);
    c.method("change_language", &Global::change_language);
    c.method("apply_key_bindings", &Global::apply_key_bindings);
    c.method("reset_to_default_bindings", &Global::reset_to_default_bindings);
    c.method("extract_joypad_button_index", &Global::extract_joypad_button_index);
    c.method("set_machine_style", &Global::set_machine_style);
    c.method("get_machine_type", &Global::get_machine_type);
}

}  // namespace mir::game
