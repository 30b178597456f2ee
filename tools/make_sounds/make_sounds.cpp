// make_sounds: synthesises the game's own sound effects and music loops into content/sounds/.
// Everything is made from oscillators and seeded noise, so the output is the same on every run
// and there are no third-party samples. The output is committed; run this again after changing it:
//
//   c++ -std=c++20 -O2 tools/make_sounds/make_sounds.cpp -o /tmp/make_sounds $(pkg-config --cflags --libs sndfile)
//   /tmp/make_sounds content/sounds                          # every file
//   /tmp/make_sounds content/sounds vent.wav animaux/mouche1.wav   # only these
//
// WAV output is the same byte for byte on every run; the Vorbis encoder's is not, so rewrite the
// music loops only when they change (replay digests of the studio hear them).
// Effects are 16-bit WAV (44100 Hz, mono); music loops are stereo Ogg Vorbis that loop seamlessly
// (a whole number of bars, every note and tail ends inside the loop).
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Noise {  // xorshift: deterministic white noise in -1..1
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed ? seed : 1) {}
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return double(s) / 2147483648.0 - 1.0;
    }
};

double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A mono buffer we add voices into.
struct Track {
    std::vector<double> v;
    explicit Track(double seconds) : v(size_t(seconds * kRate), 0.0) {}
    void add(double at, double seconds, const std::function<double(double t, double u)>& f, double gain = 1.0) {
        size_t a = size_t(at * kRate), n = size_t(seconds * kRate);
        for (size_t i = 0; i < n && a + i < v.size(); ++i) {
            double t = double(i) / kRate;
            v[a + i] += gain * f(t, t / seconds);
        }
    }
};

double env_ad(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}
double square(double ph) { return std::fmod(ph, 1.0) < 0.5 ? 1.0 : -1.0; }
double saw(double ph) { return 2.0 * std::fmod(ph, 1.0) - 1.0; }
double tri(double ph) { double x = std::fmod(ph, 1.0); return x < 0.5 ? 4 * x - 1 : 3 - 4 * x; }
// Fades the last few ms so a note never clicks at its end.
double tail(double u, double seconds) { double left = (1 - u) * seconds; return std::min(1.0, left / 0.004); }

bool write(const std::string& path, const std::vector<double>& l, const std::vector<double>* r, bool ogg) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = r ? 2 : 1;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!sf) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    if (ogg) {
        double q = 0.5;
        sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof q);
    }
    double peak = 1e-9;
    for (double x : l) peak = std::max(peak, std::fabs(x));
    if (r) for (double x : *r) peak = std::max(peak, std::fabs(x));
    const double g = std::min(1.0, 0.89 / peak);  // about -1 dB full scale at most
    std::vector<float> buf;
    for (size_t i = 0; i < l.size(); ++i) {
        buf.push_back(float(l[i] * g));
        if (r) buf.push_back(float((*r)[i] * g));
    }
    sf_writef_float(sf, buf.data(), sf_count_t(l.size()));
    sf_close(sf);
    std::printf("%s\n", path.c_str());
    return true;
}

// ---- effects ----------------------------------------------------------------------------------

std::vector<double> sfx_jump() {
    Track k(0.22);
    k.add(0, 0.22, [](double t, double u) { double ph = 220 * t + 900 * t * t; return square(ph) * 0.5 * (1 - u) * tail(u, 0.22); });
    return k.v;
}
std::vector<double> sfx_coin() {
    Track k(0.35);
    k.add(0, 0.07, [](double t, double u) { return square(midi_hz(83) * t) * 0.4 * tail(u, 0.07); });
    k.add(0.07, 0.28, [](double t, double u) { return square(midi_hz(88) * t) * 0.4 * std::exp(-t / 0.09) * tail(u, 0.28); });
    return k.v;
}
std::vector<double> sfx_hit() {
    Track k(0.3);
    Noise n(7);
    k.add(0, 0.3, [&](double t, double u) {
        return (n.next() * 0.6 + std::sin(2 * kPi * (140 * t - 150 * t * t))) * std::exp(-t / 0.07) * tail(u, 0.3);
    });
    return k.v;
}
std::vector<double> sfx_throw() {
    Track k(0.3);
    Noise n(11);
    double lp = 0;
    k.add(0, 0.3, [&](double t, double u) {
        double a = 0.05 + 0.4 * u;  // a rising whoosh: low-passed noise opening up
        lp += a * (n.next() - lp);
        return lp * std::sin(kPi * u) * 1.5;
    });
    return k.v;
}
std::vector<double> sfx_click() {
    Track k(0.05);
    k.add(0, 0.05, [](double t, double u) { return tri(1800 * t) * std::exp(-t / 0.008); });
    return k.v;
}
std::vector<double> sfx_rec_beep() {
    Track k(0.5);
    for (int i = 0; i < 2; ++i)
        k.add(i * 0.2, 0.12, [](double t, double u) { return std::sin(2 * kPi * 1000 * t) * 0.6 * tail(u, 0.12) * std::min(1.0, t / 0.004); });
    return k.v;
}
std::vector<double> sfx_tape_stop() {
    Track k(0.6);
    k.add(0, 0.6, [](double t, double u) { double ph = 300 * t - 230 * t * t; return saw(ph) * 0.4 * (1 - u) * tail(u, 0.6); });
    return k.v;
}
std::vector<double> sfx_explosion() {
    Track k(1.0);
    Noise n(23);
    double lp = 0;
    k.add(0, 1.0, [&](double t, double u) {
        lp += (0.25 - 0.2 * u) * (n.next() - lp);
        return (lp * 2.5 + 0.6 * std::sin(2 * kPi * (60 * t - 20 * t * t))) * env_ad(t, 0.005, 0.25) * tail(u, 1.0);
    });
    return k.v;
}
std::vector<double> sfx_step() {
    Track k(0.08);
    Noise n(5);
    k.add(0, 0.08, [&](double t, double u) { return (n.next() * 0.5 + std::sin(2 * kPi * 90 * t)) * std::exp(-t / 0.015); });
    return k.v;
}
std::vector<double> sfx_fire() {
    Track k(1.2);
    Noise n(31);
    double lp = 0;
    k.add(0, 1.2, [&](double t, double u) {
        lp += 0.08 * (n.next() - lp);
        double crackle = n.next() > 0.985 ? n.next() : 0.0;
        return (lp * 3 + crackle) * std::sin(kPi * u);
    });
    return k.v;
}

// ---- creatures and wind ------------------------------------------------------------------------

// A wing buzz: a saw at `hz` whose pitch wavers with the wing beat (`flutter` Hz, `depth` of a
// semitone-ish) and drifts by `glide` over the sound, through a one-pole low-pass (`bright`
// 0..1), swelling in and out so the next buzz of the chain starts without a click.
std::vector<double> buzz(double seconds, double hz, double glide, double flutter, double depth, double bright,
                         double wander, uint32_t seed) {
    Track k(seconds);
    Noise n(seed);
    double ph = 0, lp = 0, drift = 0;
    k.add(0, seconds, [&](double t, double u) {
        drift += (n.next() * 0.02 - drift * 0.001) * wander;  // a fly's erratic pitch
        const double f = hz * (1 + glide * u) * (1 + depth * std::sin(2 * kPi * flutter * t) + drift);
        ph += f / kRate;
        lp += bright * (saw(ph) + 0.15 * n.next() - lp);
        const double swell = std::sin(kPi * u);
        return lp * (0.55 + 0.45 * swell) * std::min(1.0, t / 0.02) * std::min(1.0, (1 - u) * seconds / 0.02);
    });
    return k.v;
}

std::vector<double> sfx_abeille(int i) {
    static const double hz[4] = {232, 248, 220, 262}, glide[4] = {0.04, -0.05, 0.08, -0.1},
                        len[4] = {0.9, 0.7, 1.2, 0.5};
    return buzz(len[i], hz[i], glide[i], 11, 0.02, 0.35, 0, 41 + i);
}
std::vector<double> sfx_frelon(int i) {
    static const double hz[4] = {128, 140, 118, 150}, glide[4] = {0.03, -0.04, 0.06, -0.08},
                        len[4] = {1.1, 0.8, 1.4, 0.6};
    return buzz(len[i], hz[i], glide[i], 7, 0.03, 0.5, 0, 53 + i);
}
std::vector<double> sfx_mouche(int i) {
    static const double hz[4] = {188, 205, 176, 214}, len[4] = {0.8, 0.45, 1.0, 0.6};
    return buzz(len[i], hz[i], 0, 16, 0.04, 0.3, 1, 67 + i);
}

// Two seconds of a goldfish bowl: bubbles rise (a sine whose pitch climbs as it shrinks) at
// seeded moments, every one ending inside the loop.
std::vector<double> sfx_bulles() {
    const double length = 2.0;
    Track k(length);
    Noise n(79);
    for (double at = 0.05; at < length - 0.2; at += 0.12 + 0.25 * (n.next() + 1) / 2) {
        const double f0 = 500 + 400 * (n.next() + 1) / 2, dur = 0.05 + 0.05 * (n.next() + 1) / 2;
        k.add(at, dur, [f0, dur](double t, double u) {
            const double ph = f0 * t + f0 * 3 * t * t / (2 * dur);  // frequency rising to 4 * f0
            return std::sin(2 * kPi * ph) * 0.5 * std::exp(-t / (dur * 0.5)) * tail(u, dur);
        });
    }
    return k.v;
}

// A loop of moving air: low-passed noise whose brightness and level swell slowly. The noise runs
// past the end and its overrun is cross-faded into the start, so the loop has no seam.
std::vector<double> sfx_vent() {
    const double length = 3.0, fade = 0.25;
    const size_t n = size_t(length * kRate), m = size_t(fade * kRate);
    Noise noise(83);
    std::vector<double> raw(n + m);
    double lp1 = 0, lp2 = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        const double t = double(i) / kRate;
        const double swell = 0.6 + 0.4 * std::sin(2 * kPi * t / length) * std::sin(2 * kPi * 2 * t / length + 1);
        lp1 += (0.03 + 0.05 * swell) * (noise.next() - lp1);
        lp2 += 0.2 * (lp1 - lp2);
        raw[i] = lp2 * 4 * swell;
    }
    std::vector<double> out(raw.begin(), raw.begin() + long(n));
    for (size_t i = 0; i < m; ++i) {
        const double w = double(i) / double(m);
        out[i] = out[i] * w + raw[n + i] * (1 - w);
    }
    return out;
}

// The robot-pet rooms' fan: a 50 Hz motor hum with its blade tone, whole cycles in two seconds.
std::vector<double> sfx_ventilateur() {
    Track k(2.0);
    k.add(0, 2.0, [](double t, double u) {
        return 0.5 * std::sin(2 * kPi * 50 * t) + 0.25 * tri(100 * t) +
               0.12 * std::sin(2 * kPi * 350 * t) * (0.7 + 0.3 * std::sin(2 * kPi * 2 * t));
    });
    return k.v;
}
// The chip's little spring hop: a short rising chirp with a metallic ring.
std::vector<double> sfx_puce_saut() {
    Track k(0.12);
    k.add(0, 0.12, [](double t, double u) {
        double ph = 900 * t + 6000 * t * t;
        return (square(ph) * 0.3 + std::sin(2 * kPi * 3100 * t) * 0.15) * (1 - u) * tail(u, 0.12);
    });
    return k.v;
}
// The chip bursting: a crackle of noise over a falling electric zap.
std::vector<double> sfx_puce_eclate() {
    Track k(0.4);
    Noise n(23);
    k.add(0, 0.4, [&](double t, double u) {
        double zap = square(1800 * t - 2000 * t * t) * 0.35;
        return (n.next() * 0.5 * (std::sin(2 * kPi * 60 * t) > 0 ? 1 : 0.3) + zap) * std::exp(-t / 0.12) * tail(u, 0.4);
    });
    return k.v;
}
// A robot knocked by the umbrella: a hollow metal clang.
std::vector<double> sfx_robot_impact() {
    Track k(0.5);
    k.add(0, 0.5, [](double t, double u) {
        return (std::sin(2 * kPi * 410 * t) * 0.4 + std::sin(2 * kPi * 1130 * t) * 0.25 +
                std::sin(2 * kPi * 2270 * t) * 0.12) *
               std::exp(-t / 0.13) * tail(u, 0.5);
    });
    return k.v;
}

// An acid drop landing: a wet plink with a short fizz.
std::vector<double> sfx_goutte_acide() {
    Track k(0.3);
    Noise n(31);
    k.add(0, 0.3, [&](double t, double u) {
        return (std::sin(2 * kPi * (1400 * t - 1500 * t * t)) * std::exp(-t / 0.04) * 0.5 +
                n.next() * 0.18 * std::exp(-t / 0.1)) *
               tail(u, 0.3);
    });
    return k.v;
}

std::vector<double> sfx_squelette_pas() {  // a loop of two bony clacks, dry wood on metal
    Track k(0.8);
    Noise n(37);
    for (double at : {0.0, 0.4})
        k.add(at, 0.08, [&](double t, double) {
            return (std::sin(2 * kPi * 1900 * t) * 0.4 + n.next() * 0.3) * std::exp(-t / 0.012);
        });
    return k.v;
}

std::vector<double> sfx_bonus() {
    Track k(0.6);
    const int notes[] = {72, 76, 79, 84};  // a rising major arpeggio
    for (int i = 0; i < 4; ++i)
        k.add(i * 0.09, 0.24, [n = notes[i]](double t, double u) {
            return (square(midi_hz(n) * t) * 0.3 + tri(midi_hz(n + 12) * t) * 0.2) * std::exp(-t / 0.1) * tail(u, 0.24);
        });
    return k.v;
}
std::vector<double> sfx_umbrella_flight() {
    Track k(0.8);
    Noise n(41);
    double lp = 0;
    k.add(0, 0.8, [&](double t, double u) {
        lp += 0.03 * (n.next() - lp);  // soft wind under the canopy, fluttering at 9 Hz
        return lp * 4 * (0.6 + 0.4 * std::sin(2 * kPi * 9 * t)) * std::sin(kPi * u);
    });
    return k.v;
}

// Half a second that the slowed looping sample stretches into a long drone: a falling saw
// chord over low-passed noise (slowed down, only its slow swells and steps remain).
std::vector<double> sfx_sample_boucle() {
    Track k(0.5);
    Noise n(157);
    double lp = 0;
    k.add(0, 0.5, [&](double t, double u) {
        lp += 0.05 * (n.next() - lp);
        const double f = 180 * (1 - 0.4 * u);
        return (0.4 * saw(f * t) + 0.3 * saw(1.5 * f * t) + lp * 2) * std::sin(kPi * u);
    });
    return k.v;
}

// ---- music ------------------------------------------------------------------------------------

struct Song {
    double bpm;
    int bars;
    std::vector<int> chords;  // root note per bar (minor or major by `minor`)
    bool minor;
    int lead_octave;
    uint32_t seed;
};

// Four voices: kick and snare (noise), a square bass on the root, a triangle arpeggio and a
// saw lead drawn from the chord by a seeded walk. The left and right mixes differ a little.
void make_song(const Song& s, std::vector<double>& left, std::vector<double>& right) {
    const double beat = 60.0 / s.bpm;
    const double length = beat * 4 * s.bars;
    Track drums(length), bass(length), arp(length), lead(length);
    Noise n(s.seed), walk(s.seed * 3 + 1);
    for (int b = 0; b < s.bars; ++b) {
        const int root = s.chords[size_t(b) % s.chords.size()];
        const int third = s.minor ? 3 : 4;
        const int tones[4] = {0, third, 7, 12};
        for (int q = 0; q < 4; ++q) {
            const double at = (b * 4 + q) * beat;
            drums.add(at, 0.25, [](double t, double u) { return std::sin(2 * kPi * (55 * t + 120 * (1 - std::exp(-t / 0.03)) * 0.03)) * std::exp(-t / 0.12) * tail(u, 0.25); });
            if (q % 2 == 1)
                drums.add(at, 0.18, [&](double t, double u) { return (n.next() * 0.7 + 0.3 * std::sin(2 * kPi * 190 * t)) * std::exp(-t / 0.05) * tail(u, 0.18); }, 0.7);
            drums.add(at + beat / 2, 0.05, [&](double t, double u) { double x = n.next(); return (x - 0.9 * x) * std::exp(-t / 0.012); }, 0.6);
            // Bass: root on the beat, octave on the off-beat.
            bass.add(at, beat * 0.45, [&, root](double t, double u) { return square(midi_hz(root - 12) * t) * 0.35 * tail(u, beat * 0.45); });
            bass.add(at + beat / 2, beat * 0.45, [&, root](double t, double u) { return square(midi_hz(root) * t) * 0.25 * tail(u, beat * 0.45); });
            // Arpeggio in sixteenths.
            for (int k = 0; k < 4; ++k) {
                const int note = root + 12 + tones[(q * 4 + k) % 4];
                arp.add(at + k * beat / 4, beat / 4, [&, note](double t, double u) { return tri(midi_hz(note) * t) * 0.3 * std::exp(-t / 0.08) * tail(u, beat / 4); });
            }
        }
        // Lead: two half notes or four quarters, walking the chord.
        const int count = (walk.next() > 0 ? 2 : 4);
        for (int k = 0; k < count; ++k) {
            const int pick = int((walk.next() + 1) * 2) % 4;
            const int note = root + 12 * s.lead_octave + tones[pick];
            const double len = 4 * beat / count;
            lead.add(b * 4 * beat + k * len, len * 0.9, [&, note, len](double t, double u) {
                double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t);
                return saw(midi_hz(note) * vib * t) * 0.18 * env_ad(t, 0.01, len) * tail(u, len * 0.9);
            });
        }
    }
    left.assign(drums.v.size(), 0.0);
    right.assign(drums.v.size(), 0.0);
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = drums.v[i] + bass.v[i] + 0.8 * arp.v[i] + 0.5 * lead.v[i];
        right[i] = drums.v[i] + bass.v[i] + 0.5 * arp.v[i] + 0.8 * lead.v[i];
    }
}

#include "drawing_sounds.h"
#include "drone_sounds.h"
#include "garden_sounds.h"
#include "machine_sounds.h"
#include "robot_sounds.h"
#include "chipline_sounds.h"
// The spring water and the signpost birds.
#include "nature_sounds.h"
#include "wheel_sounds.h"
#include "enemy_sounds.h"
#include "vehicle_sounds.h"
#include "boss_sounds.h"
// The road machines.
#include "road_machine_sounds.h"
#include "pet_sounds.h"
#include "talker_sounds.h"
#include "work_sounds.h"

// Every file this tool writes, by its name under the output folder.
struct Output {
    std::string name;
    std::function<bool(const std::string& path)> write;
};

std::vector<Output> outputs() {
    std::vector<Output> out;
    const std::pair<const char*, std::vector<double> (*)()> effects[] = {
        {"jump.wav", sfx_jump},
        {"coin.wav", sfx_coin},
        {"hit.wav", sfx_hit},
        {"throw.wav", sfx_throw},
        {"click.wav", sfx_click},
        {"rec_beep.wav", sfx_rec_beep},
        {"tape_stop.wav", sfx_tape_stop},
        {"explosion.wav", sfx_explosion},
        {"step.wav", sfx_step},
        {"fire.wav", sfx_fire},
        {"animaux/poisson_bulles.wav", sfx_bulles},
        {"vent.wav", sfx_vent},
        {"ventilateur.wav", sfx_ventilateur},
        {"bonus.wav", sfx_bonus},
        {"umbrella_flight.wav", sfx_umbrella_flight},
        {"musique/monde1/sample_boucle.wav", sfx_sample_boucle},
        {"Mob/puce_saut.wav", sfx_puce_saut},
        {"Mob/puce_eclate.wav", sfx_puce_eclate},
        {"Mob/robot_impact.wav", sfx_robot_impact},
        {"Mob/goutte_acide.wav", sfx_goutte_acide},
        {"Mob/squelette_pas.wav", sfx_squelette_pas},
    };
    for (auto& [name, make] : effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : drawing_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : machine_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : robot_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : pet_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : wheel_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : enemy_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : drone_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : vehicle_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : garden_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : chipline_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    // The bosses' sounds, and their numbered sets.
    for (auto& [name, make] : boss_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [stem, count, make] : boss_sets)
        for (int i = 0; i < count; ++i)
            out.push_back({std::string(stem) + std::to_string(i + 1) + ".wav",
                           [make, i](const std::string& path) { return write(path, make(i), nullptr, false); }});
    // The spring water and the signpost birds.
    for (auto& [name, make] : nature_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    // The road machines.
    for (auto& [name, make] : road_machine_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : talker_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    for (auto& [name, make] : work_effects)
        out.push_back({name, [make](const std::string& path) { return write(path, make(), nullptr, false); }});
    // The loudspeaker's jingles: eleven French ones, then eleven English ones.
    for (int i = 0; i < 22; ++i)
        out.push_back({std::string("Objects/Vide_Grenier/pub_") + (i < 11 ? "fr" : "eng") + std::to_string(i % 11 + 1) +
                           ".wav",
                       [i](const std::string& path) { return write(path, sfx_jingle(i), nullptr, false); }});
    const std::pair<const char*, std::vector<double> (*)(int)> sets[] = {
        {"animaux/abeille", sfx_abeille}, {"animaux/frelon", sfx_frelon}, {"animaux/mouche", sfx_mouche}};
    for (auto& [stem, make] : sets)
        for (int i = 0; i < 4; ++i)
            out.push_back({std::string(stem) + std::to_string(i + 1) + ".wav",
                           [make, i](const std::string& path) { return write(path, make(i), nullptr, false); }});
    // The tone booths of the cassette test level: one second of a steady sine (a whole number of
    // cycles, so it loops without a click), one booth per colour band.
    for (int hz : {40, 150, 450, 650, 750, 850, 1000})
        out.push_back({"booths/tone_" + std::to_string(hz) + ".wav", [hz](const std::string& path) {
                           Track k(1.0);
                           k.add(0, 1.0, [hz](double t, double) { return std::sin(2 * kPi * hz * t) * 0.8; });
                           return write(path, k.v, nullptr, false);
                       }});
    // The wide booth of the cassette forms' test level: seven steady sines, one inside each
    // deciding bin of the earlier forms' colour areas (whole numbers of cycles a second).
    out.push_back({"booths/accord_large.wav", [](const std::string& path) {
                       Track k(1.0);
                       k.add(0, 1.0, [](double t, double) {
                           double v = 0;
                           for (int hz : {1430, 2570, 5430, 8290, 11140, 16860, 19710}) v += std::sin(2 * kPi * hz * t);
                           return v * 0.12;
                       });
                       return write(path, k.v, nullptr, false);
                   }});
    const std::pair<const char*, Song> songs[] = {
        {"music/studio_loop.ogg", {112, 4, {57, 53, 48, 55}, true, 1, 3}},
        {"music/usine_loop.ogg", {126, 8, {52, 52, 48, 50, 52, 52, 55, 50}, true, 1, 9}},
        {"music/nature_loop.ogg", {96, 4, {60, 57, 53, 55}, false, 2, 17}},
        // World 1's music zones: ten short tracks (two bars, three to four seconds) and the
        // rally mix the eighth zone plays.
        {"musique/monde1/piste1.ogg", {132, 2, {52, 48}, true, 1, 101}},
        {"musique/monde1/piste2.ogg", {120, 2, {57, 55}, true, 1, 103}},
        {"musique/monde1/piste3.ogg", {140, 2, {50, 53}, false, 1, 107}},
        {"musique/monde1/piste4.ogg", {110, 2, {55, 60}, false, 2, 109}},
        {"musique/monde1/piste5.ogg", {126, 2, {45, 48}, true, 2, 113}},
        {"musique/monde1/piste6.ogg", {136, 2, {53, 50}, true, 1, 127}},
        {"musique/monde1/piste7.ogg", {116, 2, {60, 55}, false, 1, 131}},
        {"musique/monde1/piste8.ogg", {144, 2, {48, 52}, true, 1, 137}},
        {"musique/monde1/piste9.ogg", {100, 2, {43, 46}, true, 1, 139}},
        {"musique/monde1/piste10.ogg", {104, 2, {58, 53}, false, 2, 149}},
        {"musique/monde1/mix_rally.ogg", {160, 4, {52, 55, 57, 50}, false, 2, 151}},
    };
    for (auto& [name, song] : songs)
        out.push_back({name, [song](const std::string& path) {
                           std::vector<double> l, r;
                           make_song(song, l, r);
                           return write(path, l, &r, true);
                       }});
    return out;
}

}  // namespace

// make_sounds OUT [NAME...]: writes every file under OUT, or only the named ones.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path out = argc > 1 ? argv[1] : "content/sounds";
    const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    bool ok = true;
    size_t written = 0;
    for (const Output& o : outputs()) {
        if (!only.empty() && std::find(only.begin(), only.end(), o.name) == only.end()) continue;
        const fs::path path = out / o.name;
        fs::create_directories(path.parent_path());
        ok = o.write(path.string()) && ok;
        ++written;
    }
    if (written < std::max<size_t>(only.size(), 1)) {
        std::fprintf(stderr, "make_sounds: some names are not files of this tool\n");
        return 1;
    }
    return ok ? 0 : 1;
}
