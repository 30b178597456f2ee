/*
 * Runs the pause menu: it opens and closes the panel, freezes the tree and leads to the map, the
 * title, a saved game or the tutorial. The "pause" input calls ouvre() or resume(), which only
 * start an animation; the handler for its end flips ouvert and pauses or unpauses the tree. Most
 * button handlers do nothing while ouvert is false. Scene changes store destination and start the
 * "Load" timer, whose end performs the change.
 */
#include "game/UI/MenuPause/MenuPause.h"

#include <algorithm>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_service.h"
#include "game/Global/Global.h"
#include "game/Global/SaveManager.h"
#include "game/UI/Transition/Transition.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kDialogueEnCours = "Mecanique/DialogueEnCours";
// The same six names BoutonPause::process() tests, which also hides the button while one of them
// is held; keep the two lists alike.
const char* const kHeldActions[] = {"left", "right", "action", "up", "jump", "down"};
}  // namespace

// The menu pauses the tree it lives in, so it has to go on processing during the pause; otherwise
// it could neither animate nor take the input that closes it.
MenuPause::MenuPause() : talker(*this, names::kTutorialTimeline) { set_pause_mode(PauseMode::Process); }

// Linear from PITCH_MIN at the left edge to PITCH_MAX at the right: x = 480 on a width of 1920
// gives r = 0.25, a quarter of the way up. A zero width gives PITCH_MIN. The result is not limited
// here; process() clamps it.
double MenuPause::music_pitch(double mouse_x, double width) {
    double r = width > 0 ? mouse_x / width : 0.0;
    return PITCH_MIN + r * (PITCH_MAX - PITCH_MIN);
}

// Runs the other way from the pitch, as y grows downwards: the top edge gives VOL_MAX, the bottom
// VOL_MIN. With y = 270 on a height of 1080, r is 0.25 and the volume lies three quarters of the
// way up. A zero height gives VOL_MAX.
double MenuPause::music_volume(double mouse_y, double height) {
    double r = height > 0 ? mouse_y / height : 0.0;
    return VOL_MIN + (1.0 - r) * (VOL_MAX - VOL_MIN);
}

// Cycles vitre, console, invisible and back to vitre. An unknown style also restarts at vitre.
std::string MenuPause::next_style(const std::string& style) {
    if (style == "vitre") return "console";
    if (style == "console") return "invisible";
    return "vitre";
}

Node* MenuPause::part(const std::string& name) const { return find_node(name); }

void MenuPause::click() { util::play_sound(part("Clic"), "."); }

void MenuPause::play(const std::string& anim) { util::play_animation(part("AnimationPlayer"), ".", anim); }

void MenuPause::focus(const std::string& name) { util::focus(part(name), "."); }

void MenuPause::shown(const std::string& name, bool on) { hud::set_node_visible(part(name), on); }

// When no Transition was found the cast gives null and the wipe is skipped, while the rest of the
// caller still runs. The same holds for close_wipe().
void MenuPause::open_wipe() {
    if (auto* t = dynamic_cast<Transition*>(transition.get())) t->open(1.0, 0.25);
}

void MenuPause::close_wipe() {
    if (auto* t = dynamic_cast<Transition*>(transition.get())) t->close(1.0);
}

void MenuPause::start_load() {
    if (auto* t = dynamic_cast<Timer*>(part("Load"))) t->start(1.0);
}

void MenuPause::dialog_to_idle() {
    if (!get_tree()) return;
    auto& d = get_tree()->service<DialogSystem>();
    d.change_timeline(DialogSystem::kIdleTimeline);
    d.set_variable(kDialogueEnCours, "0");
}

// The order matters: the icon update reads the style back from Global and the pads are told to
// check it last, so Global has to hold the new value first.
void MenuPause::set_style(const std::string& style) {
    if (Global* g = Global::of(this)) g->set_controller_style(style);
    Mise_a_jour_bouton_manette();
    update_controller_style_for_all();
}

// ---- operations --------------------------------------------------------------------------------

void MenuPause::PAUSE() {
    // Freezes the game at once, without an animation. It leaves ouvert alone, so callers that
    // reopen the menu set it themselves before calling.
    shown("BoutonPause", false);
    focus("Carte");
    game_paused = true;
    if (get_tree()) get_tree()->set_pause(true);
    dialog_to_idle();
    if (Global* g = Global::of(this)) g->hide_ui_elements();
    if (auto* m = dynamic_cast<AudioVoice*>(part("Musique"))) m->play();
}

// Closes the menu in one step: unlike resume(), it plays no "ferme" animation and does itself what
// the end of that animation would do, unpausing the tree and clearing ouvert. It also stops the
// music.
void MenuPause::REPRENDRE() {
    shown("BoutonPause", false);
    focus("Rien");
    game_paused = false;
    destination = reprendre;
    if (auto* m = dynamic_cast<AudioVoice*>(part("Musique"))) m->stop();
    if (get_tree()) get_tree()->set_pause(false);
    if (Global* g = Global::of(this)) g->show_ui_elements();
    open_wipe();
    ouvert = false;
}

// In the prison ready() hides Carte, and the focus rests on Reprendre rather than on Rien.
void MenuPause::Defocus() { focus(in_prison() ? "Reprendre" : "Rien"); }

void MenuPause::Mise_a_jour_bouton_manette() {
    Global* g = Global::of(this);
    const std::string style = g ? g->get_controller_style() : "vitre";
    // An unknown style leaves the three icons as they are; a known one shows exactly one of them.
    if (style != "console" && style != "vitre" && style != "invisible") return;
    shown("IconeManetteConsole", style == "console");
    shown("IconeManetteVitre", style == "vitre");
    shown("IconeManetteInvisible", style == "invisible");
}

// Pads are reached through their group and called by method name, so this class needs no knowledge
// of their types, and group members without the method are skipped.
void MenuPause::update_controller_style_for_all() {
    if (!get_tree()) return;
    for (Node* pad : get_tree()->get_nodes_in_group("manette"))
        if (pad->has_method("check_manette_style")) pad->call("check_manette_style");
}

void MenuPause::check_Manette_style() {
    auto* box = dynamic_cast<BaseButton*>(part("CheckBox"));
    set_style(box && box->toggle_mode ? "console" : "vitre");
}

bool MenuPause::is_save_file_present() const {
    // Any status other than Ok counts as no save, whatever the cause.
    return SaveManager::read(names::kSaveFile).status == SaveManager::ReadStatus::Ok;
}

// Only starts the opening: ouvert stays false and the tree keeps running until "ouvre" has
// finished, so handlers that test ouvert ignore presses made during the animation.
void MenuPause::ouvre() {
    click();
    play("ouvre");
    if (Global* g = Global::of(this)) g->hide_ui_elements();
    if (smartphone) {
        focus("Rien");
        shown("BoutonPause", true);
    } else {
        focus("Carte");
    }
}

// Counterpart of ouvre(). The tree stays paused and ouvert stays true until "ferme" ends;
// _on_AnimationPlayer_animation_finished() then clears both.
void MenuPause::resume() {
    click();
    if (!ouvert) return;
    shown("BoutonPause", false);
    open_wipe();
    play("ferme");
    dialog_to_idle();
    if (Global* g = Global::of(this)) g->show_ui_elements();
    focus("Rien");
}

// ---- buttons -----------------------------------------------------------------------------------

void MenuPause::_on_Carte_pressed() {
    click();
    if (!ouvert) return;
    if (Global* g = Global::of(this)) g->set_vehicule_mode(false);
    destination = carte;
    // The pause belongs to the tree, not to this scene, and _on_Load_timeout() does not lift it,
    // so it is lifted before the departure.
    if (get_tree()) get_tree()->set_pause(false);
    close_wipe();
    play("ferme");
    // Cleared at once instead of at the end of "ferme", so a second press cannot start the
    // departure again.
    ouvert = false;
    start_load();
    Defocus();
}

void MenuPause::_on_Quitter_pressed() {
    click();
    if (!ouvert) return;
    destination = menu;
    if (get_tree()) get_tree()->set_pause(false);
    close_wipe();
    start_load();
    Defocus();
}

void MenuPause::_on_Sauvegarde_pressed() {
    click();
    if (!ouvert) return;
    // A load without a saved scene changes nothing but would unpause under the open menu.
    if (!SaveManager::read(names::kSaveFile).data.has("current_scene")) {
        print("Pas de sauvegarde à charger.");
        return;
    }
    if (Global* g = Global::of(this)) g->Load();
}

void MenuPause::_on_Tuto_pressed() {
    click();
    Global* g = Global::of(this);
    if (!get_tree()) return;
    auto& d = get_tree()->service<DialogSystem>();
    if (g) {
        // The variables are set before the timeline is chosen and started, so the dialogue begins
        // with them in place. Only items the player owns are written, as 1; nothing here resets
        // the others.
        if (g->has_radiocassette) d.set_variable("RadioCassette", int64_t(1));
        if (g->has_cahier) d.set_variable("Cahier", int64_t(1));
        if (g->has_crayon) d.set_variable("Crayon", int64_t(1));
    }
    talker.choose_timeline();
    if (!talker.start(talker.timeline)) return;  // no tutorial: the menu stays as it is
    close_wipe();
    // The wait lasts as long as the value given to close() in close_wipe(), and the tree is paused
    // only after it.
    wait_seconds(
        1.0,
        [this] {
            // The menu may have left the tree during the wait, hence the test.
            if (get_tree()) get_tree()->set_pause(true);
        },
        true);
}

// Receives the strings the dialogue emits. "quit" brings the menu back without replaying "ouvre",
// so ouvert is set here by hand; the two style strings change the pad style, and other strings are
// ignored.
void MenuPause::dialog_listener(const std::string& s) {
    if (s == "quit") {
        open_wipe();
        dialog_to_idle();
        shown("BoutonPause", true);
        ouvert = true;
        PAUSE();
    } else if (s == "style_vitre" || s == "style_console") {
        set_style(s == "style_vitre" ? "vitre" : "console");
    }
}

void MenuPause::_on_BoutonStyle_released() {
    click();
    if (!ouvert) return;
    Global* g = Global::of(this);
    // Without a Global the current style counts as "vitre", so the next one is "console".
    set_style(next_style(g ? g->get_controller_style() : "vitre"));
}

void MenuPause::_on_CheckBox_toggled(bool pressed) {
    click();
    if (!ouvert) return;
    set_style(pressed ? "console" : "vitre");
}

void MenuPause::_on_Load_timeout() {
    if (SceneTree* tree = get_tree()) {
        // Only menu and carte lead to a scene; with reprendre the timer's end just moves the
        // focus.
        if (destination == menu) tree->change_scene(names::kTitleMenu);
        else if (destination == carte) tree->change_scene(names::kWorldMap);
    }
    Defocus();
}

void MenuPause::_on_TimerVisible_timeout() {
    const std::string os = OS::get().get_name();
    shown("BoutonPause", os == "Android" || os == "iOS");
}

// The open and closed states change here, not when the key is pressed. "ferme" is followed by
// "rien", and if that one ends too it matches neither branch, so nothing repeats.
void MenuPause::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "ouvre") {
        ouvert = true;
        PAUSE();
    } else if (anim == "ferme") {
        shown("BoutonPause", false);
        ouvert = false;
        if (get_tree()) get_tree()->set_pause(false);
        play("rien");
    }
}

void MenuPause::_on_AnimationDialogue_animation_finished(const std::string&) {
    PAUSE();
    if (get_tree()) {
        auto node = get_tree()->service<DialogSystem>().start();
        // PAUSE() has just frozen the tree, so the dialogue needs its own Process mode to run. The
        // signal is connected before add_child(), which takes ownership and leaves `node` empty.
        node->set_pause_mode(PauseMode::Process);
        node->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
        add_child(std::move(node));
    }
}

void MenuPause::_on_Musique_finished() {
    // The track repeats only while the menu is open; once it is closed, the current run plays out
    // and is not restarted.
    if (!ouvert) return;
    if (auto* m = dynamic_cast<AudioVoice*>(part("Musique"))) m->play();
}

// ---- callbacks ---------------------------------------------------------------------------------

void MenuPause::ready() {
    // The wipe is looked up beside the menu, not inside it.
    Node* t = get_parent() ? get_parent()->get_node_or_null("Transition") : nullptr;
    if (!t) print("Node 'Transition' not found!");
    transition = NodeRef(t);
    SceneTree* tree = get_tree();
    // The scene's root: the current scene is not set yet while a new scene becomes ready.
    Node* root = this;
    while (tree && root->get_parent() && root->get_parent() != tree->root()) root = root->get_parent();
    // The climb stopped at the node directly below the tree's root: for root/Monde/HUD/MenuPause
    // the name is "Monde". Outside a tree the menu's own name is taken.
    current_world = root->get_name();
    if (in_prison()) {
        shown("Carte", false);
        shown("IconeLogoMirdolan", false);
    }
    Global* g = Global::of(this);
    DialogSystem* d = tree ? &tree->service<DialogSystem>() : nullptr;
    // Any machine type other than "ordinateur" is handled as a phone; a missing Global falls into
    // the computer branch. The dialogue variable "Os" is 1 for a phone and 2 for a computer.
    if (g && g->get_machine_type() != "ordinateur") {
        shown("BoutonStyle", true);
        shown("BoutonPause", true);
        smartphone = true;
        focus(in_prison() ? "Reprendre" : "Rien");
        if (d) d->set_variable("Os", int64_t(1));
    } else {
        shown("BoutonStyle", false);
        shown("BoutonPause", false);
        focus(in_prison() ? "Reprendre" : "Carte");
        if (d) d->set_variable("Os", int64_t(2));
    }
    if (g && g->detect_language() != "FR") {
        util::set_caption(part("Quitter"), ".", "DONE PLAYING");
        util::set_caption(part("Tuto"), ".", "HOW DOES IT WORK ?");
        util::set_caption(part("Carte"), ".", "MAP");
        util::set_caption(part("Reprendre"), ".", "RESUME GAME");
        util::set_caption(part("Sauvegarde"), ".", "ASK MR SAUVAGE");
    }
    Mise_a_jour_bouton_manette();
    if (g) g->set_controller_style(g->get_controller_style());

    // Nodes the scene lacks are skipped. Handlers are connected by name, so each string below has
    // to match a method registered at the end of the file.
    auto hook = [this](const std::string& node, const std::string& signal, const std::string& method) {
        if (Node* n = part(node)) n->connect(signal, Callable(this, method));
    };
    hook("Carte", "pressed", "_on_Carte_pressed");
    hook("Reprendre", "pressed", "_on_Reprendre_pressed");
    hook("Sauvegarde", "pressed", "_on_Sauvegarde_pressed");
    hook("Quitter", "pressed", "_on_Quitter_pressed");
    hook("Button_Tele_On", "pressed", "_on_Button_Tele_On_pressed");
    hook("Tuto", "pressed", "_on_Tuto_pressed");
    hook("BoutonStyle", "button_up", "_on_BoutonStyle_released");
    hook("CheckBox", "toggled", "_on_CheckBox_toggled");
    hook("BoutonPause", "pressed", "_on_BoutonPause_pressed");
    hook("Load", "timeout", "_on_Load_timeout");
    hook("TimerVisible", "timeout", "_on_TimerVisible_timeout");
    hook("AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    hook("AnimationDialogue", "animation_finished", "_on_AnimationDialogue_animation_finished");
    hook("Musique", "finished", "_on_Musique_finished");
    // Without one_shot the timer could fire again and ask for the scene change a second time.
    if (auto* load = dynamic_cast<Timer*>(part("Load"))) load->one_shot = true;

    play("rien");
    game_paused = true;
    Defocus();

    SaveManager::ReadResult save = SaveManager::read(names::kSaveFile);
    // Without a readable save that names a scene, this block is skipped and both nodes keep the
    // visibility they have.
    if (save.status == SaveManager::ReadStatus::Ok && save.data.has("current_scene")) {
        if (save.data.has("player_position")) {
            playermap_position = save.data.get("playermap_position");
            shown("Sauvegarde", true);
            shown("ImageSauvegarde", true);
        } else {
            shown("Sauvegarde", false);
            shown("ImageSauvegarde", false);
            print("Position de la carte non trouvée dans la sauvegarde. Utilisation de la position actuelle.");
        }
    }
}

// Does one of two jobs each frame: with the menu open the mouse bends the music, with it closed
// the pause button hides while an action is held.
void MenuPause::process(double) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    if (ouvert) {
        if (auto* m = dynamic_cast<AudioVoice*>(part("Musique"))) {
            Vector2 mouse = get_global_mouse_position();
            Vector2 vp = tree->view().viewport_size;
            // The mouse can lie outside the viewport: at twice the width the ratio is 2 and the
            // pitch would overshoot PITCH_MAX without the clamp.
            m->set_pitch_scale(std::clamp(music_pitch(mouse.x, vp.x), PITCH_MIN, PITCH_MAX));
            m->set_volume_db(std::clamp(music_volume(mouse.y, vp.y), VOL_MIN, VOL_MAX));
        }
        return;
    }
    Input& in = Input::of(*tree);
    bool held = false;
    for (const char* a : kHeldActions) held = held || in.is_action_pressed(a);
    if (held) {
        shown("BoutonPause", false);
    } else if (auto* t = dynamic_cast<Timer*>(part("TimerVisible")); t && t->is_stopped()) {
        // Started only when stopped, because a start on each frame would keep resetting the
        // countdown and it would never end.
        t->start();
    }
}

void MenuPause::unhandled_input(const InputEvent& e) {
    // Handles only the press of "pause". The event is then consumed, so the press that toggles the
    // menu goes no further.
    if (!ui_event_pressed(this, e, "pause")) return;
    if (ouvert) resume();
    else ouvre();
    set_input_as_handled();
}

MIR_REGISTER_SCRIPT(MenuPause, "UI/MenuPause/MenuPause") {
    c.property("ouvert", &MenuPause::ouvert);
    c.property("destination", &MenuPause::destination);
    c.property("game_paused", &MenuPause::game_paused);
    c.property("smartphone", &MenuPause::smartphone);
    c.property("current_world", &MenuPause::current_world);
    c.property("playermap_position", &MenuPause::playermap_position);
    c.method("PAUSE", &MenuPause::PAUSE);
    c.method("REPRENDRE", &MenuPause::REPRENDRE);
    c.method("Defocus", &MenuPause::Defocus);
    c.method("Mise_a_jour_bouton_manette", &MenuPause::Mise_a_jour_bouton_manette);
    c.method("update_controller_style_for_all", &MenuPause::update_controller_style_for_all);
    c.method("check_Manette_style", &MenuPause::check_Manette_style);
    c.method("is_save_file_present", &MenuPause::is_save_file_present);
    c.method("dialog_listener", &MenuPause::dialog_listener);
    c.method("_on_BoutonPause_pressed", &MenuPause::_on_BoutonPause_pressed);
    c.method("_on_Carte_pressed", &MenuPause::_on_Carte_pressed);
    c.method("_on_Reprendre_pressed", &MenuPause::_on_Reprendre_pressed);
    c.method("_on_Sauvegarde_pressed", &MenuPause::_on_Sauvegarde_pressed);
    c.method("_on_Quitter_pressed", &MenuPause::_on_Quitter_pressed);
    c.method("_on_Button_Tele_On_pressed", &MenuPause::_on_Button_Tele_On_pressed);
    c.method("_on_Tuto_pressed", &MenuPause::_on_Tuto_pressed);
    c.method("_on_BoutonStyle_released", &MenuPause::_on_BoutonStyle_released);
    c.method("_on_CheckBox_toggled", &MenuPause::_on_CheckBox_toggled);
    c.method("_on_Load_timeout", &MenuPause::_on_Load_timeout);
    c.method("_on_TimerVisible_timeout", &MenuPause::_on_TimerVisible_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &MenuPause::_on_AnimationPlayer_animation_finished);
    c.method("_on_AnimationDialogue_animation_finished", &MenuPause::_on_AnimationDialogue_animation_finished);
    c.method("_on_Musique_finished", &MenuPause::_on_Musique_finished);
}

}  // namespace mir::game
