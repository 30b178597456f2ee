/*
 * Drives saving and restoring from the one table kRows. write walks the rows in order and runs the
 * writer of those whose mask contains the save being made, so other keys keep what the dictionary
 * already held. restore_rows walks the same rows but runs only those with a restorer and a stage
 * the caller wants: restore_run_state serves the time before the scene change, restore_world_locks
 * the time after it. Dialog state and positions go through functions of their own. Each restorer
 * in the table checks the type of its value first and leaves the run state alone when it does not
 * fit.
 */
#include "game/Global/save_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Global/entity_records.h"

namespace mir::game::save_record {

namespace {

constexpr unsigned bit(Save s) { return unsigned(s); }
// Full is 1 and Hidden is 2, so this is 3; adding Portal (16) gives 19, and 19 & 8 is 0, which is
// why a Money save skips such a row.
constexpr unsigned kFullAndHidden = bit(Save::Full) | bit(Save::Hidden);

// When a load restores a key.
enum class Restored {
    Never,        // kept for other readers, or for nothing
    BeforeScene,  // with the counters, before the scene change
    FullOnly,     // as BeforeScene, only when "save.dat" is loaded
    AfterScene,   // once the new scene is in place
    Elsewhere,    // by its own reader (hero placement, dialog state, start-up bindings)
};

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

// A counter kept within the range the run state's operations keep it in.
void restore_int(const Value& v, int64_t& field, int64_t lo = 0, int64_t hi = std::numeric_limits<int32_t>::max()) {
    // A saved -5 becomes 0 with the default bounds; a text, NaN or infinity leaves the field as it
    // was.
    if (v.is_int() || (v.is_float() && std::isfinite(v.as_float()))) field = std::clamp(v.as_int(), lo, hi);
}

void restore_bool(const Value& v, bool& field) {
    if (v.is_bool() || v.is_number()) field = v.as_bool();
}

// Rebuilds the current world's entry of "worlds" from the three entity groups.
void write_worlds(Dictionary& data, const char* key, const Source& s) {
    if (!s.scene) return;
    Value worlds_v = data.get(key);
    Dictionary worlds = worlds_v.is_dict() ? worlds_v.as_dict() : Dictionary();
    data.set(key, worlds);
    // The key is the root node's name, not the scene path, so renaming that node starts a new
    // entry and leaves the old one behind.
    const std::string& world = s.scene->get_name();
    Value entry_v = worlds.get(world);
    Dictionary entry = entry_v.is_dict() ? entry_v.as_dict() : records::new_world_entry();
    worlds.set(world, entry);
    // Each list is replaced whole, so an entity that is gone drops out of the save; entries of
    // other worlds stay.
    for (const char* group : Global::kEntityGroups) entry.set(group, records::record_group(s.tree, group, s.now));
}

void write_map_position(Dictionary& data, const char* key, const Source& s) {
    if (s.map_avatar) {
        data.set(key, s.map_avatar->get_position());
        return;
    }
    if (s.kind == Save::Portal) return;
    // Full and hidden saves carry the portal's value over, or none.
    Value kept;
    if (data.has(key)) kept = data.get(key);
    else print("La clé 'playermap_position' n'existe pas dans les données de sauvegarde.");
    // Written even when no old value was found: the key then exists, so the message above is not
    // printed again for this dictionary.
    data.set(key, kept);
}

// One key of the save. A row without a restorer is skipped on load whatever its stage, so Never
// and Elsewhere rows need none.
struct Row {
    const char* key;
    unsigned written_by;
    void (*write)(Dictionary& data, const char* key, const Source& s);
    Restored restored = Restored::Never;
    void (*restore)(const Value& v, Global& run) = nullptr;
};

// The lambda captures nothing, as it must to become the plain function pointer in Row; expr can
// therefore use only the lambda's parameters, in practice s.
#define RUN(expr) [](Dictionary& d, const char* k, const Source& s) { d.set(k, (expr)); }

// Row order is the order of writing and of restoring. Rows that read s.scene directly must not be
// given to Money or Portal, because write lets those two through without a scene.
const Row kRows[] = {
    {kWorlds, kFullAndHidden | bit(Save::Entity), write_worlds},
    {kCurrentScene, kFullAndHidden, RUN(s.scene->scene_file_path())},
    {kReturnPosition, bit(Save::Hidden),
     [](Dictionary& d, const char* k, const Source& s) {
         if (s.return_point) d.set(k, s.return_point->get_global_position());
     },
     Restored::Elsewhere},
    {kInventory, kFullAndHidden | bit(Save::Portal), RUN(s.run->inventory.duplicate(true)), Restored::BeforeScene,
     [](const Value& v, Global& g) {
         // The bag is replaced, not merged: items the file lacks are gone after the load.
         if (v.is_dict()) g.inventory = clean_counts(v.as_dict());
     }},
    {kSeedBag, kFullAndHidden, RUN(s.run->inventaire_graine.duplicate(true)), Restored::BeforeScene,
     [](const Value& v, Global& g) {
         if (v.is_dict()) g.inventaire_graine = clean_counts(v.as_dict());
     }},
    {kPlayerPosition, kFullAndHidden,
     [](Dictionary& d, const char* k, const Source& s) {
         if (s.hero) d.set(k, s.hero->get_position());
         else print("Global : aucun joueur trouvé, position non sauvegardée");
     },
     Restored::Elsewhere},
    {kMapPosition, kFullAndHidden | bit(Save::Portal), write_map_position},
    {kGlobals, kFullAndHidden | bit(Save::Portal), RUN(s.run->save.duplicate(true))},
    {kHasRadio, kFullAndHidden, RUN(s.run->has_radiocassette), Restored::BeforeScene,
     [](const Value& v, Global& g) { restore_bool(v, g.has_radiocassette); }},
    {kHasPencil, kFullAndHidden, RUN(s.run->has_crayon), Restored::BeforeScene,
     [](const Value& v, Global& g) { restore_bool(v, g.has_crayon); }},
    {kHasNotebook, kFullAndHidden, RUN(s.run->has_cahier), Restored::BeforeScene,
     [](const Value& v, Global& g) { restore_bool(v, g.has_cahier); }},
    {kControllerStyle, kFullAndHidden | bit(Save::Portal), RUN(s.run->current_style)},
    {kWorldName, kFullAndHidden, RUN(s.scene->scene_file_path()), Restored::Elsewhere},
    {kWorldLocks, kFullAndHidden, RUN(s.run->world_unlocked.duplicate(true)), Restored::AfterScene,
     [](const Value& v, Global& g) {
         if (v.is_dict()) g.world_unlocked = clean_flags(v.as_dict());
     }},
    {kCoins, kFullAndHidden, RUN(s.run->current_coins), Restored::BeforeScene,
     [](const Value& v, Global& g) { restore_int(v, g.current_coins, 0, Global::kMaxCoins); }},
    {kPieces, kFullAndHidden | bit(Save::Money), RUN(s.run->current_piece), Restored::BeforeScene,
     [](const Value& v, Global& g) { restore_int(v, g.current_piece); }},
    {kLives, bit(Save::Full), RUN(s.run->vie), Restored::FullOnly,
     [](const Value& v, Global& g) { restore_int(v, g.vie); }},
    {kMaxLives, kFullAndHidden, RUN(s.run->max_vie)},
    {kMaxCoins, kFullAndHidden, RUN(s.run->max_coins), Restored::BeforeScene,
     [](const Value& v, Global& g) { restore_int(v, g.max_coins); }},
    {kDialogState, kFullAndHidden, RUN(s.dialog ? s.dialog->export_state() : Value()), Restored::Elsewhere},
    {kKeyBindings, kFullAndHidden, RUN(s.run->key_bindings.duplicate(true)), Restored::Elsewhere},
    {kDestination, bit(Save::Portal), RUN(s.destination)},
};

#undef RUN

// A key absent from the data is not an error: its field keeps its present value, so a save holding
// only some of the keys still loads.
void restore_rows(const Dictionary& data, Global& run, bool (*wanted)(Restored)) {
    for (const Row& row : kRows)
        if (row.restore && wanted(row.restored))
            if (const Value* v = data.find(row.key)) row.restore(*v, run);
}

}  // namespace

void write(Dictionary& data, Save save, const Source& src) {
    if (!src.run || (!src.scene && save != Save::Money && save != Save::Portal)) return;
    // The kind is taken from the argument, whatever the caller left in src, because
    // write_map_position decides by it.
    Source s = src;
    s.kind = save;
    for (const Row& row : kRows)
        if (row.written_by & bit(save)) row.write(data, row.key, s);
}

// A hidden load skips the FullOnly row, "vie", so the lives of the run in progress stay as they
// are.
void restore_run_state(const Dictionary& data, Global& run, bool hidden) {
    if (hidden) restore_rows(data, run, [](Restored r) { return r == Restored::BeforeScene; });
    else restore_rows(data, run, [](Restored r) { return r == Restored::BeforeScene || r == Restored::FullOnly; });
}

void restore_world_locks(const Dictionary& data, Global& run) {
    restore_rows(data, run, [](Restored r) { return r == Restored::AfterScene; });
}

void restore_dialog(const Dictionary& data, DialogSystem& dialog) {
    if (const Value* state = data.find(kDialogState)) dialog.import_state(*state);
}

// Texts, whole numbers and booleans cannot be infinite and pass by default. Lists and dictionaries
// recurse, so one NaN deep inside, even in a key, fails the whole value.
bool all_finite(const Value& v) {
    switch (v.type()) {
        case Value::Type::Float: return std::isfinite(v.as_float());
        case Value::Type::Vector2: {
            Vector2 p = v.as_vector2();
            return std::isfinite(p.x) && std::isfinite(p.y);
        }
        case Value::Type::Color: {
            Color c = v.as_color();
            return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
        }
        case Value::Type::Array:
            return std::all_of(v.as_array().begin(), v.as_array().end(), [](const Value& e) { return all_finite(e); });
        case Value::Type::Dictionary:
            for (const auto& [k, e] : v.as_dict())
                if (!all_finite(k) || !all_finite(e)) return false;
            return true;
        default: return true;
    }
}

// A missing key or a value of another type gives an empty result silently; only a non-finite
// vector is reported.
std::optional<Vector2> finite_position(const Dictionary& data, const char* key) {
    const Value* v = data.find(key);
    if (!v || !v->is_vector2()) return std::nullopt;
    if (!all_finite(*v)) {
        print("Position sauvegardée refusée (nombre non fini) : ", key);
        return std::nullopt;
    }
    return v->as_vector2();
}

}  // namespace mir::game::save_record
