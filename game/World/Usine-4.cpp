/*
 * Swaps the vote posters for non-French players and starts the TV screens, both from
 * `before_wipe()`.
 */
#include "game/World/Usine-4.h"

#include "engine/render/sprite.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

// The pictures do not follow the number order: posters 1 to 3 take the first, 4 to 6 the third,
// and 7 to 9 the second.
const char* Usine_4::english_poster(int n) {
    if (n >= 1 && n <= 3) return names::kVotePosterEnglish1;
    if (n >= 4 && n <= 6) return names::kVotePosterEnglish3;
    return names::kVotePosterEnglish2;
}

void Usine_4::translator() {
    Global* g = Global::of(this);
    if (!g || g->detect_language() == "FR") return;
    for (int n = 1; n <= 9; ++n)
        if (auto* poster = get_node_as<Sprite>("Map/Votez" + std::to_string(n))) poster->set_texture(english_poster(n));
}

void Usine_4::before_wipe() {
    translator();
    for (const char* tv : {"Map/telepuce", "Map/telepuce2"}) util::play_animation(this, tv, "affiche");
}

MIR_REGISTER_SCRIPT(Usine_4, "World/Usine-4") { c.method("translator", &Usine_4::translator); }

}  // namespace mir::game
