/*
 * Drives a TV screen through its slides as a loop of timer callbacks. Mise_a_jour_ecran refreshes
 * the fugitive's state and either skips the current slide or hands its text to the typing code.
 * TimerLettre then reveals one character per timeout, TimerAttente holds the finished text, and
 * passer_au_suivant moves on and calls Mise_a_jour_ecran again. ecran_visible gates every step, so
 * an off-screen screen keeps its position.
 */
#include "game/Objects/Tele/Ecran_Fugitif.h"

#include <cstdio>

#include "engine/audio/audio_stream_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/variables.h"
#include "engine/os/os.h"
#include "engine/render/text.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"
#include "game/common/talker.h"

namespace mir::game {

namespace {

constexpr const char* kFugitiveName = "Nom_du_Fugitif";
constexpr const char* kAtLarge = "En_fuite";

// The length in bytes of the UTF-8 character starting at `c`.
size_t utf8_length(unsigned char c) {
    // The lead byte gives the length: É starts with 0xC3 and takes 2 bytes, the narrow space
    // U+202F starts with 0xE2 and takes 3.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

std::string with_name(const char* text, const std::string& name) {
    std::string out = text ? text : "";
    // Only the first placeholder is filled; a text without one passes through unchanged, and a
    // null text has already become empty.
    if (size_t at = out.find("{}"); at != std::string::npos) out.replace(at, 2, name);
    return out;
}

}  // namespace

void Ecran_Fugitif::ready() {
    util::connect_method(this, "Visibilite", "screen_entered", "_on_Visibilite_screen_entered");
    util::connect_method(this, "Visibilite", "screen_exited", "_on_Visibilite_screen_exited");
    util::connect_method(this, "TimerLettre", "timeout", "_on_TimerLettre_timeout");
    util::connect_method(this, "TimerAttente", "timeout", "_on_TimerAttente_timeout");
    // The language is read before the first refresh because slide_text depends on it.
    read_language();
    Mise_a_jour_ecran();
}

void Ecran_Fugitif::read_language() {
    const Global* g = Global::of(this);
    // Falls back to French when no Global is found.
    detected_language = g ? g->detect_language() : "FR";
}

// The dialog drone's check: the typed name against the fugitive's.
void Ecran_Fugitif::Verifie_nom() { Talker::check_fugitive(get_tree()); }

void Ecran_Fugitif::Mise_a_jour_ecran() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    // The check has to come before the read below, since it writes the variable that says whether
    // a fugitive is at large.
    if (programme().name_check) Verifie_nom();
    auto& dialog = tree->service<DialogSystem>();
    ya_til_un_fugitif = DialogVariables::value_text(dialog.get_variable(kAtLarge)) == "1";
    // With nobody at large the previous name is kept, which is harmless to the display because
    // wanted slides are then skipped.
    if (ya_til_un_fugitif) fugitif_nom = DialogVariables::value_text(dialog.get_variable(kFugitiveName));
    const auto& slides = programme().slides;
    if (slides.empty()) return;
    // Skipping recurses through passer_au_suivant, once per consecutive wanted slide. It ends
    // because every programme also holds slides that are not wanted, such as the time and date.
    // Off screen, passer_au_suivant returns at once and the index stays put.
    if (slides[size_t(affichage_index) % slides.size()].wanted && !ya_til_un_fugitif) {
        passer_au_suivant();
        return;
    }
    afficher_texte_lettre_par_lettre(slide_text(affichage_index));
}

void Ecran_Fugitif::passer_au_suivant() {
    if (!ecran_visible) return;
    // Wraps to the start: with 11 slides, index 10 is followed by 0. The division needs a
    // programme with at least one slide.
    affichage_index = (affichage_index + 1) % int64_t(programme().slides.size());
    Mise_a_jour_ecran();
}

// The clock is read once, when the slide's text is built, so the time shown does not advance while
// it is typed or held. A New Year programme shows a fixed text instead, but only in French.
std::string Ecran_Fugitif::afficher_heure() const {
    if (programme().new_year && french()) return tv::kNewYearTime;
    const DateTime t = OS::get().get_datetime();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return french() ? std::string("IL EST EXACTEMENT ") + clock + "\nÊTES-VOUS À L'HEURE POUR LE TRAVAIL ??"
                    : std::string("IT IS EXACTLY ") + clock + "\nARE YOU ON TIME FOR WORK?";
}

std::string Ecran_Fugitif::afficher_date() const {
    if (programme().new_year && french()) return tv::kNewYearDate;
    const DateTime t = OS::get().get_datetime();
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", t.day, t.month, t.year);
    return (french() ? "NOUS SOMMES LE " : "TODAY IS ") + std::string(date);
}

std::string Ecran_Fugitif::slide_text(int64_t position) const {
    const auto& slides = programme().slides;
    if (slides.empty()) return "";
    const tv::Slide& s = slides[size_t(position) % slides.size()];
    // The time and date slides carry null texts, so they are recognised by their builder before
    // the stored texts are used. The other builder names play no part in choosing the text.
    if (std::string(s.builder) == tv::kTimeBuilder) return afficher_heure();
    if (std::string(s.builder) == tv::kDateBuilder) return afficher_date();
    return with_name(french() ? s.fr : s.en, fugitif_nom);
}

// ---- typing ---------------------------------------------------------------------------------

void Ecran_Fugitif::afficher_texte_lettre_par_lettre(const std::string& text) {
    if (!ecran_visible) return;
    typing_ = text;
    typed_ = 0;
    if (auto* label = get_node_as<Label2D>("Texte")) label->text.clear();
    // Stops a hold left from the previous slide, which could otherwise advance the programme in
    // the middle of typing.
    if (auto* hold = get_node_as<Timer>("TimerAttente")) hold->stop();
    if (auto* step = get_node_as<Timer>("TimerLettre")) step->start();
}

void Ecran_Fugitif::_on_TimerLettre_timeout() {
    if (!ecran_visible) return;
    // typed_ counts bytes but moves by whole characters, so substr never cuts one in half: ÉTÉ is
    // 5 bytes and is shown up to 2, 3, then 5. The min keeps a truncated last character within the
    // string.
    if (typed_ < typing_.size()) {
        const size_t n = utf8_length(static_cast<unsigned char>(typing_[typed_]));
        typed_ = std::min(typing_.size(), typed_ + n);
        if (auto* label = get_node_as<Label2D>("Texte")) label->text = typing_.substr(0, typed_);
        if (auto* tick = get_node_as<AudioVoice>("Tic")) tick->play();
        if (auto* step = get_node_as<Timer>("TimerLettre")) step->start();
        return;
    }
    // Reached one timeout after the last character appeared, so the hold begins a step after the
    // text is complete.
    if (auto* hold = get_node_as<Timer>("TimerAttente")) hold->start();
}

void Ecran_Fugitif::_on_TimerAttente_timeout() {
    if (ecran_visible) passer_au_suivant();
}

std::string Ecran_Fugitif::shown_text() const {
    const auto* label = get_node_as<Label2D>("Texte");
    return label ? label->text : "";
}

// ---- view -----------------------------------------------------------------------------------

void Ecran_Fugitif::_on_Visibilite_screen_entered() {
    // Must be set before the refresh, because the typing code returns at once while the screen is
    // not visible.
    ecran_visible = true;
    Mise_a_jour_ecran();
    read_language();
}

void Ecran_Fugitif::_on_Visibilite_screen_exited() {
    ecran_visible = false;
    // Both timers are stopped because either the typing step or the hold may be pending.
    for (const char* t : {"TimerLettre", "TimerAttente"})
        if (auto* timer = get_node_as<Timer>(t)) timer->stop();
}

// The variants inherit everything; their programme follows their script's name.
MIR_REGISTER_SCRIPT(Ecran_Fugitif, "Objects/Tele/Ecran_Fugitif") {
    using T = Ecran_Fugitif;
    c.property("affichage_index", &T::affichage_index);
    c.property("ecran_visible", &T::ecran_visible);
    c.property("ya_til_un_fugitif", &T::ya_til_un_fugitif);
    c.property("fugitif_nom", &T::fugitif_nom);
    c.method("Mise_a_jour_ecran", &T::Mise_a_jour_ecran);
    c.method("Verifie_nom", &T::Verifie_nom);
    c.method("passer_au_suivant", &T::passer_au_suivant);
    c.method("_on_Visibilite_screen_entered", &T::_on_Visibilite_screen_entered);
    c.method("_on_Visibilite_screen_exited", &T::_on_Visibilite_screen_exited);
    c.method("_on_TimerLettre_timeout", &T::_on_TimerLettre_timeout);
    c.method("_on_TimerAttente_timeout", &T::_on_TimerAttente_timeout);
}
// The path of each variant needs a matching entry in kProgrammes, since a name not found there
// gets the first programme.
MIR_REGISTER_SCRIPT(Ecran_Fugitif_2, "Objects/Tele/Ecran_Fugitif_2") {}
MIR_REGISTER_SCRIPT(Ecran_Fugitif_3, "Objects/Tele/Ecran_Fugitif_3") {}
MIR_REGISTER_SCRIPT(Ecran_Fugitif_4, "Objects/Tele/Ecran_Fugitif_4") {}
MIR_REGISTER_SCRIPT(Ecran_Fugitif_5, "Objects/Tele/Ecran_Fugitif_5") {}
MIR_REGISTER_SCRIPT(Ecran_Fugitif_6, "Objects/Tele/Ecran_Fugitif_6") {}
MIR_REGISTER_SCRIPT(Ecran_Fugitif_Pub, "Objects/Tele/Ecran_Fugitif_Pub") {}

}  // namespace mir::game
