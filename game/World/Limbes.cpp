/*
 * Restores the run state on entry, then prepares the screen and the sounds. Without a run state
 * the gifts, the text clearing and the HUD are skipped, while the wipe, the dialog rest and the
 * ambiences still run.
 */
#include "game/World/Limbes.h"

#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Limbes::ready() {
    Global* g = Global::of(this);
    if (g) {
        g->donne_vie();
        g->collect_coin();
    }
    if (Transition* t = level::transition_of(this)) t->open(1.0, 0.25);
    // The text is held by the run state, not by this scene, so it has to be emptied explicitly.
    if (g) g->text_box.clear();
    if (SceneTree* tree = get_tree()) level::rest_dialog(*tree);
    if (g) g->show_ui_elements();
    util::loop_sounds(this, {"Ambiance", "Ambiance2"});
    util::on_signal(this, "Load", "timeout", [this] { _on_Load_timeout(); });
}

void Limbes::_on_Load_timeout() {
    if (SceneTree* tree = get_tree()) tree->change_scene(names::kWorld1Loader);
}

MIR_REGISTER_SCRIPT(Limbes, "World/Limbes") { c.method("_on_Load_timeout", &Limbes::_on_Load_timeout); }

}  // namespace mir::game
