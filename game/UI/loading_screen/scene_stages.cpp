/*
 * Splits a scene load into stages that compile into the scene library, then places the finished
 * tree in the running scene tree. begin_staged_load() picks the source: the installed factory if
 * there is one, else LibraryStages. Callers poll until Eof, take the tree once and pass it to
 * replace_scene(). Additions under the root are deferred, so a node handed out here may not be in
 * the tree yet.
 */
#include "game/UI/loading_screen/scene_stages.h"

#include <filesystem>
#include <set>
#include <vector>

#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir::game {

namespace {

// Walks the whole JSON depth first and lists each string under an "instance" key once, in order of
// first appearance. Files of the listed scenes are not opened, so their own instances get no
// stage.
void collect_instances(const ordered_json& j, std::vector<std::string>& out, std::set<std::string>& seen) {
    if (j.is_object()) {
        auto it = j.find("instance");
        if (it != j.end() && it->is_string() && seen.insert(it->get<std::string>()).second)
            out.push_back(it->get<std::string>());
        for (const auto& [k, v] : j.items()) collect_instances(v, out, seen);
    } else if (j.is_array()) {
        for (const auto& v : j) collect_instances(v, out, seen);
    }
}

class LibraryStages : public SceneStages {
public:
    explicit LibraryStages(std::string name) : name_(std::move(name)) {
        std::string file = content_path("scenes/" + name_ + ".json");
        std::error_code ec;
        ordered_json j;
        // Conditions are tested left to right, so the file is parsed only after its name and
        // existence have passed. If one fails, `subs_` stays empty and the two final stages
        // remain.
        if (is_safe_relative_name(name_) && std::filesystem::is_regular_file(file, ec) && parse_json_file(file, j)) {
            // Seeding the set with the scene's own name keeps a self-reference from becoming a
            // stage.
            std::set<std::string> seen{name_};
            collect_instances(j, subs_, seen);
        }
    }

    // With 2 instanced scenes there are 4 stages: polls 1 and 2 compile those, poll 3 compiles the
    // scene, and poll 4 builds the tree and returns Eof. A tree that could not be built also ends
    // in Eof, so callers must test take() for null.
    Poll poll() override {
        if (done_ >= get_stage_count()) return Poll::Eof;
        std::string err;
        const int i = done_++;
        if (i < int(subs_.size())) {
            if (!SceneLibrary::get().compile(subs_[size_t(i)], &err)) return fail(err);
        } else if (i == int(subs_.size())) {
            if (!SceneLibrary::get().compile(name_, &err)) return fail(err);
        } else {
            result_ = SceneLibrary::get().instance(name_, &err);
            return Poll::Eof;
        }
        return Poll::Ok;
    }
    int get_stage() const override { return done_; }
    int get_stage_count() const override { return int(subs_.size()) + 2; }
    std::unique_ptr<Node> take() override { return std::move(result_); }

private:
    Poll fail(const std::string& err) {
        print("Loader: ", err);
        // Moving to the end makes any later poll return Eof with no tree, instead of resuming
        // after the failed stage.
        done_ = get_stage_count();
        return Poll::Error;
    }
    std::string name_;
    std::vector<std::string> subs_;
    int done_ = 0;
    std::unique_ptr<Node> result_;
};

// A function-local static is constructed on first use, so a factory can be set during static
// initialisation too.
SceneStagesFactory& factory() {
    static SceneStagesFactory f;
    return f;
}

}  // namespace

std::unique_ptr<SceneStages> begin_staged_load(const std::string& path) {
    if (factory()) return factory()(path);
    if (path.empty() || !SceneLibrary::get().exists(path)) return nullptr;
    return std::make_unique<LibraryStages>(path);
}

void set_staged_load_factory(SceneStagesFactory f) { factory() = std::move(f); }

}  // namespace mir::game

namespace mir::game {

void replace_scene(Node* current, std::unique_ptr<Node> next) {
    SceneTree* tree = current ? current->get_tree() : nullptr;
    if (!tree || !next) return;
    Node* scene = tree->current_scene();
    // When `current` lies inside the running scene, that whole scene is exchanged, not just the
    // node.
    if (scene && (scene == current || scene->is_ancestor_of(current))) {
        tree->change_scene_to(std::move(next));
        return;
    }
    // The callback shares ownership of the tree: if it is destroyed without running, the tree is
    // freed with the last copy.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(next));
    tree->call_deferred([tree, holder] {
        if (*holder) tree->root()->add_child(std::move(*holder));
    });
    current->queue_free();
}

Node* add_progress_bar(Node* from, const std::string& bar_scene) {
    SceneTree* tree = from ? from->get_tree() : nullptr;
    if (!tree) return nullptr;
    std::unique_ptr<Node> bar = SceneLibrary::get().instance(bar_scene);
    if (!bar) return nullptr;
    // Moving the unique_ptr leaves the node's address unchanged, so the caller can already set
    // values on the bar before it joins the tree.
    Node* raw = bar.get();
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(bar));
    tree->call_deferred([tree, holder] {
        if (*holder) tree->root()->add_child(std::move(*holder));
    });
    return raw;
}

void set_bar_value(Node* bar, double value) {
    if (bar) bar->set("value", value);
}

}  // namespace mir::game
