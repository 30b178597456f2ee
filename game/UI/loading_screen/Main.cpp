/*
 * Loads a scene in stages and swaps it in, with per-frame processing switched on only while stages
 * remain. ready() starts goto_scene(), which begins the load, adds the bar, notes the start time
 * and runs the first step() at once; process() runs the later ones. Each way out of step() that
 * ends the load drops the loader, clears `loading_active` and stops processing. Failures then go
 * through fail(), while success hands the tree to replace_scene() and frees this node.
 */
#include "game/UI/loading_screen/Main.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/UI/loading_screen/scene_stages.h"
#include "game/common/names.h"

namespace mir::game {

// Defined here because the header only forward-declares SceneStages, and destroying the unique_ptr
// to it needs the complete type.
Main::Main() = default;
Main::~Main() = default;

void Main::ready() {
    set_process(false);
    goto_scene(destination, this);
}

void Main::goto_scene(const std::string& path, Node* current_scene) {
    path_ = path;
    current_ = NodeRef(current_scene);
    loader_ = begin_staged_load(path);
    if (!loader_) {
        print("Resource loader unable to load the resource at path");
        loading_active = false;
        fail();
        return;
    }
    loading_active = true;
    bar_ = NodeRef(add_progress_bar(this, kBarScene));
    start_ms_ = OS::get().get_ticks_msec();
    step();
}

void Main::process(double) { step(); }

void Main::step() {
    if (!loading_active || !loader_) {
        set_process(false);
        return;
    }
    // The clamp matters because the comparison is unsigned: -1 would otherwise become an enormous
    // limit. With 0 or less the load times out before its first stage. The clock is read between
    // stages, so a long stage is never interrupted.
    if (OS::get().get_ticks_msec() - start_ms_ >= uint64_t(std::max<int64_t>(max_load_time, 0))) {
        print("Loading timeout or failed");
        loader_.reset();
        loading_active = false;
        set_process(false);
        fail();
        return;
    }
    switch (loader_->poll()) {
        case SceneStages::Poll::Eof: {
            // The tree is taken out before the loader is reset, since the loader owns it until
            // then.
            std::unique_ptr<Node> scene = loader_->take();
            set_process(false);
            if (!scene) {
                print("Failed to get resource instance");
                loader_.reset();
                loading_active = false;
                fail();
                return;
            }
            progress_ = 100.0;
            set_bar_value(bar_.get(), progress_);
            if (Node* b = bar_.get()) b->queue_free();
            loader_.reset();
            loading_active = false;
            // If the node to replace has been freed during the load, this loader's own place is
            // used instead.
            replace_scene(current_.get() ? current_.get() : this, std::move(scene));
            // replace_scene() may already have queued this node, when it was the one replaced;
            // otherwise the loader still has to remove itself.
            if (!is_queued_for_deletion()) queue_free();
            return;
        }
        case SceneStages::Poll::Ok: {
            // The floor of 1 avoids a division by zero. With 5 stages and 2 done, p is 0.4 and the
            // bar shows 40.
            int count = std::max(loader_->get_stage_count(), 1);
            double p = double(loader_->get_stage()) / double(count);
            progress_ = p * 100.0;
            set_bar_value(bar_.get(), progress_);
            print(p);
            break;
        }
        case SceneStages::Poll::Error:
            print("Error while loading file");
            loader_.reset();
            loading_active = false;
            set_process(false);
            fail();
            return;
    }
    set_process(true);  // next stage on the next frame
}

void Main::fail() {
    SceneTree* tree = get_tree();
    // A fallback equal to the path that just failed is refused, so a broken scene does not lead
    // back to itself.
    if (!tree || fallback_scene.empty() || fallback_scene == path_) return;
    if (!SceneLibrary::get().exists(fallback_scene)) return;
    // The bar hangs under the root rather than under this node, so it is freed separately.
    if (Node* b = bar_.get()) b->queue_free();
    tree->change_scene(fallback_scene);
}

void Main::cleanup_before_loading() {
    if (SceneTree* tree = get_tree())
        for (Node* n : tree->get_nodes_in_group("map")) n->queue_free();
    SceneLibrary::get().clear_cache();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void Main::load_main_map() {
    cleanup_before_loading();
    SceneTree* tree = get_tree();
    if (!tree) return;
    std::unique_ptr<Node> map = SceneLibrary::get().instance(names::kLoaderMainMap);
    if (!map) return;
    // The shared holder makes the callback copyable, which a lambda owning a unique_ptr is not.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(map));
    tree->call_deferred([tree, holder] {
        if (*holder) tree->root()->add_child(std::move(*holder));
    });
}

MIR_REGISTER_SCRIPT(Main, "UI/loading_screen/Main") {
    c.property("destination", &Main::destination).exported();
    c.property("max_load_time", &Main::max_load_time).exported();
    c.property("fallback_scene", &Main::fallback_scene).exported();
    c.property("loading_active", &Main::loading_active);
    c.method("goto_scene", &Main::goto_scene);
    c.method("load_main_map", &Main::load_main_map);
    c.method("cleanup_before_loading", &Main::cleanup_before_loading);
}

}  // namespace mir::game
