// The sounds of the drawing objects (notebook, Life grids, staircase, reading head, barrel organ,
// energy network), included by make_sounds.cpp inside its namespace. Same building blocks: Track,
// the oscillators, env_ad and tail.

std::vector<double> blip(double hz, double seconds, double decay, double gain = 0.6) {
    Track k(seconds);
    // square takes its phase in cycles, so hz * t needs no 2π factor. decay is a time constant in
    // seconds: after that long the level has dropped to about 37%.
    k.add(0, seconds, [=](double t, double u) { return square(hz * t) * gain * std::exp(-t / decay) * tail(u, seconds); });
    return k.v;
}
// With 0.09 s of sound and a 0.04 s decay, the exponential still stands near a tenth at the end,
// exp(-2.25), so the ending also leans on tail.
std::vector<double> sfx_valide() { return blip(midi_hz(84), 0.09, 0.04); }
std::vector<double> sfx_valide2() { return blip(midi_hz(76), 0.06, 0.02, 0.4); }
std::vector<double> sfx_contact() {
    Track k(0.3);
    // Notes 72, 76 and 80 start at 0, 0.08 and 0.16 s. Each lasts 0.1 s, so neighbours overlap by
    // 0.02 s and the last ends at 0.26 s, inside the 0.3 s track.
    for (int i = 0; i < 3; ++i)
        k.add(i * 0.08, 0.1, [i](double t, double u) { return tri(midi_hz(72 + 4 * i) * t) * 0.5 * tail(u, 0.1); });
    return k.v;
}
// Paper and pencil: a short filtered-noise scratch, a page flip, a two-note save, a bin thud.
std::vector<double> scratch(uint32_t seed, double seconds, double open) {
    Track k(seconds);
    Noise n(seed);
    // Filter memory carried from one sample to the next, hence the capture by reference below.
    double lp = 0;
    k.add(0, seconds, [&, open](double t, double u) {
        // One-pole low-pass: each sample closes the fraction `open` of the gap to the new noise
        // value. A small fraction follows slowly and sounds duller, so the page at 0.15 is softer
        // than the pencil at 0.5.
        lp += open * (n.next() - lp);
        // The filter lowers the noise level, and the factor 2 wins some back. The half sine starts
        // and ends at zero, so no tail is needed.
        return lp * 2.0 * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_crayon() { return scratch(23, 0.12, 0.5); }
std::vector<double> sfx_feuille() { return scratch(29, 0.25, 0.15); }
std::vector<double> sfx_sauvegarde() {
    Track k(0.3);
    k.add(0, 0.1, [](double t, double u) { return tri(midi_hz(79) * t) * 0.6 * tail(u, 0.1); });
    // Starts exactly where the first note stops and fills the track to 0.3 s; a longer note needs
    // a longer track.
    k.add(0.1, 0.2, [](double t, double u) { return tri(midi_hz(86) * t) * 0.6 * std::exp(-t / 0.08) * tail(u, 0.2); });
    return k.v;
}
std::vector<double> sfx_supprimer() {
    Track k(0.3);
    // Pitch is the slope of the phase, 180 - 400t: it falls from 180 Hz to 60 Hz at 0.3 s. Past
    // 0.45 s it would turn and rise again.
    k.add(0, 0.3, [](double t, double u) { return std::sin(2 * kPi * (180 * t - 200 * t * t)) * std::exp(-t / 0.08) * tail(u, 0.3); });
    return k.v;
}
// Tones the band players and lanes are pitched from: a soft organ-ish tone at one pitch each.
std::vector<double> tone(double note, double seconds, double decay) {
    Track k(seconds);
    k.add(0, seconds, [=](double t, double u) {
        const double f = midi_hz(note);
        // The triangle adds a quieter octave above the sine.
        return (std::sin(2 * kPi * f * t) * 0.6 + tri(2 * f * t) * 0.2) * env_ad(t, 0.005, decay) * tail(u, seconds);
    });
    return k.v;
}
// The five bands climb by alternate steps of 4 and 3 semitones, so together they stack into one
// chord.
std::vector<double> sfx_bande0() { return tone(48, 0.5, 0.2); }
std::vector<double> sfx_bande1() { return tone(52, 0.5, 0.2); }
std::vector<double> sfx_bande2() { return tone(55, 0.5, 0.2); }
std::vector<double> sfx_bande3() { return tone(59, 0.5, 0.2); }
std::vector<double> sfx_bande4() { return tone(62, 0.5, 0.2); }
std::vector<double> sfx_piste(int i) { return tone(60 + 2 * i, 0.25, 0.08); }
// The effects table holds functions without arguments, so each lane needs its own wrapper. Lanes 1
// to 5 rise in whole tones from 60 to 68.
std::vector<double> sfx_piste1() { return sfx_piste(0); }
std::vector<double> sfx_piste2() { return sfx_piste(1); }
std::vector<double> sfx_piste3() { return sfx_piste(2); }
std::vector<double> sfx_piste4() { return sfx_piste(3); }
std::vector<double> sfx_piste5() { return sfx_piste(4); }
// Breaks the whole-tone pattern, which would give 70: this lane lands on the octave, 72, and rings
// longer.
std::vector<double> sfx_piste6() { return tone(72, 0.35, 0.12); }
// Organ samples: a low pipe, a kick-like thump and a bright bell, each short enough for 778 BPM.
std::vector<double> sfx_orgue_tuyau() { return tone(45, 0.4, 0.15); }
std::vector<double> sfx_orgue_coup() {
    Track k(0.25);
    // The pitch slides down as 110 - 240t, from 110 Hz to 50 Hz at 0.25 s.
    k.add(0, 0.25, [](double t, double u) { return std::sin(2 * kPi * (110 * t - 120 * t * t)) * std::exp(-t / 0.06) * tail(u, 0.25); });
    return k.v;
}
std::vector<double> sfx_orgue_cloche() {
    Track k(0.6);
    k.add(0, 0.6, [](double t, double u) {
        const double f = midi_hz(69);
        // The second partial sits at 2.76 times the first, not a whole multiple, which gives the
        // metallic ring.
        return (std::sin(2 * kPi * f * t) + 0.5 * std::sin(2 * kPi * 2.76 * f * t)) * 0.5 * std::exp(-t / 0.2) * tail(u, 0.6);
    });
    return k.v;
}
std::vector<double> sfx_bouton_orgue() { return blip(midi_hz(91), 0.04, 0.01, 0.5); }
// Energy network: the line's buzz, the pump's suck and hum, the chain's drum blow.
std::vector<double> sfx_bourdon() {
    Track k(1.0);
    Noise n(31);
    k.add(0, 1.0, [&](double t, double u) {
        // The gain ramps over 10 ms at both ends: at t = 0.005 it is 0.5, and from 0.01 to 0.99 it
        // stays at 1. Both saws complete whole cycles in the second.
        return (saw(100 * t) * 0.3 + saw(150 * t) * 0.15 + n.next() * 0.05) * std::min(1.0, std::min(t, 1.0 - t) / 0.01);
    });
    return k.v;
}
std::vector<double> sfx_pompe() {
    Track k(0.8);
    Noise n(37);
    double lp = 0;
    k.add(0, 0.8, [&](double t, double u) {
        // Same running low-pass as in scratch, but much darker at 0.08, hence the larger make-up
        // gain below.
        lp += 0.08 * (n.next() - lp);
        return (lp * 2.5 + std::sin(2 * kPi * 60 * t) * 0.3) * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_pompe_moteur() {
    Track k(0.5);
    // The slow sine swings the level between 0.2 and 1.0 eight times a second, so four throbs fit
    // in the half second.
    k.add(0, 0.5, [](double t, double u) { return square(55 * t) * 0.25 * (0.6 + 0.4 * std::sin(2 * kPi * 8 * t)) * std::sin(kPi * u); });
    return k.v;
}
std::vector<double> sfx_choc() {
    Track k(0.35);
    Noise n(41);
    k.add(0, 0.35, [&](double t, double u) { return (n.next() * 0.5 + square(90 * t) * 0.3) * std::exp(-t / 0.1) * tail(u, 0.35); });
    return k.v;
}

// Pairs each output path with its generator. File names don't always match function names, and
// helpers that take arguments can't be listed directly.
const std::pair<const char*, std::vector<double> (*)()> drawing_effects[] = {
    {"Objects/Conway_Game_Of_Life/valide.wav", sfx_valide},
    {"Objects/Conway_Game_Of_Life/valide2.wav", sfx_valide2},
    {"Objects/Conway_Game_Of_Life/contact.wav", sfx_contact},
    {"Objects/Conway_Game_Of_Life/bande0.wav", sfx_bande0},
    {"Objects/Conway_Game_Of_Life/bande1.wav", sfx_bande1},
    {"Objects/Conway_Game_Of_Life/bande2.wav", sfx_bande2},
    {"Objects/Conway_Game_Of_Life/bande3.wav", sfx_bande3},
    {"Objects/Conway_Game_Of_Life/bande4.wav", sfx_bande4},
    {"Objects/Conway_Game_Of_Life/piste1.wav", sfx_piste1},
    {"Objects/Conway_Game_Of_Life/piste2.wav", sfx_piste2},
    {"Objects/Conway_Game_Of_Life/piste3.wav", sfx_piste3},
    {"Objects/Conway_Game_Of_Life/piste4.wav", sfx_piste4},
    {"Objects/Conway_Game_Of_Life/piste5.wav", sfx_piste5},
    {"Objects/Conway_Game_Of_Life/piste6.wav", sfx_piste6},
    {"Objects/Conway_Game_Of_Life/orgue_tuyau.wav", sfx_orgue_tuyau},
    {"Objects/Conway_Game_Of_Life/orgue_coup.wav", sfx_orgue_coup},
    {"Objects/Conway_Game_Of_Life/orgue_cloche.wav", sfx_orgue_cloche},
    {"Objects/Conway_Game_Of_Life/bouton.wav", sfx_bouton_orgue},
    {"Objects/CahierDessin/crayon.wav", sfx_crayon},
    {"Objects/CahierDessin/feuille.wav", sfx_feuille},
    {"Objects/CahierDessin/sauvegarde.wav", sfx_sauvegarde},
    {"Objects/CahierDessin/supprimer.wav", sfx_supprimer},
    {"Objects/Cordes/bourdon.wav", sfx_bourdon},
    {"Objects/Cordes/pompe.wav", sfx_pompe},
    {"Objects/Cordes/pompe_moteur.wav", sfx_pompe_moteur},
    {"Objects/Cordes/choc.wav", sfx_choc},
};
