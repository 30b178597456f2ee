// Helpers shared by the boot screens (logo, title, play, option and key-configuration menus, the
// intro): the wipe, the one-second "Load" timer, the click sound, the save file they test and
// delete, and small by-name conveniences for the nodes their scenes hold.
#pragma once

#include <functional>
#include <string>

namespace mir {
class Node;
class Timer;
}  // namespace mir

namespace mir::game {

class Transition;

namespace menu {

inline constexpr double kLeaveSeconds = 1.0;

// The screen's wipe: its child "Transition" (or "UI/Transition"), null when it has none.
Transition* transition_of(Node* screen);
// open(1.0, 0.25) on the screen's wipe, as every screen does on entry.
void open_wipe(Node* screen);
void close_wipe(Node* screen, double duration = 1.0);

// The screen's one-shot timer "Load" (made when the scene lacks it), whose timeout calls `on_end`.
// Connects once: call from ready.
Timer* setup_load_timer(Node* screen, std::function<void()> on_end);
// Starts (or restarts) "Load" with `seconds`.
void start_load(Node* screen, double seconds = kLeaveSeconds);

// The common leave step once `destination` is set: click sound, close(1.0) on the wipe, and
// "Load" started for one second.
void leave_step(Node* screen);

// Plays the sound player at `path` under the screen when there is one.
void play_sound(Node* screen, const std::string& path);
// Plays `animation` on an AnimatedSprite or AnimationPlayer at `path` (a line when missing).
void play_animation(Node* screen, const std::string& path, const std::string& animation);
// Caption of a Button or Label at `path`.
void set_caption(Node* screen, const std::string& path, const std::string& text);
void set_node_shown(Node* screen, const std::string& path, bool shown);
// Gives the keyboard focus to the control at `path` (nothing when it is missing or hidden).
void focus(Node* screen, const std::string& path);
// Connects a button's signal ("button_down" or "pressed") to `fn`; false when there is no such node.
bool on_button(Node* screen, const std::string& path, const std::string& signal, std::function<void()> fn);

// Whether "save.dat" exists and holds "player_position" (a hero position to load back to).
bool save_holds_player_position();
// Removes "save.dat" and prints the outcome; the caller's scene change follows whatever it says.
void delete_save_file();

// The run state's language ("FR" or "ENG"), by its detect_language.
std::string language_of(Node* screen);
bool is_phone();  // "Android" or "iOS"

}  // namespace menu
}  // namespace mir::game
