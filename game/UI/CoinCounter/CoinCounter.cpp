/*
 * Polls Global every frame and rewrites the label, the health picture and, once, the effects for
 * having no lives left; with no Global nothing changes.
 */
#include "game/UI/CoinCounter/CoinCounter.h"

#include "engine/anim/animated_sprite.h"
#include "engine/render/particles.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

std::string CoinCounter::health_animation(int64_t coins) {
    switch (coins) {
        case 1: return "vie-3";
        case 2: return "vie-2";
        case 3: return "vie-1";
        case 4: return "vie";
        default: return coins >= 5 ? "vie+1" : "";
    }
}

void CoinCounter::refresh() {
    Global* g = Global::of(this);
    if (!g) return;
    set_text(std::to_string(g->vie));
    if (g->vie <= 0 && !burst_done) {
        // Set before the effects and cleared nowhere here, so lives going 0, 1, 0 burst only once.
        burst_done = true;
        if (auto* p = get_node_as<CPUParticles2D>("Particles")) {
            p->restart();
            p->set_emitting(true);
        }
        util::play_sound(this, "Son");
    }
    std::string anim = health_animation(g->current_coins);
    if (!anim.empty()) {
        auto* vie = get_node_as<AnimatedSprite>("Vie");
        // As refresh runs each frame, play is called only for a new picture or one that has
        // stopped.
        if (vie && (vie->get_animation() != anim || !vie->is_playing())) vie->play(anim);
    }
}

MIR_REGISTER_SCRIPT(CoinCounter, "UI/CoinCounter/CoinCounter") {
    c.property("burst_done", &CoinCounter::burst_done);
    c.method("refresh", &CoinCounter::refresh);
}

}  // namespace mir::game
