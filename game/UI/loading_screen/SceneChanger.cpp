/*
 * Loads a scene on request, one stage per step, and puts it in the place of the node given to
 * goto_scene(). The first stage runs inside goto_scene() itself; while stages remain, step() keeps
 * processing on and process() runs the next one. Having a loader is the mark of a load in
 * progress, which is what is_polling() reports.
 */
#include "game/UI/loading_screen/SceneChanger.h"

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "game/UI/loading_screen/scene_stages.h"

namespace mir::game {

SceneChanger::SceneChanger() = default;
SceneChanger::~SceneChanger() = default;

void SceneChanger::goto_scene(const std::string& path, Node* current_scene) {
    // The assignment drops any load still running. If the new one cannot begin, the loader is null
    // and the next step() merely switches processing off.
    loader_ = begin_staged_load(path);
    if (!loader_) {
        print("Resource loader unable to load the resource at path");
        return;
    }
    current_ = NodeRef(current_scene);
    bar_ = NodeRef(add_progress_bar(this, kBarScene));
    start_ms_ = OS::get().get_ticks_msec();
    step();
}

void SceneChanger::process(double) { step(); }

void SceneChanger::step() {
    // A missing loader and an expired time end the same way. A `max_load_time` of 0 or less
    // expires before the first stage.
    if (!loader_ || OS::get().get_ticks_msec() - start_ms_ >= uint64_t(std::max<int64_t>(max_load_time, 0))) {
        loader_.reset();
        set_process(false);
        return;
    }
    switch (loader_->poll()) {
        case SceneStages::Poll::Eof: {
            std::unique_ptr<Node> scene = loader_->take();
            loader_.reset();
            set_process(false);
            if (!scene) {
                print("Failed to get resource instance");
                return;
            }
            if (Node* b = bar_.get()) b->queue_free();
            replace_scene(current_.get() ? current_.get() : this, std::move(scene));
            return;
        }
        case SceneStages::Poll::Ok:
            // With 4 stages and 1 done the bar gets 25.
            set_bar_value(bar_.get(),
                          100.0 * double(loader_->get_stage()) / double(std::max(loader_->get_stage_count(), 1)));
            break;
        case SceneStages::Poll::Error:
            print("Error while loading file");
            loader_.reset();
            set_process(false);
            return;
    }
    set_process(true);
}

MIR_REGISTER_SCRIPT(SceneChanger, "UI/loading_screen/SceneChanger") {
    c.property("max_load_time", &SceneChanger::max_load_time).exported();
    c.method("goto_scene", &SceneChanger::goto_scene);
}

}  // namespace mir::game
