/*
 * Shows a report on the current level, then saves and opens the world map. Its stages follow the
 * animations of `AnimationPlayer2`: the end of "Zoom" brings the verdict on the level, the end of
 * "ecran_lumiere" the inventory and the name. An empty battery starts the closing chain, "ferme"
 * on `AnimationPlayer2` and then on `AnimationPlayer`, whose end makes the base class call
 * closed().
 */
#include <cctype>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/UI/MenuTelepuce/Menu_Telepuce.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// The health line by `current_coins` 1 to 5; other values keep the scene's text.
const char* health_text(int64_t health, bool french) {
    static const char* const kFrench[] = {"SANTÉ : En sursis", "SANTÉ : Etat critique", "SANTÉ : Dégradé",
                                          "SANTÉ : Opérationel", "SANTÉ : Optimal"};
    static const char* const kEnglish[] = {"HEALTH: On the brink", "HEALTH: Critical state", "HEALTH: Degraded",
                                           "HEALTH: Operational", "HEALTH: Optimal"};
    // The arrays start at 0 and the health at 1, so 3 reads entry 2, "Degraded". The range test
    // must stay ahead of the read.
    if (health < 1 || health > 5) return nullptr;
    return (french ? kFrench : kEnglish)[health - 1];
}

// The number after "usine" in a root's name, as its leading digits read (none: 0).
int factory_number(const std::string& rest) {
    size_t i = 0;
    const bool negative = !rest.empty() && rest[0] == '-';
    if (negative) i = 1;
    int n = 0;
    // Reading stops at the first non-digit, so "3b" gives 3 and "_prison" gives 0. The limit on n
    // keeps the int from overflowing: the largest result is 999999.
    for (; i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])) && n < 100000; ++i)
        n = n * 10 + (rest[i] - '0');
    return negative ? -n : n;
}

}  // namespace

const Menu_Telepuce::Table& Menu_Bravo_Stage::table() const {
    static const Table t{true, true, true, false, "EMAIL"};
    return t;
}

std::string Menu_Bravo_Stage::name_prefix() const { return french() ? "IDENTITÉ DE L'INTRUS:\n" : "INTRUDER ID:\n"; }

void Menu_Bravo_Stage::open() {
    // ready() has already put the timeline for the detected language in `choix_dialogue`.
    talker.dialog_start = choix_dialogue;
    util::play_sound(this, "Son");
    play("AnimationPlayer2", "Zoom");
    const Global* g = Global::of(this);
    if (!french()) set_text("USINE", "ANALYSIS IN PROGRESS");
    write_bank_line();
    const std::string lives = std::to_string(g ? g->vie : 0);
    set_text("VIE", (french() ? "RÉINCARNATION :" : "REINCARNATION :") + lives);
    // Without a Global the health counts as 0, for which health_text() returns null, and the label
    // stays as it is.
    if (const char* health = health_text(g ? g->current_coins : 0, french())) set_text("SANTEE", health);
    util::focus(this, "Contenu/Rien");
    if (auto* t = get_node_as<Timer>("Timer_batterie")) t->start();
    play("AnimationPlayer", "ouvre");
    initial_batterie_width = battery_width();
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
}

// Restarting the sound at each end makes it loop.
void Menu_Bravo_Stage::_on_Son_finished() { util::play_sound(this, "Son"); }

void Menu_Bravo_Stage::second_player_finished(const std::string& anim) {
    if (anim == "Zoom") {
        play("AnimationPlayer2", "ecran_lumiere");
        Verifie_Monde_debloque();
    } else if (anim == "ecran_lumiere") {
        affiche_inventaire();
        afficher_le_nom();
        play("AnimationPlayer2", "ecran_lumiere2");
    } else if (anim == "ferme") {
        play("AnimationPlayer", "ferme");
    }
}

void Menu_Bravo_Stage::Verifie_Monde_debloque() {
    SceneTree* tree = get_tree();
    Node* root = tree ? tree->current_scene() : nullptr;
    if (!root) return;
    std::string name = root->get_name();
    // The cast matters for bytes of accented letters, as tolower() is undefined for negative
    // values other than EOF.
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // Scenes of other names keep the label's present text.
    if (name.rfind("usine", 0) != 0) return;
    const int n = factory_number(name.substr(5));
    char text[256];
    if (n >= 1 && n <= 5) {
        const Global* g = Global::of(this);
        // Success is read from the next world: in "usine3" the test is on "usine4", and the text
        // then names factory 3 and zone 4. Without a Global the failure text is used.
        if (g && g->is_world_unlocked("usine" + std::to_string(n + 1))) {
            // Both languages share the arguments, so a translation must keep the same number and
            // order of %d.
            std::snprintf(text, sizeof text,
                          french() ? "ALERTE ! INTRUSION DÉTECTÉE ! \nUSINE %d HORS SERVICE ! \nZONE %d DÉVERROUILLÉE"
                                   : "ALERT ! INTRUSION DETECTED ! \nFACTORY %d OUT OF SERVICE ! \nZONE %d UNLOCKED",
                          n, n + 1);
        } else {
            std::snprintf(text, sizeof text,
                          french() ? "INTRUSION DÉTECTÉE.\nL'INTRUS N'A PAS RÉUSSI À DÉVERROUILLER LA ZONE %d "
                                     ".\nSITUATION SOUS CONTRÔLE !"
                                   : "INTRUSION DETECTED.\nTHE INTRUDER FAILED TO UNLOCK ZONE %d .\nSITUATION UNDER "
                                     "CONTROL!",
                          n + 1);
        }
    } else {
        std::snprintf(text, sizeof text, "%s",
                      french() ? "ALERTE ! ALERTE ! ALERTE ! \nINTRU EN APROCHE.\n SÉCURITÉ MAXIMALE !"
                               : "ALERT! ALERT! ALERT! \nINTRUDER APPROACHING.\nMAXIMUM SECURITY!");
    }
    set_text("USINE", text);
}

void Menu_Bravo_Stage::battery_tick() {
    if (battery_width() >= 1) return;
    reset_markers_audio();
    // The battery may tick again while "ferme" plays; the flag keeps a later tick from restarting
    // the animation.
    if (fermeture_en_cours) return;
    fermeture_en_cours = true;
    play("AnimationPlayer2", "ferme");
}

// The level's records saved, the map opened; the scene change removes the screen. When the map
// does not open the screen frees itself, so nothing waits on an open "menu_telepuce".
void Menu_Bravo_Stage::closed() {
    free_markers_and_show_hud();
    Global* g = Global::of(this);
    if (g) {
        g->set_vehicule_mode(false);
        g->set_mode_run(false);
        g->Save_Amis_item_objets(names::kSaveFile);
    }
    SceneTree* tree = get_tree();
    // A missing tree counts as a failed change, so the screen still frees itself.
    const Error e = tree ? tree->change_scene(names::kWorldMap) : Error::Unavailable;
    if (e == Error::Ok) return;
    print_line("Menu_Bravo_stage: la carte ne s'ouvre pas (erreur " + std::to_string(int(e)) + ")");
    queue_free();
}

MIR_REGISTER_SCRIPT(Menu_Bravo_Stage, "UI/MenuTelepuce/Menu_Bravo_Stage") {
    c.property("fermeture_en_cours", &Menu_Bravo_Stage::fermeture_en_cours);
    c.method("Verifie_Monde_debloque", &Menu_Bravo_Stage::Verifie_Monde_debloque);
    c.method("_on_Son_finished", &Menu_Bravo_Stage::_on_Son_finished);
}

}  // namespace mir::game
