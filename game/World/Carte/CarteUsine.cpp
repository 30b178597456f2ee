/*
 * Prepares the world map on entry and holds the English texts of its signs. ready() depends on the
 * run state, the scene tree and the transition and tests each before use, so a missing one skips
 * only the steps that need it. The scene's own sign texts stay in French; in another language the
 * table from english_signs() is written over them by node path.
 */
#include "game/World/Carte/CarteUsine.h"

#include "engine/dialog/dialog_system.h"
#include "engine/render/light_2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"
#include "game/common/node_util.h"

namespace mir::game {

// Built on the first call and returned by reference, so callers share one table. A path that finds
// no node is skipped by ready().
const std::vector<std::pair<std::string, std::string>>& CarteUsine::english_signs() {
    static const std::vector<std::pair<std::string, std::string>> s = {
        {"Pancartes/DialogArea", "BACK"},
        {"Pancartes/DialogArea2", "FACTORY WORLD  1  >> CTRL3 <<"},
        {"Pancartes_devant/DialogArea3", "FACTORY WORLD  2  >> GROVID 19 <<"},
        {"Pancartes_devant/DialogArea4", "FACTORY WORLD  3  >> MECHANISM <<"},
        {"Pancartes/DialogArea5", "FACTORY WORLD  4  >> WE'RE ROLLING ! <<"},
        {"Pancartes_devant/DialogArea6", "FACTORY WORLD  5  >> PROPUCES FACTORY <<"},
        {"Pancartes_devant/DialogArea7", "FACTORY WORLD  6  >> HAPPY WIFI <<"},
        {"Pancartes/DialogArea8", "FACTORY WORLD  7  >> IT'S GONNA BLOW ! <<"},
        {"Pancartes/DialogArea9", "FACTORY WORLD  8  >> END <<"},
    };
    return s;
}

void CarteUsine::close() {
    // The wipe and the timer are started independently, each skipped on its own if its node is
    // absent.
    if (Transition* t = level::transition_of(this)) t->close(1.0);
    if (auto* load = get_node_as<Timer>("Load")) load->start(1.0);
}

void CarteUsine::ready() {
    Global* g = Global::of(this);
    SceneTree* tree = get_tree();
    // One unlock drives both changes: the light goes on, and each node of group "brume" plays
    // "ferme" on its own AnimationPlayer.
    if (g && g->is_world_unlocked("nature")) {
        if (auto* light = dynamic_cast<Light2D*>(find_node("Lumiere"))) light->enabled = true;
        if (tree)
            for (Node* brume : tree->get_nodes_in_group("brume"))
                util::play_animation(brume, "AnimationPlayer", "ferme");
    }
    if (g) g->set_vehicule_mode(false);
    if (tree) {
        auto& d = tree->service<DialogSystem>();
        d.change_timeline(DialogSystem::kIdleTimeline);
        d.set_variable("Mecanique/DialogueEnCours", "0");
        if (WorldEnvironment* env = WorldEnvironment::find(*tree)) {
            env->glow_enabled = false;
            env->glow_intensity = 0.0;
        }
    }
    if (Transition* t = level::transition_of(this)) t->open(1.0, 0.25);
    // The test is for "not French", so a third language also gets the English texts.
    if (g && g->detect_language() != "FR")
        for (const auto& [path, text] : english_signs())
            if (Node* sign = get_node_or_null(path)) sign->set("text", text);
}

MIR_REGISTER_SCRIPT(CarteUsine, "World/Carte/CarteUsine") { c.method("close", &CarteUsine::close); }

}  // namespace mir::game
