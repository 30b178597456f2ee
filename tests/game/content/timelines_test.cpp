// Every timeline of the game's content loads, and each French timeline has its English twin
// ("TRAD/ENG/" + name) doing the same to the game: the same strings, jumps and scene changes; the
// scenes they change to exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/paths.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/runner.h"
#include "engine/dialog/variables.h"
#include "engine/dialog/timeline.h"
#include "engine/scene/scene_file.h"

using namespace mir;
namespace fs = std::filesystem;

namespace {

std::set<std::string> timeline_names() {
    std::set<std::string> names;
    fs::path root = fs::path(content_dir()) / "timelines";
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string rel = fs::relative(entry.path(), root).replace_extension().generic_string();
        names.insert(rel);
    }
    return names;
}

TEST(DialogContent, EveryTimelineLoadsAndHasItsTwin) {
    auto names = timeline_names();
    ASSERT_TRUE(names.count(DialogSystem::kIdleTimeline)) << "the idle timeline";
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto r = load_dialog_timeline(name);
        ASSERT_TRUE(r.timeline) << r.error;
        std::string french = french_timeline_name(name);
        std::string twin = french == name ? english_timeline_name(name) : french;
        ASSERT_TRUE(names.count(twin)) << "no twin " << twin;
        auto other = load_dialog_timeline(twin);
        ASSERT_TRUE(other.timeline) << other.error;
        EXPECT_EQ(r.timeline->behaviour(), other.timeline->behaviour());
        // An English timeline jumps only to English ones, a French one only to French ones.
        bool english = r.timeline->language() == "ENG";
        std::function<void(const DialogEventList&)> check = [&](const DialogEventList& list) {
            for (auto& e : list) {
                if (e.kind == DialogEvent::Kind::Jump) {
                    EXPECT_EQ(e.target.rfind(kEnglishTimelinePrefix, 0) == 0, english) << e.where << " " << e.target;
                }
                if (e.kind == DialogEvent::Kind::Scene) {
                    EXPECT_TRUE(SceneLibrary::get().exists(e.target)) << e.where << ": no scene " << e.target;
                }
                check(e.then_events);
                check(e.else_events);
                for (auto& o : e.options) check(o.events);
            }
        };
        check(r.timeline->events);
    }
}

TEST(DialogContent, IdleTimelineShowsNothing) {
    for (const std::string name : {"Fin", "TRAD/ENG/Fin"}) {
        auto r = load_dialog_timeline(name);
        ASSERT_TRUE(r.timeline) << r.error;
        EXPECT_TRUE(r.timeline->events.empty()) << name;
    }
}

// Plays a timeline to its end as a player reading every line and taking every first option would,
// from the given variables; the strings it emitted.
std::vector<std::string> played(const std::string& name, const std::vector<std::pair<std::string, int64_t>>& vars) {
    struct Host : DialogRunner::Host {
        DialogVariables v;
        std::vector<std::string> emitted;
        DialogVariables& variables() override { return v; }
        DialogTimelinePtr load_timeline(const std::string& n) override { return load_dialog_timeline(n).timeline; }
        void emit_string(const std::string& s) override { emitted.push_back(s); }
        void change_scene(const std::string&) override {}
        void save_slot(const std::string&) override {}
        void timeline_finished() override {}
    } host;
    for (const auto& [var, value] : vars) host.v.set(var, Value(value));
    DialogRunner runner(host);
    runner.begin(name);
    runner.run();
    for (int moves = 0; moves < 1000 && runner.state() != DialogRunner::State::Finished; ++moves) {
        if (runner.state() == DialogRunner::State::Text) runner.advance();
        else if (runner.state() == DialogRunner::State::Choice) runner.choose(0);
        else runner.update(1.0);
    }
    return host.emitted;
}

// The last cage's giver opens the nature world whether or not world 2's Basscal already gave the
// umbrella (his gift variable is kept in the save): the game can always be finished.
TEST(DialogContent, TheLastCagesGiverOpensNatureAfterWorldTwosGiftToo) {
    for (const std::string name : {"Basscal_V2", "TRAD/ENG/Basscal_V2"})
        for (int64_t gift : {0, 1}) {
            const std::vector<std::string> e = played(name, {{"Basscal/Cadeau", gift}});
            EXPECT_NE(std::find(e.begin(), e.end(), "debloque_fin"), e.end()) << name << " gift " << gift;
            EXPECT_EQ(e.back(), "quit") << name << " gift " << gift;
        }
}

}  // namespace
