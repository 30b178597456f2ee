// The thrown cassette (scene "Objects/RadioCassette/Cassette", group "k7"): a rigid body that
// plays one of the recordings in an endless loop and, every physics frame, reads the spectrum
// analyzer of "Master". The loudest of seven colour bands that is strictly above its own
// threshold (the lower band winning a tie) sets the radius of the colour circle (energy x 57 px)
// and the colour of the patch; a physics body entering the circle gets that band's colour entry
// point (game/common/colour_waves.h), one hit per period of the debounce timer `BufferDetect`,
// shared by every body. With no band above its threshold the circle keeps its radius and colour
// and hits nothing.
//
// An area of the group "flamme" entering `AreaFeu` turns it into a burning cassette for good:
// the recording moves to the bus "Distortion", the flame shows, the circle and the flower stop,
// and a body with `feu()` entering `AreaFeu` is set on fire; unless that body is in "zone_k7"
// the throw then ends (the hero's recall handler). An area of "tete_boss" sets its parent on
// fire and ends the throw too.
//
// Scene layout (every node optional): `Cassette` (sprite; its child `Emission`, additive, is the
// glowing overlay made from `run_emission_texture1`), `Son` (positional player of the recording),
// `SonLancer` and `SonFeu` (the throw and the burning), `CercleCouleur`
// (area, one circle shape), `Patch` (polygon), `AreaFeu` (area), `Flamme` (hidden until fire),
// `BufferDetect` (timer).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Objects/RadioCassette/ThrownBody.h"
#include "game/Objects/RadioCassette/cassette_flower.h"

namespace mir {
class AudioStreamPlayer2D;
class Timer;
}  // namespace mir

namespace mir::game {

class Cassette : public ThrownBody {
    MIR_CLASS(Cassette, ThrownBody)
public:
    static constexpr int kBands = 7;

    Cassette();

    // ---- exported ----
    Array frequencies;         // 7 numbers, Hz
    Array energy_thresholds;   // 7 numbers
    Array frequency_colors;    // 7 colours
    flower::Settings drawing;  // frequency1..7, color_frequency1..7, size_factor_frequency1..7
    std::string run_emission_texture1;

    // ---- run time ----
    std::array<double, flower::kPoints> prev_energy{};
    int64_t dominant_frequency_index = -1;
    bool on_va_fermer = false;

    // ---- interface ----
    void _load_and_play_cassette(int64_t index);
    void range_cassette();

    // ---- signals ----
    void _on_CercleCouleur_body_entered(Node* body);

    // The circle's radius and the patch colour now.
    double circle_radius() const;
    Color patch_colour() const;
    // The flower of the last drawn frame (empty while closing, silent or burning).
    const std::vector<flower::Shape>& flower_shapes() const { return shapes_; }
    // The existing recordings among cassette0.wav .. cassette3.wav, in that order.
    static std::vector<std::string> list_recordings();

    void ready() override;
    void physics_process(double dt) override;
    void draw(Canvas& c) override;

private:
    void check_settings();
    void dominant_band();
    void step_recording(int by);
    void on_ignite() override;
    double threshold(int band) const;
    double centre(int band) const;
    Color colour(int band) const;

    std::vector<flower::Shape> shapes_;
};

}  // namespace mir::game
