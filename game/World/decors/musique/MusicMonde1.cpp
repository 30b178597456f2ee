/*
 * Runs one chosen track out of ten players and decides at each end whether and when it plays
 * again. `ready` connects the players it finds, then starts the chosen one; from there
 * `_on_track_finished` keeps it going according to its number and `active_zone_zik`. Selections
 * count from 0 and players from 1, hence the `+ 1` in the code.
 */
#include "game/World/decors/musique/MusicMonde1.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

std::string MusicMonde1::player_name(int track) { return "M1_" + std::to_string(track); }

AudioStreamPlayer2D* MusicMonde1::player(int track) { return get_node_as<AudioStreamPlayer2D>(player_name(track)); }

void MusicMonde1::_on_VisibilityNotifier2D_screen_entered() { active_zone_zik = true; }

void MusicMonde1::_on_track_finished(int64_t track) {
    AudioStreamPlayer2D* p = player(int(track));
    if (!p) return;
    // `Sound7` is 6, so this takes tracks 1 to 7. A track that ends before the zone is seen is not
    // restarted by the later sighting, which only sets the flag.
    if (track <= Sound7 + 1) {
        if (active_zone_zik) p->play();
    } else if (track == Sound8 + 1) {
        if (!active_zone_zik) return;
        // The wait can last 15 seconds and the player may be gone by then, so the callback looks
        // it up again through the reference and skips a null.
        NodeRef ref(p);
        wait_seconds(double(rng_.randi_range(MIN_DELAY, MAX_DELAY)), [ref] {
            if (auto* again = ref.as<AudioStreamPlayer2D>()) again->play();
        });
    } else {
        p->play();
    }
}

void MusicMonde1::ready() {
    util::set_shown(this, "CollisionPolygon2D", false);
    if (Node* eye = get_node_or_null("VisibilityNotifier2D"))
        eye->connect("screen_entered", Callable(this, "_on_VisibilityNotifier2D_screen_entered"));
    // The number is bound to each connection, which lets one handler serve all the players.
    for (int track = 1; track <= kTracks; ++track)
        if (AudioStreamPlayer2D* p = player(track))
            p->connect("finished", Callable(this, "_on_track_finished", {int64_t(track)}));
    // The property is a plain integer and can hold a value outside the enum.
    if (selected_sound < Sound1 || selected_sound > Sound10) {
        log_warning("MusicMonde1: no track " + std::to_string(selected_sound) + ", the zone stays silent");
        return;
    }
    if (selected_sound == Sound8)
        if (AudioStreamPlayer2D* p = player(Sound8 + 1)) p->set_stream_name(names::kMonde1RallyMix);
    if (AudioStreamPlayer2D* p = player(int(selected_sound) + 1)) p->play();
}

MIR_REGISTER_SCRIPT(MusicMonde1, "World/decors/musique/MusicMonde1") {
    c.property("selected_sound", &MusicMonde1::selected_sound).exported();
    c.property("active_zone_zik", &MusicMonde1::active_zone_zik);
    c.method("_on_VisibilityNotifier2D_screen_entered", &MusicMonde1::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_track_finished", &MusicMonde1::_on_track_finished);
}

}  // namespace mir::game
