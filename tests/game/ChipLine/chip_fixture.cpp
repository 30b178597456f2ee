#include "chip_fixture.h"

#include "engine/scene/scene_tree.h"

namespace mir::test {

// The name must match the one level() gives to stand_in_hero. The counters are not registered, so
// tests read them through the C++ pointer.
MIR_REGISTER_SCRIPT(ChipHero, "Test/ChipHero") {
    c.property("velocity", &ChipHero::velocity);
    c.method("apply_shake", &ChipHero::apply_shake);
    c.method("apply_mini_shake", &ChipHero::apply_mini_shake);
    c.method("_on_TimerRetourCassette_timeout", &ChipHero::_on_TimerRetourCassette_timeout);
    c.method("mirdolan_danse_boom", &ChipHero::mirdolan_danse_boom);
    c.method("electrocute", &ChipHero::electrocute);
    c.method("se_fait_manger", &ChipHero::se_fait_manger);
}

MIR_REGISTER_SCRIPT(KnockCounter, "Test/KnockCounter") {
    c.property("knocks", &KnockCounter::knocks);
    c.method("Toc_toc_toc", &KnockCounter::Toc_toc_toc);
}

std::vector<Node2D*> ChipTest::children_from(Node* maker, const std::string& scene) {
    std::vector<Node2D*> out;
    if (!maker) return out;
    // Looks at direct children only. A node queued for deletion is still a child until it is
    // freed, so it is skipped here.
    for (Node* c : maker->get_children())
        if (c->scene_file_path() == scene && !c->is_queued_for_deletion())
            if (auto* n2 = dynamic_cast<Node2D*>(c)) out.push_back(n2);
    return out;
}

// The hero and the floor come first, then the caller's nodes.
Node* ChipTest::level(const std::string& extra, Vector2 hero_at) {
    return hud_level("Test/ChipLine",
                     stand_in_hero("Test/ChipHero", hero_at, 1, 11) + ",\n" + slab("Sol", -400, 0, 400, 20), extra);
}

}  // namespace mir::test
