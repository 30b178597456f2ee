/*
 * Gives the boss arenas their starting tool on top of the cassette level. The four arenas share
 * BossArena's behaviour under separate script names; ArenaLapiwifi adds the pump stop.
 */
#include "game/World/Test/Bosses/Arenes.h"

#include "engine/anim/animated_sprite.h"
#include "engine/render/text.h"
#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void BossArena::ready() {
    // Must run first: hand_out() ends by selecting "Main", which would overwrite the "Cassette"
    // set below.
    CassetteLevel::ready();
    if (Global* g = Global::of(this)) {
        g->selected_item = "Cassette";
        if (auto* l = get_node_as<Label2D>("UI/Outil")) l->text = g->selected_item;
    }
}

void ArenaLapiwifi::stop_pompage() {
    Node* pumps = get_node_or_null("Pompes");
    if (!pumps) return;
    // Looks at direct children only and passes over those that are not AnimatedSprites.
    for (Node* n : pumps->get_children())
        if (auto* s = dynamic_cast<AnimatedSprite*>(n)) {
            s->stop();
            s->set_frame(0);
        }
}

MIR_REGISTER_SCRIPT(BossArena, "World/Test/Bosses/Arene") {}
MIR_REGISTER_SCRIPT(ArenaLapiwifi, names::kBossArenas[0]) { c.method("stop_pompage", &ArenaLapiwifi::stop_pompage); }
MIR_REGISTER_SCRIPT(ArenaTourelle, names::kBossArenas[1]) {}
MIR_REGISTER_SCRIPT(ArenaPorcPatron, names::kBossArenas[2]) {}
MIR_REGISTER_SCRIPT(ArenaRobopork, names::kBossArenas[3]) {}

}  // namespace mir::game
