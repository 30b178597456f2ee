// The run state: the one object every script reads and writes by member name. It exists before
// the first scene (a child of the tree's root named "Global") and survives every scene change.
//
// It holds health, lives and money, the inventory and seed bag, the selections, the tool flags
// and play modes, the controller style, the world locks and the switch-block phase; it runs the
// road from a lost coin to a lost life and from the last life to the game-over dialog; it owns
// the save files and the per-world entity records, hides and shows the HUD around dialogs, and
// holds the language, machine type and key-binding tables.
//
// Frame waits (the full save's two frames, the load's three, the respawn's one) are owned by a
// child that keeps running while the tree is paused, since saves are asked for from inside
// dialogs, which pause the game. The game-over timer is pausable: it runs on game time.
//
// Files: Global.cpp (the run state and its registration), Global_saves.cpp (saves and loads,
// through save_record.h), Global_dialogs.cpp (the game-over dialog, the failed-save line),
// Global_hud.cpp (the HUD around dialogs), Global_bindings.cpp (language and key bindings).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/common/names.h"

namespace mir {
class DialogSystem;
class Timer;
}  // namespace mir

namespace mir::game {

namespace save_record {
struct Source;
}

class Global : public Node {
    MIR_CLASS(Global, Node)
public:
    static constexpr const char* kNodeName = "Global";
    static constexpr const char* kFlyScene = names::kDeathFly;
    static constexpr int kFliesPerPlayer = 7;
    static constexpr double kGameOverDelay = 7.0;
    static constexpr int kMaxCoins = 5;
    // The hero's STATES::Idle and Costume::Normal (first of their enums).
    static constexpr int64_t kStateIdle = 0;
    static constexpr int64_t kCostumeNormal = 0;
    static const char* const kSeedKinds[4];     // "fleur", "tomate", "carotte", "ronce"
    static const char* const kEntityGroups[3];  // "ennemis", "amis", "objets"

    Global();
    ~Global() override;

    // The run state of the tree `n` is in (null outside a tree or before boot).
    static Global* of(const Node* n);
    static Global* of(SceneTree* tree);

    // ---- health, lives, money ----
    int64_t max_coins = 6;
    int64_t current_coins = 3;
    int64_t current_piece = 0;
    int64_t max_vie = 999;
    int64_t vie = 3;
    std::string text_box;
    bool block_switch = true;
    NodeRef player;  // the hero of the last save or load

    // ---- inventory and selections ----
    std::string selected_item = "main";
    Dictionary inventory;
    Value selected_graine = "tomate";  // a seed name, or the ordinal the item pads write
    Dictionary inventaire_graine;
    bool mode_jardinage = false;
    bool mode_vehicule = false;
    bool mode_run = false;
    bool has_radiocassette = false;
    int64_t selected_K7 = 0;
    bool has_crayon = false;
    bool has_cahier = true;
    std::string current_style = "vitre";
    Dictionary style_de_controle;  // the four styles -> ordinal
    Dictionary world_unlocked;
    NodeRef timer;  // the last game-over timer

    // ---- language, machine, bindings ----
    std::string current_language = "FR";
    std::string current_type;
    Array machine_type;
    Dictionary key_bindings;
    Dictionary default_key_bindings;

    // The constant record saved under "globals".
    Dictionary save;
    // The scene of the death flies spawned at one coin.
    std::string fly_scene = kFlyScene;

    // ---- health, lives, money ----
    void collect_coin();
    void gelule();
    void remove_coin();
    void donne_mort();
    void donne_vie() { ++vie; }
    void compteur_vie();
    void init_coin() { max_coins += 5; }
    void collect_piece();
    void remove_piece();
    void restart_game();

    // ---- inventory and seed bag ----
    void add_item(const std::string& item);
    void remove_item(const std::string& item);
    int64_t get_item_count(const std::string& item) const;
    void add_item_graine(const std::string& kind);
    void remove_item_graine(const std::string& kind);
    void remove_specific_item_graine();
    void update_total_graine_count();
    int64_t get_item_graine_count(const std::string& kind) const;
    void reset_items();

    // ---- tools, modes, style ----
    bool check_radiocassette() const { return has_radiocassette; }
    void set_radiocassette(bool state);
    bool check_cahier() const { return has_cahier; }
    void set_cahier(bool state);
    bool check_crayon() const { return has_crayon; }
    void set_crayon(bool state) { has_crayon = state; }
    bool is_vehicule_mode_active() const { return mode_vehicule; }
    void set_vehicule_mode(bool active) { mode_vehicule = active; }
    bool is_mode_run_active() const { return mode_run; }
    void set_mode_run(bool active) { mode_run = active; }
    bool is_jardinage_mode_active() const { return mode_jardinage; }
    void set_jardinage_mode(bool active);
    std::string get_controller_style() const { return current_style; }
    void set_controller_style(const std::string& style);

    // ---- world locks, switch blocks ----
    bool is_world_unlocked(const std::string& name) const;
    void unlock_world(const std::string& name);
    void block_world(const std::string& name);
    Dictionary get_worlds_unlocked() const { return world_unlocked; }
    void set_worlds_unlocked(const Dictionary& table) { world_unlocked = table; }
    void switch_blocks();

    // ---- game-over road ----
    void start_timer();
    void arreter_processus_en_cours();
    void Dialogue();
    void dialog_listener(const std::string& s);
    void Fin_Dialogue();
    // Tells the player a save failed, in his language: the dialog running under `talker` switches
    // to the failure line, or, when it has ended, `talker` says it in a new dialog (strings to its
    // dialog_listener, "quit" at the end).
    void show_save_failure(Node* talker);

    // ---- saves ----
    // Full and hidden saves are written two frames later; `done` then hears whether the file was
    // written (a full disk or a read-only folder leave the previous file as it was).
    void Save() { Sauvegarder(names::kSaveFile); }
    void Save(std::function<void(bool saved)> done);
    void save_cachee();
    void Sauvegarder(const std::string& path) { full_save(path, false); }
    // Entity and money saves write at once; false when the file could not be written.
    bool Save_Amis_item_objets(const std::string& path);
    bool Save_piece();
    void Load();
    void charge_sauvegarde_cachee() { Charger_la_sauvegarde(names::kHiddenSaveFile); }
    void Charger_la_sauvegarde(const std::string& path);
    void on_world_entered(const std::string& world_name);
    void _load_world_data(const Dictionary& save_data);
    void _spawn_entity(const Dictionary& data, Node* parent);
    int64_t get_total_amis() const;
    void supprimer_tous_les_fichiers();
    Array _save_nodes(const Array& nodes) const;
    // Full saves waiting for their two frames.
    int pending_saves() const { return pending_saves_; }

    // ---- HUD around dialogs ----
    void hide_ui_elements();
    void show_ui_elements();

    // ---- language and bindings ----
    std::string detect_language() const;
    void change_language(const std::string& lang_code);
    void apply_key_bindings(const std::string& language);
    void reset_to_default_bindings(const std::string& language);
    int64_t extract_joypad_button_index(const std::string& button_string) const;
    void set_machine_style(const std::string& type);
    std::string get_machine_type() const { return current_type; }

    void ready() override;
    void unhandled_input(const InputEvent& e) override;

private:
    DialogSystem* dialog() const;
    void set_dialog_variable(const std::string& path, const Value& v) const;
    Node* waiter() const;
    void send_flies_away();
    void spawn_flies();
    void full_save(const std::string& path, bool hidden, std::function<void(bool)> done = {});
    bool write_full_save(const std::string& path, bool hidden);
    save_record::Source save_source();
    void load_saved_bindings();
    // Binds each action of the language's table exactly (a key taken away stays away), beside the
    // input map's own pad bindings.
    void bind_table_exactly(const Dictionary& actions);
    void bind_start_up_table(const std::string& language);
    void save_finished();
    Node* find_hero();
    void respawn_world(const Dictionary& entry);
    void free_entities(bool current_scene_only);
    void finish_load(const Dictionary& data, bool hidden, const std::string& scene);
    void place_and_reset_hero(const Dictionary& data, bool hidden);
    void set_hud_visible(bool visible);

    NodeRef waiter_;
    int pending_saves_ = 0;
    std::vector<std::function<void()>> after_saves_;
};

}  // namespace mir::game
