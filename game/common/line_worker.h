// What the chip line's fixed workers share (the factory openers and welders, the work level's
// unpacker and welder): the welder's two hands and its weld, the opener's carton, the free factory
// human a wave makes of a worker, and the properties their scenes and saves read.
//
// A welder holds a kind-1 and a kind-2 component (`c1_ok`, `c2_ok`) and is busy
// (`travail_en_cours`) from "soude" until the "idle" after it has ended.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/class_db.h"
#include "game/common/replacement.h"

namespace mir::game::worker {

// The welder took a component of kind `kind` (1 or 2): the animation it plays now, "attrape_c1"
// or "attrape_c2" while the other kind is missing, else "soude" (and it is busy).
const char* welder_took(int kind, bool& c1_ok, bool& c2_ok, bool& busy);
// The welder's animation `anim` ended: after "soude" it throws the product out (`make`, then
// "jete_puce"), after "jete_puce" its hands are empty ("idle"), after "idle" it is free again. The
// animation to play next, or null.
const char* welder_done(const std::string& anim, bool& c1_ok, bool& c2_ok, bool& busy,
                        const std::function<void()>& make);
// The opener's animation `anim` ended: after "ouvre_carton" it throws out the component
// (`component`, then "jete_puce"), after "jete_puce" it drops the empty carton (`carton`, then
// "idle"); `pitch` draws its voice's pitch first each time. The animation to play next, or null.
const char* opener_done(const std::string& anim, const std::function<void()>& pitch,
                        const std::function<void()>& component, const std::function<void()>& carton);
// What a freed worker hands on to the free factory human: its mirror (when `mirrored`) and its
// choice number (the method `setter`, "choix_N").
std::function<void(Node&)> freed_human(bool mirrored, const char* setter);

// The welder's state and the replacement state (`initial_position` with `spot`), the three waves'
// calls and the animation end, for a worker class `T`.
template <class T>
void register_worker(ClassBuilder<T>& c, bool spot) {
    c.property("c1_ok", &T::c1_ok);
    c.property("c2_ok", &T::c2_ok);
    c.property("travail_en_cours", &T::travail_en_cours);
    replacement::register_replacer(c, spot);
    c.method("desimplantation_bleue", &T::desimplantation_bleue);
    c.method("desimplantation_verte", &T::desimplantation_verte);
    c.method("desimplantation", &T::desimplantation);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game::worker
