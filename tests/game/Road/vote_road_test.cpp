// The vote's test level and its checked-in replay: the cassette frees the "plus" protester into a
// sheep, and his chip turns the prison sheep into a robot walker; the hero walks past the other
// sheep, who follows him, to the camera guard, which has put the robot in its reach under control
// and shown it a poster, and which finds no picture of the hero's: "mauvais".
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animation_player.h"
#include "game/Mob/Telecadreur_controleur.h"
#include "game/Mob/Zeruzudod/Humain_Mouton.h"
#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

namespace names = game::names;

TEST(VoteRoad, TheCassetteFreesAProtesterTheSheepFollowAndTheCameraGuardChecks) {
    ReplayRoad road(names::kVoteTestLevel, "game/Road/vote.replay", 29);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    Node* level = tree.current_scene();
    auto* guard = dynamic_cast<game::Telecadreur_controleur*>(level->get_node_or_null("Telecadreur"));
    auto* robot = dynamic_cast<game::RobotWalker*>(level->get_node_or_null("Robot"));
    const NodeRef sheep_ref(level->get_node_or_null("Mouton"));
    ASSERT_TRUE(guard && robot && sheep_ref.get() && level->get_node_or_null("Mouton_prison"));
    std::vector<std::string> played;
    guard->get_node("AnimationPlayer")->connect("animation_started", Callable([&](const Args& a) {
        played.push_back(a.empty() ? "" : a[0].as_string());
    }));
    bool freed = false, chip = false, rechipped = false, followed = false, controlled = false, poster = false;
    for (int f = 0; f < 1500; ++f) {
        tree.tick();
        int sheep = 0;
        for (Node* n : tree.get_nodes_in_group("amis"))
            sheep += n->scene_file_path() == names::kSheepHuman && !n->is_queued_for_deletion();
        freed = freed || (level->get_node_or_null("Manifestant_plus") == nullptr && sheep >= 2);
        for (Node* n : tree.get_nodes_in_group("puce")) chip = chip || n->scene_file_path() == names::kChip;
        int robots = 0;
        for (Node* n : tree.get_nodes_in_group("ennemis")) robots += n->scene_file_path() == names::kRobotMan;
        rechipped = rechipped || (level->get_node_or_null("Mouton_prison") == nullptr && robots >= 2);
        if (auto* sheep = dynamic_cast<game::SheepHuman*>(sheep_ref.get())) followed = followed || sheep->hero();
        controlled = controlled || robot->controle_en_cours;
        poster = poster || guard->shown_poster() >= 0;
    }
    const auto seen = [&](const char* anim) { return std::find(played.begin(), played.end(), anim) != played.end(); };
    EXPECT_TRUE(freed) << "the plus protester became a sheep";
    EXPECT_TRUE(chip) << "and threw his chip";
    EXPECT_TRUE(rechipped) << "the chip made the prison sheep a robot walker";
    EXPECT_TRUE(followed) << "the sheep followed the hero";
    EXPECT_TRUE(controlled) << "the guard controlled the robot";
    EXPECT_TRUE(poster && seen("bon_ennemis")) << "the robot road";
    EXPECT_TRUE(seen("mauvais")) << "the hero's failed check";
    EXPECT_FALSE(seen("qrcode"));
}

}  // namespace
}  // namespace mir::test
