/*
 * Makes freed humans dance, lets a chip touch them only after a delay, and turns them back into
 * robots. ready() switches `ZoneDetect` off and `TimerLibre` switches it on again; implantation()
 * then does the replacement at the end of the frame, guarded by pucage_en_cours. Kinds with work
 * also destroy components that enter `ZoneTravail`, with `working` as their busy flag. The owl
 * shares the replacement but has its own ready(), random idles and fall.
 */
#include "game/Mob/Zeruzudod/FreeHuman.h"

#include "engine/physics/collision_object_2d.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void FreeHuman::enter_tree() {
    if (!kind.spot_at_touch) replacer.initial_position = replacement::spot(*this);
}

void FreeHuman::ready() {
    util::play_animation(this, "AnimationPlayer", kind.dance);
    // Kinds without work need neither signal, so their scenes can do without a `ZoneTravail`.
    if (kind.work != FreeHumanKind::Work::None) {
        util::connect_method(this, "ZoneTravail", "body_entered", "_on_ZoneTravail_body_entered");
        util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    }
    set_detect(false);
    if (auto* t = get_node_as<Timer>("TimerLibre")) {
        t->connect("timeout", Callable(this, "_on_TimerLibre_timeout"));
        // A timer that is already running is not started again, which would lengthen the wait.
        // Without `TimerLibre` the zone stays off.
        if (t->is_stopped()) t->start();
    }
}

// Switches the direct children of `ZoneDetect` that have a "disabled" property. FactoryHuman
// listens to the same zone, so its drumming begins with the same timeout.
void FreeHuman::set_detect(bool on) {
    Node* zone = get_node_or_null("ZoneDetect");
    if (!zone) return;
    for (Node* c : zone->get_children())
        if (c->has_property("disabled")) c->set("disabled", !on);
}

void FreeHuman::_on_TimerLibre_timeout() { set_detect(true); }

void FreeHuman::_on_ZoneTravail_body_entered(Node* body) {
    if (!body || kind.work == FreeHumanKind::Work::None) return;
    if (kind.work == FreeHumanKind::Work::Every)
        for (const char* s : {"Son1", "Son2", "Son3"})
            if (Node* snd = get_node_or_null(s)) snd->set("pitch_scale", rng_.randf_range(0.89, 1.2));
    // `working` is set before the blow starts, so a second component arriving during it is left
    // alone.
    if (working || !(body->is_in_group("puce_c1") || body->is_in_group("puce_c2"))) return;
    body->queue_free();
    working = true;
    util::play_animation(this, "AnimationPlayer", "h_perc_puce_usine");
}

void FreeHuman::_on_AnimationPlayer_animation_finished(const std::string& /*anim*/) {
    // For Work::Once nothing clears `working`, so that human destroys a single component.
    // Work::Every goes back to the idle after whichever animation ended, the opening dance
    // included, and is then free for the next one.
    if (kind.work != FreeHumanKind::Work::Every) return;
    util::play_animation(this, "AnimationPlayer", "h_idle_usine");
    working = false;
}

void FreeHuman::implantation() {
    // With spot_at_touch the place is fixed at the moment of the call, so a falling owl is
    // replaced where the chip met it. The other kinds read their place in the deferred step.
    if (kind.spot_at_touch) replacer.initial_position = replacement::spot(*this);
    NodeRef me(this);
    // The guard is set at the end of the frame, when the robot is made: a second chip in the same
    // frame finds it set and only frees the human.
    defer([this, me] {
        // The human may have been deleted between the call and the end of the frame; the reference
        // then gives null and nothing is done.
        if (!me.get()) return;
        if (pucage_en_cours) {
            hide();
            queue_free();
            return;
        }
        pucage_en_cours = true;
        if (!kind.spot_at_touch) replacer.initial_position = replacement::spot(*this);
        const char* robot = robot_scene();
        // If the robot cannot be made, the guard is cleared and the human stays, ready for another
        // chip. A null scene skips the making but not the removal: a factory woman with `choix` 4
        // disappears and no robot takes her place.
        if (robot && !replacement::Replacer::instance_at(*this, robot, replacer.initial_position, hand_on())) {
            pucage_en_cours = false;
            return;
        }
        hide();
        queue_free();
    });
}

namespace {
// Registered for FreeHuman itself; the family classes below have empty registration bodies and add
// nothing of their own.
template <class T>
void register_free_human(ClassBuilder<T>& c) {
    c.property("pucage_en_cours", &T::pucage_en_cours);
    c.property("working", &T::working);
    c.method("implantation", &T::implantation);
    c.method("_on_TimerLibre_timeout", &T::_on_TimerLibre_timeout);
    c.method("_on_ZoneTravail_body_entered", &T::_on_ZoneTravail_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}
}  // namespace

MIR_REGISTER_SCRIPT(FreeHuman, "Mob/Zeruzudod/FreeHuman") { register_free_human(c); }

// One class per member of the family, each a row.
#define MIR_FREE_HUMAN(Cls, Scene, ...)                                     \
    class Cls : public FreeHuman { /* NOLINT(bugprone-macro-parentheses) */ \
        MIR_CLASS(Cls, FreeHuman)                                           \
    public:                                                                 \
        static constexpr FreeHumanKind kKind{__VA_ARGS__};                  \
        Cls() : FreeHuman(kKind) {}                                         \
    };                                                                      \
    MIR_REGISTER_SCRIPT(Cls, Scene) {}

using Work = FreeHumanKind::Work;
// Each row gives the dance, the robot a chip makes and, for two of the blue men, the work.
// Humain_libre_bleu destroys one component, Humain_libre_bleu_usie one after another.
MIR_FREE_HUMAN(Humain_libre, names::kFreeMen[0], "h_danse", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humain_libre_jaune, names::kFreeMen[1], "h_danse_jaune", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humain_libre_bleu, names::kFreeMen[2], "h_danse_bleu", names::kMaskedRobotMan, Work::Once)
MIR_FREE_HUMAN(Humain_libre_vert, names::kFreeMen[3], "h_danse_vert", names::kMaskedRobotMan)
MIR_FREE_HUMAN(Humain_libre_bleu_usie, "Mob/Zeruzudod/Humain_libre_bleu_usie", "h_danse_bleu", names::kMaskedRobotMan,
               Work::Every)
MIR_FREE_HUMAN(Humaine_libre, names::kFreeWomen[0], "danse", names::kRobotWoman)
MIR_FREE_HUMAN(Humaine_libre_jaune, names::kFreeWomen[1], "danse_jaune", names::kRobotWoman)
MIR_FREE_HUMAN(Humaine_libre_bleuegd, "Mob/Zeruzudod/Humaine_libre_bleuegd", "danse_bleue", names::kRobotWoman)
MIR_FREE_HUMAN(Humaine_libre_verte, names::kFreeWomen[3], "danse_verte", names::kRobotWoman)
MIR_FREE_HUMAN(Hu_libre_Crocodile, names::kCrocodile, "danse", names::kPrisonGuard)

#undef MIR_FREE_HUMAN

// ---- the owl ---------------------------------------------------------------------------------

const FreeHumanKind Hu_Libre_Hibou::kKind{"idle", names::kMaskDoctor, Work::None, true};

// FreeHuman::ready() is not called, so `ZoneDetect` is not switched off here and no delay precedes
// a chip. The direct call draws the first idle and starts the timer.
void Hu_Libre_Hibou::ready() {
    util::connect_method(this, "Timer_random", "timeout", "_on_Timer_random_timeout");
    _on_Timer_random_timeout();
}

void Hu_Libre_Hibou::_on_Timer_random_timeout() {
    // "idle4" and "idle5" come twice as often as the others.
    static constexpr const char* kIdles[] = {"idle", "idle4", "idle2", "idle3", "idle4", "idle5", "idle5"};
    // Each timeout sets a new wait of 3 to 9 seconds, so the changes of idle keep no fixed beat.
    if (auto* t = get_node_as<Timer>("Timer_random")) t->start(rng_.randf_range(3.0, 9.0));
    // Both ends of the range count, giving indices 0 to 6 for the seven entries; a longer list
    // needs a higher bound. "idle4" stands at 1 and 4, a chance of 2 in 7.
    util::play_animation(this, "AnimationPlayer", kIdles[rng_.randi_range(0, 6)]);
}

void Hu_Libre_Hibou::physics_process(double dt) {
    // The floor state comes from the last move_and_slide(), so once landed the owl neither moves
    // nor gathers speed. Gravity is added after the move and counts from the next step.
    if (is_on_floor()) return;
    velocity = move_and_slide(velocity, Vector2{0, -1});
    velocity.y += GRAVITY * dt;
}

MIR_REGISTER_SCRIPT(Hu_Libre_Hibou, names::kOwl) {
    c.property("velocity", &Hu_Libre_Hibou::velocity);
    c.method("_on_Timer_random_timeout", &Hu_Libre_Hibou::_on_Timer_random_timeout);
}

}  // namespace mir::game
