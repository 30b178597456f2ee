/*
 * Keeps the counters, tables and flags that other scripts reach through Global::of or by
 * registered name, and announces changes to the bag and the switch blocks by signal. A lost coin
 * leads through remove_coin, donne_mort and compteur_vie to either a hidden save or a halt of
 * running timers and animations. The seed bag is the source of the inventory's "graine" count,
 * which is recomputed when a seed is added or removed. Work that has to wait for a frame goes
 * through a child node that keeps running during pauses.
 */
#include "game/Global/Global.h"

// The run state itself: health, lives and money, the bag, tools and modes, world locks and the
// switch blocks, the game-over road, and the registration of every member. Its saves, dialogs,
// HUD and bindings are in the Global_*.cpp files beside this one.
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/bindings.h"
#include "game/common/child_ref.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

const char* const Global::kSeedKinds[4] = {"fleur", "tomate", "carotte", "ronce"};
const char* const Global::kEntityGroups[3] = {"ennemis", "amis", "objets"};

// ---- construction and lookup ---------------------------------------------------------------

Global::Global() {
    // Global::of finds this object by that name among the children of the root, so the name must
    // not change.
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
    // The ordinal is the place in the list: vitre 0, console 1, invisible 2, run 3. Inserting a
    // style in the middle would shift those after it.
    for (int i = 0; i < 4; ++i) style_de_controle.set(styles[i], i);
    const char* worlds[] = {"quit", "usine1", "usine2", "usine3", "usine4", "usine5", "usine6", "usine7", "nature"};
    // "quit" and "usine1" start open, the other worlds locked. The std::string wrapping makes ==
    // compare the text; between two plain char pointers it would compare addresses.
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
    // add_child takes ownership and the local pointer is empty after the move, so the reference is
    // made from what add_child returns.
    waiter_ = NodeRef(add_child(std::move(waiter)));
}

Global::~Global() = default;

Global* Global::of(SceneTree* tree) {
    if (!tree) return nullptr;
    // Read many times a tick: the node found is kept while it is still that child of the root.
    static ChildRef<Global> kept(kNodeName);
    return kept.get(*tree->root());
}

Global* Global::of(const Node* n) { return n ? of(n->get_tree()) : nullptr; }

DialogSystem* Global::dialog() const { return get_tree() ? &get_tree()->service<DialogSystem>() : nullptr; }

// Outside a tree the write is dropped, not queued: the member has changed, but the dialog variable
// keeps its old value until a later write reaches the dialog system.
void Global::set_dialog_variable(const std::string& path, const Value& v) const {
    if (DialogSystem* d = dialog()) d->set_variable(path, v);
}

Node* Global::waiter() const { return waiter_.get(); }

// ---- start-up and input ----------------------------------------------------------------------

void Global::ready() {
    current_language = detect_language();
    change_language(current_language);
    load_saved_bindings();
    // The lambda reads current_language when it runs, one frame later, so a language changed in
    // the meantime is the one that gets bound.
    waiter()->wait_frames(1, [this] { bind_start_up_table(current_language); });
}

void Global::unhandled_input(const InputEvent& e) {
    if (e.is_action_pressed("fullscreen")) OS::get().set_fullscreen(!OS::get().is_fullscreen());
}

// ---- health, lives, money --------------------------------------------------------------------

void Global::send_flies_away() {
    // The flies are asked to leave through start_escape, whereas donne_mort frees them outright. A
    // group member without that method is left alone.
    for (const NodeRef& r : util::group_members(get_tree(), "mouche_mort"))
        if (Node* fly = r.get(); util::is_kept(fly) && fly->has_method("start_escape")) fly->call("start_escape");
}

// Flies leave even when the count is already full. The ceiling is the constant kMaxCoins, not the
// max_coins member: 4 becomes 5, and at 5 only the message is printed.
void Global::collect_coin() {
    send_flies_away();
    if (current_coins <= kMaxCoins - 1) ++current_coins;
    else print("déjà au max de sa forme");
}

// Sets the count to kMaxCoins whatever it was. The message does not end the method, so a full
// player still gets rid of the flies.
void Global::gelule() {
    if (current_coins >= kMaxCoins) print("déjà au max de sa forme");
    current_coins = kMaxCoins;
    send_flies_away();
}

void Global::spawn_flies() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    auto& lib = SceneLibrary::get();
    for (const NodeRef& r : util::group_members(tree, "player")) {
        auto* body = dynamic_cast<Node2D*>(r.get());
        if (!util::is_kept(body)) continue;
        // The scene is the same for all players, so when it is missing the whole method ends
        // instead of trying the next one.
        if (!lib.exists(fly_scene)) {
            print("Scène introuvable : ", fly_scene);
            return;
        }
        Vector2 centre = body->get_global_position();
        for (int i = 0; i < kFliesPerPlayer; ++i) {
            std::unique_ptr<Node> fly = lib.instance(fly_scene);
            if (!fly) return;
            // Angle and distance are drawn anew for each fly, which scatters them over a ring from
            // 300 to 400 around the body. With the body at (1000, 500), angle 0 and distance 350
            // give (1350, 500).
            double angle = randf_range(0.0, 2.0 * M_PI);
            double distance = randf_range(300.0, 400.0);
            if (auto* f2d = dynamic_cast<Node2D*>(fly.get()))
                f2d->set_position(centre + Vector2::from_angle(angle) * distance);
            // Under the tree's root, beside the scene, so the flies outlive a scene change.
            auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(fly));
            // A lambda that held the unique_ptr itself could not be copied; the shared holder can.
            // If there is no tree left when the call runs, the fly is not added and is freed with
            // the last copy of the holder.
            defer([this, holder] {
                if (get_tree() && *holder) get_tree()->root()->add_child(std::move(*holder));
            });
        }
    }
}

// The tests read the count after it was lowered: 3 to 2 does nothing more, 2 to 1 brings the
// flies, and 1 to 0 costs a life. At 0 the count stays there and a life is still lost.
void Global::remove_coin() {
    print("current coin =", current_coins);
    if (current_coins >= 1) --current_coins;
    if (current_coins == 1) spawn_flies();
    if (current_coins <= 0) donne_mort();
}

// The life is taken before compteur_vie, which decides by what is left: 3 becomes 2 and running
// timers and animations are stopped; 1 becomes 0 and the hidden save is asked for. At 0 it is not
// lowered further. Coins restart at 4, not at the 3 of a new run.
void Global::donne_mort() {
    if (vie >= 1) --vie;
    current_coins = 4;
    compteur_vie();
    for (const NodeRef& r : util::group_members(get_tree(), "mouche_mort"))
        if (Node* fly = r.get()) fly->queue_free();
}

void Global::compteur_vie() {
    print("vie=", vie);
    if (vie <= 0) save_cachee();
    else arreter_processus_en_cours();
}

void Global::collect_piece() {
    ++current_piece;
    // The amount is passed as text, 12 as "12", while the tool flags further down are passed as
    // the numbers 1 and 0.
    set_dialog_variable("Piece", std::to_string(current_piece));
}

void Global::remove_piece() {
    if (current_piece < 1) return;
    --current_piece;
    set_dialog_variable("Piece", std::to_string(current_piece));
}

// Only these four members are reset. Lives, money, inventory and world locks keep their values,
// because this object is not part of the scene being reloaded. The switch phase is set without
// emitting blocks_switched.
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
    // An item that is not in the table yet counts as 0, so this creates it at 1.
    inventory.set(item, get_item_count(item) + 1);
    emit_signal("inventory_changed");
}

void Global::remove_item(const std::string& item) {
    print("global, suppression de l'item :", item);
    if (!inventory.has(item)) return;
    if (get_item_count(item) > 0) {
        inventory.set(item, get_item_count(item) - 1);
        // The bag has the last word on seeds: this call takes one from it and rewrites "graine"
        // with the bag's total. With 2 tomate and 1 ronce, "graine" goes from 3 to 2, tomate drops
        // to 1, and the recount writes 2 again.
        if (item == "graine") remove_specific_item_graine();
    }
    // The count is read again here because the seed recount may have changed it. A used-up item
    // loses its key, and so does one that was already at 0, such as "arrosoir" at the start;
    // get_item_count then answers 0 by default.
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
            // A kind leaves the bag with its last seed, so a kind that remains after a removal has
            // at least one.
            if (n - 1 == 0) inventaire_graine.erase(kind);
        }
        emit_signal("inventaire_graine_change");
    }
    update_total_graine_count();
}

void Global::remove_specific_item_graine() {
    // Spends one seed of the first kind in stock, in the order of kSeedKinds: with 2 carotte and 5
    // ronce, a carotte goes. The early return is enough because remove_item_graine recounts by
    // itself; the recount after the loop serves the bag with nothing to spend.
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
    // Only the kinds in kSeedKinds are added up; another kind can sit in the bag without counting.
    // With 2 tomate and 3 ronce the total is 5. Writing it also brings back a "graine" key that
    // remove_item had erased.
    for (const char* kind : kSeedKinds) total += get_item_graine_count(kind);
    inventory.set("graine", total);
    emit_signal("inventory_changed");
}

int64_t Global::get_item_graine_count(const std::string& kind) const { return inventaire_graine.get(kind, 0).as_int(); }

// Empties the seeds only; the other items stay. Existing keys are set to 0 rather than erased, and
// absent ones are not created, unlike a removal one by one, which drops the key.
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
    // The accepted names are the keys filled in by the constructor. With another name the current
    // style stays as it was.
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
    // Unknown names are ignored rather than added, so a misspelt world does not enter the table
    // and is_world_unlocked keeps answering false for it.
    if (world_unlocked.has(name)) world_unlocked.set(name, true);
}

void Global::block_world(const std::string& name) {
    if (!world_unlocked.has(name)) return;
    world_unlocked.set(name, false);
    print(name, " a été bloqué");
}

void Global::switch_blocks() {
    block_switch = !block_switch;
    // Emitted after the flip, so a listener that reads block_switch finds the new phase.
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
    // The callback needs its own reference: the `timer` member is overwritten by the next
    // start_timer call and could then name a different timer from the one that fired.
    NodeRef self_timer(t);
    t->connect("timeout", Callable::bound(this, [this, self_timer](const Args&) {
                   // Lives are tested again when the delay ends. A life gained during those
                   // seconds cancels the dialog, but the timer is stopped and freed all the same.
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
    auto running = [](Node* n) { return util::is_kept(n) && (n->is_processing() || n->is_processing_internal()); };
    // Membership of a group decides, not the node's type: a timer outside "timers" keeps running,
    // and a member that is idle or has no stop method is passed over.
    for (const char* group : {"timers", "animations"})
        for (const NodeRef& r : util::group_members(get_tree(), group))
            if (Node* n = r.get(); running(n) && n->has_method("stop")) n->call("stop");
}

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(Global, "Global/Global") {
    // These strings are the names scripts use to reach the members. A C++ member can be renamed
    // freely, but changing its string breaks the callers that use it.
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

    // The names must match the emit_signal calls above letter for letter. Note that the seed
    // signal ends in "change", while the inventory one ends in "changed".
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

    // Serves as the default path for the three registrations that list it, so that calling them by
    // name without an argument uses the ordinary save file.
    const Value save_file(names::kSaveFile);
    // Save has two overloads, and the cast picks the one without arguments; the bare address would
    // be ambiguous.
    c.method("Save", static_cast<void (Global::*)()>(&Global::Save));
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
