// Content checks: every scene file loads, enters a booted tree and survives a few frames, and
// every scene the game's code opens exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/timeline.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"

using namespace mir;
namespace fs = std::filesystem;

TEST(SceneContent, EverySceneLoadsAndRuns) {
    auto names = SceneLibrary::get().list();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        LogCapture quiet;
        SceneTree tree;
        AppOptions opt;
        opt.headless = true;
        opt.scene = name;
        ASSERT_TRUE(start_tree(tree, opt));
        for (int i = 0; i < 3; ++i) tree.tick();
    }
}

// Each scene the code opens exists, except those listed as not built yet; those must really be
// missing (a change that builds one takes it off the list) and the README says they are.
TEST(SceneContent, ScenesTheCodeOpensExist) {
    const auto not_built = game::names::scenes_not_built_yet();
    std::set<std::string> pending(not_built.begin(), not_built.end());
    const std::vector<std::string> opened = game::names::all_scenes();
    for (const std::string& scene : opened) {
        bool exists = SceneLibrary::get().exists(scene);
        if (pending.count(scene)) EXPECT_FALSE(exists) << scene << " exists: take it off the not-built list";
        else EXPECT_TRUE(exists) << "missing scene " << scene;
    }
    for (const std::string& scene : pending)
        EXPECT_NE(std::find(opened.begin(), opened.end(), scene), opened.end())
            << scene << " is listed as not built but no code opens it";

    std::ifstream in(fs::path(content_dir()).parent_path() / "README.md");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string readme = ss.str();
    const size_t section = readme.find("## What it does not do yet");
    ASSERT_NE(section, std::string::npos);
    for (const std::string& scene : pending)
        EXPECT_NE(readme.find("`" + scene + "`", section), std::string::npos) << "README does not list " << scene;
}

// Each dialog timeline the code opens exists in French and in English.
TEST(SceneContent, TimelinesTheCodeOpensExistInBothLanguages) {
    for (const char* name : game::names::kTimelines)
        for (const std::string& lang : {"FR", "ENG"}) {
            std::string file = DialogSystem::timeline_for_language(name, lang);
            EXPECT_TRUE(load_dialog_timeline(file).timeline) << file;
        }
}
