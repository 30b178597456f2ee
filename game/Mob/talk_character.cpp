/*
 * Holds dialog steps that several characters share, working on the node passed in and the tree's
 * DialogSystem, with no state of its own. end_dialog() builds on close_dialog() and then shows the
 * HUD. open_stage_report() stands apart from them: it stores the screen it opens in the caller's
 * `report`, and that handle blocks a second screen while the first is up.
 */
#include "game/Mob/talk_character.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/talker.h"

namespace mir::game::talk {

bool is_player(const Node* n) { return n && n->is_in_group("player"); }

void show_bubble(Node* owner, bool shown) {
    hud::set_node_visible(owner->get_node_or_null("ZoneDialogue/Bulle"), shown);
}

bool bubble_shown(Node* owner) { return util::is_shown(owner, "ZoneDialogue/Bulle"); }

bool take_common(Node& owner, Talker& talker, const std::string& s) {
    // take_puce() sees the string only when take_letter() has refused it. The radio-cassette
    // string counts as handled even when there is no Global to record it.
    if (talker.take_letter(s) || Talker::take_puce(owner.get_tree(), s)) return true;
    if (s != "CadoRadioCassette") return false;
    if (Global* g = Global::of(&owner)) g->set_radiocassette(true);
    return true;
}

void to_idle(SceneTree* tree) {
    if (tree) tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
}

void close_dialog(SceneTree* tree) {
    if (!tree) return;
    auto& dialog = tree->service<DialogSystem>();
    dialog.change_timeline(DialogSystem::kIdleTimeline);
    dialog.set_variable("Mecanique/DialogueEnCours", "0");
    tree->set_pause(false);
}

void end_dialog(Node& owner) {
    if (!owner.get_tree()) return;
    close_dialog(owner.get_tree());
    if (Global* g = Global::of(&owner)) g->show_ui_elements();
}

namespace {

std::unique_ptr<Node> make(const char* scene) {
    std::string err;
    std::unique_ptr<Node> n = instance_scene(scene, &err);
    if (!n) print_line("talk: " + err);
    return n;
}

}  // namespace

void open_stage_report(Node2D& opener, NodeRef& report) {
    SceneTree* tree = opener.get_tree();
    if (!tree || util::is_kept(report.get())) return;
    Node* root = opener.get_parent() ? opener.get_parent()->get_parent() : nullptr;
    Node* holder = root ? root->get_node_or_null("UI/CenterContainer") : nullptr;
    if (!holder) {
        print_line("talk: no UI/CenterContainer above " + opener.get_name());
        return;
    }
    // Built before the marker, so a failure here leaves no marker without a report; a missing
    // marker, in turn, does not stop the report.
    std::unique_ptr<Node> screen = make(names::kStageReport);
    if (!screen) return;
    // The marker is the opener's child: it starts on him and moves with him.
    if (std::unique_ptr<Node> marker = make(names::kIntruderTarget)) {
        // A unique_ptr would make the closure impossible to copy, so a shared_ptr carries it. If
        // the opener is gone when the call runs, the marker is freed with the closure.
        auto held = std::make_shared<std::unique_ptr<Node>>(std::move(marker));
        NodeRef self(&opener);
        tree->call_deferred([held, self] {
            if (Node* s = self.get(); s && *held) s->add_child(std::move(*held));
        });
    }
    Node* added = holder->add_child(std::move(screen));
    const Vector2 size = tree->view().viewport_size;
    added->set("rect_min_size", size);
    added->set("rect_size", size);
    added->set("rect_position", Vector2{0, -300});
    // This is the handle that the check at the top reads on the next call.
    report = NodeRef(added);
}

}  // namespace mir::game::talk
