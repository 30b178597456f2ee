// How the shooters fire masks, smileys and chip projectiles (the test shooter fires each the way
// its real shooter does), and the range's targets hit by what the umbrella sends back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/scene_tree.h"
#include "game/Mob/Masque.h"
#include "game/Mob/Puce.h"
#include "game/Mob/Smiley.h"
#include "game/World/Test/Cible_Tir.h"
#include "game/World/Test/Lanceur.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir {
namespace {

using game::Lanceur;

class ShotsTest : public test::RobotTest {
protected:
    // These repeat the positions written in shooter()'s JSON and in the fixture's level, so a
    // change there has to be made here too.
    static constexpr Vector2 kShooter{-200, -24}, kHero{-350, -40};

    // Shots live under the tree's root, beside the level: a new level starts with none.
    Lanceur* shooter(int sens, const std::string& extra = "") {
        // queue_free() leaves a shot among the root's children for the moment, which is why
        // shots() passes over those already queued.
        for (Node* n : tree->root()->get_children())
            if (dynamic_cast<game::Projectile*>(n) || dynamic_cast<game::Puce_Projectile*>(n)) n->queue_free();
        // The shooter comes with its own one-second "Cadence" timer, and the firing test counts on
        // that pace.
        level(R"({"type": "World/Test/Lanceur", "name": "Lanceur", "properties": {"position": [-200, -24], "sens": )" +
              std::to_string(sens) +
              R"(}, "children": [{"type": "Timer", "name": "Cadence", "properties": {"wait_time": 1.0}}]})" +
              (extra.empty() ? "" : ",\n" + extra));
        return get<Lanceur>("Lanceur");
    }
    template <class T>
    std::vector<T*> shots() {
        // Shots come back in the order of the root's children. The ring test relies on it to match
        // the i-th shot with the i-th angle.
        std::vector<T*> out;
        for (Node* n : tree->root()->get_children())
            if (auto* t = dynamic_cast<T*>(n); t && !t->is_queued_for_deletion()) out.push_back(t);
        return out;
    }
    static void expect_near(Vector2 a, Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
    }
};

TEST_F(ShotsTest, SingleShotsStartWhereTheirShooterFiresThemAndAimAtTheHero) {
    for (int sens : {1, -1}) {
        SCOPED_TRACE(sens);
        Lanceur* l = shooter(sens);
        l->TIR();
        l->shoot_smiley();
        l->tir_boss();
        l->Tir_Player();
        const auto masks = shots<game::Masque>();
        const auto smileys = shots<game::Smiley>();
        const auto chips = shots<game::Puce_Projectile>();
        const auto flying = shots<game::Masque_Player>();
        ASSERT_EQ(masks.size(), 1u);
        ASSERT_EQ(smileys.size(), 1u);
        ASSERT_EQ(chips.size(), 1u);
        ASSERT_EQ(flying.size(), 1u);
        // The mask's offset is not mirrored: 35 to the right but 50 to the left. The chip's is, so
        // with sens -1 it starts at (-300, 8).
        expect_near(masks[0]->get_global_position(), kShooter + Vector2{sens > 0 ? 35.0 : -50.0, 0});
        expect_near(masks[0]->target_position, kHero);
        expect_near(smileys[0]->get_global_position(), kShooter);
        expect_near(smileys[0]->target_position, kHero);
        expect_near(chips[0]->get_global_position(), kShooter + Vector2{100.0 * sens, 32});
        expect_near(chips[0]->target_position, kHero);
        // The smiley faces the hero.
        const Vector2 to_hero = kHero - kShooter;
        // From shooter to hero is (-150, -16), so the expected angle is about -3.035 radians,
        // almost straight left and slightly up.
        EXPECT_NEAR(smileys[0]->get_rotation(), std::atan2(to_hero.y, to_hero.x), 1e-6);
        expect_near(flying[0]->get_global_position(), kShooter);
        EXPECT_FALSE(flying[0]->has_target);
    }
}

TEST_F(ShotsTest, RingsSendTheFirstAtTheHeroAndSevenRoundTheShooter) {
    Lanceur* l = shooter(1);
    l->couronne_masques();
    l->couronne_smileys();
    const auto masks = shots<game::Masque>();
    const auto smileys = shots<game::Smiley>();
    ASSERT_EQ(masks.size(), 8u);
    ASSERT_EQ(smileys.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const double a = i * std::numbers::pi / 4;
        // Shot 0 would go straight right but takes the hero's position instead. The others aim 300
        // from the shooter in steps of 45 degrees; shot 2, for instance, aims at (-200, 276).
        const Vector2 point = i == 0 ? kHero : kShooter + Vector2{std::cos(a), std::sin(a)} * 300.0;
        expect_near(masks[size_t(i)]->target_position, point);
        expect_near(smileys[size_t(i)]->target_position, point);
        expect_near(masks[size_t(i)]->get_global_position(), kShooter);
        // Smileys start 80 above the shooter, yet their goals are still measured from the shooter
        // itself.
        expect_near(smileys[size_t(i)]->get_global_position(), kShooter + Vector2{0, -80});
    }
}

TEST_F(ShotsTest, ItFiresInTurnOnceTheHeroIsInItsZone) {
    Lanceur* l = shooter(1);
    // The floor also counts as a body, and its entering must not start the firing.
    l->_on_Zone_body_entered(get("Sol"));
    EXPECT_EQ(l->tir, 0);
    l->_on_Zone_body_entered(robot_hero());
    l->_on_Zone_body_entered(robot_hero());  // already firing: no second start
    EXPECT_EQ(l->tir, 1);
    // The first shot is fired on entry, so the last follows SHOTS - 1 seconds later. The extra
    // half second puts the check between two beats of the timer.
    run(Lanceur::SHOTS - 1 + 0.5);
    EXPECT_EQ(l->tir, Lanceur::SHOTS);
    EXPECT_EQ(shots<game::Puce_Projectile>().size(), 1u);  // the last of the round, just fired
}

TEST_F(ShotsTest, WhatTheUmbrellaSendsBackHitsTheRangesTargets) {
    const std::string target = R"({"type": "World/Test/Cible_Tir", "name": "NAME", "groups": [GROUPS],
        "properties": {"position": [-100, -16], "collision_layer": LAYER}, "children": [
        {"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle", "extents": [8, 16]}}}]})";
    // Each placeholder is replaced where it first occurs. The search is case-sensitive, so "NAME"
    // finds the value and not the lower-case "name" key before it.
    auto make = [&](const char* name, const char* groups, int layer) {
        std::string t = target;
        t.replace(t.find("NAME"), 4, name);
        t.replace(t.find("GROUPS"), 6, groups);
        t.replace(t.find("LAYER"), 5, std::to_string(layer));
        return t;
    };
    struct Row {
        const char* scene;
        const char* groups;
        int layer;
        int hits;
    };
    // Masks and smileys that reach a target in the right groups count once. The chip projectile
    // must end its flight too, but without adding to the count.
    const Row rows[] = {{game::names::kMask, R"("grovid", "ennemis")", 4, 1},
                        {game::names::kSmiley, R"("phone")", 4, 1},
                        {game::names::kChipProjectile, R"("robopork")", 20, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        level(at(row.scene, "Tir", {0, -16}) + ",\n" + make("Cible", row.groups, row.layer));
        Node* shot = get("Tir");
        ASSERT_NE(shot, nullptr);
        // A shot without a "reflect" method is given a plain target instead. The point at x -200
        // lies behind the target at -100 and at the same height, so the flight passes through it.
        shot->call(shot->has_method("reflect") ? "reflect" : "set_target", {Vector2{-200, -16}});
        // A shot may hide before it is removed, so either ends the wait. The null test comes first
        // because the second lookup is dereferenced.
        EXPECT_GE(step_until([&] { return get("Tir") == nullptr || !get<Node2D>("Tir")->is_visible(); }, 120), 0);
        EXPECT_EQ(get<game::Cible_Tir>("Cible")->coups, row.hits);
    }
}

}  // namespace
}  // namespace mir
