/*
 * Pins a robot walker in place and ties its sign to both its talk and its placard. ProPlus is read
 * on entering the tree to choose the timeline and again in ready() to choose the animation, so it
 * must be set before entry.
 */
#include "game/Mob/Zeruzudod/Zeruzudod_Manifestant.h"

#include "game/common/node_util.h"

namespace mir::game {

namespace {

WalkerKind protester() {
    WalkerKind k;
    k.gravity = 0;
    k.jitter = false;
    k.never_moves = true;
    k.talk = WalkerKind::Talk::Once;
    k.votes = false;
    k.freed = {names::kSheepHuman, names::kSheepHuman, names::kSheepHuman, names::kSheepHuman};
    return k;
}

}  // namespace

const WalkerKind Zeruzudod_Manifestant::kKind = protester();

void Zeruzudod_Manifestant::enter_tree() {
    // The sign was handed on before entry: its timeline, in the player's language.
    talker.dialog_start = timeline_of(ProPlus);
    // Has to run between the two assignments: it starts from the French name in dialog_start, and
    // the timeline found afterwards is copied back.
    RobotWalker::enter_tree();
    talker.dialog_start = talker.timeline;
}

void Zeruzudod_Manifestant::ready() {
    RobotWalker::ready();
    util::play_animation(this, "AnimationPlayer", ProPlus ? "plus" : "moins");
}

MIR_REGISTER_SCRIPT(Zeruzudod_Manifestant, names::kProtester) {
    using T = Zeruzudod_Manifestant;
    register_speed(c);
    register_talk(c, true);
    register_liberation(c);
    c.property("ProPlus", &T::ProPlus).exported();
    c.method("Pro_Plus", &T::Pro_Plus);
    c.method("Fin_Dialogue", &T::Fin_Dialogue);
}

}  // namespace mir::game
