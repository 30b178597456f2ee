/*
 * Drives a level's entry from its row in the world table: the row's kind picks the sequence, and
 * its other fields supply the tile map, language nodes and next scene. Factory worlds finish
 * through callbacks, the other kinds within `ready()`.
 */
#include "game/World/common/LevelController.h"

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/common/hud.h"
#include "game/common/names.h"

namespace mir::game {

using level::Entry;

void LevelController::calculate_switch_blocks() {
    // Rows without a tile map or pairs paint nothing, which lets worlds without switch blocks
    // share the same entry steps.
    if (!row_->tile_map || !row_->pairs) return;
    Global* g = Global::of(this);
    level::repaint_switch_blocks(get_node_as<TileMap>(row_->tile_map), g ? g->block_switch : true, *row_->pairs);
}

void LevelController::_on_Load_timeout() {
    // A row that names no scene makes the timer's end do nothing.
    if (SceneTree* tree = get_tree(); tree && row_->load_scene) tree->change_scene(row_->load_scene);
}

void LevelController::apply_language() {
    Global* g = Global::of(this);
    const bool french = (g ? g->detect_language() : "FR") == "FR";
    const std::string os = OS::get().get_name();
    const level::Machine machine = os == "Android" || os == "iOS" ? level::Machine::Phone : level::Machine::Computer;
    for (const level::LanguageStep& s : row_->language) {
        // Language and machine must both match: in English on Android, an English step for `Any`
        // or `Phone` is shown, one for `Computer` hidden. If two steps name the same node, the
        // later one decides.
        const bool shown = s.french == french && (s.machine == level::Machine::Any || s.machine == machine);
        hud::set_node_visible(get_node_or_null(std::string("Objets/") + s.node), shown);
    }
}

void LevelController::repaint_and_subscribe() {
    calculate_switch_blocks();
    if (Global* g = Global::of(this)) g->connect("blocks_switched", Callable(this, "calculate_switch_blocks"));
}

void LevelController::ready() {
    SceneTree* tree = get_tree();
    Transition* wipe = level::transition_of(this);
    switch (row_->entry) {
        case Entry::Factory:
            level::run_entry(
                this, row_->world, [this] { before_wipe(); },
                [this] {
                    repaint_and_subscribe();
                    apply_language();
                    after_wipe();
                });
            // Returning here keeps `after_wipe()` from running twice, since the callback above
            // already calls it.
            return;
        case Entry::TestWorld:
            if (Global* g = Global::of(this)) g->text_box.clear();
            repaint_and_subscribe();
            if (wipe) wipe->open(1.0);
            break;
        case Entry::Prison:
            if (wipe) wipe->open(1.0, 0.25);
            if (tree) level::rest_dialog(*tree);
            break;
        case Entry::Nature:
            // The tree may still be paused from the scene before, so it is released first.
            if (tree) tree->set_pause(false);
            if (wipe) wipe->open(1.0, 0.25);
            break;
        case Entry::Cage: break;
    }
    // Reached by every kind but Factory, without waiting for the wipe to finish; `before_wipe()`
    // is not called for these.
    after_wipe();
}

// An override that does not call this one loses the way back to the title menu.
void LevelController::process(double) {
    SceneTree* tree = get_tree();
    if (row_->entry == Entry::TestWorld && tree && Input::of(*tree).is_action_just_pressed("pause"))
        tree->change_scene(names::kTitleMenu);
}

MIR_REGISTER_SCRIPT(LevelController, "World/common/LevelController") {
    c.method("calculate_switch_blocks", &LevelController::calculate_switch_blocks);
    c.method("_on_Load_timeout", &LevelController::_on_Load_timeout);
}

}  // namespace mir::game
