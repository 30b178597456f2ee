// The roads between the worlds: the logo's menus into a new game, and the world map's portals.
#include <cmath>
#include <string>

#include "engine/scene/node2d.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Player/Player.h"
#include "game/support/road_goals.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

// The last goal is also the first one of map_to_portal, so the two lists can be walked one after
// the other: that leg then passes at once.
std::vector<RouteLeg> new_game_legs(SceneTree& tree) {
    return {
        {"hold \"jump\" on the logo: the title", {"jump"}, on_scene_file(tree, "UI/Menu"), 60},
        {"let go of it there: the play menu", {}, on_scene_file(tree, "UI/Menu_Play"), 120},
        {"the play menu settles", {}, frames(30)},
        {"accept \"new game\"", {"ui_accept"}, frames(2)},
        {"the intro opens", {}, on_scene_file(tree, "World/intro/Animation_intro"), 60},
        {"watch it a moment", {}, frames(20)},
        {"\"jump\" once skips it (each press starts the load again)", {"jump"}, frames(2)},
        {"the world map opens", {}, on_scene_file(tree, "World/Carte/CarteUsine"), 120},
    };
}

// The goals keep a reference to `tree`, which must outlive the legs, but copy the portal's path.
// They look their nodes up at each call, so a node not there yet just means "not reached".
std::vector<RouteLeg> map_to_portal(SceneTree& tree, const char* portal, const char* world, const char* across,
                                    const char* upright) {
    const std::string at = std::string("Lumieres/Portails/") + portal;
    auto touched = [&tree, at](const Player*) {
        auto* p = scene_node<game::BouleBlanche>(tree, at);
        return p && p->touchee;
    };
    // Level means less than 3 units apart in x: an avatar at 198 stops for a portal at 200, one at
    // 197 walks on. A touch on the way ends the leg too.
    auto level_with = [&tree, at, touched](const Player* hero) {
        auto* a = scene_node<Node2D>(tree, "PlayerCarte");
        auto* p = scene_node<Node2D>(tree, at);
        return touched(hero) || (a && p && std::abs(p->get_global_position().x - a->get_global_position().x) < 3);
    };
    std::vector<RouteLeg> legs = {
        {"the world map opens", {}, on_scene_file(tree, "World/Carte/CarteUsine"), 600},
        {"its wipe clears", {}, frames(80)},
        {"walk across until level with the portal", {across}, level_with, 240},
    };
    // With a null `upright` this leg is left out, and `across` alone has to bring the avatar onto
    // the portal.
    if (upright) legs.push_back({"walk onto the portal", {upright}, touched, 240});
    const std::vector<RouteLeg> enter = {
        {"stand on it", {}, frames(1)},
        {"\"action\" enters the world", {"action"}, frames(2)},
        {"the world opens", {}, in_scene(tree, world), 240},
        {"its wipe opens and the hero stands at the start", {}, frames(100)},
    };
    legs.insert(legs.end(), enter.begin(), enter.end());
    return legs;
}

// Turns a table of absolute ticks into legs that follow one another. frames(n) takes exactly n
// ticks, so the legs keep to the table's times.
std::vector<RouteLeg> notebook_drawing_legs() {
    // Each action pressed `at` ticks after the legs begin and held for `held` ticks.
    struct Tap {
        const char* action;
        int at, held;
    };
    // Rows must be in order of time without overlap: a row starting before the previous release
    // gets no wait and is played late.
    static const Tap kTaps[] = {
        {"select", 0, 2},          {"ui_accept", 10, 2},      // the tool menu, its pencil: the notebook
        {"joy_left_right", 40, 1}, {"jump", 43, 1},           // a glider, one cell a stick frame
        {"joy_left_right", 46, 1}, {"joy_left_down", 48, 1},  //
        {"jump", 51, 1},           {"joy_left_down", 54, 1},  //
        {"jump", 57, 1},           {"joy_left_left", 60, 1},  //
        {"jump", 63, 1},           {"joy_left_left", 66, 1},  //
        {"jump", 69, 1},           {"RT", 80, 2},             // the next page saves this one
        {"ui_down", 86, 1},        {"ui_accept", 92, 2},      // the save button, then with its export
        {"ui_accept", 100, 2},     {"select", 110, 2},        // the notebook closed
    };
    std::vector<RouteLeg> legs;
    int now = 0;
    for (const Tap& t : kTaps) {
        // "select" ends at tick 2 and the first "ui_accept" starts at 10, so the wait between them
        // is 8 ticks. A wait must stay within a leg's default limit of 300.
        if (t.at > now) legs.push_back({"wait", {}, frames(t.at - now)});
        legs.push_back({t.action, {t.action}, frames(t.held)});
        now = t.at + t.held;
    }
    legs.push_back({"the notebook closes", {}, frames(30)});
    return legs;
}

}  // namespace mir::test
