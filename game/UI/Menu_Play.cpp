/*
 * Sets up the play menu, then sends the player to a new game, a saved one, another menu or the
 * tutorial. `ready()` makes the connections once, while `enter()` holds the steps that can be
 * repeated and runs again when the tutorial ends. Most exits go through `leave()` and the "Load"
 * timeout, which reads `destination`; new game and the touch button change the scene directly, and
 * loading a save is left to Global. `tutorial_running_` links the tutorial's start, its delayed
 * pause and its end.
 */
#include "game/UI/Menu_Play.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/Global/Global.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Loops a sound by replaying it whenever it finishes; the first play comes from `enter()`. The
// callback holds a `NodeRef` instead of the raw pointer and checks it on each call, so a player
// that has gone is skipped. A path without a player is ignored.
void loop_sound(Node* screen, const char* path) {
    auto* p = screen->get_node_as<AudioStreamPlayer>(path);
    if (!p) return;
    NodeRef ref(p);
    p->connect("finished", Callable([ref](const Args&) {
                   if (auto* q = dynamic_cast<AudioStreamPlayer*>(ref.get())) q->play();
               }));
}

}  // namespace

// The connections stay out of `enter()`: that method runs again after each tutorial, and
// connecting there would make one press fire several times.
void Menu_Play::ready() {
    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    loop_sound(this, "son_carte");
    loop_sound(this, "son_tele");
    util::on_signal(this, "Play", "button_down", [this] { _on_Play_button_down(); });
    util::on_signal(this, "Save", "button_down", [this] { _on_Save_button_down(); });
    util::on_signal(this, "TouchScreenButton", "released", [this] { _on_TouchScreenButton_released(); });
    util::on_signal(this, "Tuto", "button_down", [this] { _on_Tuto_button_down(); });
    util::on_signal(this, "Options", "button_down", [this] { leave(lieu::options); });
    util::on_signal(this, "Configuration", "button_down", [this] { leave(lieu::configuration); });
    util::on_signal(this, "Quit", "button_down", [this] { leave(lieu::quit); });
    util::on_signal(this, "Button_Tele_On", "pressed", [this] { leave(lieu::quit); });
    util::on_signal(this, "Usine1", "button_down", [this] { leave(lieu::usine); });
    util::on_signal(this, "Triche", "button_down", [this] { _on_Triche_button_down(); });
    enter();
}

void Menu_Play::enter() {
    util::play_sound(this, "son_carte");
    util::play_sound(this, "son_tele");
    // French needs no branch because the scene's own captions are kept.
    if (menu::language_of(this) != "FR") {
        util::set_caption(this, "Tuto", "HOW DOES IT WORK ?");
        util::set_caption(this, "Play", "NEW GAME");
        util::set_caption(this, "Save", "LOAD SAVE");
        util::set_caption(this, "Quit", "DONE PLAYING");
    }
    // The last focus call wins. On a computer with a save the focus goes from `Rien` to `Play` to
    // `Save`; on a phone without one it stays on `Rien`.
    util::focus(this, "Rien");
    Global* g = Global::of(this);
    DialogSystem& d = get_tree()->service<DialogSystem>();
    if (menu::is_phone()) {
        util::set_shown(this, "Options", true);
        util::set_shown(this, "Configuration", false);
        d.set_variable("Os", 1);
    } else {
        util::set_shown(this, "Options", false);
        util::set_shown(this, "Configuration", true);
        // Runs on each entry, so on a computer any pad style set earlier is replaced.
        if (g) g->set_controller_style("invisible");
        util::focus(this, "Play");
        d.set_variable("Os", 2);
    }
    // One result drives visibility, the disabled state, the focus and the sprite, so they cannot
    // disagree. The button is enabled before it takes the focus.
    const bool has_save = menu::save_holds_player_position();
    if (auto* save = get_node_as<BaseButton>("Save")) {
        save->set_visible(has_save);
        save->set_disabled(!has_save);
        if (has_save) save->grab_focus();
    }
    util::set_shown(this, "Save/AnimatedSprite", has_save);
    menu::open_wipe(this);
}

// `destination` is written first because the dispatch after the timer depends on it.
void Menu_Play::leave(lieu to) {
    destination = to;
    menu::leave_step(this);
}

void Menu_Play::_on_Load_timeout() { menu::arrive(this, kDestinations, destination); }

// Clears the files on disk as well as the dialog system's saves and variables, so the intro does
// not start with the previous game's state. The scene changes at once, without waiting for "Load".
void Menu_Play::_on_Play_button_down() {
    util::play_sound(this, "AudioClick");
    if (Global* g = Global::of(this)) g->supprimer_tous_les_fichiers();
    DialogSystem& d = get_tree()->service<DialogSystem>();
    d.reset_saves();
    d.clear_variables();
    destination = lieu::usine;
    menu::close_wipe(this);
    get_tree()->change_scene(names::kIntro);
}

// The whole loading, including any change of scene, is up to Global; without one, only the click
// is heard.
void Menu_Play::_on_Save_button_down() {
    util::play_sound(this, "AudioClick");
    if (Global* g = Global::of(this)) g->Load();
}

void Menu_Play::_on_TouchScreenButton_released() {
    util::play_sound(this, "AudioClick");
    get_tree()->change_scene(names::kIntroSave);
}

void Menu_Play::_on_Tuto_button_down() {
    util::play_sound(this, "AudioClick");
    menu::close_wipe(this);
    Global* g = Global::of(this);
    DialogSystem& d = get_tree()->service<DialogSystem>();
    // These variables are set before the dialog starts, so its timeline can test them. They are
    // only raised to 1: an item the hero lacks leaves its variable untouched.
    if (g && g->has_radiocassette) d.set_variable("RadioCassette", 1);
    if (g && g->has_cahier) d.set_variable("Cahier", 1);
    if (g && g->has_crayon) d.set_variable("Crayon", 1);
    std::string lang = menu::language_of(this);
    // French uses the base timeline name; the other languages get theirs from
    // `timeline_for_language`.
    auto dialog = d.start(lang == "FR" ? std::string(names::kTutorialTimeline)
                                       : DialogSystem::timeline_for_language(names::kTutorialTimeline, lang));
    dialog->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
    add_child(std::move(dialog));
    tutorial_running_ = true;
    // The buttons stay quiet under the dialog: its keys must not press them as well.
    if (Control* owner = get_focus_owner()) owner->release_focus();
    // A tutorial that ends within the second must not leave the menu paused behind it.
    wait_seconds(kTutorialPauseDelay, [this] {
        // If "quit" comes after 0.4 s, the flag is already false and nothing happens at 1 s. If
        // the dialog is still open, the tree stays paused until `dialog_listener()` lifts it.
        if (tutorial_running_) get_tree()->set_pause(true);
    });
}

// Strings other than "quit" are ignored. The flag is cleared first so that a pending delayed pause
// does nothing, and the pause is lifted before `enter()` so that its sounds and wipe do not start
// in a paused tree.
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
        // The files are deleted before anything is granted, so the deletion cannot take away what
        // the calls below may store.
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
    // Outside the Global check: the menu leaves for the world map even when nothing could be
    // granted.
    leave(lieu::usine);
}

// The tutorial dialog finds `dialog_listener` through this table, so the registered name must
// match the string given to its `Callable`.
MIR_REGISTER_SCRIPT(Menu_Play, "UI/Menu_Play") {
    menu::register_destination(c);
    c.property("save_path", &Menu_Play::save_path);
    c.method("enter", &Menu_Play::enter);
    c.method("_on_Load_timeout", &Menu_Play::_on_Load_timeout);
    c.method("_on_Play_button_down", &Menu_Play::_on_Play_button_down);
    c.method("_on_Save_button_down", &Menu_Play::_on_Save_button_down);
    c.method("_on_TouchScreenButton_released", &Menu_Play::_on_TouchScreenButton_released);
    c.method("_on_Tuto_button_down", &Menu_Play::_on_Tuto_button_down);
    c.method("_on_Triche_button_down", &Menu_Play::_on_Triche_button_down);
    c.method("dialog_listener", &Menu_Play::dialog_listener);
}

}  // namespace mir::game
