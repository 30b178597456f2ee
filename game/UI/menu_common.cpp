#include "game/UI/menu_common.h"

#include "engine/anim/animated_sprite.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/render/text.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/Global/Global.h"
#include "game/Global/SaveManager.h"
#include "game/UI/Transition/Transition.h"
#include "game/common/names.h"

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
    t->autostart = false;
    t->connect("timeout", Callable([fn = std::move(on_end)](const Args&) { fn(); }));
    return t;
}

void start_load(Node* screen, double seconds) {
    if (auto* t = screen->get_node_as<Timer>("Load")) t->start(seconds);
}

void leave_step(Node* screen) {
    play_sound(screen, "AudioClick");
    close_wipe(screen);
    start_load(screen);
}

void play_sound(Node* screen, const std::string& path) {
    if (!screen) return;
    if (auto* p = screen->get_node_as<AudioStreamPlayer>(path)) p->play();
}

void play_animation(Node* screen, const std::string& path, const std::string& animation) {
    Node* n = screen ? screen->get_node_or_null(path) : nullptr;
    if (auto* s = dynamic_cast<AnimatedSprite*>(n)) {
        s->play(animation);
    } else if (auto* p = dynamic_cast<AnimationPlayer*>(n)) {
        p->play(animation);
    } else if (auto* holder = n ? n->get_node_as<AnimationPlayer>("AnimationPlayer") : nullptr) {
        holder->play(animation);
    } else {
        print("Animation introuvable : ", path, " ", animation);
    }
}

void set_caption(Node* screen, const std::string& path, const std::string& text) {
    Node* n = screen ? screen->get_node_or_null(path) : nullptr;
    if (auto* b = dynamic_cast<Button*>(n)) {
        b->text = text;
    } else if (auto* l = dynamic_cast<Label*>(n)) {
        l->set_text(text);
    } else if (auto* l2 = dynamic_cast<Label2D*>(n)) {
        l2->set_text(text);
    }
}

void set_node_shown(Node* screen, const std::string& path, bool shown) {
    if (auto* c = screen ? screen->get_node_as<CanvasItem>(path) : nullptr) c->set_visible(shown);
}

void focus(Node* screen, const std::string& path) {
    auto* c = screen ? screen->get_node_as<Control>(path) : nullptr;
    if (c && c->is_visible_in_tree()) c->grab_focus();
}

bool on_button(Node* screen, const std::string& path, const std::string& signal, std::function<void()> fn) {
    Node* n = screen ? screen->get_node_or_null(path) : nullptr;
    if (!n) return false;
    n->connect(signal, Callable([fn = std::move(fn)](const Args&) { fn(); }));
    return true;
}

bool save_holds_player_position() {
    SaveManager::ReadResult r = SaveManager::read(names::kSaveFile);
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
    return "FR";
}

bool is_phone() { return OS::get().is_phone(); }

}  // namespace mir::game::menu
