/*
 * Flips a door between two states, moving the animation, the sound and `isDoorOpen` together. The
 * two free functions carry the dialog side: `start_talk` opens a conversation for a given
 * `Talker`, and `letter_entry` then handles its texts one by one.
 */
#include "game/Objects/Porte/Ouvrable.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"
#include "game/common/talker.h"

namespace mir::game {

void Ouvrable::ready() {
    if (closed_at_start_) util::play_animation(this, "AnimationPlayer", "fermee");
}

void Ouvrable::ouvre_porte() {
    if (!isDoorOpen) {
        util::play_animation(this, "AnimationPlayer", "ouverte");
        util::play_sound(this, "SonOuvre");
        isDoorOpen = true;
        // The flag is already true here, so an override that reads it sees an open door. Closing
        // calls no hook.
        on_opened();
    } else {
        util::play_animation(this, "AnimationPlayer", "fermee");
        util::play_sound(this, "SonFerme");
        isDoorOpen = false;
    }
}

void letter_entry(Talker& talker, Node* owner, const std::string& text, bool door) {
    if (!talker.take_letter(text)) {
        if (text == "quit") talker.fin_dialogue();
        else if (door) Talker::take_puce(owner->get_tree(), text);
    }
    // Reached for any text, taken by `take_letter` or not, and also after "quit" has called
    // `fin_dialogue`.
    talker.envoie_lettre();
}

void start_talk(Talker& talker, Node* owner) {
    SceneTree* tree = owner->get_tree();
    if (!tree) return;
    if (!tree->service<DialogSystem>().timeline(talker.timeline)) {
        print("Dialogue introuvable : ", talker.timeline);
        talker.fin_dialogue();
        return;
    }
    talker.dialogue();
}

MIR_REGISTER_SCRIPT(Ouvrable, "Objects/Porte/Ouvrable") {
    c.property("isDoorOpen", &Ouvrable::isDoorOpen);
    c.method("ouvre_porte", &Ouvrable::ouvre_porte);
}

}  // namespace mir::game
