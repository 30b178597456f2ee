/*
 * Drives two smokes that share one gauge, the alpha of their particles, read and written through
 * `SmokeBase`. The level smoke decides on entry whether it is cut, then lets the handwheel steps
 * move the gauge and switches its zones at two thresholds; `coupe` ends that process. The map
 * smoke instead derives `bloquee` from the unlocked worlds and applies it again on every physics
 * frame. In both, a body faints only if the relevant collision shape is enabled at that moment.
 */
#include "game/World/decors/elements/Fumee_Noire.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_stream_player.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Objects/common/mechanism.h"
#include "game/World/decors/elements/hazard.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// The N of a root named "UsineN" (any case), or 0 when the rest is not all digits.
int level_number(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Only one or two digits may follow the five letters, which keeps the number at 99 or less:
    // "Usine3" gives 3, "usine12" gives 12, "usine" and "usine123" give 0.
    if (name.rfind("usine", 0) != 0 || name.size() == 5 || name.size() > 7) return 0;
    int n = 0;
    for (size_t i = 5; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// The first collision shape among the children answers for the whole zone; a null zone or one
// without a shape counts as off.
bool zone_on(const Node* zone) {
    for (Node* c : zone ? zone->get_children() : std::vector<Node*>{})
        if (auto* s = dynamic_cast<CollisionShapeBase*>(c)) return !s->is_disabled();
    return false;
}

}  // namespace

// ---- strength ---------------------------------------------------------------------------------

double SmokeBase::strength() const {
    // Without particles the strength reads 0 and cannot be raised, so a single `coupe_pollution()`
    // is enough to cut the level smoke.
    auto* p = get_node_as<CPUParticles2D>("Particules");
    return p ? p->color.a : 0.0;
}

void SmokeBase::set_strength(double a) {
    if (auto* p = get_node_as<CPUParticles2D>("Particules")) p->color.a = float(std::clamp(a, 0.0, 1.0));
}

void SmokeBase::set_emitting(bool on) {
    if (auto* p = get_node_as<CPUParticles2D>("Particules")) p->set_emitting(on);
}

void SmokeBase::faint(Node* body) { util::call_if_has(body, "evanoui"); }

// ---- the level smoke -------------------------------------------------------------------------

void Fumee_Noire::ready() {
    util::connect_method(this, "Zone_Pollution", "body_entered", "_on_Zone_Pollution_body_entered");
    // Must come before the sound: it settles `coupe`, and a smoke cut on entry never starts its
    // loop.
    Verifie_Monde_debloque();
    if (!coupe) hazard::loop_sound(this, "Son", [this] { return !coupe; });
}

bool Fumee_Noire::zones_on() const { return zone_on(get_node_or_null("Zone_Pollution")); }

void Fumee_Noire::set_zones(bool on) {
    mech::set_shapes_enabled(get_node_or_null("Zone_Pollution"), on, true);
    mech::set_shapes_enabled(get_node_or_null("bloquage"), on, true);
}

// From full alpha it takes 33 steps to cut: 32 leave 31/255 (about 0.12), the next leaves 24/255
// (about 0.09), which is under `kOffAt`. Until then only the alpha changes.
void Fumee_Noire::coupe_pollution() {
    if (coupe) return;
    set_strength(strength() - kStep);
    if (strength() > kOffAt) return;
    set_zones(false);
    // Set before the sound is stopped, because the loop's condition reads it. From now on both
    // handwheel methods return at once, so turning back up has no effect while `coupe` holds.
    coupe = true;
    set_emitting(false);
    if (auto* son = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) son->stop();
}

void Fumee_Noire::ouvre_pollution() {
    if (coupe) return;
    set_strength(strength() + kStep);
    if (strength() >= kOnAt) set_zones(true);
}

void Fumee_Noire::stop_pollution() {
    coupe = true;
    set_emitting(false);
    if (auto* son = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) son->stop();
    set_zones(false);
}

// Takes its answer from the level's name: in "Usine3" it asks for "usine4", in "Usine6" for
// "usine7". With a root outside 1 to 6, `coupe` keeps the value set in the scene; within the range
// that value is overwritten, and a missing `Global` counts as locked.
void Fumee_Noire::Verifie_Monde_debloque() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    // The level's root (the scene being entered is not the current one until it is in place).
    Node* root = this;
    while (root->get_parent() && root->get_parent() != tree->root()) root = root->get_parent();
    const int n = level_number(root->get_name());
    if (n < 1 || n > 6) return;
    Global* g = Global::of(this);
    if (g && g->is_world_unlocked("usine" + std::to_string(n + 1))) stop_pollution();
    else coupe = false;
}

void Fumee_Noire::_on_Zone_Pollution_body_entered(Node* body) {
    if (zones_on()) faint(body);
}

// ---- the map smoke ---------------------------------------------------------------------------

void Fumee_Noire_carte::ready() {
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    check_destination_locked();
}

void Fumee_Noire_carte::check_destination_locked() {
    static const char* const kWorlds[] = {"quit",   "usine1", "usine2", "usine3", "usine4",
                                          "usine5", "usine6", "usine7", "nature"};
    Global* g = Global::of(this);
    const bool known = std::find(std::begin(kWorlds), std::end(kWorlds), destination) != std::end(kWorlds);
    // Blocked is the fallback: an unlisted name or a missing `Global` keeps the way shut. The
    // result holds until this method is called again.
    bloquee = !(known && g && g->is_world_unlocked(destination));
}

void Fumee_Noire_carte::set_shape(bool on) { mech::set_shapes_enabled(get_node_or_null("Bloc"), on); }

// `bloquee` has the last word on the shape: what the handwheel methods set lasts until the next
// physics frame, while the alpha they changed stays.
void Fumee_Noire_carte::physics_process(double) {
    set_emitting(bloquee);
    set_shape(bloquee);
}

void Fumee_Noire_carte::coupe_pollution() {
    set_strength(strength() - kStep);
    // Zero is really reached, as `set_strength()` clamps there: 37 steps from full alpha.
    if (strength() <= 0) set_shape(false);
}

void Fumee_Noire_carte::ouvre_pollution() {
    set_strength(strength() + kStep);
    if (strength() >= Fumee_Noire::kOnAt) set_shape(true);
}

void Fumee_Noire_carte::_on_Zone_body_entered(Node* body) {
    // Asks the shape of `Bloc`, not `bloquee`, so fainting goes with the way being physically
    // shut.
    if (zone_on(get_node_or_null("Bloc"))) faint(body);
}

MIR_REGISTER_SCRIPT(SmokeBase, "World/decors/elements/SmokeBase") {}

MIR_REGISTER_SCRIPT(Fumee_Noire, names::kLevelSmoke) {
    c.property("coupe", &Fumee_Noire::coupe).exported();
    c.method("coupe_pollution", &Fumee_Noire::coupe_pollution);
    c.method("ouvre_pollution", &Fumee_Noire::ouvre_pollution);
    c.method("stop_pollution", &Fumee_Noire::stop_pollution);
    c.method("Verifie_Monde_debloque", &Fumee_Noire::Verifie_Monde_debloque);
    c.method("_on_Zone_Pollution_body_entered", &Fumee_Noire::_on_Zone_Pollution_body_entered);
}

MIR_REGISTER_SCRIPT(Fumee_Noire_carte, names::kMapSmoke) {
    c.property("destination", &Fumee_Noire_carte::destination).exported();
    c.property("bloquee", &Fumee_Noire_carte::bloquee).exported();
    c.method("check_destination_locked", &Fumee_Noire_carte::check_destination_locked);
    c.method("coupe_pollution", &Fumee_Noire_carte::coupe_pollution);
    c.method("ouvre_pollution", &Fumee_Noire_carte::ouvre_pollution);
    c.method("_on_Zone_body_entered", &Fumee_Noire_carte::_on_Zone_body_entered);
}

}  // namespace mir::game
