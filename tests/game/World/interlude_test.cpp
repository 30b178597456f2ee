// The handyman's interlude as shipped: its entry (the wipe, the sign text, the switch-block shelf
// in the run state's phase, no dialog reset and no saved entities back), its pause key and its
// button `Play`, whose wipe and timer lead to the test world.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_system.h"
#include "engine/render/tile_map.h"
#include "engine/scene/timer.h"
#include "game/UI/Transition/Transition.h"
#include "game/common/node_util.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

class Interlude : public WorldTest {
protected:
    // The shelf's first two cells: a red block and a blue one.
    std::pair<int, int> shelf() {
        auto* m = at<TileMap>("Map");
        return m ? std::pair{m->get_cell(38, -6), m->get_cell(39, -6)} : std::pair{-1, -1};
    }
};

TEST_F(Interlude, EntryOpensTheWipeAndPaintsTheShelfButKeepsTheDialogAndRestoresNothing) {
    save_one_robot("Transition_Bricoltou");
    dialog().change_timeline("Save");
    global->text_box = "vieux panneau";
    global->switch_blocks();  // an odd number of flips before the interlude: phase false
    ASSERT_TRUE(load_level("World/Transition_Bricoltou"));
    step(2);
    EXPECT_EQ(global->text_box, "");
    EXPECT_EQ(dialog().current_timeline(), "Save");
    EXPECT_TRUE(group("ennemis").empty());
    EXPECT_EQ(shelf(), (std::pair{5, 7}));
    global->switch_blocks();
    EXPECT_EQ(shelf(), (std::pair{6, 8})) << "a flip during the interlude repaints at once";
    step(80);
    EXPECT_EQ(at<game::Transition>("UI/Transition")->state, "open");
    hold("pause", 1);
    EXPECT_EQ(game::util::current_animation(scene(), "UI/MenuPause/AnimationPlayer"), "ouvre");
}

TEST_F(Interlude, PlayLeavesForTheTestWorldASecondLater) {
    ASSERT_TRUE(load_level("World/Transition_Bricoltou"));
    step(80);
    scene()->get_node("UI/Play")->emit_signal("button_down");
    EXPECT_NE(at<game::Transition>("UI/Transition")->state, "open");
    EXPECT_FALSE(at<Timer>("Load")->is_stopped());
    step(50);
    EXPECT_EQ(scene_name(), "Transition_Bricoltou");
    step(20);
    EXPECT_EQ(scene_name(), "World");
}

}  // namespace
}  // namespace mir::test
