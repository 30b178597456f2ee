// The robots' test level from its checked-in replay, as the headless runner plays it: the green
// booth recorded, the cassette thrown at the robot man, who is freed into a green free man as the
// cassettes come back; his chip falls on the free man beside him, who becomes a masked robot man.
// MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks and the digest (the hero's track every ten
// ticks, then every friend and enemy: scene and place), to renew it after an intended change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/game.h"
#include "game/support/replay_road.h"
#include "support/digest.h"

namespace mir::test {
namespace {

constexpr uint64_t kDigest = 6034974106745894948ull;

// "scene x" for each live member of a group, in tree order.
std::vector<std::string> members(SceneTree& tree, const std::string& group) {
    std::vector<std::string> out;
    for (Node* n : tree.get_nodes_in_group(group))
        if (!n->is_queued_for_deletion()) out.push_back(n->scene_file_path());
    return out;
}

TEST(RobotsLiberationRoad, ReplayFreesTheRobotManAndHisChipRechipsTheFreeMan) {
    ReplayRoad road(game::names::kRobotsTestLevel, "game/Road/robots_liberation.replay", 19);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const std::filesystem::path& dir = road.user_dir();

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    int freed_at = -1, rechipped_at = -1, cassettes_when_freed = -1;
    auto count = [&](const char* scene) {
        int n = 0;
        for (const std::string& s : members(tree, "amis")) n += s == scene;
        for (const std::string& s : members(tree, "ennemis")) n += s == scene;
        return n;
    };
    auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
    ASSERT_NE(hero, nullptr);
    uint64_t digest = kDigestStart;
    for (int f = 1; f <= 600; ++f) {
        tree.tick();
        if (f % 10 == 0) {
            digest = fnv(digest, std::llround(hero->get_global_position().x));
            digest = fnv(digest, std::llround(hero->get_global_position().y));
        }
        if (freed_at < 0 && count(game::names::kFreeMen[3]) == 1) {
            freed_at = f;
            cassettes_when_freed = int(tree.get_nodes_in_group("k7").size());
        }
        if (rechipped_at < 0 && count(game::names::kMaskedRobotMan) == 2) rechipped_at = f;
        if (trace && f % 10 == 0) {
            auto* chip = dynamic_cast<Node2D*>(tree.get_first_node_in_group("puce"));
            std::printf("%4d k7 %zu amis %zu ennemis %zu puce %s\n", f, tree.get_nodes_in_group("k7").size(),
                        members(tree, "amis").size(), members(tree, "ennemis").size(),
                        chip ? (std::to_string(chip->get_global_position().x) + "," +
                                std::to_string(chip->get_global_position().y))
                                   .c_str()
                             : "-");
        }
    }
    for (const char* group : {"amis", "ennemis"})
        for (Node* n : tree.get_nodes_in_group(group)) {
            if (n->is_queued_for_deletion()) continue;
            digest = fnv_text(digest, n->scene_file_path());
            if (auto* n2 = dynamic_cast<Node2D*>(n)) {
                digest = fnv(digest, std::llround(n2->get_global_position().x));
                digest = fnv(digest, std::llround(n2->get_global_position().y));
            }
        }
    if (trace) std::printf("digest %llu\n", (unsigned long long)digest);
    EXPECT_EQ(digest, kDigest) << "the hero's track or who stands where at the end changed";
    EXPECT_TRUE(std::filesystem::exists(dir / "cassette0.wav"));
    ASSERT_GT(freed_at, 200) << "the throw freed the robot man";
    EXPECT_EQ(cassettes_when_freed, 0) << "the cassettes came back as he was freed";
    EXPECT_GT(rechipped_at, freed_at) << "his chip turned the free man into a masked robot man";
    // The friends: the green free man alone; the enemies: the level's robots, the free man now masked.
    const std::vector<std::string> amis = members(tree, "amis");
    EXPECT_EQ(amis, std::vector<std::string>{game::names::kFreeMen[3]});
    std::map<std::string, int> ennemis;
    for (const std::string& s : members(tree, "ennemis")) ++ennemis[s];
    EXPECT_EQ(ennemis[game::names::kRobotMan], 1) << "the voter is left; the robot man is gone";
    EXPECT_EQ(ennemis[game::names::kMaskedRobotMan], 2);
    EXPECT_TRUE(tree.get_nodes_in_group("puce").empty());
}

}  // namespace
}  // namespace mir::test
