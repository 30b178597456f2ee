// Content checks: every scene file loads, enters a booted tree and survives a few frames, and
// every scene the game's code names by a literal exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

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

TEST(SceneContent, ScenesNamedInCodeExist) {
    fs::path game = fs::path(content_dir()).parent_path() / "game";
    ASSERT_TRUE(fs::exists(game));
    std::regex call(R"((change_scene|change_scene_to|instance_scene|goto_scene)\(\s*"([^"]+)\")");
    std::set<std::string> missing;
    for (auto& e : fs::recursive_directory_iterator(game)) {
        if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            std::string scene = (*it)[2];
            if (!SceneLibrary::get().exists(scene)) missing.insert(scene + " (" + e.path().filename().string() + ")");
        }
    }
    for (auto& m : missing) ADD_FAILURE() << "missing scene " << m;
}
