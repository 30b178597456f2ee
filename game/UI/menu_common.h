// Helpers shared by the boot screens (logo, title, play, option and key-configuration menus, the
// intro): the wipe, the one-second "Load" timer and the leave step, and the save file they test
// and delete. The by-name node helpers they use are game/common/node_util.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/class_db.h"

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

// ---- destinations ----
// Each screen keeps its local enumeration `lieu` and a field `destination`; what each `lieu` leads
// to when "Load" ends is one row of the screen's table `kDestinations`, in the enumeration's order
// (`in_order` checks it at compile time). Numbers from scripts and scenes are clamped into the
// table, so the table is the only bound.
enum class Way {
    Nowhere,  // the screen stays (the row's screen may react, see `arrive`)
    Quit,     // the program quits
    Scene,    // the row's scene opens
    NewRun,   // the save file is deleted, then the row's scene opens
};

template <class Lieu>
struct Destination {
    Lieu lieu;
    Way way = Way::Nowhere;
    const char* scene = nullptr;
};

template <class Lieu, std::size_t N>
consteval bool in_order(const Destination<Lieu> (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (std::size_t(table[i].lieu) != i) return false;
    return true;
}

template <class Lieu, std::size_t N>
Lieu lieu_from(const Destination<Lieu> (&)[N], int64_t v) {
    return Lieu(std::clamp<int64_t>(v, 0, int64_t(N) - 1));
}

// Goes where the row says; false for a row that leads nowhere.
bool arrive(Node* screen, Way way, const char* scene);
template <class Lieu, std::size_t N>
bool arrive(Node* screen, const Destination<Lieu> (&table)[N], Lieu to) {
    const Destination<Lieu>& row = table[std::size_t(to)];
    return arrive(screen, row.way, row.scene);
}

// The screen's "destination" property and, when it has one, its "leave(lieu)" method, both bounded
// by its table.
template <class T>
void register_destination(ClassBuilder<T>& c) {
    c.property(
        "destination", [](const T& m) { return Value(int64_t(m.destination)); },
        [](T& m, const Value& v) { m.destination = lieu_from(T::kDestinations, v.as_int()); }, Value::Type::Int);
    if constexpr (requires(T & m) { m.leave(m.destination); }) {
        c.method_raw("leave", [](T& m, const Args& a) {
            if (!a.empty()) m.leave(lieu_from(T::kDestinations, a[0].as_int()));
            return Value();
        });
    }
}

// Whether "save.dat" exists and holds "player_position" (a hero position to load back to).
bool save_holds_player_position();
// Removes "save.dat" and prints the outcome; the caller's scene change follows whatever it says.
void delete_save_file();

// The run state's language ("FR" or "ENG"), by its detect_language.
std::string language_of(Node* screen);
bool is_phone();  // "Android" or "iOS"

}  // namespace menu
}  // namespace mir::game
