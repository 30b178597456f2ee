/*
 * Stops the chip line once the level has opened, then waits for the guard's animation to end and
 * acts on its name. One name lifts the bar; another closes the wipe and changes scene after a
 * delay.
 */
#include "game/World/Usine5.h"

#include "engine/scene/scene_tree.h"
#include "game/UI/Transition/Transition.h"
#include "game/common/names.h"

namespace mir::game {

namespace {
// Shorter than the 1.0 s given to `close()`, this would change the scene with the wipe still
// moving.
constexpr double kLeaveAfter = 1.0;  // s between the wipe closing and the prison opening
constexpr const char* kLine = "chaine5";
}  // namespace

// A hatch halts only once started: each is started and at once stopped.
void Usine5::after_wipe() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    // Members lacking either method are skipped, so no node is started that could not be stopped.
    for (Node* n : tree->get_nodes_in_group(kLine))
        if (n->has_method("start") && n->has_method("stop")) {
            n->call("start");
            n->call("stop");
        }
}

void Usine5::_on_controle_fini(const std::string& anim) {
    if (anim == "qrcode") {
        ouvre_barriere();
    } else if (anim == "mauvais") {
        vers_prison();
    }
}

void Usine5::ouvre_barriere() {
    // A bar already queued may still be found, so a repeated call does nothing.
    if (Node* bar = get_node_or_null("Barriere"); bar && !bar->is_queued_for_deletion()) {
        print("Usine5 : QR code accepte, la barriere se leve");
        bar->queue_free();
    }
}

void Usine5::vers_prison() {
    SceneTree* tree = get_tree();
    // The flag is set only once a tree is there, and keeps a second call from queuing another
    // wait.
    if (vers_la_prison || !tree) return;
    vers_la_prison = true;
    print("Usine5 : pas de QR code, direction la prison");
    if (Transition* t = level::transition_of(this)) t->close(1.0);
    tree->add_wait(this, SceneTree::WaitKind::Seconds, kLeaveAfter, [this] {
        if (SceneTree* t = get_tree()) t->change_scene(names::kPrisonLevel);
    });
}

MIR_REGISTER_SCRIPT(Usine5, "World/Usine5") {
    c.property("vers_la_prison", &Usine5::vers_la_prison);
    c.method("_on_controle_fini", &Usine5::_on_controle_fini);
    c.method("ouvre_barriere", &Usine5::ouvre_barriere);
    c.method("vers_prison", &Usine5::vers_prison);
}

}  // namespace mir::game
