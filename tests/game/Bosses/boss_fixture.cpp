#include "boss_fixture.h"

#include "engine/anim/animation_player.h"
#include "game/common/node_util.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(BossHero, "Test/BossHero") {
    c.property("velocity", &BossHero::velocity);
    c.method("apply_shake", &BossHero::apply_shake);
    c.method("apply_mini_shake", &BossHero::apply_mini_shake);
    c.method("_on_TimerRetourCassette_timeout", &BossHero::_on_TimerRetourCassette_timeout);
    c.method("electrocute", &BossHero::electrocute);
    c.method("prend_cher", &BossHero::prend_cher);
    c.method("feu", &BossHero::feu);
    c.method("Ecrasement", &BossHero::Ecrasement);
    c.method("mirdolan_danse_boom", &BossHero::mirdolan_danse_boom);
    c.method("impact", &BossHero::impact);
}

Node* BossTest::arena(const std::string& extra, Vector2 hero_at, const std::string& root, const std::string& groups) {
    return hud_level("Test/Bosses",
                     stand_in_hero("Test/BossHero", hero_at, 0, 10) + ",\n" + slab("Sol", -800, 0, 800, 20) + ",\n" +
                         slab("MurG", -820, -300, -800, 0) + ",\n" + slab("MurD", 800, -300, 820, 0),
                     extra, root, groups);
}

void BossTest::finish(Node* owner, const std::string& player) {
    auto* p = owner ? owner->get_node_as<AnimationPlayer>(player) : nullptr;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->is_playing());
    // Stops a microsecond short of the end, so the step crosses it and the player ends the
    // animation itself; a 2 s animation resumes at 1.999999.
    p->seek(p->get_current_animation_length() - 1e-6);
    step();
}

std::string BossTest::playing(Node* owner, const std::string& player) {
    return game::util::current_animation(owner, player);
}

std::vector<Node2D*> BossTest::everywhere(const std::string& scene) { return made_from_under(tree->root(), scene); }

void BossTest::put_hero(Vector2 p) {
    boss_hero()->set_global_position(p);
    step();
}

}  // namespace mir::test
