// Content checks: every scene file loads, enters a booted tree and survives a few frames, and
// every scene the game's code opens exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/app/app.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/timeline.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/game.h"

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
        ASSERT_TRUE(start_tree(tree, opt, game::hooks()));
        for (int i = 0; i < 3; ++i) tree.tick();
    }
}

// Every sound player of every shipped scene has a stream that loads and holds sound, unless its
// scene marks it "stream_filled_at_run_time" (the tape sampler's player, fed its cassettes).
TEST(SceneContent, EverySoundPlayerHasAStreamThatLoads) {
    size_t players = 0;
    for (const auto& name : SceneLibrary::get().list()) {
        LogCapture log;
        std::string err;
        std::unique_ptr<Node> root = SceneLibrary::get().instance(name, &err);
        ASSERT_TRUE(root) << name << ": " << err;
        std::vector<Node*> todo{root.get()};
        while (!todo.empty()) {
            Node* n = todo.back();
            todo.pop_back();
            for (Node* c : n->get_children()) todo.push_back(c);
            auto* voice = dynamic_cast<AudioVoice*>(n);
            if (!voice || n->get_meta("stream_filled_at_run_time").as_bool()) continue;
            ++players;
            const std::string where = name + ": " + root->get_path_to(n);
            const auto& stream = voice->get_stream();
            EXPECT_TRUE(stream) << where << " has no stream" << (log.lines().empty() ? "" : ": " + log.lines()[0]);
            if (stream) {
                EXPECT_GT(stream->get_length(), 0.0) << where << " plays nothing";
            }
        }
    }
    EXPECT_GT(players, 20u);  // the walk saw the game's players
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
        for (const char* lang : {"FR", "ENG"}) {
            std::string file = DialogSystem::timeline_for_language(name, lang);
            EXPECT_TRUE(load_dialog_timeline(file).timeline) << file;
        }
}
