/*
 * Plays one burst of smoke and ties the node's life to the end of it.
 */
#include "game/World/decors/elements/PotEchappement.h"

#include "engine/render/particles.h"
#include "game/common/names.h"

namespace mir::game {

void PotEchappement::ready() {
    auto* smoke = get_node_as<CPUParticles2D>("Fumee");
    if (!smoke) {  // nothing to show: nothing to wait for
        queue_free();
        return;
    }
    // Made one-shot and connected before the restart, so the burst does end and its `finished` is
    // heard.
    smoke->one_shot = true;
    smoke->connect("finished", Callable::bound(this, [this](const Args&) { queue_free(); }));
    smoke->restart();
    smoke->set_emitting(true);
}

MIR_REGISTER_SCRIPT(PotEchappement, names::kExhaustPuff) {}

}  // namespace mir::game
