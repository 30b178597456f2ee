/*
 * Opens and closes the door for the hero, and runs the way out of the level as a chain of delayed
 * steps. Entering the passage zone latches `leaving`, saves the pieces, closes the wipe and
 * schedules `leave()`, which either loads the save or starts the retirement dialog. Both failures
 * of that dialog, not starting and ending with the door still here, meet in `back_to_save()`.
 */
#include "game/World/Travail/Porte_pixel.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/Travail/pixel_common.h"
#include "game/World/common/level.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
bool hero(const Node* b) { return b && b->is_in_group("player"); }
}  // namespace

void Porte_pixel::enter_tree() {
    // The prefix is added only if it is not there yet, so entering the tree again does not double
    // it: "Ordi/Retraite" becomes "TRAD/ENG/Ordi/Retraite" once. Without a `Global` the path stays
    // as it is.
    Global* g = Global::of(this);
    if (g && g->detect_language() != "FR" && talker.dialog_start.rfind("TRAD/ENG/", 0) != 0)
        talker.dialog_start = "TRAD/ENG/" + talker.dialog_start;
}

void Porte_pixel::ready() {
    util::connect_method(this, "Porte", "body_entered", "_on_Porte_body_entered");
    util::connect_method(this, "Porte", "body_exited", "_on_Porte_body_exited");
    util::connect_method(this, "zone_transporte", "body_entered", "_on_zone_transporte_body_entered");
}

void Porte_pixel::process(double /*dt*/) { pixel::sort_by_height(*this); }

void Porte_pixel::_on_Porte_body_entered(Node* body) {
    if (hero(body)) util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Porte_pixel::_on_Porte_body_exited(Node* body) {
    if (hero(body)) util::play_animation(this, "AnimationPlayer", "ferme");
}

void Porte_pixel::_on_zone_transporte_body_entered(Node* body) {
    SceneTree* tree = get_tree();
    if (!hero(body) || leaving || !tree) return;
    // Raised before the wait begins and not lowered again in this class, so a second entry cannot
    // save or schedule twice.
    leaving = true;
    // The pieces must be saved before `leave()`, because its `Load()` goes back to what the save
    // holds.
    if (Global* g = Global::of(this)) g->Save_piece();
    // The 1.0 and 0.25 passed here add up to `kLeaveAfter`; change them together.
    if (Transition* t = level::transition_of(tree->current_scene())) t->close(1.0, 0.25);
    tree->add_wait(this, SceneTree::WaitKind::Seconds, kLeaveAfter, [this] { leave(); });
}

void Porte_pixel::leave() {
    Global* g = Global::of(this);
    if (!g) return;
    // 32 pieces load the save, 33 start the dialog.
    if (g->current_piece < kRetirementPieces) {
        g->Load();
        return;
    }
    DialogNode* d = talker.start(talker.dialog_start);
    if (!d) {
        back_to_save("does not start");
        return;
    }
    g->hide_ui_elements();
    // The timeline leads on to the ending; a door still here two frames after it ended was left
    // with the game paused.
    d->connect(DialogNode::kEndSignal, Callable::bound(this, [this](const Args&) {
                   if (SceneTree* tree = get_tree())
                       tree->add_wait(this, SceneTree::WaitKind::Frames, 2,
                                      [this] { back_to_save("ended without leaving the level"); });
               }));
}

void Porte_pixel::back_to_save(const char* why) {
    print(get_name(), ": the timeline \"", talker.dialog_start, "\" ", why, "; back to the save");
    SceneTree* tree = get_tree();
    Global* g = Global::of(this);
    // The dialog may have left the tree paused, so the pause is lifted before the HUD returns and
    // the save loads.
    if (tree) tree->set_pause(false);
    if (g) {
        g->show_ui_elements();
        g->Load();
    }
}

MIR_REGISTER_SCRIPT(Porte_pixel, "World/Travail/Porte_pixel") {
    // The text lives in `talker`, hence accessors instead of a member pointer.
    c.property(
         "dialog_start", [](const Porte_pixel& p) { return p.talker.dialog_start; },
         [](Porte_pixel& p, const Value& v) { p.talker.dialog_start = v.as_string(); }, Value::Type::String)
        .exported();
    c.property("leaving", &Porte_pixel::leaving);
    c.method("dialog_listener", &Porte_pixel::dialog_listener);
    c.method("_on_Porte_body_entered", &Porte_pixel::_on_Porte_body_entered);
    c.method("_on_Porte_body_exited", &Porte_pixel::_on_Porte_body_exited);
    c.method("_on_zone_transporte_body_entered", &Porte_pixel::_on_zone_transporte_body_entered);
    c.method("leave", &Porte_pixel::leave);
}

}  // namespace mir::game
