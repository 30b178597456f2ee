/*
 * Opens the level's wipe and runs a self-renewing beat that drives the dancers. `ready()`
 * schedules the first kick, and each kick schedules the next.
 */
#include "game/World/Test/Office.h"

#include "engine/scene/scene_tree.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"
#include "game/common/node_util.h"

namespace mir::game {

void OfficeLevel::ready() {
    if (SceneTree* tree = get_tree()) level::rest_dialog(*tree);
    if (Transition* t = level::transition_of(this)) t->open(1.0, 0.25);
}

void Kick_danseur::ready() {
    // The first kick comes one `kBeat`, 0.5 s, after the node is ready, not at once.
    if (SceneTree* tree = get_tree()) tree->add_wait(this, SceneTree::WaitKind::Seconds, kBeat, [this] { kick(); });
}

void Kick_danseur::kick() {
    ++kicks;
    for (const NodeRef& d : util::group_members(get_tree(), "danseur")) util::call_if_has(d.get(), "_boom");
    // Each wait fires a single kick, so the beat lasts only as long as `kick()` asks for another;
    // without a tree it ends here.
    if (SceneTree* tree = get_tree()) tree->add_wait(this, SceneTree::WaitKind::Seconds, kBeat, [this] { kick(); });
}

MIR_REGISTER_SCRIPT(OfficeLevel, "World/Test/Office") {}
MIR_REGISTER_SCRIPT(Kick_danseur, "World/Test/Kick_danseur") {
    c.property("kicks", &Kick_danseur::kicks);
    c.method("kick", &Kick_danseur::kick);
}

}  // namespace mir::game
