/*
 * Drives a phone-like screen that reports the hero's state, runs a dialog and lasts as long as its
 * battery bar. ready() picks the language and timeline, connects the signals and then calls
 * open(), which fills the labels and starts the battery timer. Each timeout shortens the bar and
 * lets battery_tick() decide on closing; the end of "ferme" calls closed(), which frees the
 * markers, brings the HUD back and frees the screen. Variants replace single steps such as open(),
 * battery_tick() and table(), so the shared code must suit them as well.
 */
#include "game/UI/MenuTelepuce/Menu_Telepuce.h"

#include <cstdio>
#include <map>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/variables.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Covers seed kinds and inventory items alike. Each kind listed in affiche_inventaire_graine()
// needs an entry here, as it is looked up with at(), which throws on a missing key.
const std::map<std::string, std::string>& english_names() {
    static const std::map<std::string, std::string> names = {
        {"bouche", "mouth"},       {"graine", "seed"},      {"main", "hand"},     {"arrosoir", "watering can"},
        {"parapluie", "umbrella"}, {"combinaison", "suit"}, {"cassette", "tape"}, {"fleur", "flower"},
        {"tomate", "tomato"},      {"carotte", "carrot"},
    };
    return names;
}

// "Objet/Email" and the like as a whole number: empty, unset or not a number counts 0.
int64_t variable_number(SceneTree* tree, const std::string& name) {
    const std::string text = DialogVariables::value_text(tree->service<DialogSystem>().get_variable(name));
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number: "2" gives 2, while "2a" and "2.5" give 0.
    return end && end != text.c_str() && *end == '\0' ? v : 0;
}

}  // namespace

const Menu_Telepuce::Table& Menu_Telepuce::table() const {
    static const Table t{true, true, true, false, "Rien"};
    return t;
}

void Menu_Telepuce::ready() {
    const Global* g = Global::of(this);
    detected_language = g ? g->detect_language() : "FR";
    print("langue détectée : ", detected_language);
    // The timeline is derived here once, so a later change of `dialog_start` does not reach it. It
    // must be set before open(), where a variant reads `choix_dialogue`.
    choix_dialogue = DialogSystem::timeline_for_language(talker.dialog_start, detected_language);
    talker.timeline = choix_dialogue;
    util::connect_method(this, "Contenu/EMAIL", "pressed", "_on_EMAIL_pressed");
    util::connect_method(this, "Contenu/TELEPUCE", "pressed", "_on_TELEPUCE_pressed");
    util::connect_method(this, "Timer_batterie", "timeout", "_on_Timer_batterie_timeout");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "AnimationPlayer2", "animation_finished", "_on_AnimationPlayer2_animation_finished");
    util::connect_method(this, "DialogArea", "body_exited", "_on_DialogArea_body_exited");
    // Comes last, so that the timer and animations started by open() find their handlers
    // connected.
    open();
}

void Menu_Telepuce::open() {
    write_bank_line();
    open_phone();
}

void Menu_Telepuce::open_phone() {
    util::focus(this, "Contenu/Rien");
    set_telepuce_by_email();
    affiche_inventaire();
    if (auto* t = get_node_as<Timer>("Timer_batterie")) t->start();
    play("AnimationPlayer", "ouvre");
    afficher_le_nom();
    // The full width, kept for plus_batterie() to restore.
    initial_batterie_width = battery_width();
}

void Menu_Telepuce::process(double) {
    const DateTime t = OS::get().get_datetime();
    hour = t.hour;
    minute = t.minute;
    second = t.second;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
    formatted_time = buf;
    set_text("HEURE", (french() ? "Il est : " : "IT IS : ") + formatted_time);
}

// ---- labels ---------------------------------------------------------------------------------

void Menu_Telepuce::set_text(const std::string& label, const std::string& text) {
    // The label may sit at any depth. "." names the found node itself, since set_caption() takes a
    // node and a path from it.
    if (Node* n = find_node(label)) util::set_caption(n, ".", text);
}

void Menu_Telepuce::write_bank_line() {
    const Global* g = Global::of(this);
    const std::string coins = std::to_string(g ? g->current_piece : 0);
    set_text("BANQUE", french() ? "RELEVE DE COMPTE :" + coins + "pieces" : "ACCOUNT STATEMENT :" + coins + "coins");
}

void Menu_Telepuce::set_telepuce_by_email() {
    SceneTree* tree = get_tree();
    const int64_t email = tree ? variable_number(tree, "Objet/Email") : 0;
    print("Objet/Email : ", email);
    // Set while the phone opens, so a count that reaches 2 later does not show the button before
    // another opening.
    util::set_shown(this, "Contenu/TELEPUCE", email >= 2);
}

void Menu_Telepuce::affiche_inventaire_graine() {
    const Global* g = Global::of(this);
    std::string text;
    const std::vector<std::string> kinds = table().carrots_listed
                                               ? std::vector<std::string>{"graine", "fleur", "tomate", "carotte"}
                                               : std::vector<std::string>{"graine", "fleur", "tomate"};
    for (const std::string& kind : kinds) {
        const int64_t n = g ? g->get_item_graine_count(kind) : 0;
        // Kinds with no stock are left out: with translated names, 3 "graine", 0 "fleur" and 2
        // "tomate" read "seed: 3" and "tomato: 2".
        if (n <= 0) continue;
        const bool english = table().translated_names && !french();
        text += (english ? english_names().at(kind) : kind) + ": " + std::to_string(n) + "\n";
    }
    // Written even when empty, which clears the lines of an earlier count.
    set_text("ITEM_graine", text);
}

void Menu_Telepuce::affiche_inventaire() {
    affiche_inventaire_graine();
    const Global* g = Global::of(this);
    // Without a Global the seed label has been cleared by now, but `ITEM` keeps its text.
    if (!g) return;
    std::string text;
    const Array keys = g->inventory.keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i].as_string();
        const int64_t n = g->get_item_count(key);
        if (n <= 0) continue;
        // An inventory key may have no entry in the table of names; it is then shown as it is.
        std::string shown = key;
        if (table().translated_names && !french())
            if (auto it = english_names().find(key); it != english_names().end()) shown = it->second;
        text += shown + ": " + std::to_string(n) + "\n";
    }
    // With nothing to list, the label is cleared only if the variant's table asks for it;
    // otherwise the old text stays.
    if (!text.empty() || table().item_label_always) set_text("ITEM", text);
}

void Menu_Telepuce::afficher_le_nom() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    std::string name;
    for (int k = 1; k <= 9; ++k) {
        const Value v = tree->service<DialogSystem>().get_variable("P" + std::to_string(k));
        // Values that are not strings count too, through their text; unset slots are skipped.
        if (!v.is_nil()) name += DialogVariables::value_text(v);
    }
    set_text("NOM", name_prefix() + name);
}

// ---- battery and closing --------------------------------------------------------------------

double Menu_Telepuce::battery_width() const {
    const auto* bar = dynamic_cast<const Control*>(find_node("batterie"));
    // A missing bar gives width 0, which battery_tick() takes for an empty battery.
    return bar ? bar->get_size().x : 0.0;
}

void Menu_Telepuce::set_battery_width(double w) {
    if (auto* bar = dynamic_cast<Control*>(find_node("batterie"))) bar->set_size({w, bar->get_size().y});
}

void Menu_Telepuce::plus_batterie() {
    print("recharge de la batterie");
    set_battery_width(initial_batterie_width);
}

void Menu_Telepuce::_on_Timer_batterie_timeout() {
    // The bar's width is the charge itself, so it must shrink before battery_tick() reads it.
    set_battery_width(battery_width() - battery_step());
    battery_tick();
}

void Menu_Telepuce::battery_tick() {
    // A width of 1 still counts as charged, 0.9 starts the closing.
    if (battery_width() < 1) play("AnimationPlayer", "ferme");
}

AnimationPlayer* Menu_Telepuce::player(const char* name) { return get_node_as<AnimationPlayer>(name); }

void Menu_Telepuce::play(const char* player_name, const char* anim) {
    // An animation the scene lacks is skipped, so variants can share these calls.
    if (AnimationPlayer* p = player(player_name); p && p->has_animation(anim)) p->play(anim);
}

void Menu_Telepuce::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "ouvre") play("AnimationPlayer", "heure_clignote");
    else if (anim == "ferme") closed();
}

void Menu_Telepuce::_on_AnimationPlayer2_animation_finished(const std::string& anim) { second_player_finished(anim); }

void Menu_Telepuce::free_markers_and_show_hud() {
    if (SceneTree* tree = get_tree()) {
        std::vector<NodeRef> markers = util::group_members(tree, "suiveur");
        // The list is copied into the call because it runs later, when the screen may be gone.
        // Each NodeRef is resolved at that moment, and a marker freed in the meantime is skipped.
        tree->call_deferred([markers] {
            for (const NodeRef& m : markers)
                if (Node* n = m.get()) n->queue_free();
        });
    }
    show_ui_elements();
}

void Menu_Telepuce::reset_markers_audio() {
    // Markers that do not offer the method are passed over: `Cible_mirdolan` registers it, `Cible`
    // does not.
    if (SceneTree* tree = get_tree())
        for (const NodeRef& m : util::group_members(tree, "suiveur"))
            if (Node* n = m.get()) util::call_if_has(n, "reset_audio_bus");
}

void Menu_Telepuce::closed() {
    free_markers_and_show_hud();
    queue_free();
}

// ---- dialog ---------------------------------------------------------------------------------

void Menu_Telepuce::hide_ui_elements() {
    if (Global* g = Global::of(this)) g->hide_ui_elements();
}

void Menu_Telepuce::show_ui_elements() {
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

void Menu_Telepuce::Dialogue() {
    if (!talker.start(talker.timeline)) return;
    // The HUD is hidden only once a dialog is reported as running, so it does not vanish for
    // nothing.
    if (Talker::dialog_running(get_tree())) hide_ui_elements();
}

void Menu_Telepuce::end_dialog() { talker.fin_dialogue(); }

void Menu_Telepuce::Fin_Dialogue() { end_dialog(); }

void Menu_Telepuce::quit() {
    // The variant's table names the node under `Contenu` that gets the focus: "Rien" here, "EMAIL"
    // in the report variants.
    util::focus(this, std::string("Contenu/") + table().quit_focus);
    // The dialog may have changed what the hero owns, as "arnaque" can call reset_items().
    affiche_inventaire();
    end_dialog();
    // affichevisible() sets the flag that keeps the drawing on screen past the dialog.
    if (!television_allumee) util::set_shown(this, "Contenu/Affiche_dessin", false);
}

void Menu_Telepuce::dialog_listener(const std::string& text) {
    if (text == "quit") {
        quit();
    } else if (text == "arnaque") {
        const bool french_text = table().one_line_arnaque || french();
        // The amount goes straight into the label and is not taken from `current_piece`; a later
        // write_bank_line() would replace it.
        if (table().one_line_arnaque) set_text("BANQUE", "RELEVE DE COMPTE : 99999999 PIECES");
        else
            set_text("BANQUE",
                     french_text ? "RELEVE DE COMPTE :\n 99999999 PIECES" : "ACCOUNT STATEMENT :\n 99999999 COINS");
        if (Global* g = Global::of(this); g && g->inventory.has("graine")) g->reset_items();
    } else if (text == "telepuce") {
        if (Node* show = get_node_or_null("Contenu/Affiche_dessin")) util::call_if_has(show, "regarde_la_tele");
    } else if (!Talker::take_puce(get_tree(), text)) {
        // take_puce() has the first try at a text with no fixed meaning here; a letter is tried
        // only when it declines.
        talker.take_letter(text);
    }
    talker.envoie_lettre(true);
}

void Menu_Telepuce::_on_DialogArea_body_exited(Node* body) {
    if (body && body->is_in_group("player")) end_dialog();
}

// ---- buttons --------------------------------------------------------------------------------

void Menu_Telepuce::_on_EMAIL_pressed() {
    util::set_shown(this, "Contenu/Affiche_dessin", true);
    Dialogue();
}

void Menu_Telepuce::_on_TELEPUCE_pressed() {
    util::set_shown(this, "Contenu/Affiche_dessin", true);
    if (Node* show = get_node_or_null("Contenu/Affiche_dessin")) util::call_if_has(show, "regarde_la_tele");
    // The HUD comes back at closing, through free_markers_and_show_hud().
    hide_ui_elements();
}

void Menu_Telepuce::affichevisible() {
    util::set_shown(this, "Contenu/Affiche_dessin", true);
    television_allumee = true;
}

// The report variants inherit these.
MIR_REGISTER_SCRIPT(Menu_Telepuce, "UI/MenuTelepuce/Menu_Telepuce") {
    using T = Menu_Telepuce;
    c.property("television_allumee", &T::television_allumee);
    // The value lives inside `talker`, so a getter and a setter pass it through.
    c.property(
         "dialog_start", [](const T& t) { return t.talker.dialog_start; },
         [](T& t, const Value& v) { t.talker.dialog_start = v.as_string(); }, Value::Type::String)
        .exported();
    c.property("initial_batterie_width", &T::initial_batterie_width);
    c.method("plus_batterie", &T::plus_batterie);
    c.method("affichevisible", &T::affichevisible);
    c.method("Dialogue", &T::Dialogue);
    c.method("Fin_Dialogue", &T::Fin_Dialogue);
    c.method("quit", &T::quit);
    c.method("dialog_listener", &T::dialog_listener);
    c.method("affiche_inventaire", &T::affiche_inventaire);
    c.method("affiche_inventaire_graine", &T::affiche_inventaire_graine);
    c.method("afficher_le_nom", &T::afficher_le_nom);
    c.method("hide_ui_elements", &T::hide_ui_elements);
    c.method("show_ui_elements", &T::show_ui_elements);
    // ready() connects the signals by these names, so a renamed handler must change in both
    // places.
    c.method("_on_EMAIL_pressed", &T::_on_EMAIL_pressed);
    c.method("_on_TELEPUCE_pressed", &T::_on_TELEPUCE_pressed);
    c.method("_on_Timer_batterie_timeout", &T::_on_Timer_batterie_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
    c.method("_on_AnimationPlayer2_animation_finished", &T::_on_AnimationPlayer2_animation_finished);
    c.method("_on_DialogArea_body_exited", &T::_on_DialogArea_body_exited);
}

}  // namespace mir::game
