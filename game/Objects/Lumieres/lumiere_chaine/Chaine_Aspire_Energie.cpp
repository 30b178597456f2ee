/*
 * Builds a chain of pinned links, keeps a moved link within reach of the fixed one, and switches
 * the pump's effects on and off. setup clears the following state and the light before it builds.
 * pump_start and pump_end form a pair around the light, the sound and the timer `TimerVote`, while
 * `vote_plus` chooses which side's messages are sent.
 */
#include "game/Objects/Lumieres/lumiere_chaine/Chaine_Aspire_Energie.h"

#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/pin_joint_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

const ChainKind& Chaine_Aspire_Energie::kind() const {
    // One constant shared by all instances and built on the first call, so the returned reference
    // stays valid.
    static const ChainKind k{
        {names::kPlayer, names::kEnemies}, {names::kPlayer, names::kHoming}, {names::kPlayer, names::kEnemies}, 160, 0};
    return k;
}

void Chaine_Aspire_Energie::setup() {
    is_following_player = false;
    player_reference = NodeRef();
    light(false);
    build_links();
}

void Chaine_Aspire_Energie::build_links() {
    auto* fixed = get_node_as<Node2D>("chaine_maillon_fixe");
    Node2D* last = fixed;
    std::vector<Node2D*> links;
    // Without the fixed link the loop never runs, the list stays empty and the end piece is not
    // pinned either.
    for (int64_t i = 0; fixed && i < nombre_maillons; ++i) {
        std::unique_ptr<Node> made = SceneLibrary::get().instance(maillon_scene);
        auto* body = dynamic_cast<RigidBody2D*>(made.get());
        if (!body) {
            print("Chaîne : maillon introuvable ", maillon_scene);
            // Links made before the failure stay in place, but the end piece is left unjoined.
            return;
        }
        body->set_name("Maillon" + std::to_string(i));
        body->set_linear_damp(5);
        body->set_angular_damp(5);
        body->set_mass(10);
        // Each link hangs 8 px below the one before, starting below the fixed link: from y = 0
        // they sit at 8, 16, 24 and so on.
        body->set_position(last->get_position() + Vector2{0, 8});
        // Ownership passes to the chain here; body still points to the same node and is used
        // below.
        add_child(std::move(made));
        auto joint = std::make_unique<PinJoint2D>();
        joint->set_name("Pin" + std::to_string(i));
        joint->set_position(last->get_position() + Vector2{0, 8});
        PinJoint2D* j = add(std::move(joint));
        j->set_node_a(j->get_path_to(last));
        j->set_node_b(j->get_path_to(body));
        links.push_back(body);
        last = body;
    }
    Node2D* end = final_link();
    // The end piece is pinned to the last link but one, so at least two links are needed; with
    // fewer, size() - 2 would wrap round or reach outside the list. With five links from y = 0
    // that link is at 32, which puts the end piece at 40.
    if (end && links.size() > 1) {
        end->set_position(links[links.size() - 2]->get_position() + Vector2{0, 8});
        auto joint = std::make_unique<PinJoint2D>();
        joint->set_name("PinFin");
        joint->set_position(end->get_position());
        PinJoint2D* j = add(std::move(joint));
        j->set_node_a(j->get_path_to(links[links.size() - 2]));
        j->set_node_b(j->get_path_to(end));
    }
}

void Chaine_Aspire_Energie::after_move(Node2D* link, Vector2 dir) {
    auto* fixed = get_node_as<Node2D>("chaine_maillon_fixe");
    if (!fixed) return;
    const Vector2 d = link->get_global_position() - fixed->get_global_position();
    // A link exactly at the limit is left alone. Beyond it, the new place is worked out from dir,
    // not from d, so dir must have length 1 for the link to land on the limit: fixed at (100, 50),
    // dir (0, 1) and a limit of 80 give (100, 130).
    if (std::sqrt(d.x * d.x + d.y * d.y) > distance_maximale)
        link->set_global_position(fixed->get_global_position() + dir * distance_maximale);
}

// Ends the following whichever node left, clearing the flag and the reference together as setup
// does.
void Chaine_Aspire_Energie::zone_left(Node*) {
    is_following_player = false;
    player_reference = NodeRef();
}

void Chaine_Aspire_Energie::pump_start(Node*) {
    light(true);
    if (get_tree())
        for (Node* n : get_tree()->get_nodes_in_group(side_group()))
            if (n->has_method("start")) {
                n->call("start");
                print(vote_plus ? "poteau start" : "poteau2 start");
                util::play_sound(this, "AudioStreamPlayer2D");
            }
    call_group(names::kTwoFedLines, vote_plus ? "start_plus" : "start_moins");
    // A timer already running is left alone, so a repeated start does not set the count back.
    if (auto* t = get_node_as<Timer>("TimerVote"); t && t->is_stopped()) t->start();
}

void Chaine_Aspire_Energie::pump_end() {
    light(false);
    // Stopping the timer also lets the next pump_start pass its is_stopped test and begin a new
    // count.
    if (auto* t = get_node_as<Timer>("TimerVote")) t->stop();
    cut_side();
    print("poteau stop");
    if (auto* s = get_node_as<AudioVoice>("AudioStreamPlayer2D")) s->stop();
}

MIR_REGISTER_SCRIPT(Chaine_Aspire_Energie, "Objects/Lumieres/lumiere_chaine/Chaine_Aspire_Energie") {
    c.property("nombre_maillons", &Chaine_Aspire_Energie::nombre_maillons).exported();
    c.property("maillon_scene", &Chaine_Aspire_Energie::maillon_scene).exported();
    c.property("distance_maximale", &Chaine_Aspire_Energie::distance_maximale).exported();
}

}  // namespace mir::game
