/*
 * Drives two line workers from one class, with `kind.welder` choosing the branch. Both follow the
 * same path: a detector signal takes something in, an animation plays, and its finished signal
 * goes to a `worker::` helper that returns the next animation and is given callbacks for making
 * the products. Once `liberate()` has scheduled the replacement, the intake methods turn new
 * things away through `replacer.pending()`.
 */
#include "game/World/Travail/PixelWorker.h"

#include "engine/core/log.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/World/Travail/pixel_common.h"
#include "game/common/line_worker.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr Vector2 kWorkerChip{50, -100};
}  // namespace

void PixelWorker::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    if (kind.welder) {
        util::connect_method(this, "Detecteur", "body_entered", "electric");
        // Carriers arrive as bodies and components lying on the floor as areas, so both signals
        // lead to the same handler.
        util::connect_method(this, "Detecteur2", "body_entered", "welder_intake");
        util::connect_method(this, "Detecteur2", "area_entered", "welder_intake");
        c1_ok = c2_ok = travail_en_cours = false;
    } else {
        util::connect_method(this, "Detecteur", "body_entered", "touched");
        util::connect_method(this, "Detecteur", "area_entered", "touched");
        // Only 1 selects the second component; any other value gives the first.
        component_ = names::kPixelComponents[choixcomposant == 1 ? 1 : 0];
        pitch();
    }
    play("idle");
}

void PixelWorker::process(double /*dt*/) { pixel::sort_by_height(*this); }

void PixelWorker::pitch() {
    for (const char* s : {"Son", "Son2", "Son3"})
        if (kind.welder || std::string(s) == "Son") pixel::random_pitch(this, s, rng_);
}

// A null name leaves the current animation alone, so the results of the `worker::` helpers can be
// passed straight in.
void PixelWorker::play(const char* anim) {
    if (anim) util::play_animation(this, "AnimationPlayer", anim);
}

void PixelWorker::Attrape_Carton() {
    if (kind.welder || replacer.pending()) return;
    pitch();
    play("ouvre_carton");
}

void PixelWorker::touched(Node* thing) {
    // The pending check has to come before `take`: otherwise a worker about to be replaced would
    // use up the carton, and `Attrape_Carton` would then refuse to open it.
    if (!thing || replacer.pending() || !thing->is_in_group("carton_ferme") || !products::take(thing)) return;
    Attrape_Carton();
}

void PixelWorker::welder_intake(Node* thing) {
    if (!thing || replacer.pending()) return;
    pitch();
    // The pitch has changed by this point, so even a touch turned away during work varies the
    // sounds.
    if (travail_en_cours) return;
    // Takes a kind-`k` component off the floor or out of a carrier's hands.
    auto take = [thing](int k) {
        if (thing->is_in_group(k == 1 ? "puce_c1" : "puce_c2")) return products::take(thing);
        if (thing->is_in_group(k == 1 ? "porte_puce_c1" : "porte_puce_c2"))
            return util::call_if_has(thing, "donne_Puce");
        return false;
    };
    // A kind already held is skipped before `take`, so a spare stays where it is. With `c1_ok`
    // set, another component 1 is left alone, while a component 2 is taken on the second pass.
    for (int k = 1; k <= 2 && !travail_en_cours; ++k)
        if (!(k == 1 ? c1_ok : c2_ok) && take(k)) play(worker::welder_took(k, c1_ok, c2_ok, travail_en_cours));
}

void PixelWorker::electric(Node* body) { util::call_if_has(body, "electrocute"); }

void PixelWorker::_create_puce() {
    if (kind.welder) {
        products::make(*this, names::kPixelChip, kChipAt);
        return;
    }
    // Chosen again for each drop, so a change of `choixcomposant` after `ready()` counts from the
    // next component on.
    component_ = names::kPixelComponents[choixcomposant == 1 ? 1 : 0];
    pixel::add_later(*this, this, component_, kComponentAt, [](Node& n) { util::call_if_has(&n, "TimerStart"); });
}

void PixelWorker::_create_carton() {
    if (kind.welder) {
        products::make(*this, names::kOpenCarton, kPlatformCartonAt);
        return;
    }
    pixel::add_later(*this, this, names::kPixelOpenCarton, kOpenCartonAt,
                     [](Node& n) { n.add_to_group("carton_ouvert"); });
}

void PixelWorker::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (!kind.welder) {
        play(worker::opener_done(
            anim, [this] { pitch(); }, [this] { _create_puce(); }, [this] { _create_carton(); }));
        return;
    }
    play(worker::welder_done(anim, c1_ok, c2_ok, travail_en_cours, [this] { _create_puce(); }));
}

void PixelWorker::liberate() {
    print(get_name(), ": freed");
    // Only the unpacker can count as mirrored, and only at exactly -1; a scale of -2 does not
    // qualify.
    const bool mirrored = !kind.welder && get_scale().x == -1;
    const char* setter = kind.welder ? "choix_1" : "choix_2";
    replacer.schedule(*this, {names::kFactoryFreeMan, worker::freed_human(mirrored, setter), true, true, kWorkerChip});
}

namespace {

// A template, so that the base and both workers register the same names through their own type; a
// method added here reaches all three.
template <class T>
void register_pixel_worker(ClassBuilder<T>& c) {
    c.property("choixcomposant", &T::choixcomposant).exported();
    worker::register_worker(c, false);
    c.method("Attrape_Carton", &T::Attrape_Carton);
    c.method("_create_puce", &T::_create_puce);
    c.method("_create_carton", &T::_create_carton);
    c.method("touched", &T::touched);
    c.method("welder_intake", &T::welder_intake);
    c.method("electric", &T::electric);
}

constexpr PixelWorkerKind kUnpacker{false};
constexpr PixelWorkerKind kWelder{true};

}  // namespace

MIR_REGISTER_SCRIPT(PixelWorker, "World/Travail/PixelWorker") { register_pixel_worker(c); }

// Adds nothing but the kind, fixed in a constructor without arguments; the behaviour is all in
// `PixelWorker`.
class Ouvrier_PIxel_Travail : public PixelWorker {
    MIR_CLASS(Ouvrier_PIxel_Travail, PixelWorker)
public:
    Ouvrier_PIxel_Travail() : PixelWorker(kUnpacker) {}
};

class Ouvrier_Soudeur_Pixel : public PixelWorker {
    MIR_CLASS(Ouvrier_Soudeur_Pixel, PixelWorker)
public:
    Ouvrier_Soudeur_Pixel() : PixelWorker(kWelder) {}
};

MIR_REGISTER_SCRIPT(Ouvrier_PIxel_Travail, "World/Travail/Ouvrier_PIxel_Travail") { register_pixel_worker(c); }
MIR_REGISTER_SCRIPT(Ouvrier_Soudeur_Pixel, "World/Travail/Ouvrier_Soudeur_Pixel") { register_pixel_worker(c); }

}  // namespace mir::game
