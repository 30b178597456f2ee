/*
 * Drives a freed factory human as a small state machine: a product entering `ZoneDetect` starts a
 * blow, and the end of each animation picks the next until the idle is back. The product is taken
 * at entry, but what a carton turns into appears only when its blow has finished. `choix` decides
 * both that yield and, through robot_scene(), the worker FreeHuman::implantation() makes.
 * FreeHuman::ready() must run too, since it keeps the zone off until its timer ends.
 */
#include "game/Mob/Zeruzudod/FactoryHuman.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kSounds[] = {"Son", "Son2", "Son3", "Son4", "Son5", "Son6"};
constexpr FreeHumanKind kDrummer{"h_idle_usine", nullptr};

}  // namespace

FactoryHuman::FactoryHuman(const FactoryHumanKind& k) : FreeHuman(kDrummer), factory(k) {}

void FactoryHuman::ready() {
    FreeHuman::ready();
    util::connect_method(this, "ZoneDetect", "body_entered", "_on_ZoneDetect_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    const int64_t last = factory.woman ? 3 : 5;
    if (choix < 1 || choix > last)
        print(get_name(), ": choix ", choix, " is not 1 to ", last, "; a chip will make no worker of it");
    // Only the first sound gets a pitch here; the entry handler draws one for all six. The woman's
    // first range is 1 to 1, so hers stays at 1.
    if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null(kSounds[0])))
        s->set_pitch_scale(rng_.randf_range(factory.pitches[0].first, factory.pitches[0].second));
}

const char* FactoryHuman::robot_scene() const {
    // `choix` counts from 1 and the tables from 0, so 3 reads entry 2. A woman with 4 gets null,
    // while a man with 4 gets entry 3.
    if (factory.woman) return choix >= 1 && choix <= 3 ? names::kFactoryWomenWorkers[choix - 1] : nullptr;
    return choix >= 1 && choix <= 5 ? names::kFactoryMenWorkers[choix - 1] : nullptr;
}

void FactoryHuman::draw_pitches() {
    for (size_t i = 0; i < std::size(kSounds); ++i)
        if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null(kSounds[i])))
            s->set_pitch_scale(rng_.randf_range(factory.pitches[i].first, factory.pitches[i].second));
}

void FactoryHuman::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void FactoryHuman::_on_ZoneDetect_body_entered(Node* body) {
    // pucage_en_cours is set while the human is being replaced by a robot, so a product arriving
    // then is left alone.
    if (!body || pucage_en_cours) return;
    draw_pitches();
    bool component = body->is_in_group("puce_c1") || body->is_in_group("puce_c2");
    // The man also strikes the lapiwifi components; the woman lets them pass.
    if (!factory.woman)
        for (const char* g : {"lapiwifi_C1", "lapiwifi_C2", "lapiwifi_C3"})
            component = component || body->is_in_group(g);
    if (component) {
        if (products::take(body)) play("h_perc_puce_usine");
    } else if (body->is_in_group("carton")) {
        if (products::take(body)) play("h_perc_carton_usine");
    }
}

void FactoryHuman::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "h_perc_puce_usine") {
        play("h_perc_puce_usine_2");
    } else if (anim == "h_perc_carton_usine") {
        if (factory.woman) Badaboum();
        // Former opener 2 yields component 0 at x 42 and the crushed carton at x -22; opener 3
        // yields component 1 at x -12 and the carton at x 48. With another `choix` the carton
        // leaves nothing behind.
        if (choix == 2 || choix == 3) {
            const bool second = choix == 3;
            products::make(*this, names::kComponents[second ? 1 : 0], second ? Vector2{-12, -5} : Vector2{42, -5});
            products::make(*this, names::kCrushedCarton, second ? Vector2{48, 0} : Vector2{-22, 0});
        }
        play("h_perc_carton_usine_2");
    } else if (anim == "h_perc_puce_usine_2" || anim == "h_perc_carton_usine_2") {
        play("h_idle_usine");
    }
}

void FactoryHuman::Badaboum() {
    for (const NodeRef& ref : util::group_members(get_tree(), "player")) {
        Node* p = ref.get();
        if (!p || !p->has_method("apply_shake")) continue;
        util::call_if_has(p, "apply_mini_shake");
        util::call_if_has(p, "mirdolan_danse_boom");
    }
    for (const NodeRef& ref : util::group_members(get_tree(), nom_beton))
        if (!util::call_if_has(ref.get(), "Toc_toc_toc")) print("no mur a peter");
}

namespace {

template <class T>
void register_factory_human(ClassBuilder<T>& c, bool woman) {
    c.property("choix", &T::choix).exported();
    c.method("choix_1", &T::choix_1);
    c.method("choix_2", &T::choix_2);
    c.method("choix_3", &T::choix_3);
    // The setters are registered by name because FactoryWorker::liberate() hands one on as a
    // string. No woman's row there has a choice above 3, so 4 and 5 are left to the man.
    if (!woman) {
        c.method("choix_4", &T::choix_4);
        c.method("choix_5", &T::choix_5);
    }
    c.method("_on_ZoneDetect_body_entered", &T::_on_ZoneDetect_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
    if (woman) {
        c.property("nom_beton", &T::nom_beton).exported();
        c.method("Badaboum", &T::Badaboum);
    }
}

// Pair i is the range for kSounds[i]. FactoryHuman keeps a reference to its row, so the rows need
// static storage.
constexpr FactoryHumanKind kMan{false, {{{0.6, 1}, {0.89, 1.2}, {0.89, 1.2}, {0.7, 1.2}, {0.89, 1.2}, {0.89, 1.2}}}};
constexpr FactoryHumanKind kWoman{true, {{{1, 1}, {0.89, 1.2}, {0.97, 1.1}, {0.7, 1.2}, {0.89, 1.2}, {0.89, 1.2}}}};

}  // namespace

MIR_REGISTER_SCRIPT(FactoryHuman, "Mob/Zeruzudod/FactoryHuman") {}

// Each registered under the scene's spelling and the script's.
#define MIR_FACTORY_HUMAN(Cls, Name, Kind, Woman)                              \
    class Cls : public FactoryHuman { /* NOLINT(bugprone-macro-parentheses) */ \
        MIR_CLASS(Cls, FactoryHuman)                                           \
    public:                                                                    \
        Cls() : FactoryHuman(Kind) {}                                          \
    };                                                                         \
    MIR_REGISTER_SCRIPT(Cls, Name) { register_factory_human(c, Woman); }

// The last argument repeats the flag inside the kind and must agree with it: true with kMan would
// leave choix_4 and choix_5 unregistered.
MIR_FACTORY_HUMAN(Humain_libre_bleu_Usine, names::kFactoryFreeMan, kMan, false)
MIR_FACTORY_HUMAN(Humain_libre_bleu_usine, "Mob/Zeruzudod/Humain_libre_bleu_usine", kMan, false)
MIR_FACTORY_HUMAN(Humaine_libre_bleue_Usine, names::kFactoryFreeWoman, kWoman, true)
MIR_FACTORY_HUMAN(Humaine_libre_bleue_usine, "Mob/Zeruzudod/Humaine_libre_bleue_usine", kWoman, true)

#undef MIR_FACTORY_HUMAN

}  // namespace mir::game
