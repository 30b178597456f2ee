/*
 * Gives the menu screens their common entry, exit and save-file steps, all working on child nodes
 * found by name. A screen calls setup_load_timer() from ready; leave_step() later starts the wipe
 * and that timer together, and the timer's callback is where the screen can call arrive(). Missing
 * wipes and timers are tolerated by the lookups, in which case the step concerned does nothing.
 */
#include "game/UI/menu_common.h"

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Global/SaveManager.h"
#include "game/UI/Transition/Transition.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game::menu {

Transition* transition_of(Node* screen) {
    if (!screen) return nullptr;
    if (auto* t = screen->get_node_as<Transition>("Transition")) return t;
    return screen->get_node_as<Transition>("UI/Transition");
}

void open_wipe(Node* screen) {
    if (Transition* t = transition_of(screen)) t->open(1.0, 0.25);
}

void close_wipe(Node* screen, double duration) {
    if (Transition* t = transition_of(screen)) t->close(duration);
}

Timer* setup_load_timer(Node* screen, std::function<void()> on_end) {
    auto* t = screen->get_node_as<Timer>("Load");
    if (!t) {
        t = screen->make_child<Timer>();
        t->set_name("Load");
    }
    t->one_shot = true;
    // A "Load" timer supplied by the scene is overridden too, so it runs once, and only after
    // start_load().
    t->autostart = false;
    t->connect("timeout", Callable([fn = std::move(on_end)](const Args&) { fn(); }));
    return t;
}

void start_load(Node* screen, double seconds) {
    if (auto* t = screen->get_node_as<Timer>("Load")) t->start(seconds);
}

void leave_step(Node* screen) {
    util::play_sound(screen, "AudioClick");
    // The wipe's default duration equals kLeaveSeconds, so the circle has closed by about the time
    // "Load" ends.
    close_wipe(screen);
    start_load(screen);
}

bool arrive(Node* screen, Way way, const char* scene) {
    SceneTree* tree = screen ? screen->get_tree() : nullptr;
    if (!tree) return false;
    switch (way) {
        case Way::Quit: tree->quit(0); return true;
        // The save is deleted before the scene change is requested; falling through then shares
        // the Scene case. Even a failed deletion does not hold the change back.
        case Way::NewRun: delete_save_file(); [[fallthrough]];
        case Way::Scene: tree->change_scene(scene); return true;
        case Way::Nowhere: break;
    }
    return false;
}

bool save_holds_player_position() {
    SaveManager::ReadResult r = SaveManager::read(names::kSaveFile);
    // The status is tested first, so the data of a failed read is never consulted.
    return r.status == SaveManager::ReadStatus::Ok && r.data.has("player_position");
}

void delete_save_file() {
    OS& os = OS::get();
    if (!os.file_exists(names::kSaveFile)) {
        print("Aucun fichier de sauvegarde trouvé.");
    } else if (os.delete_file(names::kSaveFile)) {
        print("Fichier de sauvegarde supprimé avec succès.");
    } else {
        print("Erreur lors de la suppression du fichier de sauvegarde.");
    }
}

std::string language_of(Node* screen) {
    if (Global* g = Global::of(screen)) return g->detect_language();
    // Without a Global to ask, the screen falls back to French.
    return "FR";
}

bool is_phone() { return OS::get().is_phone(); }

}  // namespace mir::game::menu
