/*
 * Wears a wall down through lists of timed steps. A knock goes through knock(), which adds to the
 * count, has show_for() turn that count into acts and pauses, and hands the list to run(). Fire
 * ignores the count and builds its own list in feu(). Both paths share one pause timer and the
 * flags choc, beton_pete, metal_pete and feu_touche, so an act that wakes late has to check what
 * another list has already done. ready() must come first, because it hooks up the timer and the
 * signals.
 */
#include "game/Objects/Mur/Beton_Arme.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kFaces[] = {"BetonArmeCiment1", "BetonArmeCiment2", "BetonArmeCiment3"};
constexpr const char* kCracks[] = {"BetonArmeCraque1", "BetonArmeCraque2", "BetonArmeCraque3", "BetonArmeCraque4"};
constexpr const char* kGrids[] = {"BetonArmeGrille", "BetonArmeGrille2", "BetonArmeGrille3"};
// Upper limit used by ready(): an image_frame of 7 shows frame 3, while the property itself keeps
// 7.
constexpr int64_t kLastFrame = 3;

}  // namespace

void ConcreteWall::ready() {
    if (image_frame < 0) {
        print(get_name(), ": image_frame ", image_frame, " is below 0; frame 0 is shown");
        image_frame = 0;
    }
    const int64_t frame = std::min(image_frame, kLastFrame);
    auto set_frame = [&](const char* name) {
        if (Node* n = get_node_or_null(name); n && n->has_property("frame")) n->set("frame", frame);
    };
    for (const char* n : kFaces) set_frame(n);
    for (const char* n : kCracks) set_frame(n);
    for (const char* n : kGrids) set_frame(n);
    show("BetonArmeCiment1", true);
    // Clears choc at each timeout, even between two pauses of one show. In the first band a knock
    // during the second pause is therefore accepted and starts a show of its own.
    if (Timer* t = pause_timer()) t->connect("timeout", Callable::bound(this, [this](const Args&) { choc = false; }));
    util::connect_method(this, "ZoneExplosion", "body_entered", "_on_ZoneExplosion_body_entered");
    util::connect_method(this, "Son_Metal_Pete", "finished", "_on_Son_Metal_Pete_finished");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
}

// Uses the scene's timer or makes one as a child on first need, so run() and finish() can use the
// result without a null check.
Timer* ConcreteWall::pause_timer() {
    auto* t = get_node_as<Timer>("TimerPause");
    if (!t) {
        auto made = std::make_unique<Timer>();
        made->set_name("TimerPause");
        made->one_shot = true;
        t = static_cast<Timer*>(add_child(std::move(made)));
    }
    return t;
}

void ConcreteWall::Toc_toc_toc() {
    if (variant.talks) print("toctoctoc gro");
    knock(1.0);
}

void ConcreteWall::Toc_toc_toc_Tranquille() { knock(0.5); }

void ConcreteWall::knock(double amount) {
    // A dropped knock adds nothing to the count.
    if (feu_touche || choc || freeing_ || !answers()) return;
    nombre_de_coup += amount;
    if (variant.talks && amount >= 1.0) print("touche");
    // Must be set before run(): a show without pauses clears it again within that same call.
    choc = true;
    run(std::make_shared<Show>(show_for(nombre_de_coup)), 0);
}

// Only builds the list. The acts run after this function has returned, so they capture their
// values by copy. Each band excludes its upper bound: 20.5 is still in the first, while 21 opens
// the next, reached by 21 full knocks or 42 soft ones.
ConcreteWall::Show ConcreteWall::show_for(double count) {
    auto act = [](std::function<void()> f) { return Step{Step::Act, std::move(f)}; };
    const Step brief{Step::Short, {}};
    const Step lasting{Step::Long, {}};
    // Captures the names as pointers, so pass string literals. The crack stays shown after its
    // show; cracks add up until hide_faces_and_cracks().
    auto crack = [&](const char* snd, const char* picture) {
        return act([this, snd, picture] {
            sound(snd);
            show("BetonArmeCiment3", true);
            show(picture, true);
        });
    };
    if (count < 21)
        return {act([this] {
                    sound("Son_Toc");
                    show("BetonArmeCiment2", true);
                }),
                brief, act([this] { show("BetonArmeCiment3", true); }), brief, act([this] {
                    show("BetonArmeCiment2", false);
                    show("BetonArmeCiment3", false);
                })};
    if (count < 31) return {crack("Son_Craque1", "BetonArmeCraque1"), brief};
    if (count < 38) return {crack("Son_Craque2", "BetonArmeCraque2"), brief};
    if (count < 45) return {crack("Son_Craque1", "BetonArmeCraque3"), brief};
    // With no pause in the list, run() reaches its end at once and the next knock is accepted
    // straight away.
    if (count < 49) return {crack("Son_Craque2", "BetonArmeCraque4")};
    if (count < 59)
        return {lasting, act([this] {
                    // Later knocks in this band repeat the act, and fire may have burst the
                    // concrete during the long pause; the flag keeps the burst to one.
                    if (!beton_pete) concrete_burst();
                    show("BetonArmeGrille2", false);
                    show("BetonArmeGrille3", false);
                    hide_faces_and_cracks();
                }),
                brief};
    if (count < 69)
        return {act([this] {
                    sound("Son_Toc");
                    show("BetonArmeGrille2", true);
                }),
                brief,
                act([this] { show("BetonArmeGrille", false); }),
                brief,
                act([this] {
                    show("BetonArmeGrille", true);
                    show("BetonArmeGrille2", false);
                }),
                brief};
    if (count < 72) {
        // Used by the first and last acts, so the third grid shows, gives way to the first, then
        // returns and stays. The first act holds a copy because this local is gone by then.
        auto bent = [this] {
            show("BetonArmeGrille", false);
            show("BetonArmeGrille2", false);
            show("BetonArmeGrille3", true);
        };
        return {act([this, bent] {
                    sound("Son_Toc");
                    bent();
                }),
                brief, act([this] {
                    show("BetonArmeGrille", true);
                    show("BetonArmeGrille2", false);
                    show("BetonArmeGrille3", false);
                }),
                brief, act(bent)};
    }
    // Holds 72 and, with soft knocks, 72.5; the check inside keeps the second from bursting the
    // metal again.
    if (count < 73)
        return {lasting, act([this] {
                    if (!metal_pete) metal_burst();
                })};
    // From 73 up the wall goes after one short pause, whether or not the metal sound has ended.
    return {brief, act([this] { finish(); })};
}

// `steps` is taken by value: the wait that called us may be dropped while it runs.
void ConcreteWall::run(std::shared_ptr<Show> steps, size_t from) {  // NOLINT(performance-unnecessary-value-param)
    // Acts run back to back until a pause. There the call returns, and the wait keeps the shared
    // list alive and resumes at the step after the pause.
    for (size_t i = from; i < steps->size(); ++i) {
        const Step& s = (*steps)[i];
        if (s.kind == Step::Act) {
            if (s.act) s.act();
            // The act may have been finish(); nothing more may be scheduled on a wall that is
            // going.
            if (freeing_) return;
            continue;
        }
        Timer* t = pause_timer();
        t->one_shot = true;
        t->start(s.kind == Step::Short ? rng_.randf_range(0.1, 0.6) : rng_.randf_range(0.1, 3.0));
        wait_signal(t, "timeout", [this, steps, i](const Args&) { run(steps, i + 1); });
        return;
    }
    choc = false;
}

void ConcreteWall::feu() {
    // Once the concrete has burst, fire no longer runs its own show; like fire off screen, it can
    // only arm the variants that allow it.
    if (!answers() || feu_touche || beton_pete) {
        if (variant.idle_fire_arms) presque_pete = true;
        return;
    }
    // Set before anything else, so knocks and further fire are refused for the rest of the wall's
    // life.
    feu_touche = true;
    concrete_burst();
    hide_faces_and_cracks();
    const Step brief{Step::Short, {}};
    run(std::make_shared<Show>(Show{brief,
                                    Step{Step::Act,
                                         [this] {
                                             // A knock show still waiting on the same timer may
                                             // have burst the metal first.
                                             if (!metal_pete) metal_burst();
                                         }},
                                    brief, Step{Step::Act, [this] { finish(); }}}),
        0);
}

void ConcreteWall::_on_ZoneExplosion_body_entered(Node* /*body*/) {
    if (presque_pete) feu();
}

void ConcreteWall::_on_Son_Metal_Pete_finished() {
    // Stops the timer so that no waiting show resumes once the metal sound has ended.
    pause_timer()->stop();
    finish();
}

void ConcreteWall::concrete_burst() {
    beton_pete = true;
    emit("Particules_Beton");
    sound("Son_Beton_Pete");
}

void ConcreteWall::metal_burst() {
    metal_pete = true;
    emit("Particules_Metal");
    sound("Son_Metal_Pete");
    hide_grids();
    // Deferred, so the shape is not switched off in the middle of the call that caused the burst.
    // The wall stops blocking before it is freed.
    if (auto* s = get_node_as<CollisionShapeBase>("CollisionShape2D")) s->call_deferred("set_disabled", {true});
}

void ConcreteWall::finish() {
    // Both the last act of a show and the end of the metal sound lead here; only the first to
    // arrive frees the wall.
    if (freeing_) return;
    freeing_ = true;
    if (variant.stops_timer) pause_timer()->stop();
    queue_free();
}

void ConcreteWall::show(const char* picture, bool on) { util::set_shown(this, picture, on); }

void ConcreteWall::hide_faces_and_cracks() {
    for (const char* n : kFaces) show(n, false);
    for (const char* n : kCracks) show(n, false);
}

void ConcreteWall::hide_grids() {
    for (const char* n : kGrids) show(n, false);
}

void ConcreteWall::sound(const char* name) { util::play_sound(this, name); }

void ConcreteWall::emit(const char* name) {
    if (Node* n = get_node_or_null(name); n && n->has_property("emitting")) n->set("emitting", true);
}

namespace {

// ready() connects signals to the handlers by these names, so a renamed handler must change in
// both places.
template <class T>
void register_wall(ClassBuilder<T>& c) {
    c.property("nombre_de_coup", &T::nombre_de_coup);
    c.property("choc", &T::choc);
    c.property("beton_pete", &T::beton_pete);
    c.property("metal_pete", &T::metal_pete);
    c.property("feu_touche", &T::feu_touche);
    c.property("presque_pete", &T::presque_pete);
    c.property("image_frame", &T::image_frame).exported();
    c.method("Toc_toc_toc", &T::Toc_toc_toc);
    c.method("Toc_toc_toc_Tranquille", &T::Toc_toc_toc_Tranquille);
    c.method("desimplantation_rouge", &T::desimplantation_rouge);
    c.method("desimplantation_verte", &T::desimplantation_verte);
    c.method("desimplantation_jaune", &T::desimplantation_jaune);
    c.method("desimplantation_blanche", &T::desimplantation_blanche);
    c.method("feu", &T::feu);
    c.method("Ca_va_peter", &T::Ca_va_peter);
    c.method("_on_ZoneExplosion_body_entered", &T::_on_ZoneExplosion_body_entered);
    c.method("_on_Son_Metal_Pete_finished", &T::_on_Son_Metal_Pete_finished);
    c.method("_on_VisibilityNotifier2D_screen_entered", &T::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &T::_on_VisibilityNotifier2D_screen_exited);
}

}  // namespace

MIR_REGISTER_SCRIPT(ConcreteWall, "Objects/Mur/ConcreteWall") { register_wall(c); }

// Each variant's settings are a static constant because the base keeps only a reference to them,
// which must stay valid as long as any wall lives.
#define MIR_CONCRETE_WALL(Cls, Scene, ...)                                     \
    class Cls : public ConcreteWall { /* NOLINT(bugprone-macro-parentheses) */ \
        MIR_CLASS(Cls, ConcreteWall)                                           \
    public:                                                                    \
        static constexpr ConcreteWallVariant kVariant{__VA_ARGS__};            \
        Cls() : ConcreteWall(kVariant) {}                                      \
    };                                                                         \
    MIR_REGISTER_SCRIPT(Cls, Scene) {}

// The flags follow the field order of ConcreteWallVariant: on_screen_only, idle_fire_arms, talks,
// stops_timer. Only the third wall needs to be on screen to answer.
MIR_CONCRETE_WALL(Beton_Arme, names::kConcreteWalls[0], false, false, false, true)
MIR_CONCRETE_WALL(Beton_Arme_V2, names::kConcreteWalls[1], false, true, true, false)
MIR_CONCRETE_WALL(Beton_Arme_V3_feu, names::kConcreteWalls[2], true, true, true, false)

#undef MIR_CONCRETE_WALL

}  // namespace mir::game
