// The screens' test level and its checked-in replay: the TVs type, the sign's chip opens the chip
// phone screen, which drains and closes; the stage-end exit's report drains, saves the level's
// records into "save.dat" and opens the map.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "game/Objects/Tele/Ecran_Fugitif.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

class ScreensRoadTest : public GameTest {};

TEST_F(ScreensRoadTest, ReplayFromTheTvsThroughTheChipToTheReportAndTheMap) {
    load_level("World/Test/Screens");
    ReplayScript script;
    ASSERT_TRUE(
        script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/screens.replay", &Input::of(*tree).map()))
        << script.error_text();
    tree->service<ReplayPlayer>().start(std::move(script));
    auto* tv = dynamic_cast<game::Ecran_Fugitif*>(tree->current_scene()->get_node_or_null("Ecran_Fugitif"));
    ASSERT_NE(tv, nullptr);
    bool typed = false, phone = false, report = false;
    int phone_closed_at = -1;
    for (int t = 0; t < 6000 && tree->current_scene()->get_name() == "Screens"; ++t) {
        step();
        typed = typed || !tv->shown_text().empty();
        for (Node* s : group("menu_telepuce")) {
            phone = phone || s->get_name() == "Menu_Telepuce";
            report = report || s->get_name() == "Menu_Bravo_stage";
        }
        if (phone && phone_closed_at < 0 && group("menu_telepuce").empty()) phone_closed_at = t;
    }
    EXPECT_TRUE(typed);
    EXPECT_TRUE(phone);
    EXPECT_GE(phone_closed_at, 0);
    EXPECT_TRUE(report);
    EXPECT_EQ(tree->current_scene()->get_name(), "CarteUsine");
    const Dictionary level = read_save().get("worlds", Dictionary()).as_dict().get("Screens", Dictionary()).as_dict();
    EXPECT_EQ(level.get("ennemis", Array()).as_array().size(), 1u);
}

}  // namespace
}  // namespace mir::test
