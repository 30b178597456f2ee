/*
 * Prepares the shared state in ready, then waits for any of several triggers, all of which lead to
 * OUVRE_TOI, where `leaving_` lets a single scene change through. Without a Global the machine
 * style and HUD steps are skipped and the rest still runs.
 */
#include "game/UI/Intro.h"

#include "engine/anim/animation_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Intro::ready() {
    if (auto* player = get_node_as<AnimationPlayer>("Grid/AnimationPlayer")) {
        player->stop();
        player->play("intro");
    }
    Global* g = Global::of(this);
    if (menu::is_phone()) {
        if (g) g->set_machine_style("smartphone");
        util::set_shown(this, "Quit", false);
    } else {
        if (g) g->set_machine_style("ordinateur");
        OS::get().set_fullscreen(true);
    }
    DialogSystem& d = get_tree()->service<DialogSystem>();
    d.change_timeline(DialogSystem::kIdleTimeline);
    d.set_variable("Mecanique/DialogueEnCours", "0");
    if (g) g->show_ui_elements();
    get_tree()->set_pause(false);
    // The registered _on_TouchScreenButton_pressed leads to the same place, so a scene that also
    // wires it up causes no second change.
    util::on_signal(this, "TouchScreenButton", "pressed", [this] { OUVRE_TOI(); });
}

void Intro::physics_process(double) {
    Input& in = Input::of(*get_tree());
    if (in.is_action_just_pressed("pause") || in.is_action_just_pressed("jump")) OUVRE_TOI();
}

void Intro::OUVRE_TOI() {
    // The press, the touch and the animation's end may all come in one frame: one change is enough.
    if (leaving_ || !get_tree()) return;
    // Set only once a tree is at hand, so a call made outside the tree does not block a later one.
    leaving_ = true;
    get_tree()->change_scene(names::kTitleMenu);
}

MIR_REGISTER_SCRIPT(Intro, "UI/Intro") {
    c.method("OUVRE_TOI", &Intro::OUVRE_TOI);
    c.method("_on_TouchScreenButton_pressed", &Intro::_on_TouchScreenButton_pressed);
}

}  // namespace mir::game
