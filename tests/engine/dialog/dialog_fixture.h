// Shared fixture of the dialog tests: a scene tree and a content folder of its own, into which
// each test writes the timelines it needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"

namespace mir::test {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_content_ = content_dir();
        std::string tmpl = (std::filesystem::temp_directory_path() / "mirdolan-dialog-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        set_content_dir(dir_);
        timeline("Fin", R"({"events": []})");
    }
    void TearDown() override {
        set_content_dir(old_content_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void timeline(const std::string& name, const std::string& json) {
        auto path = std::filesystem::path(dir_) / "timelines" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
        dialogs().clear_timeline_cache();
    }

    DialogSystem& dialogs() { return tree.service<DialogSystem>(); }

    // Starts `name`, records its strings in `heard`, adds it under `parent` (the root when null).
    DialogNode* start(const std::string& name, Node* parent = nullptr) {
        auto node = dialogs().start(name);
        node->connect(DialogNode::kStringSignal,
                      Callable([this](const Args& a) { heard.push_back(a[0].as_string()); }));
        return static_cast<DialogNode*>((parent ? parent : tree.root())->add_child(std::move(node)));
    }

    void press(const std::string& action) {
        tree.push_event(InputEvent::action_event(action, true));
        tree.tick();
    }
    // Reveals the line if needed, then goes on (or picks the highlighted choice).
    static void next(DialogNode* d) {
        if (d->box() && !d->box()->is_revealed()) d->accept();
        d->accept();
    }

    SceneTree tree;
    std::vector<std::string> heard;
    std::string dir_, old_content_;
};

}  // namespace mir::test
