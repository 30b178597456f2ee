/*
 * Runs the van's shop as a chain of events in which `epicerie_ouverte` is the shared gate. The
 * opening zone only starts animations; their ends set the flag, and the flag decides whether a
 * talk may begin and whether the bubble reacts to the dialogue zone. `Dialogue()` writes the seed
 * count before it hands over to `talker`, since the timeline offers goods by that count. The
 * strings the timeline emits arrive in `dialog_listener()`, which sells goods, ends the talk or
 * passes the string on to the talker. The cook's picture runs on its own loop, each finished
 * animation choosing the next.
 */
#include "game/Mob/Tatarou/Tatarou.h"

#include <filesystem>

#include "engine/anim/animated_sprite.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/dialog/dialog_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

// Built once, on the first call, and shared by all instances. The first field must equal the
// emitted string exactly, as `dialog_listener()` compares whole strings.
const std::vector<Tatarou::Goods>& Tatarou::goods() {
    static const std::vector<Goods> table = {
        {"tomate", names::kTomatoFruit, 2},
        {"arrosoir", names::kWateringCan, 3},
        {"parapluie", names::kUmbrella, 7},
        {"carotte_graine", names::kCarrotSeedPickup, 2},
        {"ronce_graine", names::kBrambleSeedPickup, 3},
        {"fleur_graine", names::kSeedPickup, 1},
        {"tomate_graine", names::kTomatoSeedPickup, 1},
    };
    return table;
}

void Tatarou::ready() {
    talker.choose_timeline();
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Tatarou", "animation_finished", "randomizator");
    // The handler names are built from the zone's name, so "ZoneDialogue" gives
    // "_on_ZoneDialogue_body_entered". Renaming a zone means renaming its handlers and their
    // registration below too.
    for (const char* zone : {"Zone_ouverture", "ZoneDialogue"}) {
        const std::string z = zone;
        util::connect_method(this, z, "body_entered", "_on_" + z + "_body_entered");
        util::connect_method(this, z, "body_exited", "_on_" + z + "_body_exited");
    }
    talk::show_bubble(this, false);
    const Global* g = Global::of(this);
    if (g && g->detect_language() != "FR")
        if (auto* door = get_node_as<Sprite>("CitroenHyPorte")) {
            // A missing English sign keeps the French one.
            if (std::error_code ec; std::filesystem::exists(content_path(names::kGrocerDoorEnglish), ec))
                door->set_texture(names::kGrocerDoorEnglish);
            else print_line("Tatarou: no picture " + std::string(names::kGrocerDoorEnglish));
        }
    // This first call starts the chain; the later ones come from the sprite's
    // "animation_finished".
    randomizator();
}

void Tatarou::randomizator() {
    static const char* const kWork[] = {"cligne", "cuisine", "cuisine2", "cuisine_cligne", "regard_gauche"};
    rng_.randomize();
    // The 5 is the length of `kWork` and must change with it. The same animation may come up twice
    // in a row.
    if (auto* cook = get_node_as<AnimatedSprite>("Tatarou")) cook->play(kWork[rng_.randi() % 5]);
}

void Tatarou::write_seed_count() {
    const Global* g = Global::of(this);
    if (SceneTree* tree = get_tree(); tree && g)
        tree->service<DialogSystem>().set_variable("Inventaire/Graine", g->get_item_count("graine"));
}

void Tatarou::Dialogue() {
    if (!epicerie_ouverte) return;
    write_seed_count();
    talker.dialogue();
}

// A string is tried in a fixed order: goods, "quit", chip, letter. The first one that takes it
// ends the search, so a goods name never reaches the chip or letter code, even when the bag could
// not pay. `envoie_lettre()` runs after every string, whichever branch took it.
void Tatarou::dialog_listener(const std::string& s) {
    bool sold = false;
    for (const Goods& g : goods())
        if (s == g.string) {
            buy(g);
            sold = true;
            break;
        }
    if (sold) {
    } else if (s == "quit") {
        Fin_Dialogue();
    } else if (!Talker::take_puce(get_tree(), s)) {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

// The steps go from what can fail to what costs. With 6 seeds the umbrella at 7 is refused before
// anything is made; with 9 it is laid first, then 7 single removals leave 2. Taking the seeds
// before the scene exists would charge the hero for goods that could not be loaded.
void Tatarou::buy(const Goods& goods) {
    Global* g = Global::of(this);
    if (!g) return;
    if (g->get_item_count("graine") < goods.price) {
        print_line("Tatarou: " + std::string(goods.string) + " costs " + std::to_string(goods.price) +
                   " seeds, the bag holds " + std::to_string(g->get_item_count("graine")));
        return;
    }
    if (!load_and_position_node(goods.scene)) return;
    for (int i = 0; i < goods.price; ++i) g->remove_specific_item_graine();
    // The timeline offers by this count: never a stale one after a purchase.
    write_seed_count();
}

// The tree owns the new node through `add_child()`; the pointer returned is only borrowed. The
// position is set before the node enters the tree, so its own start code already finds it in
// place. Starting from x 160, the first purchase lies at 160, the second at 192 and the third at
// 224, all at y 74. A failed load leaves `next_position` as it was, so no gap appears.
Node* Tatarou::load_and_position_node(const std::string& node_path) {
    std::string err;
    std::unique_ptr<Node> n = instance_scene(node_path, &err);
    if (!n) {
        print_line("Tatarou: " + err);
        return nullptr;
    }
    if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(next_position);
    next_position.x += 32;
    return add_child(std::move(n));
}

// Lifts the pause of the whole tree, which `show_ui_elements()` alone does not do.
void Tatarou::quit() {
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    show_ui_elements();
}

void Tatarou::hide_ui_elements() {
    if (Global* g = Global::of(this)) g->hide_ui_elements();
}

void Tatarou::show_ui_elements() {
    talk::to_idle(get_tree());
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

// The flag changes when the animation ends, not when it starts: a van still opening counts as
// closed, and one still closing counts as open. Other animations leave both the flag and the
// bubble alone.
void Tatarou::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "ouvre") epicerie_ouverte = true;
    else if (anim == "ferme") epicerie_ouverte = false;
    else return;
    talk::show_bubble(this, epicerie_ouverte);
}

void Tatarou::_on_Zone_ouverture_body_entered(Node* body) {
    if (talk::is_player(body) && !epicerie_ouverte && util::current_animation(this, "AnimationPlayer") != "ouvre")
        util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Tatarou::_on_Zone_ouverture_body_exited(Node* body) {
    if (talk::is_player(body) && epicerie_ouverte && util::current_animation(this, "AnimationPlayer") != "ferme")
        util::play_animation(this, "AnimationPlayer", "ferme");
}

void Tatarou::_on_ZoneDialogue_body_entered(Node* body) {
    if (talk::is_player(body) && epicerie_ouverte) talk::show_bubble(this, true);
}

// Walking off also puts the interface back and the talk state to idle, through
// `show_ui_elements()`, in case the hero leaves without "quit".
void Tatarou::_on_ZoneDialogue_body_exited(Node* body) {
    if (!talk::is_player(body) || !epicerie_ouverte) return;
    talk::show_bubble(this, false);
    show_ui_elements();
}

MIR_REGISTER_SCRIPT(Tatarou, "Mob/Tatarou/Tatarou") {
    register_talker_properties(c);
    c.property("epicerie_ouverte", &Tatarou::epicerie_ouverte);
    c.property("next_position", &Tatarou::next_position);
    c.method("Dialogue", &Tatarou::Dialogue);
    c.method("Fin_Dialogue", &Tatarou::Fin_Dialogue);
    c.method("dialog_listener", &Tatarou::dialog_listener);
    c.method("envoie_lettre", &Tatarou::envoie_lettre);
    c.method("quit", &Tatarou::quit);
    c.method("randomizator", &Tatarou::randomizator);
    c.method("load_and_position_node", &Tatarou::load_and_position_node);
    c.method("hide_ui_elements", &Tatarou::hide_ui_elements);
    c.method("show_ui_elements", &Tatarou::show_ui_elements);
    c.method("_on_AnimationPlayer_animation_finished", &Tatarou::_on_AnimationPlayer_animation_finished);
    c.method("_on_Zone_ouverture_body_entered", &Tatarou::_on_Zone_ouverture_body_entered);
    c.method("_on_Zone_ouverture_body_exited", &Tatarou::_on_Zone_ouverture_body_exited);
    c.method("_on_ZoneDialogue_body_entered", &Tatarou::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Tatarou::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
