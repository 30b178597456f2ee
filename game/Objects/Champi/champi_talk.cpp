/*
 * Runs the dialog of a talking mushroom and what follows from it: pausing, hiding the HUD, and
 * eating the mushroom to open or prolong a trip overlay. dialogue() starts the talk, listener()
 * receives the strings the dialog sends, and "quit" or "mangez_moi" leads on to end_dialog() or
 * eat(). Differences between mushrooms are read from rules_, not from the owner's type.
 */
#include "game/Objects/Champi/champi_talk.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kTrip = "Objet/Champi_Trip";
constexpr const char* kTripGroup = "menu_champi";

bool is_hero(const Node* body) { return body && body->is_in_group("player"); }
}  // namespace

//                                    reset: talk  new trip  any state  at once  first hero  "Fin"  own HUD  leave ends
const MushroomRules kChampiRules = {true, false, false, false, true, true, false, false};
// Values are matched to the fields of MushroomRules by position, so a reordered or inserted field
// must be carried into each row.
const MushroomRules kChampiPotRules = {false, true, false, true, false, false, false, true};
const MushroomRules kPoChampRules = {false, false, true, false, false, true, true, true};

// Both the owner and the rules are kept as references and must outlive this object.
MushroomTalk::MushroomTalk(Node2D& owner, const MushroomRules& rules)
    : talker(owner, names::kMushroomTimeline), owner_(owner), rules_(rules) {}

void MushroomTalk::enter() {
    talker.choose_timeline();
    util::set_shown(&owner_, "ZoneDialogue/Bulle", false);
}

void MushroomTalk::set_hud(bool shown) {
    SceneTree* tree = owner_.get_tree();
    if (rules_.own_hud) {
        hud::set_visible_by_path(tree, talker.usine_choice, hud::three_elements(), shown);
    } else if (Global* g = Global::of(&owner_)) {
        if (shown) g->show_ui_elements();
        else g->hide_ui_elements();
    }
}

void MushroomTalk::dialogue(bool grown) {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return;
    // Comes before the growth test, so even a spore that refuses to talk resets the variable.
    if (rules_.trip_reset_on_talk && tree->get_nodes_in_group(kTripGroup).empty())
        tree->service<DialogSystem>().set_variable(kTrip, "0");
    if (!grown && !rules_.talks_unless_grown) return;
    // The HUD is hidden only if the talk really started; otherwise no "quit" would come to show it
    // again.
    if (talker.start(talker.timeline)) set_hud(false);
}

void MushroomTalk::end_dialog() {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return;
    if (rules_.quit_to_idle) tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    tree->set_pause(false);
    set_hud(true);
}

void MushroomTalk::listener(const std::string& s) {
    SceneTree* tree = owner_.get_tree();
    if (s == "quit") {
        if (!rules_.own_hud && tree) tree->service<DialogSystem>().set_variable("Mecanique/DialogueEnCours", "0");
        end_dialog();
    } else if (s == "mangez_moi") {
        // Eating at once is possible here because queue_free() removes the owner only at the end
        // of the frame, so talker is still there for the call below.
        if (rules_.eats_at_once) eat();
        else owner_.defer([this] { eat(); });
    } else if (!Talker::take_puce(tree, s)) {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

// Without the first-player rule, a mushroom at Level/Objects/Mushroom looks for Level/Player. A
// null result makes eat() give up.
Node* MushroomTalk::trip_parent() const {
    if (rules_.trip_to_first_player) {
        SceneTree* tree = owner_.get_tree();
        for (const NodeRef& r : util::group_members(tree, "player"))
            if (util::is_kept(r.get())) return r.get();
        return nullptr;
    }
    Node* parent = owner_.get_parent();
    Node* grand = parent ? parent->get_parent() : nullptr;
    return grand ? grand->get_node_or_null("Player") : nullptr;
}

void MushroomTalk::eat() {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return;
    const std::vector<NodeRef> trips = util::group_members(tree, kTripGroup);
    if (!trips.empty()) {
        // Open overlays are prolonged instead of a second one being added, and the mushroom is
        // consumed all the same.
        for (const NodeRef& t : trips) util::call_if_has(t.get(), "add_time_to_timer", {kTripExtension});
        owner_.queue_free();
        return;
    }
    Node* parent = trip_parent();
    // Checked before the variable is touched, so a mushroom with no hero to receive the overlay
    // changes nothing.
    if (!parent) return;
    if (rules_.trip_reset_on_new_trip) tree->service<DialogSystem>().set_variable(kTrip, "0");
    std::string err;
    std::unique_ptr<Node> trip = instance_scene(names::kMushroomTrip, &err);
    if (!trip) {
        print("the mushroom trip \"", names::kMushroomTrip, "\" does not load (", err, ")");
        // The mushroom is not freed on this path, so it can be eaten again.
        return;
    }
    // Only a Control has a size to match to the screen; a Node2D is just moved. Both happen before
    // add_child() takes ownership and leaves trip empty.
    if (auto* c = dynamic_cast<Control*>(trip.get())) {
        c->set_position(kTripOffset);
        c->set_size(tree->view().viewport_size);
    } else if (auto* n2 = dynamic_cast<Node2D*>(trip.get())) {
        n2->set_position(kTripOffset);
    }
    parent->add_child(std::move(trip));
    owner_.queue_free();
}

void MushroomTalk::zone_entered(Node* body, bool can_talk) {
    if (is_hero(body) && can_talk) util::set_shown(&owner_, "ZoneDialogue/Bulle", true);
}

void MushroomTalk::zone_exited(Node* body) {
    if (!is_hero(body)) return;
    util::set_shown(&owner_, "ZoneDialogue/Bulle", false);
    // Under this rule the game is unpaused and the HUD shown whether or not a talk was running.
    if (!rules_.leaving_ends_talk) return;
    if (rules_.own_hud)
        if (SceneTree* tree = owner_.get_tree())
            tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    if (SceneTree* tree = owner_.get_tree()) tree->set_pause(false);
    set_hud(true);
}

}  // namespace mir::game
