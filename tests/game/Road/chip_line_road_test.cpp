// The chip line's test level from its checked-in replay, as the headless runner plays it: the
// line opens cartons and welds chips; the green wave frees the man opener, who drums a carton into
// a component and a crushed carton, and the woman opener, whose blows knock the walls; the hand
// switches a barrel on and beats the drum, a wave changes the loudspeaker's language, and the
// armed wall bursts at the hero. MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks and the
// digest (the hero's track every ten ticks, who stands where at the end, the wall's knocks).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Baril/Baril.h"
#include "game/Objects/Mur/Beton_Arme.h"
#include "game/Objects/Vide_Grenier/Haut_parleur_rurizizerizu.h"
#include "game/World/Test/Tambour.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"
#include "support/digest.h"

namespace mir::test {
namespace {

constexpr uint64_t kDigest = 10481231409116995834ull;

bool made_from(Node* n, const char* scene) { return n->scene_file_path() == scene && !n->is_queued_for_deletion(); }

int count_made(Node* under, const char* scene) {
    int k = made_from(under, scene) ? 1 : 0;
    for (Node* c : under->get_children()) k += count_made(c, scene);
    return k;
}

int live(SceneTree& tree, const char* group) {
    int n = 0;
    for (Node* m : tree.get_nodes_in_group(group)) n += !m->is_queued_for_deletion();
    return n;
}

TEST(ChipLineRoad, ReplayFreesTheOpenersKnocksTheWallsAndBurstsTheArmedOne) {
    ReplayRoad road(game::names::kChipLineTestLevel, "game/Road/chip_line.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    Node* level = tree.current_scene();
    ASSERT_NE(level, nullptr);
    auto* wall = level->get_node_as<game::ConcreteWall>("Beton_Arme");
    auto* speaker = level->get_node_as<game::Haut_parleur_rurizizerizu>("Haut_parleur");
    auto* drum = level->get_node_as<game::Tambour>("Tambour");
    auto* barrel = level->get_node_as<game::BouncingBarrel>("Baril_V2");
    ASSERT_TRUE(wall && speaker && drum && barrel);
    const std::string language = speaker->detected_language;

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    const int first_throw = 240;  // before it, every chip is the welders'
    bool opened = false, welded = false, drummed_carton = false, woman_freed = false, switched = false;
    bool armed = false, burst_at_hero = false;
    double knocks_before_drum = 0;
    uint64_t digest = kDigestStart;
    for (int f = 1; f <= 1800; ++f) {
        tree.tick();
        opened = opened || count_made(level, game::names::kOpenCarton) > 0;
        if (f < first_throw) welded = welded || count_made(level, game::names::kChip) > 0;
        if (Node* man = level->get_node_or_null("Humain_libre_bleu_Usine"))
            drummed_carton = drummed_carton || (count_made(man, game::names::kComponents[0]) > 0 &&
                                                count_made(man, game::names::kCrushedCarton) > 0);
        woman_freed = woman_freed || level->get_node_or_null("Humaine_libre_bleue_Usine");
        switched = switched || barrel->bounce_active;
        if (drum->coups == 0) knocks_before_drum = wall->nombre_de_coup;
        auto* armed_wall = level->get_node_as<game::ConcreteWall>("BETON/Beton_Arme_V3");
        armed = armed || (armed_wall && armed_wall->presque_pete);
        auto* hero = level->get_node_as<Node2D>("Player");
        if (hero && f % 10 == 0) {
            digest = fnv(digest, std::llround(hero->get_global_position().x));
            digest = fnv(digest, std::llround(hero->get_global_position().y));
        }
        if (armed_wall && armed_wall->feu_touche && hero)
            burst_at_hero = burst_at_hero ||
                            std::abs(hero->get_global_position().x - armed_wall->get_global_position().x) < 40;
        if (trace && f % 10 == 0)
            std::printf("%4d hero %6.0f wall %4.1f drum %lld ennemis %d amis %d %s\n", f,
                        hero ? hero->get_global_position().x : 0.0, wall->nombre_de_coup,
                        static_cast<long long>(drum->coups), live(tree, "ennemis"), live(tree, "amis"),
                        speaker->detected_language.c_str());
    }
    for (const char* group : {"amis", "ennemis"})
        for (Node* n : tree.get_nodes_in_group(group)) {
            if (n->is_queued_for_deletion()) continue;
            digest = fnv_text(digest, n->scene_file_path());
            if (auto* n2 = dynamic_cast<Node2D*>(n)) digest = fnv(digest, std::llround(n2->get_global_position().x));
        }
    digest = fnv(digest, std::llround(wall->nombre_de_coup * 2));
    if (trace) std::printf("digest %llu\n", static_cast<unsigned long long>(digest));
    EXPECT_EQ(digest, kDigest) << "the hero's track, who stands where at the end or the wall's knocks changed";
    EXPECT_TRUE(opened) << "an opener opened a carton";
    EXPECT_TRUE(welded) << "a welder made a chip";
    EXPECT_TRUE(drummed_carton) << "the freed man turned a carton into a component and a crushed carton";
    EXPECT_TRUE(woman_freed);
    EXPECT_GE(knocks_before_drum, 5) << "the woman's blows knocked the walls";
    EXPECT_EQ(drum->coups, 5);
    EXPECT_GT(wall->nombre_de_coup, knocks_before_drum + 1) << "and the drum too";
    EXPECT_TRUE(wall->get_node_as<Node2D>("BetonArmeCraque1")->is_visible()) << "the wall is cracked";
    EXPECT_TRUE(switched) << "the hand switched the bouncing barrel on";
    EXPECT_NE(speaker->detected_language, language) << "the wave changed the loudspeaker's language";
    EXPECT_TRUE(armed) << "the zone armed the wall under BETON";
    EXPECT_TRUE(burst_at_hero) << "and it burst as the hero reached it";
    EXPECT_EQ(level->get_node_or_null("BETON/Beton_Arme_V3"), nullptr);
    // At the end: the two welders, the packer (kicked five times, far from its threshold) and the
    // man opener chipped again by the chip his freeing threw; the level's free man and woman and
    // the freed woman opener.
    EXPECT_EQ(live(tree, "ennemis"), 4);
    EXPECT_EQ(live(tree, "amis"), 3);
    EXPECT_NE(level->get_node_or_null("Humaine_libre_bleue_Usine"), nullptr);
    EXPECT_EQ(level->get_node_or_null("Humain_libre_bleu_Usine"), nullptr);
}

}  // namespace
}  // namespace mir::test
