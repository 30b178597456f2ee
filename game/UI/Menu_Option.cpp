/*
 * Applies the pad style chosen by button or by tutorial dialog, and handles the ways out of the
 * screen. Button choices go through `choose_style()`, which updates both Global and the icons. The
 * tutorial runs as a child dialog that reports back through `dialog_listener()`, while leaving
 * stores a destination that the "Load" timeout reads later.
 */
#include "game/UI/Menu_Option.h"

#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// `show_icon()` switches exactly these nodes, so an icon missing from the list would stay as it
// was when another style is chosen.
const char* const kIcons[] = {"IconeManetteVitre", "IconeManetteConsole", "IconeManetteInvisible"};
}

void Menu_Option::ready() {
    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    util::on_signal(this, "Style1", "button_down", [this] { choose_style("vitre"); });
    util::on_signal(this, "Style2", "button_down", [this] { choose_style("console"); });
    util::on_signal(this, "Style3", "button_down", [this] { choose_style("invisible"); });
    util::on_signal(this, "Tuto", "button_down", [this] { _on_Tuto_button_down(); });
    util::on_signal(this, "Quit", "button_down", [this] { leave(lieu::menuplay); });
    util::on_signal(this, "Button_Tele_On", "pressed", [this] { leave(lieu::menu); });

    util::focus(this, "Rien");
    menu::open_wipe(this);
    Global* g = Global::of(this);
    // Without a Global the style is empty. An empty style, like any value other than the two
    // tested below, leaves the icons as the scene set them.
    std::string style = g ? g->get_controller_style() : "";
    if (style == "console") {
        util::set_shown(this, "IconeManetteConsole", true);
        util::set_shown(this, "IconeManetteVitre", false);
    } else if (style == "vitre") {
        util::set_shown(this, "IconeManetteVitre", true);
        util::set_shown(this, "IconeManetteConsole", false);
    }
}

// Compares node names, not style names: "IconeManetteConsole" hides the first icon, shows the
// second and hides the third, while "console" would hide all three.
void Menu_Option::show_icon(const std::string& which) {
    for (const char* icon : kIcons) util::set_shown(this, icon, which == icon);
}

// The style is handed to Global unchecked; a name outside the three known ones changes no icon.
void Menu_Option::choose_style(const std::string& style) {
    if (Global* g = Global::of(this)) g->set_controller_style(style);
    if (style == "vitre") show_icon("IconeManetteVitre");
    if (style == "console") show_icon("IconeManetteConsole");
    if (style == "invisible") show_icon("IconeManetteInvisible");
}

void Menu_Option::leave(lieu to) {
    // Must be set before the closing step, because the timeout handler takes its target from this
    // field.
    destination = to;
    menu::leave_step(this);
}

void Menu_Option::_on_Load_timeout() { menu::arrive(this, kDestinations, destination); }

void Menu_Option::_on_Tuto_button_down() {
    util::play_sound(this, "AudioClick");
    menu::close_wipe(this);
    // The French tutorial in every language on this screen.
    auto dialog = get_tree()->service<DialogSystem>().start(names::kTutorialTimeline);
    // Connected before the dialog enters the tree, so a string sent on entry is not missed.
    // `add_child` then takes ownership, and the local `dialog` must not be used after the move.
    dialog->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
    add_child(std::move(dialog));
}

// "quit" undoes what the tutorial button did: the focus is parked, the wipe reopens, and the
// dialog system goes back to its idle timeline. Lifting the pause is unconditional, so a pause set
// while the dialog ran ends with it.
void Menu_Option::dialog_listener(const std::string& s) {
    Global* g = Global::of(this);
    if (s == "quit") {
        util::focus(this, "Rien");
        menu::open_wipe(this);
        DialogSystem& d = get_tree()->service<DialogSystem>();
        d.change_timeline(DialogSystem::kIdleTimeline);
        d.set_variable("Mecanique/DialogueEnCours", "0");
        get_tree()->set_pause(false);
    } else if (s == "style_vitre") {
        if (g) g->set_controller_style("vitre");
    } else if (s == "style_console") {
        if (g) g->set_controller_style("console");
    }
}

// `dialog_listener` has to be registered, as the dialog's signal reaches it by name.
MIR_REGISTER_SCRIPT(Menu_Option, "UI/Menu_Option") {
    menu::register_destination(c);
    c.method("_on_Load_timeout", &Menu_Option::_on_Load_timeout);
    c.method("choose_style", &Menu_Option::choose_style);
    c.method("_on_Tuto_button_down", &Menu_Option::_on_Tuto_button_down);
    c.method("dialog_listener", &Menu_Option::dialog_listener);
}

}  // namespace mir::game
