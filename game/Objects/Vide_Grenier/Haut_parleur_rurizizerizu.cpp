/*
 * Keeps jingles going by drawing a new player each time one signals its end, starting from the
 * first draw in ready. The hero's entry and the colour waves cut in by stopping the players before
 * drawing. detected_language alone decides which set a draw uses. A wave arrives either on the
 * loudspeaker itself or through its body child, and both ways end in vague.
 */
#include "game/Objects/Vide_Grenier/Haut_parleur_rurizizerizu.h"

#include <string>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "game/Global/Global.h"
#include "game/common/colour_waves.h"
#include "game/common/node_util.h"
#include "game/common/replacement.h"

namespace mir::game {

namespace {
constexpr int kTracks = 11;
}

std::vector<AudioVoice*> Haut_parleur_rurizizerizu::players(bool english) {
    std::vector<AudioVoice*> out;
    for (int i = 1; i <= kTracks; ++i) {
        const std::string path = (english ? "ZIK_ENG/ZIK" : "ZIK") + std::to_string(i);
        // A missing track is skipped, so an index in the result is not a track number: without
        // ZIK2, the second entry is ZIK3.
        if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null(path))) out.push_back(v);
    }
    return out;
}

AudioVoice* Haut_parleur_rurizizerizu::playing() {
    for (bool english : {false, true})
        for (AudioVoice* v : players(english))
            if (v->is_playing()) return v;
    return nullptr;
}

void Haut_parleur_rurizizerizu::ready() {
    if (Global* g = Global::of(this)) detected_language = g->detect_language();
    // Both languages are connected, because a wave can switch to the other set later.
    for (bool english : {false, true})
        for (AudioVoice* v : players(english))
            if (auto* n = dynamic_cast<Node*>(v)) n->connect("finished", Callable(this, "_on_ZIK_finished"));
    util::connect_method(this, "Detecteur", "body_entered", "_on_Detecteur_body_entered");
    chanson_aleatoire();
}

void Haut_parleur_rurizizerizu::chanson_aleatoire() {
    // Any value other than "FR" selects the English set.
    const std::vector<AudioVoice*> set = players(detected_language != "FR");
    if (set.size() < kTracks) print(get_name(), ": ", set.size(), " of ", kTracks, " jingles for ", detected_language);
    if (set.empty()) return;
    // The remainder keeps the index in range: with 11 players, a draw of 25 gives index 3. The
    // same jingle may come up twice running.
    set[rng_.randi() % set.size()]->play();
}

void Haut_parleur_rurizizerizu::prochaine_chanson() {
    // Both sets are stopped because vague changes the language before coming here, so the jingle
    // still playing belongs to the other set.
    for (bool english : {false, true})
        for (AudioVoice* v : players(english)) v->stop();
    chanson_aleatoire();
}

void Haut_parleur_rurizizerizu::vague() {
    detected_language = detected_language == "FR" ? "ENG" : "FR";
    prochaine_chanson();
    replacement::boom(get_tree());
}

void Haut_parleur_rurizizerizu::_on_Detecteur_body_entered(Node* body) {
    if (body && body->is_in_group("player")) prochaine_chanson();
}

MIR_REGISTER_SCRIPT(Haut_parleur_rurizizerizu, "Objects/Vide_Grenier/Haut_parleur_rurizizerizu") {
    using T = Haut_parleur_rurizizerizu;
    c.property("detected_language", &T::detected_language);
    c.method("prochaine_chanson", &T::prochaine_chanson);
    c.method("_on_Detecteur_body_entered", &T::_on_Detecteur_body_entered);
    c.method("_on_ZIK_finished", &T::_on_ZIK_finished);
    for (const waves::Band& b : waves::bands()) c.method(b.entry, &T::vague);
}

void Haut_parleur_corps::forward() {
    // Works only as a direct child of the loudspeaker; under another parent the wave is dropped.
    if (auto* h = dynamic_cast<Haut_parleur_rurizizerizu*>(get_parent())) h->vague();
}

MIR_REGISTER_SCRIPT(Haut_parleur_corps, "Objects/Vide_Grenier/Haut_parleur_corps") {
    for (const waves::Band& b : waves::bands()) c.method(b.entry, &Haut_parleur_corps::forward);
}

}  // namespace mir::game
