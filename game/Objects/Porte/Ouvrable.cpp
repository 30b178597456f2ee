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
        on_opened();
    } else {
        util::play_animation(this, "AnimationPlayer", "fermee");
        util::play_sound(this, "SonFerme");
        isDoorOpen = false;
    }
}

Vector2 Placard::gift_position() const {
    return get_global_position() + Vector2{9.0 + double(decalage_x), double(decalage_y)};
}

void Placard::un_beau_cadeau() {
    if (cado.empty() || cado_donne || !get_tree()) return;
    auto gift = mech::instance(cado);
    if (!gift) return;
    const Vector2 at = gift_position();
    mech::add_deferred(get_tree()->root(), std::move(gift), &at);
    cado_donne = true;
}

void letter_entry(Talker& talker, Node* owner, const std::string& text, bool door) {
    if (!talker.take_letter(text)) {
        if (text == "quit") talker.fin_dialogue();
        else if (door) Talker::take_puce(owner->get_tree(), text);
    }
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

MIR_REGISTER_SCRIPT(Placard, "Objects/placard/Placard") {
    c.property("cado", &Placard::cado).exported();
    c.property("decalage_x", &Placard::decalage_x).exported();
    c.property("decalage_y", &Placard::decalage_y).exported();
    c.property("cado_donne", &Placard::cado_donne);
    c.method("un_beau_cadeau", &Placard::un_beau_cadeau);
}

}  // namespace mir::game
