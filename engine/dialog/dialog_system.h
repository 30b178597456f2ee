// DialogSystem: the dialog service of a scene tree (`tree->service<DialogSystem>()`).
//
// It holds the dialog variables, the save slots and the name of the current timeline, loads
// timelines (content/timelines, see timeline.h) and starts them:
//
//   auto dialog = tree->service<DialogSystem>().start(name);   // a detached DialogNode
//   dialog->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
//   add_child(std::move(dialog));                               // dies with its parent
//
// `start` runs the timeline's leading variable changes before it returns; the rest runs from the
// dialog node's first tick in the tree, and every "emit" reaches the listeners synchronously, in
// timeline order. The node runs while the tree is paused and frees itself when its timeline
// ends. A timeline that is missing or broken prints one line; its node emits nothing and ends.
//
// `change_timeline(name)` makes `name` the current timeline and, when a dialog node is running,
// switches the most recently started one to it (the idle timeline "Fin" shows nothing and ends
// it). It is fine to call when no dialog runs.
//
// Saves: named snapshots of the variables (and of the current timeline), taken by `save` or by
// a timeline's "save" event and brought back by `load`. When a storage folder is set
// (`use_user_storage()` puts it in the user data folder, `set_storage_dir` anywhere) the slots
// are also kept in "saves.json" there, so they outlive the program; `reset_saves` forgets them
// all, on disk too.
//
// `export_state` gives the whole state (variables, saves, current timeline) as one Value for the
// game's save file; `import_state` takes it back, refusing (with one line) anything malformed.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"
#include "engine/dialog/timeline.h"
#include "engine/dialog/variables.h"
#include "engine/scene/scene_tree.h"

namespace mir {

class DialogNode;

class DialogSystem : public TreeService {
public:
    static constexpr const char* kIdleTimeline = "Fin";
    static constexpr int kStateVersion = 1;

    DialogSystem() = default;
    ~DialogSystem() override;

    // ---- timelines ----
    // A new, detached dialog node running `timeline` (the current timeline when empty). Never
    // null. `timeline` also becomes the current timeline.
    std::unique_ptr<DialogNode> start(const std::string& timeline = "");
    void change_timeline(const std::string& name);
    const std::string& current_timeline() const { return current_; }
    // The timeline a talker starts in `language`: "TRAD/ENG/" + name unless the language is "FR".
    static std::string timeline_for_language(const std::string& french_name, const std::string& language);
    // The most recently started dialog node that still runs its timeline, or null.
    DialogNode* running_dialog() const;

    // A loaded timeline (cached), or null after printing one line.
    DialogTimelinePtr timeline(const std::string& name);
    void clear_timeline_cache() { cache_.clear(); }

    // ---- variables ----
    Value get_variable(const std::string& path) const { return vars_.get(path); }
    bool has_variable(const std::string& path) const { return vars_.has(path); }
    // Text, number or bool (stored as 1 / 0); nil unsets. A bad path or value prints one line and
    // changes nothing (returns false).
    bool set_variable(const std::string& path, const Value& v);
    void clear_variables() { vars_.clear(); }
    DialogVariables& variables() { return vars_; }
    const DialogVariables& variables() const { return vars_; }

    // ---- saves ----
    void save(const std::string& slot = "");
    // Restores the slot's variables (all of them replace the current ones) and current timeline;
    // false, with nothing changed, when there is no such slot.
    bool load(const std::string& slot = "");
    bool has_save(const std::string& slot = "") const { return saves_.has(slot); }
    void reset_saves();
    // Where slots are kept on disk; empty keeps them in memory only. Setting a folder reads the
    // slots stored there (they replace those in memory). A corrupt file is kept aside as
    // "saves.json.bad" with one printed line.
    void set_storage_dir(const std::string& dir);
    const std::string& storage_dir() const { return storage_dir_; }
    // Keeps the slots in the folder "dialog" of the user data folder. The game does not: it keeps
    // them in its own save file through export_state / import_state.
    void use_user_storage();
    static constexpr const char* kUserStorageFolder = "dialog";

    // ---- whole state ----
    Value export_state() const;
    bool import_state(const Value& state);

    // ---- used by DialogNode ----
    void node_created(DialogNode* n) { nodes_.push_back(n); }
    void node_destroyed(DialogNode* n);

private:
    void write_storage();
    static bool read_slots(const Value& v, Dictionary& out, size_t& skipped);

    DialogVariables vars_;
    Dictionary saves_;  // slot -> {"timeline": text, "variables": {path: value}}
    std::string current_ = kIdleTimeline;
    std::string storage_dir_;
    std::vector<DialogNode*> nodes_;  // every live node started here, oldest first
    std::unordered_map<std::string, DialogTimelinePtr> cache_;
};

}  // namespace mir
