/*
 * Chooses a worker's next animation from the one that ended or the component taken, and keeps no
 * state: the flags are the caller's, changed by reference.
 */
#include "game/common/line_worker.h"

#include "engine/scene/node2d.h"
#include "game/common/node_util.h"

namespace mir::game::worker {

const char* welder_took(int kind, bool& c1_ok, bool& c2_ok, bool& busy) {
    (kind == 1 ? c1_ok : c2_ok) = true;
    // Kind 1 with c2_ok false gives "attrape_c1"; once kind 2 follows, both flags are set and the
    // weld starts.
    if (!(kind == 1 ? c2_ok : c1_ok)) return kind == 1 ? "attrape_c1" : "attrape_c2";
    busy = true;
    return "soude";
}

const char* welder_done(const std::string& anim, bool& c1_ok, bool& c2_ok, bool& busy,
                        const std::function<void()>& make) {
    if (anim == "soude") {
        make();
        return "jete_puce";
    }
    if (anim == "jete_puce") {
        // Cleared only now, so both hands count as full through the weld and the throw.
        c1_ok = c2_ok = false;
        return "idle";
    }
    if (anim == "idle") busy = false;
    return nullptr;
}

const char* opener_done(const std::string& anim, const std::function<void()>& pitch,
                        const std::function<void()>& component, const std::function<void()>& carton) {
    if (anim == "ouvre_carton") {
        pitch();
        component();
        return "jete_puce";
    }
    if (anim == "jete_puce") {
        pitch();
        carton();
        return "idle";
    }
    return nullptr;
}

std::function<void(Node&)> freed_human(bool mirrored, const char* setter) {
    return [mirrored, setter](Node& n) {
        // Sets x to -1 outright and keeps y; a node that isn't a Node2D is not mirrored but still
        // gets the setter call.
        if (auto* h = dynamic_cast<Node2D*>(&n); h && mirrored) h->set_scale({-1, h->get_scale().y});
        util::call_if_has(&n, setter);
    };
}

}  // namespace mir::game::worker
