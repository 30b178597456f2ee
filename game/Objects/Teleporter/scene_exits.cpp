/*
 * Handles two exits that share `on_entry()`, which adapts the "body_entered" signal to a call on
 * the exit object. The stage exit adds a follower and a report panel to the running scene, and
 * `report_` blocks a repeat while that panel is kept. The limbo exit switches run mode off and
 * leaves the loading to `Global`.
 */
#include "game/Objects/Teleporter/scene_exits.h"

#include "engine/core/log.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// `fn` is a plain function pointer, so callers pass lambdas without captures and get the object
// back as `self`. Their `static_cast` holds because each passes its own `this`.
void on_entry(Node* self, void (*fn)(Node*, Node*)) {
    self->connect("body_entered", Callable::bound(self, [self, fn](const Args& a) {
                      if (!a.empty()) fn(self, a[0].as_noderef().get());
                  }));
}

std::unique_ptr<Node> make(const char* scene) {
    std::unique_ptr<Node> n = SceneLibrary::get().exists(scene) ? SceneLibrary::get().instance(scene) : nullptr;
    if (!n) print("Scène introuvable : ", scene);
    return n;
}

}  // namespace

void Change_Scene_Fin_Stage::ready() {
    on_entry(this, [](Node* self, Node* body) { static_cast<Change_Scene_Fin_Stage*>(self)->_on_body_entered(body); });
}

void Change_Scene_Fin_Stage::_on_body_entered(Node* body) {
    auto* b2d = dynamic_cast<Node2D*>(body);
    if (!b2d || !(body->is_in_group("player") || body->is_in_group("bricoltou")) || util::is_kept(report_.get()))
        return;
    SceneTree* tree = get_tree();
    std::unique_ptr<Node> report = make(names::kStageReport);
    std::unique_ptr<Node> follower = make(names::kIntruderTarget);
    if (follower) {
        auto held = std::make_shared<std::unique_ptr<Node>>(std::move(follower));
        NodeRef self(this);
        // Read now, because the body may have moved or gone by the time the deferred call runs.
        Vector2 at = b2d->get_global_position();
        tree->call_deferred([held, self, at] {
            Node* s = self.get();
            if (!s || !*held) return;
            if (auto* added = dynamic_cast<Node2D*>(s->add_child(std::move(*held)))) added->set_global_position(at);
        });
    }
    // Without a report or a holder `report_` is not set, so a later entry is let through.
    if (!report) return;
    Node* scene = tree->current_scene();
    Node* holder = scene ? scene->get_node_or_null("UI/CenterContainer") : nullptr;
    if (!holder) {
        print("Noeud introuvable : UI/CenterContainer");
        return;
    }
    Node* added = holder->add_child(std::move(report));
    // With a 1280 by 720 viewport the report takes that size and is placed 300 above its holder's
    // origin.
    Vector2 size = tree->view().viewport_size;
    added->set("rect_min_size", size);
    added->set("rect_size", size);
    added->set("rect_position", Vector2{0, -300});
    report_ = NodeRef(added);
}

MIR_REGISTER_SCRIPT(Change_Scene_Fin_Stage, "Objects/Teleporter/Change_Scene_Fin_Stage") {
    c.method("_on_body_entered", &Change_Scene_Fin_Stage::_on_body_entered);
}

void Change_Scene_limbes::ready() {
    on_entry(this, [](Node* self, Node* body) { static_cast<Change_Scene_limbes*>(self)->_on_body_entered(body); });
}

void Change_Scene_limbes::_on_body_entered(Node* body) {
    if (!body || leaving_ || !body->is_in_group("player")) return;
    print("global charge save cachée");
    Global* g = Global::of(this);
    // Checked before `leaving_` is set, so an entry without a `Global` does not use up the one
    // load.
    if (!g) return;
    // The load changes the scene a few frames later; one load per visit.
    leaving_ = true;
    g->set_mode_run(false);
    g->charge_sauvegarde_cachee();
}

MIR_REGISTER_SCRIPT(Change_Scene_limbes, "Objects/Teleporter/Change_Scene_limbes") {
    c.method("_on_body_entered", &Change_Scene_limbes::_on_body_entered);
}

}  // namespace mir::game
