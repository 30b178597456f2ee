// The dialog protocol every talker follows (characters, trigger areas, screens).
//
// A talker holds a Talker beside its own state. On entering the tree it chooses its timeline
// ("TRAD/ENG/" + dialog_start unless the language is "FR"); `Dialogue()` starts it (the dialog
// node becomes the talker's child, keeps running while the game is paused and sends every string
// to the talker's `dialog_listener`), pauses the game and hides the HUD; `Fin_Dialogue()` switches
// the dialog system to the idle timeline "Fin", sets "Mecanique/DialogueEnCours" to "0",
// unpauses, hides the talker's bubble (`ZoneDialogue/Bulle`) and shows the HUD again.
//
// Name entry: the talker keeps a current letter (A to Z, or the erasing letter x) and a current
// slot (P1 to P9, or P10 for talkers with ten). The slot strings "P1".. choose the slot, the letter
// strings "A".."Z" and "x" choose the letter, and after every string the listener receives the
// current letter is written into the dialog variable of the current slot (`envoie_lettre`), so a
// slot string copies the letter at once and the next letter string overwrites it. "donne_nom"
// builds "Nom_Joueur" from "P1" to "P9".
#pragma once

#include <string>

#include "engine/scene/class_db.h"

namespace mir {
class DialogNode;
class DialogSystem;
class Node;
class SceneTree;
}  // namespace mir

namespace mir::game {

enum class Lettre { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, x };
enum class LettreNumero { P1, P2, P3, P4, P5, P6, P7, P8, P9, P10 };

class Talker {
public:
    Talker(Node& owner, std::string dialog_start, int slots = 9);

    // Exported by every talker.
    std::string dialog_start;
    std::string usine_choice = "Usine1";

    std::string timeline;  // the timeline `Dialogue()` starts, chosen on entering the tree
    Lettre lettre = Lettre::A;
    LettreNumero numero = LettreNumero::P1;
    int slot_count() const { return slots_; }

    // "TRAD/ENG/" + dialog_start unless the language is "FR", else dialog_start.
    void choose_timeline();
    // Starts `name` as the talker's dialog (child of the owner, strings to its dialog_listener)
    // and pauses the game. Should the dialog leave the tree unfinished while the game is still
    // paused (the talker freed mid-dialog), the ending step runs as on "quit". Returns the dialog node; null outside a
    // tree and when the dialog does not start (missing, broken or empty timeline: one line printed, the game left
    // running).
    DialogNode* start(const std::string& name);
    // The whole starting step: start the chosen timeline, pause, hide the HUD (run state).
    void dialogue();
    // The whole ending step (above).
    void fin_dialogue();

    // A slot or letter string: updates the current slot or letter; false for other strings.
    bool take_letter(const std::string& s);
    // Writes the current letter into the current slot's variable; `verbose` prints both.
    void envoie_lettre(bool verbose = false);
    // Builds "Nom_Joueur" from "P1" to "P9" (unset slots add nothing) and returns it.
    std::string donne_nom();

    // The name typed in the slots: the values of "P1" to "P9" joined, unset slots skipped.
    static std::string joined_name(SceneTree* tree);
    // The fugitive's name: stores the joined name in "Nom_du_Fugitif".
    static void store_fugitive(SceneTree* tree);
    // Sets "En_fuite" to 1 when the joined name equals "Nom_du_Fugitif" (never when it is unset),
    // to 0 otherwise; returns whether it matched.
    static bool check_fugitive(SceneTree* tree);
    // "puce": every member of "player" that offers implantation() gets it. False for other strings.
    static bool take_puce(SceneTree* tree, const std::string& s);
    // "Mecanique/Heure", "Mecanique/Minute", "Mecanique/Seconde" and "Mecanique/Horloge" (HH:MM:SS)
    // from the local time.
    static void write_clock(SceneTree* tree);
    // Ends the dialog the way trigger areas do: the dialog system to "Fin", the game unpaused.
    static void end_to_idle(SceneTree* tree);
    // Whether a dialog node just started has anything to run: false (with one line) for a missing,
    // broken or empty timeline, which must not pause the game nor hide the HUD.
    static bool will_run(const DialogNode& node);
    // Whether the dialog variable "Mecanique/DialogueEnCours" reads "1".
    static bool dialog_running(SceneTree* tree);
    // The text of a letter ("" for the erasing letter).
    static std::string letter_text(Lettre l);

private:
    Node& owner_;
    int slots_;
};

// Registers the two exported properties of a talker class whose Talker member is `talker`.
template <class T>
void register_talker_properties(ClassBuilder<T>& c) {
    c.property(
         "dialog_start", [](const T& t) { return t.talker.dialog_start; },
         [](T& t, const Value& v) { t.talker.dialog_start = v.as_string(); }, Value::Type::String)
        .exported();
    c.property(
         "usine_choice", [](const T& t) { return t.talker.usine_choice; },
         [](T& t, const Value& v) { t.talker.usine_choice = v.as_string(); }, Value::Type::String)
        .exported();
}

}  // namespace mir::game
