/*
 * Sweeps an animation and lets numbered lanes answer the cells they meet. ready() stops the sweep,
 * darkens the lamps and routes the signals of both bodies and areas into hit(), which filters by
 * group, counts the hit and triggers the lane's sound and light.
 */
#include "game/Objects/Conway_Game_Of_Life/Tete_de_lecture.h"

#include "engine/anim/animation_player.h"
#include "game/Objects/CahierDessin/cell_file.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

namespace {
std::string lane_name(int k) { return "Piste" + std::to_string(k); }
}  // namespace

void Tete_de_lecture::ready() {
    stop();
    for (int k = 1; k <= kLanes; ++k) {
        Node* lane = get_node_or_null(lane_name(k));
        if (!lane) continue;
        util::set_shown(lane, "Lampe", false);
        // Each handler captures its own k by value, which tells hit() the lane long after the loop
        // has ended.
        lane->connect("body_entered", Callable::bound(this, [this, k](const Args& a) {
                          hit(k, a.empty() ? nullptr : a[0].as_noderef().get(), false);
                      }));
        lane->connect("area_entered", Callable::bound(this, [this, k](const Args& a) {
                          hit(k, a.empty() ? nullptr : a[0].as_noderef().get(), true);
                      }));
    }
}

void Tete_de_lecture::play() { util::play_animation(this, "AnimationPlayer", "lecture"); }

void Tete_de_lecture::stop() {
    if (auto* a = get_node_as<AnimationPlayer>("AnimationPlayer")) a->stop(false);
}

void Tete_de_lecture::hit(int k, Node* other, bool is_area) {
    // The last lane ignores areas and answers bodies only. k must lie in 1 to kLanes, as it
    // indexes hits_ at k - 1.
    if (!other || !other->is_in_group(names::kLaneCells) || (is_area && k == kLanes)) return;
    Node* lane = get_node_or_null(lane_name(k));
    if (!lane) return;
    ++hits_[k - 1];
    util::play_sound(lane, "Son");
    util::play_animation(lane, "AnimationPlayer", "allume");
}

MIR_REGISTER_SCRIPT(Tete_de_lecture, "Objects/Conway_Game_Of_Life/Tete_de_lecture") {
    c.method("play", &Tete_de_lecture::play);
    c.method("stop", &Tete_de_lecture::stop);
}

}  // namespace mir::game
