#include "game/Mob/Zeruzudod/FreeHuman.h"

#include "engine/physics/collision_object_2d.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void FreeHuman::enter_tree() { replacer.initial_position = replacement::spot(*this); }

void FreeHuman::ready() {
    util::play_animation(this, "AnimationPlayer", kind.dance);
    set_detect(false);
    if (auto* t = get_node_as<Timer>("TimerLibre")) {
        t->connect("timeout", Callable(this, "_on_TimerLibre_timeout"));
        if (t->is_stopped()) t->start();
    }
}

void FreeHuman::set_detect(bool on) {
    Node* zone = get_node_or_null("ZoneDetect");
    if (!zone) return;
    for (Node* c : zone->get_children())
        if (c->has_property("disabled")) c->set("disabled", !on);
}

void FreeHuman::_on_TimerLibre_timeout() { set_detect(true); }

void FreeHuman::implantation() {
    NodeRef me(this);
    // The guard is set at the end of the frame, when the robot is made: a second chip in the same
    // frame finds it set and only frees the human.
    defer([this, me] {
        if (!me.get()) return;
        if (pucage_en_cours) {
            hide();
            queue_free();
            return;
        }
        pucage_en_cours = true;
        replacer.initial_position = replacement::spot(*this);
        if (!replacement::Replacer::instance_at(*this, kind.robot, replacer.initial_position, {})) {
            pucage_en_cours = false;
            return;
        }
        hide();
        queue_free();
    });
}

namespace {
template <class T>
void register_free_human(ClassBuilder<T>& c) {
    c.property("pucage_en_cours", &T::pucage_en_cours);
    c.method("implantation", &T::implantation);
    c.method("_on_TimerLibre_timeout", &T::_on_TimerLibre_timeout);
}
}  // namespace

MIR_REGISTER_SCRIPT(FreeHuman, "Mob/Zeruzudod/FreeHuman") { register_free_human(c); }

// One class per member of the family, each a row.
#define MIR_FREE_HUMAN(Cls, Scene, Dance, Robot)            \
    class Cls : public FreeHuman { /* NOLINT(bugprone-macro-parentheses) */ \
        MIR_CLASS(Cls, FreeHuman)                           \
    public:                                                 \
        static constexpr FreeHumanKind kKind{Dance, Robot}; \
        Cls() : FreeHuman(kKind) {}                         \
    };                                                      \
    MIR_REGISTER_SCRIPT(Cls, Scene) {}

MIR_FREE_HUMAN(Humain_libre, names::kFreeMen[0], "h_danse", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humain_libre_jaune, names::kFreeMen[1], "h_danse_jaune", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humain_libre_bleu, names::kFreeMen[2], "h_danse_bleu", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humain_libre_vert, names::kFreeMen[3], "h_danse_vert", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humain_libre_bleu_usie, "Mob/Zeruzudod/Humain_libre_bleu_usie", "h_danse_bleu", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humaine_libre, names::kFreeWomen[0], "danse", names::kRobotWoman)
MIR_FREE_HUMAN(Humaine_libre_jaune, names::kFreeWomen[1], "danse_jaune", names::kRobotWoman)
MIR_FREE_HUMAN(Humaine_libre_bleuegd, "Mob/Zeruzudod/Humaine_libre_bleuegd", "danse_bleue", names::kRobotWoman)
MIR_FREE_HUMAN(Humaine_libre_verte, names::kFreeWomen[3], "danse_verte", names::kRobotWoman)

#undef MIR_FREE_HUMAN

}  // namespace mir::game
