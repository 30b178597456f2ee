/*
 * Runs a talker's dialog and exchanges its state through dialog variables. choose_timeline() has
 * to come before dialogue(), which starts that timeline, pauses the tree and hides the HUD;
 * fin_dialogue() undoes this, also when the dialog node leaves the tree early. take_letter() sets
 * the current slot or letter, envoie_lettre() writes it out, and joined_name() reads the slots
 * back for the player's and the fugitive's names.
 */
#include "game/common/talker.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/variables.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"

namespace mir::game {

namespace {
constexpr const char* kDialogueEnCours = "Mecanique/DialogueEnCours";

// "HH:MM:SS" as "%02d:%02d:%02d" writes it; by hand for the usual two digits, since every clocked
// robot writes it every tick.
void clock_text(char (&buf)[16], const DateTime& t) {
    const int parts[3] = {t.hour, t.minute, t.second};
    for (int v : parts)
        if (v < 0 || v > 99) {
            // A value outside 0 to 99 does not fit two plain digits; snprintf cuts the text to the
            // buffer if it grows too long.
            std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
            return;
        }
    for (int i = 0; i < 3; ++i) {
        // Each part takes three places: a minute of 7 puts '0' at index 3, '7' at 4 and ':' at 5.
        // The last part ends the text at index 8.
        buf[i * 3] = char('0' + parts[i] / 10);
        buf[i * 3 + 1] = char('0' + parts[i] % 10);
        buf[i * 3 + 2] = i < 2 ? ':' : '\0';
    }
}

}  // namespace

// Ten slots only when exactly 10 is asked for; other counts give nine.
Talker::Talker(Node& owner, std::string start, int slots)
    : dialog_start(std::move(start)), owner_(owner), slots_(slots == 10 ? 10 : 9) {}

void Talker::choose_timeline() {
    Global* g = Global::of(&owner_);
    std::string lang = g ? g->detect_language() : "FR";
    timeline = DialogSystem::timeline_for_language(dialog_start, lang);
}

DialogNode* Talker::start(const std::string& name) {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return nullptr;
    auto node = tree->service<DialogSystem>().start(name);
    if (!will_run(*node)) return nullptr;  // the game is not paused for a dialog that does not start
    // Without this the dialog would stop along with the rest of the tree at the set_pause(true)
    // below.
    node->set_pause_mode(PauseMode::Process);
    node->connect(DialogNode::kStringSignal, Callable(&owner_, "dialog_listener"));
    DialogNode* raw = owner_.add(std::move(node));
    // A talker freed (or removed) while its dialog still holds the game ends it as "quit" does, so
    // the game is not left paused with the HUD hidden.
    raw->connect("tree_exiting", Callable::bound(&owner_, [this, raw](const Args&) {
                     SceneTree* t = owner_.get_tree();
                     // Nothing is left to end when the dialog finished or the game already runs
                     // again, as it does after fin_dialogue().
                     if (raw->is_finished() || !t || !t->is_paused()) return;
                     fin_dialogue();
                 }));
    tree->set_pause(true);
    return raw;
}

bool Talker::will_run(const DialogNode& node) {
    if (node.runner().has_events_left()) return true;
    // A missing or broken timeline printed its line when it was loaded.
    if (node.runner().timeline()) print_line("dialog: timeline \"" + node.timeline_name() + "\" has nothing to show");
    return false;
}

void Talker::dialogue() {
    // When no dialog starts the HUD stays as it is, since no ending step would follow to show it
    // again.
    if (!start(timeline)) return;
    if (Global* g = Global::of(&owner_)) g->hide_ui_elements();
}

void Talker::fin_dialogue() {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return;
    auto& dialog = tree->service<DialogSystem>();
    dialog.change_timeline(DialogSystem::kIdleTimeline);
    dialog.set_variable(kDialogueEnCours, "0");
    tree->set_pause(false);
    hud::set_node_visible(owner_.get_node_or_null("ZoneDialogue/Bulle"), false);
    if (Global* g = Global::of(&owner_)) g->show_ui_elements();
}

bool Talker::take_letter(const std::string& s) {
    // A lone "P" is too short for a slot and falls through to the letters. "P10" gives k = 10 and
    // numero 9, accepted only with ten slots.
    if (s.size() >= 2 && s.size() <= 3 && s[0] == 'P') {
        int k = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            k = k * 10 + (s[i] - '0');
        }
        // The length test refuses a leading zero: "P07" gives k = 7 from three characters.
        if (k < 1 || k > slots_ || (s.size() == 3 && k < 10)) return false;
        numero = LettreNumero(k - 1);
        return true;
    }
    if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z') {
        // Relies on Lettre listing A to Z in order from 0: "C" gives 2.
        lettre = Lettre(s[0] - 'A');
        return true;
    }
    if (s == "x") {
        lettre = Lettre::x;
        return true;
    }
    return false;
}

std::string Talker::letter_text(Lettre l) { return l == Lettre::x ? "" : std::string(1, char('A' + int(l))); }

void Talker::envoie_lettre(bool verbose) {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return;
    // numero counts from 0 and the variables from 1, so LettreNumero::P1 writes "P1".
    std::string slot = "P" + std::to_string(int(numero) + 1);
    std::string text = letter_text(lettre);
    tree->service<DialogSystem>().set_variable(slot, text);
    if (verbose) print(slot, " : ", text);
}

std::string Talker::joined_name(SceneTree* tree) {
    if (!tree) return "";
    auto& dialog = tree->service<DialogSystem>();
    std::string name;
    // Stops at nine even for a talker with ten slots. Unset slots leave no gap: "A" in P1 and "B"
    // in P3 with P2 unset give "AB".
    for (int k = 1; k <= 9; ++k) {
        Value v = dialog.get_variable("P" + std::to_string(k));
        if (!v.is_nil()) name += DialogVariables::value_text(v);
    }
    return name;
}

void Talker::store_fugitive(SceneTree* tree) {
    if (tree) tree->service<DialogSystem>().set_variable("Nom_du_Fugitif", joined_name(tree));
}

bool Talker::check_fugitive(SceneTree* tree) {
    if (!tree) return false;
    auto& dialog = tree->service<DialogSystem>();
    const Value fugitive = dialog.get_variable("Nom_du_Fugitif");
    // The nil test keeps a fugitive name that was never stored from matching a joined name left
    // empty by unset slots.
    const bool match = !fugitive.is_nil() && DialogVariables::value_text(fugitive) == joined_name(tree);
    // Written on a mismatch too, so an earlier match does not linger.
    dialog.set_variable("En_fuite", match ? 1 : 0);
    return match;
}

std::string Talker::donne_nom() {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return "";
    std::string name = joined_name(tree);
    tree->service<DialogSystem>().set_variable("Nom_Joueur", name);
    print("nom_du_joueur", name);
    return name;
}

bool Talker::take_puce(SceneTree* tree, const std::string& s) {
    if (s != "puce") return false;
    // The string still counts as handled when there is no tree to act on.
    if (!tree) return true;
    // The group is copied into NodeRefs first, because one implantation() may free a player whose
    // turn has not come.
    std::vector<NodeRef> players;
    for (Node* n : tree->get_nodes_in_group("player")) players.emplace_back(n);
    for (const NodeRef& r : players)
        if (Node* p = r.get(); p && !p->is_queued_for_deletion() && p->has_method("implantation"))
            p->call("implantation");
    return true;
}

void Talker::write_clock(SceneTree* tree) {
    if (!tree) return;
    DateTime t = OS::get().get_datetime();
    auto& dialog = tree->service<DialogSystem>();
    char buf[16];
    clock_text(buf, t);
    // Every clocked robot writes the clock each tick, mostly the same second again: a clock the
    // variables already hold exactly is left alone.
    static const Value kHeure("Mecanique/Heure"), kMinute("Mecanique/Minute"), kSeconde("Mecanique/Seconde"),
        kHorloge("Mecanique/Horloge");
    const Dictionary& vars = dialog.variables().all();
    auto holds = [&](const Value& key, int v) {
        const Value* cur = vars.find(key);
        return cur && cur->is_int() && cur->as_int() == v;
    };
    const Value* clock = vars.find(kHorloge);
    // Types must match as well as values: a minute held as the text "7" fails the test, and all
    // four variables are written again.
    if (holds(kHeure, t.hour) && holds(kMinute, t.minute) && holds(kSeconde, t.second) && clock &&
        clock->is_string() && clock->str_ref() == buf)
        return;
    dialog.set_variable("Mecanique/Heure", t.hour);
    dialog.set_variable("Mecanique/Minute", t.minute);
    dialog.set_variable("Mecanique/Seconde", t.second);
    dialog.set_variable("Mecanique/Horloge", std::string(buf));
}

// Unlike fin_dialogue(), this leaves "Mecanique/DialogueEnCours", the bubble and the HUD
// untouched.
void Talker::end_to_idle(SceneTree* tree) {
    if (!tree) return;
    tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    tree->set_pause(false);
}

bool Talker::dialog_running(SceneTree* tree) {
    if (!tree) return false;
    // Asked by every clocked robot every tick: the variable read in place rather than as a copy.
    static const Value kKey(kDialogueEnCours);
    const Value* v = tree->service<DialogSystem>().variables().all().find(kKey);
    if (!v) return false;
    return v->is_string() ? v->str_ref() == "1" : DialogVariables::value_text(*v) == "1";
}

}  // namespace mir::game
