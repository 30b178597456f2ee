#include "game/UI/Menu_Play.h"

#include <algorithm>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/Global/Global.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

namespace {

void loop_sound(Node* screen, const char* path) {
    auto* p = screen->get_node_as<AudioStreamPlayer>(path);
    if (!p) return;
    NodeRef ref(p);
    p->connect("finished", Callable([ref](const Args&) {
                   if (auto* q = dynamic_cast<AudioStreamPlayer*>(ref.get())) q->play();
               }));
}

}  // namespace

void Menu_Play::ready() {
    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    loop_sound(this, "son_carte");
    loop_sound(this, "son_tele");
    menu::on_button(this, "Play", "button_down", [this] { _on_Play_button_down(); });
    menu::on_button(this, "Save", "button_down", [this] { _on_Save_button_down(); });
    menu::on_button(this, "TouchScreenButton", "released", [this] { _on_TouchScreenButton_released(); });
    menu::on_button(this, "Tuto", "button_down", [this] { _on_Tuto_button_down(); });
    menu::on_button(this, "Options", "button_down", [this] { leave(lieu::options); });
    menu::on_button(this, "Configuration", "button_down", [this] { leave(lieu::configuration); });
    menu::on_button(this, "Quit", "button_down", [this] { leave(lieu::quit); });
    menu::on_button(this, "Button_Tele_On", "pressed", [this] { leave(lieu::quit); });
    menu::on_button(this, "Usine1", "button_down", [this] { leave(lieu::usine); });
    menu::on_button(this, "Triche", "button_down", [this] { _on_Triche_button_down(); });
    enter();
}

void Menu_Play::enter() {
    menu::play_sound(this, "son_carte");
    menu::play_sound(this, "son_tele");
    if (menu::language_of(this) != "FR") {
        menu::set_caption(this, "Tuto", "HOW DOES IT WORK ?");
        menu::set_caption(this, "Play", "NEW GAME");
        menu::set_caption(this, "Save", "LOAD SAVE");
        menu::set_caption(this, "Quit", "DONE PLAYING");
    }
    menu::focus(this, "Rien");
    Global* g = Global::of(this);
    DialogSystem& d = get_tree()->service<DialogSystem>();
    if (menu::is_phone()) {
        menu::set_node_shown(this, "Options", true);
        menu::set_node_shown(this, "Configuration", false);
        d.set_variable("Os", 1);
    } else {
        menu::set_node_shown(this, "Options", false);
        menu::set_node_shown(this, "Configuration", true);
        if (g) g->set_controller_style("invisible");
        menu::focus(this, "Play");
        d.set_variable("Os", 2);
    }
    const bool has_save = menu::save_holds_player_position();
    if (auto* save = get_node_as<BaseButton>("Save")) {
        save->set_visible(has_save);
        save->set_disabled(!has_save);
        if (has_save) save->grab_focus();
    }
    menu::set_node_shown(this, "Save/AnimatedSprite", has_save);
    menu::open_wipe(this);
}

void Menu_Play::leave(lieu to) {
    destination = to;
    menu::leave_step(this);
}

void Menu_Play::_on_Load_timeout() {
    SceneTree* tree = get_tree();
    switch (destination) {
        case lieu::quit: tree->change_scene(names::kTitleMenu); break;
        case lieu::usine:
            menu::delete_save_file();
            tree->change_scene(names::kWorldMap);
            break;
        case lieu::options: tree->change_scene(names::kOptionMenu); break;
        case lieu::configuration: tree->change_scene(names::kConfigurationMenu); break;
        case lieu::nature: break;
    }
}

void Menu_Play::_on_Play_button_down() {
    menu::play_sound(this, "AudioClick");
    if (Global* g = Global::of(this)) g->supprimer_tous_les_fichiers();
    DialogSystem& d = get_tree()->service<DialogSystem>();
    d.reset_saves();
    d.clear_variables();
    destination = lieu::usine;
    menu::close_wipe(this);
    get_tree()->change_scene(names::kIntro);
}

void Menu_Play::_on_Save_button_down() {
    menu::play_sound(this, "AudioClick");
    if (Global* g = Global::of(this)) g->Load();
}

void Menu_Play::_on_TouchScreenButton_released() {
    menu::play_sound(this, "AudioClick");
    get_tree()->change_scene(names::kIntroSave);
}

void Menu_Play::_on_Tuto_button_down() {
    menu::play_sound(this, "AudioClick");
    menu::close_wipe(this);
    Global* g = Global::of(this);
    DialogSystem& d = get_tree()->service<DialogSystem>();
    if (g && g->has_radiocassette) d.set_variable("RadioCassette", 1);
    if (g && g->has_cahier) d.set_variable("Cahier", 1);
    if (g && g->has_crayon) d.set_variable("Crayon", 1);
    std::string lang = menu::language_of(this);
    auto dialog = d.start(lang == "FR" ? std::string(kTutorial) : DialogSystem::timeline_for_language(kTutorial, lang));
    dialog->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
    add_child(std::move(dialog));
    tutorial_running_ = true;
    // The buttons stay quiet under the dialog: its keys must not press them as well.
    if (Control* owner = get_focus_owner()) owner->release_focus();
    // A tutorial that ends within the second must not leave the menu paused behind it.
    wait_seconds(kTutorialPauseDelay, [this] {
        if (tutorial_running_) get_tree()->set_pause(true);
    });
}

void Menu_Play::dialog_listener(const std::string& s) {
    if (s != "quit") return;
    tutorial_running_ = false;
    DialogSystem& d = get_tree()->service<DialogSystem>();
    d.change_timeline(DialogSystem::kIdleTimeline);
    d.set_variable("Mecanique/DialogueEnCours", "0");
    get_tree()->set_pause(false);
    enter();
}

void Menu_Play::_on_Triche_button_down() {
    if (Global* g = Global::of(this)) {
        g->supprimer_tous_les_fichiers();
        for (const char* w : {"usine2", "usine3", "usine4", "usine5", "usine6", "usine7"}) g->unlock_world(w);
        g->add_item("parapluie");
        g->set_radiocassette(true);
        get_tree()->service<DialogSystem>().set_variable("RadioCassette", 1);
        g->set_crayon(true);
        g->set_cahier(true);
        get_tree()->service<DialogSystem>().set_variable("Cahier", 1);
        g->current_coins = 3;
        g->vie = 3;
    }
    leave(lieu::usine);
}

MIR_REGISTER_SCRIPT(Menu_Play, "UI/Menu_Play") {
    c.property(
        "destination", [](const Menu_Play& m) { return Value(int64_t(m.destination)); },
        [](Menu_Play& m, const Value& v) { m.destination = Menu_Play::lieu(std::clamp<int64_t>(v.as_int(), 0, 4)); },
        Value::Type::Int);
    c.property("save_path", &Menu_Play::save_path);
    c.method("enter", &Menu_Play::enter);
    c.method_raw("leave", [](Menu_Play& m, const Args& a) {
        if (!a.empty()) m.leave(Menu_Play::lieu(std::clamp<int64_t>(a[0].as_int(), 0, 4)));
        return Value();
    });
    c.method("_on_Load_timeout", &Menu_Play::_on_Load_timeout);
    c.method("_on_Play_button_down", &Menu_Play::_on_Play_button_down);
    c.method("_on_Save_button_down", &Menu_Play::_on_Save_button_down);
    c.method("_on_TouchScreenButton_released", &Menu_Play::_on_TouchScreenButton_released);
    c.method("_on_Tuto_button_down", &Menu_Play::_on_Tuto_button_down);
    c.method("_on_Triche_button_down", &Menu_Play::_on_Triche_button_down);
    c.method("dialog_listener", &Menu_Play::dialog_listener);
}

}  // namespace mir::game
