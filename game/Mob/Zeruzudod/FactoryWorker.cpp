/*
 * Runs the chip line's workers from one table: a body entering `ZoneTravail` is taken if the
 * worker's row wants it, and an animation starts. When that animation ends, the shared `worker::`
 * helpers choose the next one and call back here to make the products. A welder's progress lives
 * in c1_ok, c2_ok and travail_en_cours, which both the entry and the animation handlers pass to
 * those helpers. liberate() schedules the change into a human, and from then on nothing more is
 * taken.
 */
#include "game/Mob/Zeruzudod/FactoryWorker.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/common/line_worker.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kSounds[] = {"Son", "Son2", "Son3"};
constexpr Vector2 kWorkerChip{50, -100};
// Indexed by the row's choice minus 1, so a choice must lie in 1 to 5.
constexpr const char* kChoiceSetters[] = {"choix_1", "choix_2", "choix_3", "choix_4", "choix_5"};

}  // namespace

void FactoryWorker::enter_tree() { replacer.initial_position = replacement::spot(*this); }

void FactoryWorker::ready() {
    util::connect_method(this, "ZoneTravail", "body_entered", "_on_ZoneTravail_body_entered");
    util::connect_method(this, "ZoneElectrique", "body_entered", "_on_ZoneElectrique_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    replacer.initial_position = replacement::spot(*this);
    // The component is chosen once: changing `choixcomposant` after ready() has no effect. With 1,
    // Zeruzudod_Ouvrier makes names::kComponents[1]; outside 0 and 1, component_ stays null.
    if (opener()) {
        if (choixcomposant == 0 || choixcomposant == 1) {
            component_ = row.makes[size_t(choixcomposant)];
        } else {
            print(get_name(), ": choixcomposant ", choixcomposant, " is not 0 or 1; it makes no component");
        }
        pitch();
    } else {
        c1_ok = c2_ok = false;
    }
    play("idle");
}

void FactoryWorker::pitch() {
    const size_t n = opener() ? 1 : 3;
    for (size_t i = 0; i < n; ++i)
        if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null(kSounds[i])))
            s->set_pitch_scale(rng_.randf_range(0.89, 1.2));
}

void FactoryWorker::play(const char* anim) {
    // A null name leaves the current animation running, so a helper's answer can be passed in
    // unchecked.
    if (anim) util::play_animation(this, "AnimationPlayer", anim);
}

void FactoryWorker::_on_ZoneTravail_body_entered(Node* body) {
    if (!body || replacer.pending()) return;
    if (opener()) opener_takes(body);
    else welder_takes(body);
}

void FactoryWorker::opener_takes(Node* body) {
    if (row.pitch_always) pitch();
    // The group is tested first, so products::take() is not called on a body of another kind. An
    // opener has no busy check: a carton arriving during "ouvre_carton" is taken as well.
    if (!body->is_in_group(row.takes[0]) || !products::take(body)) return;
    pitch();
    play("ouvre_carton");
}

void FactoryWorker::welder_takes(Node* body) {
    pitch();
    // A busy welder leaves the body where it is, but the pitches have already been drawn.
    if (travail_en_cours) return;
    // A welder holds at most one of each kind. With c1_ok set, another kind-1 component fails this
    // test and the kind-2 test below, and stays on the line.
    if (!c1_ok && body->is_in_group(row.takes[0])) {
        if (products::take(body)) play(worker::welder_took(1, c1_ok, c2_ok, travail_en_cours));
        return;
    }
    // Hurobodame_Soudeuse is greedy: holding a kind 2 and not busy, she still takes the next one,
    // but her flags and animation do not change.
    if (body->is_in_group(row.takes[1]) && (!c2_ok || row.greedy_c2)) {
        if (!products::take(body)) return;
        if (c2_ok) return;  // the extra kind 2 is lost
        play(worker::welder_took(2, c1_ok, c2_ok, travail_en_cours));
    }
}

void FactoryWorker::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (opener()) opener_done(anim);
    else welder_done(anim);
}

void FactoryWorker::opener_done(const std::string& anim) {
    if (row.pitch_always) pitch();
    // The helper receives the finished animation's name and the possible steps as callbacks: draw
    // a pitch, make the component, make the open carton. The order of the steps is therefore not
    // decided here.
    play(worker::opener_done(
        anim, [this] { pitch(); },
        [this] {
            // TimerStart is called only if a component was really made and has that method.
            if (Node* c = products::make(*this, component_, row.product_at)) util::call_if_has(c, "TimerStart");
        },
        [this] { products::make(*this, names::kOpenCarton, row.open_carton_at); }));
}

void FactoryWorker::welder_done(const std::string& anim) {
    play(worker::welder_done(anim, c1_ok, c2_ok, travail_en_cours,
                             [this] { products::make(*this, row.makes[0], row.product_at); }));
}

void FactoryWorker::liberate() {
    replacer.initial_position = replacement::spot(*this);
    replacement::boom(get_tree());
    // Only an opener hands on its mirror, and only at exactly -1: a scale of -0.5 counts as not
    // mirrored.
    const bool mirrored = opener() && get_scale().x == -1;
    // The choice survives the change: Zeruzudod_Ouvrier_LAPIWIFI has choice 4, so "choix_4" is
    // sent to the man, and a later chip gives kFactoryMenWorkers[3].
    const char* setter = kChoiceSetters[row.choice - 1];
    replacer.schedule(*this, {row.woman ? names::kFactoryFreeWoman : names::kFactoryFreeMan,
                              worker::freed_human(mirrored, setter), true, false, kWorkerChip});
}

namespace {

template <class T>
void register_worker(ClassBuilder<T>& c) {
    worker::register_worker(c, true);
    c.method("_on_ZoneTravail_body_entered", &T::_on_ZoneTravail_body_entered);
    c.method("_on_ZoneElectrique_body_entered", &T::_on_ZoneElectrique_body_entered);
}

using F = WorkerRow::Family;
constexpr std::array<const char*, 2> kPlain{names::kComponents[0], names::kComponents[1]};
constexpr std::array<const char*, 2> kLapiwifi{names::kLapiwifiComponents[0], names::kLapiwifiComponents[1]};
// The second entry can be null because openers read only takes[0]; in the same way welders read
// only makes[0].
constexpr std::array<const char*, 2> kCartons{"carton", nullptr};
constexpr std::array<const char*, 2> kClosedCartons{"carton_ferme", nullptr};
constexpr std::array<const char*, 2> kPlainKinds{"puce_c1", "puce_c2"};
constexpr std::array<const char*, 2> kLapiwifiKinds{"lapiwifi_C1", "lapiwifi_C2"};
constexpr std::array<const char*, 2> kChipMade{names::kChip, nullptr};
constexpr std::array<const char*, 2> kLapiwifiMade{names::kLapiwifiFinished, nullptr};

}  // namespace

// Neither the worker's family nor a scheduled replacement is looked at, so the area still works
// while the worker waits to be replaced.
void FactoryWorker::_on_ZoneElectrique_body_entered(Node* body) { util::call_if_has(body, "electrocute"); }

MIR_REGISTER_SCRIPT(FactoryWorker, "Mob/Zeruzudod/FactoryWorker") { register_worker(c); }

// One class per worker, each a row: family, takes, makes, product offset, open carton offset,
// woman, choice, pitch at every event, greedy for kind 2.
#define MIR_WORKER(Cls, Opener, ...)                                               \
    class Cls : public FactoryWorker { /* NOLINT(bugprone-macro-parentheses) */    \
        MIR_CLASS(Cls, FactoryWorker)                                              \
    public:                                                                        \
        static constexpr WorkerRow kRow{__VA_ARGS__};                              \
        Cls() : FactoryWorker(kRow) {}                                             \
    };                                                                             \
    MIR_REGISTER_SCRIPT(Cls, "Mob/Zeruzudod/" #Cls) {                              \
        if (Opener) c.property("choixcomposant", &Cls::choixcomposant).exported(); \
    }

// Trailing values left out are false, so the last row writes false for pitch_always just to reach
// greedy_c2. The flag after the class name must agree with the family, as it alone decides whether
// `choixcomposant` is exported.
MIR_WORKER(Zeruzudod_Ouvrier, true, F::Opener, kCartons, kPlain, {52, -5}, {-32, -5}, false, 2)
MIR_WORKER(Zeruzudod_Ouvrier2, true, F::Opener, kCartons, kPlain, {-28, -5}, {62, -5}, false, 3, true)
MIR_WORKER(Zeruzudod_Ouvrier_LAPIWIFI, true, F::Opener, kCartons, kLapiwifi, {52, -5}, {-32, -5}, false, 4)
MIR_WORKER(Hurobodame_Ouvriere, true, F::Opener, kClosedCartons, kPlain, {52, -5}, {-22, 0}, true, 2)
MIR_WORKER(Hurobodame_Ouvriere2, true, F::Opener, kClosedCartons, kPlain, {-28, -5}, {62, -5}, true, 3, true)
MIR_WORKER(Zeruzudod_Soudeur, false, F::Welder, kPlainKinds, kChipMade, {52, -10}, {}, false, 1)
MIR_WORKER(Zeruzudod_Soudeur_inverse, false, F::Welder, kPlainKinds, kChipMade, {-22, -5}, {}, false, 1)
MIR_WORKER(Zeruzudod_Soudeur_LAPIWIFI, false, F::Welder, kLapiwifiKinds, kLapiwifiMade, {22, -10}, {}, false, 5)
MIR_WORKER(Hurobodame_Soudeuse, false, F::Welder, kPlainKinds, kChipMade, {52, -10}, {}, true, 1, false, true)

#undef MIR_WORKER

}  // namespace mir::game
