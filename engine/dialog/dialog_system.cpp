/*
 * Keeps what outlives a single dialog: the variables, the current timeline name, the save slots
 * and a cache of loaded timelines. start creates nodes that work on this shared state, and
 * change_timeline redirects the one still running. Slots live in saves_ and are written to disk as
 * a whole whenever they are saved or imported, if a storage folder is set. Data from a file or an
 * imported state is filtered into fresh dictionaries before it replaces anything.
 */
#include "engine/dialog/dialog_system.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/file_util.h"
#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/os/os.h"

namespace mir {

namespace {

constexpr const char* kSavesFile = "saves.json";
// Both limits apply to data being read in; entries beyond them are counted as skipped, not treated
// as an error.
constexpr size_t kMaxVariables = 100000;
constexpr size_t kMaxSlots = 1000;

// Copies the valid entries of a {path: value} dictionary; counts the others.
Dictionary read_variables(const Dictionary& in, size_t& skipped) {
    Dictionary out;
    for (auto& [k, v] : in) {
        auto value = DialogVariables::normalise(v);
        // The key's type is tested first because str_ref is only meant for strings. skipped adds
        // to the caller's count, so one bad slot plus two bad variables in another slot reports 3.
        if (!k.is_string() || !DialogVariables::is_valid_path(k.str_ref()) || !value || out.size() >= kMaxVariables) {
            ++skipped;
            continue;
        }
        out.set(k, *value);
    }
    return out;
}

}  // namespace

DialogSystem::~DialogSystem() {
    // Nodes may outlive the system. With the pointer cleared, their destructors no longer call
    // back here and their variables fall back to orphan_vars_.
    for (DialogNode* n : nodes_) n->system_ = nullptr;
}

// ---- timelines ------------------------------------------------------------------------------

std::string DialogSystem::timeline_for_language(const std::string& french_name, const std::string& language) {
    return language == "FR" ? french_name : english_timeline_name(french_name);
}

DialogTimelinePtr DialogSystem::timeline(const std::string& name) {
    const std::string key = dialog_timeline_path(name);  // the content folder may change (tests)
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    DialogLoadResult r = load_dialog_timeline(name);
    if (!r.timeline) {
        // A failure is not cached, so each later request tries the file again and logs again.
        log_error(r.error);
        return nullptr;
    }
    cache_[key] = r.timeline;
    return r.timeline;
}

std::unique_ptr<DialogNode> DialogSystem::start(const std::string& timeline_name) {
    // An empty name resumes whatever timeline change_timeline, load or an import last made
    // current.
    std::string name = timeline_name.empty() ? current_ : timeline_name;
    current_ = name;
    auto node = std::make_unique<DialogNode>();
    // begin runs before the caller has the node, so signals connected afterwards miss anything
    // emitted here. The caller must add the node to a tree for it to tick.
    node->begin(this, name);
    return node;
}

DialogNode* DialogSystem::running_dialog() const {
    // Searched from the back of the list. Ended nodes can still be listed until they are deleted,
    // so they are passed over.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (!(*it)->is_finished() && !(*it)->is_queued_for_deletion()) return *it;
    return nullptr;
}

void DialogSystem::change_timeline(const std::string& name) {
    // Recorded even when no dialog runs; the next start with an empty name, or the next save, uses
    // it.
    current_ = name;
    if (DialogNode* n = running_dialog()) n->change_timeline(name);
}

void DialogSystem::node_destroyed(DialogNode* n) {
    nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), n), nodes_.end());
}

// ---- variables ------------------------------------------------------------------------------

bool DialogSystem::set_variable(const std::string& path, const Value& v) {
    if (vars_.set(path, v)) return true;
    // The path is checked first, so when both path and value are bad the message names the path.
    if (!DialogVariables::is_valid_path(path)) log_error("dialog: bad variable path \"" + path + "\"");
    else log_error("dialog: variable \"" + path + "\" takes text or a number, not " + Value::type_name(v.type()));
    return false;
}

// ---- saves ----------------------------------------------------------------------------------

void DialogSystem::save(const std::string& slot) {
    Dictionary entry;
    entry.set("timeline", current_);
    entry.set("variables", vars_.snapshot());
    saves_.set(slot, entry);
    write_storage();
}

bool DialogSystem::load(const std::string& slot) {
    const Value* entry = saves_.find(slot);
    if (!entry) return false;
    Dictionary d = entry->as_dict();
    // Variables the slot does not hold must vanish, hence the clear. An unknown slot returns
    // earlier and changes nothing.
    vars_.clear();
    // str_ref needs string keys; slots come from save() or through read_slots, which drops other
    // keys.
    for (auto& [k, v] : d.get("variables").as_dict()) vars_.set(k.str_ref(), v);
    // Only the name changes: a dialog already running is not switched to the loaded timeline.
    current_ = d.get("timeline", current_).as_string();
    return true;
}

void DialogSystem::reset_saves() {
    saves_.clear();
    if (storage_dir_.empty()) return;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so resetting twice logs nothing.
    std::filesystem::remove(std::filesystem::path(storage_dir_) / kSavesFile, ec);
    if (ec) log_error("dialog: cannot delete " + storage_dir_ + "/" + kSavesFile + ": " + ec.message());
}

bool DialogSystem::read_slots(const Value& v, Dictionary& out, size_t& skipped) {
    // False means the whole value is unusable. A bad slot inside is merely skipped, and a slot
    // without a text timeline gets the idle one.
    if (!v.is_dict()) return false;
    for (auto& [slot, entry] : v.as_dict()) {
        if (!slot.is_string() || !entry.is_dict() || !entry.as_dict().get("variables").is_dict() ||
            out.size() >= kMaxSlots) {
            ++skipped;
            continue;
        }
        Dictionary e = entry.as_dict();
        Dictionary clean;
        Value tl = e.get("timeline");
        clean.set("timeline", tl.is_string() ? tl : Value(kIdleTimeline));
        clean.set("variables", read_variables(e.get("variables").as_dict(), skipped));
        out.set(slot, clean);
    }
    return true;
}

void DialogSystem::set_storage_dir(const std::string& dir) {
    // Kept even if the file below proves unreadable, so later saves still go to this folder.
    storage_dir_ = dir;
    if (dir.empty()) return;
    std::string path = dir + "/" + kSavesFile;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    ordered_json j;
    std::string err;
    Value v;
    Dictionary slots;
    size_t skipped = 0;
    bool ok = parse_json_file(path, j, &err) && json_to_value(j, v, &err);
    // Parsed into a local dictionary, so a file refused halfway leaves saves_ as it was.
    if (ok && !(v.is_dict() && v.as_dict().get("version").as_int() == kStateVersion &&
                read_slots(v.as_dict().get("saves"), slots, skipped))) {
        ok = false;
        err = path + ": not a dialog save file";
    }
    if (!ok) {
        // Moving the bad file away keeps the next write_storage from overwriting it.
        const std::string aside = set_aside(path);
        log_error("dialog: " + err + "; " +
                  (aside.empty() ? std::string("could not be moved aside")
                                 : "kept aside as " + std::string(kSavesFile) + aside.substr(path.size())) +
                  ", no dialog saves loaded");
        return;
    }
    if (skipped) log_error("dialog: " + path + ": " + std::to_string(skipped) + " bad entries skipped");
    saves_ = slots;
}

void DialogSystem::use_user_storage() {
    std::string root = OS::get().get_user_data_dir();
    if (root.empty()) {
        log_error("dialog: no user data folder; dialog saves stay in memory");
        return;
    }
    set_storage_dir(root + "/" + kUserStorageFolder);
}

void DialogSystem::write_storage() {
    // An empty folder name means memory only: slots still work but end with the system.
    if (storage_dir_.empty()) return;
    std::error_code ec;
    // The error code is not read here; if the folder cannot be made, the write below fails and
    // logs it.
    std::filesystem::create_directories(storage_dir_, ec);
    Dictionary doc;
    doc.set("version", kStateVersion);
    doc.set("saves", saves_);
    std::string err;
    if (!write_json_file(storage_dir_ + "/" + kSavesFile, value_to_json(doc), &err))
        log_error("dialog: saves not written: " + err);
}

// ---- whole state ----------------------------------------------------------------------------

Value DialogSystem::export_state() const {
    Dictionary d;
    d.set("version", kStateVersion);
    d.set("timeline", current_);
    d.set("variables", vars_.snapshot());
    // Duplicated so that the exported value stays apart from saves_, which later saves keep
    // changing.
    d.set("saves", saves_.duplicate(true));
    return d;
}

// Every refusal comes before vars_ is cleared, so a refused state leaves variables, slots and
// timeline as they were. Bad single entries do not refuse it; they are dropped and counted.
bool DialogSystem::import_state(const Value& state) {
    auto refuse = [](const std::string& why) {
        log_error("dialog: state not imported: " + why);
        return false;
    };
    if (!state.is_dict())
        return refuse(std::string("a dictionary was expected, not ") + Value::type_name(state.type()));
    Dictionary d = state.as_dict();
    Value version = d.get("version");
    if (!version.is_int() || version.as_int() < 1 || version.as_int() > kStateVersion)
        return refuse("unknown version " + version.to_string());
    Value vars = d.get("variables");
    if (!vars.is_dict()) return refuse("no variables");
    size_t skipped = 0;
    Dictionary slots;
    if (d.has("saves") && !read_slots(d.get("saves"), slots, skipped)) return refuse("saves are not a dictionary");
    Dictionary clean = read_variables(vars.as_dict(), skipped);
    if (skipped) log_error("dialog: imported state: " + std::to_string(skipped) + " bad entries skipped");

    vars_.clear();
    for (auto& [k, v] : clean) vars_.set(k.str_ref(), v);
    // Replaces, never merges: a state without "saves" leaves slots empty, and write_storage then
    // puts that on disk too.
    saves_ = slots;
    Value tl = d.get("timeline");
    // A missing or empty timeline keeps the current name.
    if (tl.is_string() && !tl.str_ref().empty()) current_ = tl.str_ref();
    write_storage();
    return true;
}

}  // namespace mir
