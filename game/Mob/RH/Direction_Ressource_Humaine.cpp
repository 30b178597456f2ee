/*
 * Runs the director's side of the fight as a chain of signals and animation ends. Dialogue signals
 * arrive in `dialog_listener`, where "baston" starts the first "tir"; from then on each finished
 * throw animation starts the next, and letters alternate between two targets through
 * `choix_cible`. Exploding chips count `puce_restante` down through `puce_en_moins`, which swaps
 * the throwing for "vide", releases the animals and frees Medorodor.
 */
#include "game/Mob/RH/Direction_Ressource_Humaine.h"

#include "engine/core/log.h"
#include "engine/render/particles.h"
#include "engine/render/visibility_notifier.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Added to his global position, so a letter starts 90 to the right of his origin and 20 below it.
constexpr Vector2 kThrowOffset{90, 20};
// The animals he turns into, beside him.
struct Animal {
    const char* scene;
    Vector2 offset;
};
constexpr Animal kAnimals[] = {{names::kDungFly, {120, 20}}, {names::kToad, {64, 20}}, {names::kSlug, {0, 20}}};

// Gives null, after logging the reason, when the scene cannot be instanced, so callers must test
// the result before using it.
std::unique_ptr<Node> make(const char* scene) {
    std::string err;
    std::unique_ptr<Node> n = instance_scene(scene, &err);
    if (!n) print_line("Direction_Ressource_Humaine: " + err);
    return n;
}

}  // namespace

void Direction_Ressource_Humaine::ready() {
    repositionement();
    talker.choose_timeline();
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneParole", "body_entered", "_on_ZoneParole_body_entered");
    util::connect_method(this, "DialogArea", "body_exited", "_on_DialogArea_body_exited");
    play("mange");
    util::set_shown(this, "DirectionRessourceHumaine", true);
}

void Direction_Ressource_Humaine::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

// Keeps the point the animals are placed around. Under a VisibilityNotifier2D the local position
// is taken, because the animals become children of that same parent and are positioned in its
// space. It runs at ready and again just before the animals appear, so they follow him if he has
// moved.
void Direction_Ressource_Humaine::repositionement() {
    const bool in_notifier = dynamic_cast<VisibilityNotifier2D*>(get_parent()) != nullptr;
    initial_position = in_notifier ? get_position() : get_global_position();
}

void Direction_Ressource_Humaine::check_combat() {
    if (!premier_dialogue) Dialogue();
}

void Direction_Ressource_Humaine::baston() {
    play("tir");
    en_baston = true;
}

void Direction_Ressource_Humaine::Lettre_recommandee() {
    const char* group = choix_cible ? "medorodor_rh" : "player";
    // The turn flips before the lookups, so a throw with no target or no letter still uses up its
    // turn. Starting from true, the targets run Medorodor, hero, Medorodor and so on.
    choix_cible = !choix_cible;
    SceneTree* tree = get_tree();
    if (!tree) return;
    auto candidates = tree->get_nodes_in_group(group);
    // Only the first node of the group is aimed at; an empty group or a node that is not a Node2D
    // ends the throw here.
    auto* target = candidates.empty() ? nullptr : dynamic_cast<Node2D*>(candidates.front());
    if (!target) return;
    std::unique_ptr<Node> letter = make(names::kRegisteredLetter);
    if (!letter) return;
    // The letter hangs from the root, not from him, and gets its global position once it is in the
    // tree. `set_target` comes last and receives the position of this moment, so a target that
    // moves away is not followed.
    Node* added = tree->root()->add_child(std::move(letter));
    if (auto* l = dynamic_cast<Node2D*>(added)) l->set_global_position(get_global_position() + kThrowOffset);
    util::call_if_has(added, "set_target", {target->get_global_position()});
}

void Direction_Ressource_Humaine::puce_en_moins() {
    // Starting at 3, the first two explosions leave 2 and 1 and return; the third leaves 0 and
    // goes on.
    if (--puce_restante > 0) return;
    repositionement();
    if (auto* burst = get_node_as<CPUParticles2D>("CPUParticles2D")) burst->set_emitting(true);
    util::play_sound(this, "Son_vide");
    if (Node* parent = get_parent())
        for (const Animal& a : kAnimals)
            if (std::unique_ptr<Node> animal = make(a.scene)) {
                // The position is set before the animal enters the tree. With `initial_position`
                // at (500, 300), the three stand at (620, 320), (564, 320) and (500, 320).
                if (auto* n2 = dynamic_cast<Node2D*>(animal.get())) n2->set_position(initial_position + a.offset);
                parent->add_child(std::move(animal));
            }
    play("vide");
    if (SceneTree* tree = get_tree())
        for (const NodeRef& m : util::group_members(tree, "medorodor_rh")) util::call_if_has(m.get(), "libre");
}

// Receives the text signals of the dialogue. Fixed words are matched first; any other text is
// offered to `take_puce`, and only if that refuses it to `take_letter`. "baston" sets both flags:
// `premier_dialogue` silences `check_combat`, while `en_baston` silences the talk area.
void Direction_Ressource_Humaine::dialog_listener(const std::string& s) {
    if (s == "baston") {
        premier_dialogue = true;
        baston();
    } else if (s == "quit") {
        Fin_Dialogue();
    } else if (s == "crayon") {
        if (Global* g = Global::of(this)) g->set_crayon(true);
    } else if (!Talker::take_puce(get_tree(), s)) {
        talker.take_letter(s);
    }
    // Reached after every signal, the fixed words included.
    talker.envoie_lettre();
}

void Direction_Ressource_Humaine::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "tir") {
        ++compte_tir;
        // The count rises before the test: ends 1 to 5 replay "tir", the sixth moves on to "tir2",
        // which then replays itself. "vide" has no branch, so its end starts nothing.
        play(compte_tir <= 5 ? "tir" : "tir2");
    } else if (anim == "tir2") {
        ++compte_tir;
        play("tir2");
    } else if (anim == "explose") {
        play("vide");
    }
}

void Direction_Ressource_Humaine::_on_ZoneParole_body_entered(Node* body) {
    if (talk::is_player(body) && !en_baston) Dialogue();
}

// Walking out of the area also undoes the state of a talk: the HUD comes back and the tree is
// unpaused, even if no "quit" signal came.
void Direction_Ressource_Humaine::_on_DialogArea_body_exited(Node* body) {
    if (!talk::is_player(body)) return;
    talk::to_idle(get_tree());
    if (Global* g = Global::of(this)) g->show_ui_elements();
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
}

// Other scripts reach him through these strings: the chips call `check_combat` and `puce_en_moins`
// by name, so a renamed entry must be changed there too.
MIR_REGISTER_SCRIPT(Direction_Ressource_Humaine, "Mob/RH/Direction_Ressource_Humaine") {
    register_talker_properties(c);
    c.property("puce_restante", &Direction_Ressource_Humaine::puce_restante);
    c.property("compte_tir", &Direction_Ressource_Humaine::compte_tir);
    c.property("premier_dialogue", &Direction_Ressource_Humaine::premier_dialogue);
    c.property("choix_cible", &Direction_Ressource_Humaine::choix_cible);
    c.property("initial_position", &Direction_Ressource_Humaine::initial_position);
    c.method("check_combat", &Direction_Ressource_Humaine::check_combat);
    c.method("puce_en_moins", &Direction_Ressource_Humaine::puce_en_moins);
    c.method("baston", &Direction_Ressource_Humaine::baston);
    c.method("start_shooting_sequence", &Direction_Ressource_Humaine::start_shooting_sequence);
    c.method("Lettre_recommandee", &Direction_Ressource_Humaine::Lettre_recommandee);
    c.method("repositionement", &Direction_Ressource_Humaine::repositionement);
    c.method("Dialogue", &Direction_Ressource_Humaine::Dialogue);
    c.method("Fin_Dialogue", &Direction_Ressource_Humaine::Fin_Dialogue);
    c.method("dialog_listener", &Direction_Ressource_Humaine::dialog_listener);
    c.method("envoie_lettre", &Direction_Ressource_Humaine::envoie_lettre);
    c.method("_on_AnimationPlayer_animation_finished",
             &Direction_Ressource_Humaine::_on_AnimationPlayer_animation_finished);
    c.method("_on_ZoneParole_body_entered", &Direction_Ressource_Humaine::_on_ZoneParole_body_entered);
    c.method("_on_DialogArea_body_exited", &Direction_Ressource_Humaine::_on_DialogArea_body_exited);
}

}  // namespace mir::game
