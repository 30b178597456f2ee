// The staged loader of the loading screens: stages and progress, the scene replaced, the time
// limit and the failures, and where the player ends up after one.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/widgets.h"
#include "game/UI/loading_screen/Main.h"
#include "game/UI/loading_screen/SceneChanger.h"
#include "game/UI/loading_screen/scene_stages.h"
#include "screens_fixture.h"

using namespace mir;
using namespace mir::game;

namespace {

// A load of `stages` stages that ends with a tiny scene (or never ends, or fails at a stage).
class FakeStages : public SceneStages {
public:
    // `fail_at` is compared with the number of stages already done, so 1 fails the second poll and
    // -1 never matches, since the count starts at 0 and only grows.
    FakeStages(int stages, int fail_at, bool endless, bool empty)
        : count_(stages), fail_at_(fail_at), endless_(endless), empty_(empty) {}
    Poll poll() override {
        if (endless_) return Poll::Ok;
        if (done_ == fail_at_) return Poll::Error;
        // The last stage answers Eof instead of Ok: with 5 stages the first four polls return Ok
        // and the fifth Eof.
        if (++done_ < count_) return Poll::Ok;
        return Poll::Eof;
    }
    int get_stage() const override { return done_; }
    int get_stage_count() const override { return count_; }
    // Hands out a bare node that carries the real level's path, so a test can see the scene change
    // without building that level.
    std::unique_ptr<Node> take() override {
        if (empty_) return nullptr;
        auto n = std::make_unique<Node2D>();
        n->set_name("Usine6");
        n->set_scene_file_path("World/Usine-6");
        return n;
    }

private:
    int count_, fail_at_, done_ = 0;
    bool endless_, empty_;
};

class LoaderTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        OS::get().set_headless(true);  // ticks follow the frames
        SceneLibrary::get().add_virtual("Test/Chargement",
                                        R"({"root": {"type": "Node2D", "name": "Chargement", "children": [
                 {"instance": "UI/loading_screen/Main", "name": "Main", "properties": {"destination": "World/Usine-6"}}]}})");
    }
    // The factory outlives a single test, so it is cleared here. Otherwise a later test that wants
    // the library's own stages would still get a fake.
    void TearDown() override {
        set_staged_load_factory({});
        OS::get().set_headless(false);
        ScreensTest::TearDown();
    }
    // The arguments are captured by value because the factory runs after this call has returned,
    // and each load gets a new FakeStages whose count starts at 0.
    void fake(int stages, int fail_at = -1, bool endless = false, bool empty = false) {
        set_staged_load_factory(
            [=](const std::string&) { return std::make_unique<FakeStages>(stages, fail_at, endless, empty); });
    }
    // The bar is looked up under the root, not under the loading scene, so this also shows whether
    // it was left behind after the scene changed.
    ProgressBar* bar() { return dynamic_cast<ProgressBar*>(tree->root()->get_node_or_null("LoadingBar")); }
};

TEST_F(LoaderTest, StagesFillTheBarOneFrameEachThenTheLevelReplacesTheScreen) {
    fake(5);
    LogCapture log;
    open("Test/Chargement");
    // The bar can be freed while the loop runs. The NodeRef then yields null, where a plain
    // pointer would dangle.
    NodeRef bar_ref(tree->current_scene()->get_node_as<Main>("Main")->bar());
    std::vector<double> seen;
    // The value is read before each frame, and the limit of six ends the loop even if the level
    // never arrives.
    for (int i = 0; i < 6 && scene() == "Test/Chargement"; ++i) {
        if (auto* b = bar_ref.as<ProgressBar>()) seen.push_back(b->get_value());
        step(1);
    }
    EXPECT_EQ(scene(), "World/Usine-6");
    // One of 5 stages is 20 percent. The first poll has already run when open() returns, and the
    // fifth ends the load, so 100 is never seen.
    EXPECT_EQ(seen, (std::vector<double>{20, 40, 60, 80}));
    step(1);
    EXPECT_EQ(bar(), nullptr);  // freed with the loader
    EXPECT_TRUE(log.contains("0.2"));
}

TEST_F(LoaderTest, TimeoutStopsTheLoaderAndLeadsToTheMap) {
    fake(3, -1, true);
    LogCapture log;
    open("Test/Chargement");
    auto* loader = tree->current_scene()->get_node_as<Main>("Main");
    // 9.5 seconds in, the loader must still be active, and at 10.5 it must have given up, which
    // brackets the time limit. `loader` is not used after that, since its scene has been replaced.
    seconds(9.5);
    EXPECT_TRUE(loader->loading_active);
    seconds(1.0);
    EXPECT_TRUE(log.contains("Loading timeout or failed"));
    EXPECT_EQ(scene(), "World/Carte/CarteUsine");
    EXPECT_EQ(bar(), nullptr);
}

TEST_F(LoaderTest, FailuresPrintTheirLineAndLeadToTheMap) {
    // Each row breaks a different step: a poll that returns Error, a finished load whose take()
    // gives null, and a factory that returns no stages at all.
    const struct {
        const char* what;
        int fail_at;
        bool empty;
        bool no_begin;
        const char* line;
    } table[] = {{"stage error", 1, false, false, "Error while loading file"},
                 {"no scene out", -1, true, false, "Failed to get resource instance"},
                 {"cannot begin", -1, false, true, "Resource loader unable to load the resource at path"}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        // A fresh game for each row, so the map reached by the row before cannot satisfy this
        // row's scene check.
        reset();
        boot();
        // The factory has to be in place before open(), because the loader asks for its stages as
        // soon as its scene starts.
        if (c.no_begin) set_staged_load_factory([](const std::string&) { return std::unique_ptr<SceneStages>(); });
        else fake(3, c.fail_at, false, c.empty);
        LogCapture log;
        open("Test/Chargement");
        step(4);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(scene(), "World/Carte/CarteUsine");
    }
}

// The main-map loader frees what the group "map" holds and adds the main map (the world map) to
// the root once the frame ends.
TEST_F(LoaderTest, TheMainMapReplacesTheMapGroupAtTheFramesEnd) {
    auto old = std::make_unique<Node2D>();
    old->set_name("AncienneCarte");
    old->add_to_group("map");
    NodeRef old_ref(old.get());
    // The old map hangs from the root beside the current scene, so changing scenes does not remove
    // it and only load_main_map() can.
    tree->root()->add_child(std::move(old));
    ASSERT_EQ(tree->change_scene("Test/Chargement"), Error::Ok);
    step(1);
    auto* main = dynamic_cast<Main*>(tree->current_scene()->get_node_or_null("Main"));
    ASSERT_TRUE(main);
    main->load_main_map();
    EXPECT_EQ(tree->root()->get_node_or_null("MainMap"), nullptr) << "added at the frame's end";
    step(1);
    EXPECT_FALSE(old_ref.get()) << "the old map is freed";
    Node* map = tree->root()->get_node_or_null("MainMap");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->is_in_group("map"));
    EXPECT_TRUE(map->get_node_or_null("Lumieres/Portails/BouleBlancheUsine1")) << "the world map's portals";
}

TEST_F(LoaderTest, RealSceneLoadsInStagesFromTheLibrary) {
    SceneLibrary::get().add_virtual("Test/Petit", R"({"root": {"type": "Node2D", "name": "Petit"}})");
    auto stages = begin_staged_load("Test/Petit");
    ASSERT_NE(stages, nullptr);
    // Even a scene of one node takes two stages, so a caller sees one Ok before Eof.
    EXPECT_EQ(stages->get_stage_count(), 2);
    EXPECT_EQ(stages->poll(), SceneStages::Poll::Ok);
    EXPECT_EQ(stages->poll(), SceneStages::Poll::Eof);
    auto n = stages->take();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->get_name(), "Petit");
    // An unknown scene is reported by a null result at the start, not by an Error from poll().
    EXPECT_EQ(begin_staged_load("Test/NExistePas"), nullptr);

    // A scene file with nested instances gets one stage per instanced scene.
    auto menu = begin_staged_load("UI/Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(menu->get_stage_count(), 2);
    SceneStages::Poll p = SceneStages::Poll::Ok;
    int polls = 0;
    while (p == SceneStages::Poll::Ok && polls < 100) p = menu->poll(), ++polls;
    EXPECT_EQ(p, SceneStages::Poll::Eof);
    // The poll that returns Eof counts as a stage too, so the number of polls equals the stage
    // count exactly.
    EXPECT_EQ(polls, menu->get_stage_count());
    EXPECT_NE(menu->take(), nullptr);
}

TEST_F(LoaderTest, SceneChangerStartsOnlyWhenAskedAndStopsOnError) {
    open("Test/Ecran");
    auto changer = std::make_unique<SceneChanger>();
    // add_child() takes over the ownership, so a plain pointer is kept for the checks that follow.
    SceneChanger* sc = changer.get();
    tree->current_scene()->add_child(std::move(changer));
    step(3);
    EXPECT_FALSE(sc->is_polling());
    // Two stages with a failure after one: the first poll returns Ok and the second Error, so the
    // load breaks midway.
    fake(2, 1);
    {
        LogCapture log;
        sc->goto_scene("World/Usine-6", tree->current_scene());
        step(3);
        EXPECT_TRUE(log.contains("Error while loading file"));
        EXPECT_FALSE(sc->is_polling());
        // Unlike the loading screen's Main, which goes to the map after a failure, the changer
        // stays on the scene it was asked to leave.
        EXPECT_EQ(scene(), "Test/Ecran");
    }
    // The same changer is used again, so a failed load must not keep it from starting another.
    fake(2);
    sc->goto_scene("World/Usine-6", tree->current_scene());
    step(3);
    EXPECT_EQ(scene(), "World/Usine-6");
}

}  // namespace
