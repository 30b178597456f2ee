// What the hero and the thrown cassette ask of the item pads (group "manette_action"). Each call
// goes by name to the pads that have the method, so levels without a pad, or pads that lack a
// method, are simply skipped.
#pragma once

namespace mir {
class SceneTree;
}

namespace mir::game::item_pad {

constexpr const char* kGroup = "manette_action";

// The first pad re-reads the modes (`update_display()`) and restyles itself
// (`check_manette_style()`): boarding a vehicle.
void refresh_first(SceneTree& tree);
// Every pad closes its seed list (`_on_TimerChoixGraine_timeout()`).
void close_seed_lists(SceneTree& tree);
// Every pad is asked for its next available seed kind or item; the answers are not used.
void ask_next_graine(SceneTree& tree);
void ask_next_item(SceneTree& tree);

}  // namespace mir::game::item_pad
