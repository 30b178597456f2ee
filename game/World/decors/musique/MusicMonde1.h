// A level music zone: ten positional sound players `M1_1` to `M1_10`, of which only the chosen
// one (`selected_sound`) plays, a collision outline `CollisionPolygon2D` that only marks the
// zone's extent (hidden while the game runs) and an on-screen detector `VisibilityNotifier2D`.
//
// The chosen track starts on entry. Tracks 1 to 7 loop once the zone has come on screen
// (`active_zone_zik`, set at the first view and never cleared) and otherwise play once; track 8
// (given the rally mix on entry) waits a whole 3 to 15 seconds between plays, and only once the
// zone was seen; tracks 9 and 10 loop whatever the zone saw.
#pragma once

#include <cstdint>
#include <string>

#include "engine/os/random.h"
#include "engine/scene/node2d.h"

namespace mir {
class AudioStreamPlayer2D;
}

namespace mir::game {

class MusicMonde1 : public Node2D {
    MIR_CLASS(MusicMonde1, Node2D)
public:
    enum Selection : int64_t { Sound1, Sound2, Sound3, Sound4, Sound5, Sound6, Sound7, Sound8, Sound9, Sound10 };
    static constexpr int kTracks = 10;
    static constexpr int64_t MIN_DELAY = 3;
    static constexpr int64_t MAX_DELAY = 15;

    int64_t selected_sound = Sound1;  // exported
    bool active_zone_zik = false;

    // "M1_1" to "M1_10" for tracks 1 to 10.
    static std::string player_name(int track);
    AudioStreamPlayer2D* player(int track);

    void _on_VisibilityNotifier2D_screen_entered();
    // The end of track `track` (1 to 10).
    void _on_track_finished(int64_t track);

    void ready() override;

private:
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
