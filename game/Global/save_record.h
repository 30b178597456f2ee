// The save dictionary: each key once, how every save writes it and how a load restores it, side
// by side in one table (save_record.cpp), in the order a full save writes the keys.
//
// Five saves write into the dictionary read from their file, each only its own keys:
// - Full (save point, game-over dialog): every key but "zone_retour_position" and "destination";
// - Hidden (the last life lost): the full save's keys less "vie", plus "zone_retour_position";
// - Entity (level exits, end-of-stage report): the current world's entry of "worlds";
// - Money (work door, retirement ending): "current_piece";
// - Portal (world-map portals): "playermap_position", "inventory", "destination", "globals" and
//   "controller_style".
//
// Restoring refuses what a damaged or hostile file could hold: counters are clamped, tables are
// cleaned, and a position that is not a finite vector is refused with one printed line, the
// value the scene gave being kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace mir {
class DialogSystem;
class Node;
class Node2D;
class SceneTree;
}  // namespace mir

namespace mir::game {
class Global;
}

namespace mir::game::save_record {

inline constexpr const char* kWorlds = "worlds";
inline constexpr const char* kCurrentScene = "current_scene";
inline constexpr const char* kReturnPosition = "zone_retour_position";
inline constexpr const char* kInventory = "inventory";
inline constexpr const char* kSeedBag = "inventaire_graine";
inline constexpr const char* kPlayerPosition = "player_position";
inline constexpr const char* kMapPosition = "playermap_position";
inline constexpr const char* kGlobals = "globals";
inline constexpr const char* kHasRadio = "has_radiocassette";
inline constexpr const char* kHasPencil = "has_crayon";
inline constexpr const char* kHasNotebook = "has_cahier";
inline constexpr const char* kControllerStyle = "controller_style";
inline constexpr const char* kWorldName = "world_name";
inline constexpr const char* kWorldLocks = "world_unlocked";
inline constexpr const char* kCoins = "current_coins";
inline constexpr const char* kPieces = "current_piece";
inline constexpr const char* kLives = "vie";
inline constexpr const char* kMaxLives = "max_vie";
inline constexpr const char* kMaxCoins = "max_coins";
inline constexpr const char* kDialogState = "dialog_state";
inline constexpr const char* kKeyBindings = "key_bindings";
inline constexpr const char* kDestination = "destination";

enum class Save : unsigned { Full = 1, Hidden = 2, Entity = 4, Money = 8, Portal = 16 };

// What the writers read besides the run state. Null members are simply not there: a save
// without a hero writes no "player_position", one without a map avatar no "playermap_position".
struct Source {
    const Global* run = nullptr;
    SceneTree* tree = nullptr;
    Node* scene = nullptr;                 // the current scene's root
    const Node2D* hero = nullptr;          // full and hidden saves
    const Node2D* return_point = nullptr;  // hidden save: the hero's nearest return point
    const Node2D* map_avatar = nullptr;    // portal
    DialogSystem* dialog = nullptr;
    int64_t destination = 0;  // portal
    int64_t now = 0;          // Unix seconds, stamped on entity records
    Save kind = Save::Full;   // set by `write`
};

// Writes every key `save` writes into `data` (the file as read), in the table's order. Nothing is
// written without a run state, nor, for the saves that record a world, without a current scene.
void write(Dictionary& data, Save save, const Source& src);

// The load's restoring before the scene change: counters, bag and tools (and lives unless the
// hidden save is loaded), each only when its key is present.
void restore_run_state(const Dictionary& data, Global& run, bool hidden);
// After the scene change: the world locks, when present.
void restore_world_locks(const Dictionary& data, Global& run);
// The dialog state, when present.
void restore_dialog(const Dictionary& data, DialogSystem& dialog);

// A finite 2D vector under `key`; a non-finite one is refused with one line naming the key.
std::optional<Vector2> finite_position(const Dictionary& data, const char* key);
// Whether every number in `v` (numbers, vectors, colours, inside lists and dictionaries too) is
// finite.
bool all_finite(const Value& v);

}  // namespace mir::game::save_record
