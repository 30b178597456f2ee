/*
 * Runs cartons, components and capsules with one class whose behaviour branches on kind.role.
 * Signals from Zone lead mostly to knock, which makes the noise. The Timer has two uses: it
 * reopens a carton to noise, but ends the life of a component or capsule. A capsule touched by a
 * body of the "lapiwifi_C4" group replaces both with a barrel. The macro near the end gives each
 * scene its own class with a fixed kind.
 */
#include "game/Objects/Vide_Grenier/LineProduct.h"

#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace products {

// Claims a body for one taker: a second call on a body already queued for deletion returns false,
// so two products touching it together cannot both use it.
bool take(Node* body) {
    if (!body || body->is_queued_for_deletion()) return false;
    body->queue_free();
    return true;
}

// The maker owns the new node and the caller only borrows the pointer. The offset is relative to
// the maker, since the node becomes its child.
Node* make(Node& maker, const char* scene, Vector2 offset) {
    if (!scene) return nullptr;
    std::string err;
    std::unique_ptr<Node> n = instance_scene(scene, &err);
    if (!n) {
        print(maker.get_name(), ": the scene \"", scene, "\" does not load (", err, ")");
        return nullptr;
    }
    if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(offset);
    return maker.add_child(std::move(n));
}

}  // namespace products

namespace {
void set_pitch(Node* n, double p) {
    // The cast of a null node gives null, so a missing sound is ignored.
    if (auto* s = dynamic_cast<AudioVoice*>(n)) s->set_pitch_scale(p);
}
}  // namespace

void LineProduct::ready() {
    util::connect_method(this, "Zone", "area_entered", "_on_Zone_area_entered");
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    if (kind.role == LineProductKind::Role::Capsule) {
        contact_monitor = true;
        // Raises the count to at least 4 and keeps a larger one: 1 becomes 4, 8 stays 8.
        if (contacts_reported < 4) contacts_reported = 4;
        connect("body_entered", Callable(this, "_on_body_entered"));
        TimerStart();
    }
}

void LineProduct::process(double /*dt*/) {
    // A component lower on the screen is drawn in front. Rounding down keeps the order across
    // zero: -0.5 gives -1, whereas a plain cast would give 0, the same as 0.5.
    if (kind.role == LineProductKind::Role::Component) z_index = int(std::floor(get_global_position().y));
}

void LineProduct::TimerStart() {
    // A carton's Timer is the noise lock of knock, so a start asked for from elsewhere must not
    // touch it.
    if (kind.role != LineProductKind::Role::Capsule) return;
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void LineProduct::knock() {
    if (kind.role != LineProductKind::Role::Carton) {
        util::play_sound(this, "Son");
        return;
    }
    // Until the timeout clears bruit, further knocks on a carton are silent, so a pile of contacts
    // gives one sound.
    if (bruit) return;
    bruit = true;
    set_pitch(get_node_or_null("Son"), rng_.randf_range(0.7, 1.4));
    util::play_sound(this, "Son");
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void LineProduct::_on_Zone_area_entered(Node* /*area*/) { knock(); }

void LineProduct::_on_Zone_body_entered(Node* body) {
    // The product's own body can lie within its Zone and must not knock on itself.
    if (!body || body == this) return;
    if (kind.swallows_chips && body->is_in_group("puce")) {
        // A chip another product has already claimed is left alone. Either way the method returns,
        // so a chip makes no knock here.
        if (!products::take(body)) return;
        if (Node* s = get_node_or_null("Sprite"); s && s->has_property("frame")) s->set("frame", int64_t(10));
        return;
    }
    // Cartons match neither test: a body entering their Zone makes no noise, only an area does.
    if (kind.role == LineProductKind::Role::Component && body->is_in_group("player")) knock();
    if (kind.role == LineProductKind::Role::Capsule) knock();
}

void LineProduct::_on_Timer_timeout() {
    if (kind.role == LineProductKind::Role::Carton) {
        bruit = false;
        return;
    }
    queue_free();  // a component's or a capsule's time is up
}

void LineProduct::_on_body_entered(Node* body) {
    if (body && body->is_in_group("lapiwifi_C4")) make_barrel(body);
}

void LineProduct::make_barrel(Node* pet) {
    // The capsule checks itself first, so one that is already spent does not use up a second pet.
    // The pet is only queued for deletion, so the pointer can still be used to hide it.
    if (is_queued_for_deletion() || !products::take(pet)) return;
    if (auto* p = dynamic_cast<CanvasItem*>(pet)) p->hide();
    Node* parent = get_parent();
    std::string err;
    std::unique_ptr<Node> barrel = instance_scene(names::kLapiwifiBarrel, &err);
    if (!barrel || !parent) {
        print(get_name(), ": the scene \"", names::kLapiwifiBarrel, "\" does not load (", err, ")");
    } else {
        Vector2 at = get_global_position();
        // The barrel's position is read in the parent's space: under an unrotated, unscaled parent
        // at (100, 50), a capsule at global (130, 90) gives (30, 40). With barrel_at_global the
        // global coordinates are used unchanged.
        if (!kind.barrel_at_global)
            if (auto* p2 = dynamic_cast<Node2D*>(parent)) at = p2->get_global_transform().affine_inverse().xform(at);
        if (auto* b = dynamic_cast<Node2D*>(barrel.get())) b->set_position(at);
        util::call_if_has(barrel.get(), "update_bounce_state");
        NodeRef where(parent);
        auto held = std::make_shared<std::unique_ptr<Node>>(std::move(barrel));
        // The barrel joins the level after this contact callback has ended. If the parent has gone
        // meanwhile, the reference gives null and the barrel is freed with its holder.
        defer([where, held] {
            if (Node* w = where.get(); w && *held) w->add_child(std::move(*held));
        });
    }
    // Reached even when the barrel did not load, so the capsule is used up in either case.
    hide();
    queue_free();
}

namespace {

template <class T>
void register_product(ClassBuilder<T>& c) {
    c.property("bruit", &T::bruit);
    c.method("TimerStart", &T::TimerStart);
    c.method("_on_Zone_area_entered", &T::_on_Zone_area_entered);
    c.method("_on_Zone_body_entered", &T::_on_Zone_body_entered);
    c.method("_on_Timer_timeout", &T::_on_Timer_timeout);
    c.method("_on_body_entered", &T::_on_body_entered);
}

constexpr LineProductKind kCartonKind{};
// These values are positional, so reordering the fields of LineProductKind could swap the two
// flags without a compile error.
constexpr LineProductKind kClosedKind{LineProductKind::Role::Carton, true};
constexpr LineProductKind kComponentKind{LineProductKind::Role::Component};
constexpr LineProductKind kCapsuleKind{LineProductKind::Role::Capsule};
constexpr LineProductKind kCupboardCapsuleKind{LineProductKind::Role::Capsule, false, true};

}  // namespace

MIR_REGISTER_SCRIPT(LineProduct, "Objects/Vide_Grenier/LineProduct") { register_product(c); }

// Each use defines a subclass that differs only in the kind it hands to the constructor, and
// registers it under the name given as Scene. A further product needs one more line and, if it
// behaves differently, a kind constant.
#define MIR_LINE_PRODUCT(Cls, Scene, Kind)                                    \
    class Cls : public LineProduct { /* NOLINT(bugprone-macro-parentheses) */ \
        MIR_CLASS(Cls, LineProduct)                                           \
    public:                                                                   \
        Cls() : LineProduct(Kind) {}                                          \
    };                                                                        \
    MIR_REGISTER_SCRIPT(Cls, Scene) {}

MIR_LINE_PRODUCT(Carton, names::kCarton, kCartonKind)
MIR_LINE_PRODUCT(Carton_ferme, names::kClosedCarton, kClosedKind)
MIR_LINE_PRODUCT(Carton_ouvert, names::kOpenCarton, kCartonKind)
MIR_LINE_PRODUCT(Carton_ecrase, names::kCrushedCarton, kCartonKind)
MIR_LINE_PRODUCT(Carton_ferme_lapiwifi, names::kLapiwifiCarton, kCartonKind)
MIR_LINE_PRODUCT(Puce_composant, names::kComponents[0], kComponentKind)
MIR_LINE_PRODUCT(Puce_composant2, names::kComponents[1], kComponentKind)
MIR_LINE_PRODUCT(Lapiwifi_Puce_composant, names::kLapiwifiComponents[0], kComponentKind)
MIR_LINE_PRODUCT(Lapiwifi_composant, names::kLapiwifiComponents[1], kComponentKind)
MIR_LINE_PRODUCT(Lapiwifi_composant_fini, names::kLapiwifiFinished, kComponentKind)
MIR_LINE_PRODUCT(Lapiwifi_composant_capsule, names::kComponentCapsule, kCapsuleKind)
MIR_LINE_PRODUCT(Lapiwifi_composant_capsule_placard, names::kCapsuleCupboard, kCupboardCapsuleKind)

#undef MIR_LINE_PRODUCT

}  // namespace mir::game
