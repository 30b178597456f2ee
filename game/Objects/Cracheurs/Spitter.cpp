/*
 * Runs a hatch that spits products to the beat of its own animation. ready() spits once and starts
 * the first animation; from then on the end of each "crache" or "crache2" spits again, draws the
 * next animation and plays the sound, so the cycle feeds itself. What comes out is decided by
 * product() from the SpitterKind handed to the constructor, and the small classes at the end
 * differ in little more than that kind.
 */
#include "game/Objects/Cracheurs/Spitter.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr Vector2 kSpitAt{16, 16};
}

void Spitter::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    spit();
    util::play_animation(this, "AnimationPlayer", first());
}

void Spitter::start() {
    // Nothing is spat here: the first product after a start() comes when this animation ends.
    util::play_animation(this, "AnimationPlayer", first());
    active = true;
}

void Spitter::stop() {
    if (!active) return;
    if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) s->stop();
    util::play_animation(this, "AnimationPlayer", "RESET");
    active = false;
}

void Spitter::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // The end of "RESET" falls out here, which is what lets stop() break the cycle.
    if (anim != "crache" && anim != "crache2") return;
    spit();
    const double r = rng_.randf_range(1, 2);
    // One draw between 1 and 2 serves both cases. With r = 1.6, "crache" is followed by "crache"
    // again (1.6 > 1.5), while "crache2" is followed by "crache2" (1.6 is not above 1.8).
    const bool again = anim == "crache" ? r > 1.5 : r > 1.8;
    util::play_animation(this, "AnimationPlayer", kind.second_only || !again ? "crache2" : "crache");
    if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) s->set_pitch_scale(rng_.randf_range(0.89, 1.2));
    util::play_sound(this, "Son");
}

const char* Spitter::product() {
    switch (kind.makes) {
        case SpitterKind::Makes::Cartons: return names::kClosedCarton;
        case SpitterKind::Makes::Components:
            // The flag flips before it is read, so from its initial false the first call gives
            // kComponents[0], the second kComponents[1], and so on.
            change_compo = !change_compo;
            return names::kComponents[change_compo ? 0 : 1];
        case SpitterKind::Makes::Choice:
            if (choix_composant == 0) return names::kClosedCarton;
            if (choix_composant == 1) return names::kLapiwifiComponents[1];
            if (choix_composant == 2) return names::kComponentCapsule;
            print(get_name(), ": choix_composant ", choix_composant, " is not 0, 1 or 2; nothing is spat");
            return nullptr;
    }
    return nullptr;
}

void Spitter::spit() { products::make(*this, product(), kSpitAt); }

namespace {

template <class T>
void register_spitter(ClassBuilder<T>& c) {
    c.property("active", &T::active);
    c.property("change_compo", &T::change_compo);
    c.method("start", &T::start);
    c.method("stop", &T::stop);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}

// Spitter keeps a reference to its kind, not a copy, so these must outlive every hatch; a
// temporary passed to the constructor would leave the reference dangling.
constexpr SpitterKind kCartons{};
constexpr SpitterKind kComponents{SpitterKind::Makes::Components};
constexpr SpitterKind kChoice{SpitterKind::Makes::Choice, true};

}  // namespace

MIR_REGISTER_SCRIPT(Spitter, "Objects/Cracheurs/Spitter") { register_spitter(c); }

class Trappe_Carton : public Spitter {
    MIR_CLASS(Trappe_Carton, Spitter)
public:
    Trappe_Carton() : Spitter(kCartons) {}
};
MIR_REGISTER_SCRIPT(Trappe_Carton, "Objects/Cracheurs/Trappe_Carton") {}

class Trappe_Composant : public Spitter {
    MIR_CLASS(Trappe_Composant, Spitter)
public:
    Trappe_Composant() : Spitter(kComponents) {}
};
MIR_REGISTER_SCRIPT(Trappe_Composant, "Objects/Cracheurs/Trappe_Composant") {}

class Trappe_Carton_lapiwifi : public Spitter {
    MIR_CLASS(Trappe_Carton_lapiwifi, Spitter)
public:
    Trappe_Carton_lapiwifi() : Spitter(kChoice) {}
};
MIR_REGISTER_SCRIPT(Trappe_Carton_lapiwifi, "Objects/Cracheurs/Trappe_Carton_lapiwifi") {
    // Registered on this hatch alone, because product() reads the value just for Makes::Choice.
    c.property("choix_composant", &Trappe_Carton_lapiwifi::choix_composant).exported();
}

}  // namespace mir::game
