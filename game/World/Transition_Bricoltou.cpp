/*
 * Runs an interlude between levels: it opens the wipe, keeps the switch blocks painted, and leaves
 * through a button. The button and the scene change are linked by the `Load` timer, which gives
 * the closing wipe time to finish.
 */
#include "game/World/Transition_Bricoltou.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Transition_Bricoltou::ready() {
    if (Transition* t = level::transition_of(this)) t->open(1.0, 0.25);
    Global* g = Global::of(this);
    if (g) {
        g->text_box.clear();
        g->connect("blocks_switched", Callable(this, "calculate_switch_blocks"));
    }
    // Painted once by hand, since the signal comes only with a later switch; this also covers a
    // scene without a Global.
    calculate_switch_blocks();
    util::on_signal(this, "UI/Play", "button_down", [this] { _on_Play_button_down(); });
    util::on_signal(this, "Load", "timeout", [this] { _on_Load_timeout(); });
}

void Transition_Bricoltou::calculate_switch_blocks() {
    Global* g = Global::of(this);
    // Without a Global the blocks are painted as switched on.
    level::repaint_switch_blocks(get_node_as<TileMap>("Map"), g ? g->block_switch : true, level::pairs_worlds_1_to_5());
}

void Transition_Bricoltou::process(double) {
    SceneTree* tree = get_tree();
    // Acts on the press alone, so holding the key does not restart the menu's animation on each
    // frame.
    if (!tree || !Input::of(*tree).is_action_just_pressed("pause")) return;
    print("pause");
    util::play_animation(this, "UI/MenuPause", "ouvre");
}

void Transition_Bricoltou::_on_Play_button_down() {
    if (Transition* t = level::transition_of(this)) t->close(1.0);
    // The wait equals the 1 s given to the wipe, so the scene changes about when it has closed.
    // Change both together.
    if (auto* load = get_node_as<Timer>("Load")) load->start(1.0);
}

void Transition_Bricoltou::_on_Load_timeout() {
    if (SceneTree* tree = get_tree()) tree->change_scene(names::kWorld1Loader);
}

MIR_REGISTER_SCRIPT(Transition_Bricoltou, "World/Transition_Bricoltou") {
    c.method("calculate_switch_blocks", &Transition_Bricoltou::calculate_switch_blocks);
    c.method("_on_Play_button_down", &Transition_Bricoltou::_on_Play_button_down);
    c.method("_on_Load_timeout", &Transition_Bricoltou::_on_Load_timeout);
}

}  // namespace mir::game
