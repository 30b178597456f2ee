// The talkers' test level from its checked-in replay, in French and in English: the handyman's
// radio-cassette, Basscal's umbrella, Medorodor's pencil, the HR fight won with the red wave
// (three chips down, Medorodor free, the notebook back) and the professor's report.
// MIRDOLAN_PRINT_TRACE=1 prints the run every twenty ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/node2d.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// Plays one replay per locale and turns the run into the ticks at which its milestones were first
// seen. After each tick the game's state is read from the global node, the scene and the dialog
// variables, and the first sighting is kept in this struct, where -1 means not seen. The test then
// compares neighbouring ticks, so it checks the order of the story as well as its events.
struct Milestones {
    int radio = -1, umbrella = -1, pencil = -1, chips_down = -1, freed = -1, notebook = -1, report = -1;
};

// The locale is set before the road is built, so the level already starts in that language. Ticks
// count from 1, which keeps them apart from the -1 of a missed milestone.
Milestones play(const char* locale, int frames) {
    OS::get().set_locale(locale);
    ReplayRoad road(game::names::kTalkersTestLevel, "game/Road/talkers.replay", 31);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns one.
    EXPECT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    Milestones m;
    for (int f = 1; f <= frames; ++f) {
        tree.tick();
        game::Global* g = game::Global::of(&tree);
        Node* scene = tree.current_scene();
        if (!g || !scene) continue;
        // Keeps the first tick alone: if a condition holds at 120 and still at 121, the milestone
        // stays 120, even if the condition ends later.
        auto at = [&](int& when, bool now) {
            if (when < 0 && now) when = f;
        };
        at(m.radio, g->has_radiocassette);
        at(m.umbrella, g->get_item_count("parapluie") > 0);
        at(m.pencil, g->has_crayon);
        int standing = 0;
        for (const char* chip : {"Puce_Grosse1", "Puce_Grosse2", "Puce_Grosse3"})
            if (Node* c = scene->get_node_or_null(chip)) standing += c->get("puce_active").as_bool();
        // A chip that is not in the scene adds nothing to the count, so a scene without chips
        // would also give 0; asking for the first chip rules that out.
        at(m.chips_down, standing == 0 && scene->get_node_or_null("Puce_Grosse1"));
        at(m.freed, DialogVariables::value_text(tree.service<DialogSystem>().get_variable("Medorodor/Libre")) == "1");
        // The notebook counts from the freeing on, so having it earlier in the level is not taken
        // for getting it back. This line must follow the one for freed; a notebook already held in
        // that very tick would get the same number and fail the test's strict comparison.
        at(m.notebook, m.freed >= 0 && g->has_cahier);
        at(m.report, scene->get_node_or_null("UI/CenterContainer/Menu_Bravo_stage") != nullptr);
        if (trace && f % 20 == 0) {
            auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
            std::string k7;
            if (auto* prof = dynamic_cast<Node2D*>(scene->get_node_or_null("Gens/Professeur_Lionaile")))
                k7 += " prof " + std::to_string(int(prof->get_global_position().x));
            k7 += " hits";
            for (const char* chip : {"Puce_Grosse1", "Puce_Grosse2", "Puce_Grosse3"})
                if (Node* c = scene->get_node_or_null(chip)) k7 += " " + c->get("nombre_dimpact").as_string();
            k7 += " throws";
            // Thrown cassettes are looked for among the root's children, beside the current scene
            // and not inside it.
            for (Node* c : tree.root()->get_children())
                if (auto* c2 = dynamic_cast<Node2D*>(c); c2 && c->scene_file_path() == game::names::kThrownCassette)
                    k7 += " " + std::to_string(int(c2->get_global_position().x));
            std::printf("%5d x %6.0f paused %d item %s dialog %s chips %d coins %lld k7%s\n", f,
                        hero ? hero->get_global_position().x : -1.0, int(tree.is_paused()), g->selected_item.c_str(),
                        tree.service<DialogSystem>().current_timeline().c_str(), standing,
                        static_cast<long long>(g->current_coins), k7.c_str());
        }
    }
    if (trace)
        std::printf("radio %d umbrella %d pencil %d chips %d freed %d notebook %d report %d\n", m.radio, m.umbrella,
                    m.pencil, m.chips_down, m.freed, m.notebook, m.report);
    // The locale is process-wide, so French is set again for the tests that run after this one.
    OS::get().set_locale("fr_FR");
    return m;
}

TEST(TalkersRoad, TheReplayGathersTheToolsWinsTheOfficeAndClosesTheStage) {
    for (const char* locale : {"fr_FR", "en_US"}) {
        SCOPED_TRACE(locale);
        const Milestones m = play(locale, 5400);
        EXPECT_GT(m.radio, 0) << "the handyman's radio-cassette";
        EXPECT_GT(m.umbrella, m.radio) << "Basscal's umbrella";
        EXPECT_GT(m.pencil, m.umbrella) << "Medorodor's pencil";
        EXPECT_GT(m.chips_down, m.pencil) << "three big chips down";
        // Equal ticks are allowed here: the last chip may fall and Medorodor be free within one
        // tick. The other steps must lie at least a tick apart.
        EXPECT_GE(m.freed, m.chips_down) << "Medorodor free";
        EXPECT_GT(m.notebook, m.freed) << "the notebook back";
        EXPECT_GT(m.report, m.notebook) << "the professor's report";
    }
}

}  // namespace
}  // namespace mir::test
