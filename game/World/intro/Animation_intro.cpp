/*
 * Plays the intro and leads from it to the next screen. Each way out goes through the virtual
 * `transition()`, which a derived class can replace. Here it runs `new_game_reset()`, which clears
 * the run state, sets `destination`, closes the wipe and starts the load timer; when that ends,
 * `_on_Load_timeout()` looks the destination up in `kDestinations`.
 */
#include "game/World/intro/Animation_intro.h"

#include "engine/anim/animation_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Animation_intro::ready() {
    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    util::on_signal(this, "TouchScreenButton", "released", [this] { skip(); });
    util::play_animation(this, "AnimationPlayer", "intro");
    util::play_animation(this, "Mirdolan1", "ferme");
    // The screen comes in and goes out through the circle wipe, like the menus before it, so
    // the cut from the play menu and the one to the world map are never bare.
    menu::open_wipe(this);
    // Entry i goes to the node "Texte" + i, so the first fills "Texte0". In French the scene's own
    // captions stay.
    if (menu::language_of(this) != "FR")
        for (size_t i = 0; i < textes_eng.size(); ++i)
            util::set_caption(this, "Texte" + std::to_string(i), textes_eng[i].as_string());
}

void Animation_intro::physics_process(double) {
    auto turn = [this](const char* path, double degrees) {
        if (auto* n = get_node_as<Node2D>(path)) n->set_rotation_degrees(n->get_rotation_degrees() + degrees);
    };
    // At 1 degree a tick the slow gear needs 360 ticks for a turn; the two fast ones, at -3, need
    // 120 and turn the other way.
    turn("Engrenage4", kGearSlow);
    turn("Engrenage5", kGearFast);
    turn("Engrenage6", kGearFast);
    Input& in = Input::of(*get_tree());
    if (in.is_action_just_pressed("pause") || in.is_action_just_pressed("jump")) skip();
}

void Animation_intro::skip() {
    // Stopped first, because an animation left running would reach its end and run the closing
    // step again.
    if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) p->stop(false);
    transition();
}

void Animation_intro::new_game_reset() {
    // Without a run state this part is skipped, but the dialog reset and the change of screen
    // still go ahead.
    if (Global* g = Global::of(this)) {
        for (const char* w : {"usine2", "usine3", "usine4"}) g->block_world(w);
        g->set_radiocassette(false);
        g->set_crayon(false);
        g->current_coins = 3;
        g->vie = 3;
    }
    DialogSystem& d = get_tree()->service<DialogSystem>();
    d.reset_saves();
    d.clear_variables();
    // Has to be set before the timer ends, since `_on_Load_timeout()` reads it then.
    destination = lieu::usine;
    menu::close_wipe(this);
    menu::start_load(this);
}

void Animation_intro::transition() { new_game_reset(); }

void Animation_intro::_on_Load_timeout() { menu::arrive(this, kDestinations, destination); }

MIR_REGISTER_SCRIPT(Animation_intro, "World/intro/Animation_intro") {
    menu::register_destination(c);
    c.property("save_path", &Animation_intro::save_path);
    c.property("textes_eng", &Animation_intro::textes_eng).exported();
    c.method("transition", &Animation_intro::transition);
    c.method("_on_Load_timeout", &Animation_intro::_on_Load_timeout);
    c.method("_on_TouchScreenButton_released", &Animation_intro::_on_TouchScreenButton_released);
}

}  // namespace mir::game
