// The chip line's sounds (included by make_sounds.cpp): wall knocks, cracks and bursts, the
// hatches' spit, the welders' arc, the free humans' drums, cartons, barrels and the
// loudspeaker's jingles.

std::vector<double> thud(double len, double hz, double noise, uint32_t seed) {
    Track k(len);
    Noise n(seed);
    k.add(0, len, [&, len, hz, noise](double t, double u) {
        double body = std::sin(2 * kPi * (hz * t - 0.3 * hz * t * t));
        return (body + noise * n.next()) * std::exp(-t / (len / 5)) * tail(u, len) * 0.8;
    });
    return k.v;
}
std::vector<double> crack(double len, uint32_t seed, double grains) {
    Track k(len);
    Noise n(seed);
    k.add(0, len, [&, len, grains](double t, double u) {
        double pulse = std::pow(std::fabs(std::sin(kPi * grains * t)), 12.0);
        return n.next() * (0.3 + 0.7 * pulse) * std::exp(-t / (len / 3)) * tail(u, len);
    });
    return k.v;
}
std::vector<double> sfx_mur_toc() { return thud(0.18, 140, 0.35, 201); }
std::vector<double> sfx_mur_craque1() { return crack(0.35, 203, 23); }
std::vector<double> sfx_mur_craque2() { return crack(0.45, 207, 17); }
std::vector<double> sfx_mur_beton_pete() {  // a heavy burst: rumble and rubble
    Track k(1.0);
    Noise n(211);
    double lp = 0;
    k.add(0, 1.0, [&](double t, double u) {
        lp += 0.08 * (n.next() - lp);
        return (lp * 3 + 0.4 * std::sin(2 * kPi * 55 * t)) * std::exp(-t / 0.3) * tail(u, 1.0);
    });
    return k.v;
}
std::vector<double> sfx_mur_metal_pete() {  // steel snapping: ringing partials over a crash
    Track k(0.9);
    Noise n(223);
    k.add(0, 0.9, [&](double t, double u) {
        double ring = std::sin(2 * kPi * 1230 * t) + 0.7 * std::sin(2 * kPi * 1871 * t) + 0.5 * std::sin(2 * kPi * 2633 * t);
        return (0.3 * ring + 0.5 * n.next() * std::exp(-t / 0.06)) * std::exp(-t / 0.25) * tail(u, 0.9) * 0.6;
    });
    return k.v;
}
std::vector<double> sfx_crache() {  // a hatch spitting: a puff and a clack
    Track k(0.3);
    Noise n(227);
    k.add(0, 0.2, [&](double t, double u) { return n.next() * std::sin(kPi * u) * 0.5; });
    k.add(0.18, 0.12, [](double t, double u) { return square(700 * t) * 0.4 * (1 - u) * tail(u, 0.12); });
    return k.v;
}
std::vector<double> sfx_soude() {  // an arc welder crackling
    Track k(0.6);
    Noise n(229);
    k.add(0, 0.6, [&](double t, double u) {
        double buzz = square(100 * t) * 0.2;
        return (buzz + n.next() * (n.next() > 0.6 ? 0.8 : 0.2)) * std::sin(kPi * u) * 0.6;
    });
    return k.v;
}
std::vector<double> sfx_tambour() { return thud(0.25, 95, 0.15, 233); }
std::vector<double> sfx_tambour_aigu() { return thud(0.15, 260, 0.3, 239); }
std::vector<double> sfx_carton() { return thud(0.12, 320, 0.6, 241); }
std::vector<double> sfx_composant() {  // a small part clinking
    Track k(0.15);
    k.add(0, 0.15, [](double t, double u) { return std::sin(2 * kPi * 2100 * t) * std::exp(-t / 0.03) * tail(u, 0.15) * 0.6; });
    return k.v;
}
std::vector<double> sfx_baril() { return thud(0.3, 75, 0.25, 251); }
std::vector<double> sfx_mange() {  // a hatch swallowing: a falling gulp
    Track k(0.35);
    k.add(0, 0.35, [](double t, double u) { return std::sin(2 * kPi * (300 * t - 300 * t * t)) * std::sin(kPi * u) * 0.6; });
    return k.v;
}
// A jingle: a short tune of four notes on a square lead over a bass, one per number.
std::vector<double> sfx_jingle(int i) {
    static const int tunes[][4] = {{60, 64, 67, 72}, {62, 65, 69, 74}, {64, 67, 71, 76}, {65, 69, 72, 77},
                                   {67, 71, 74, 79}, {69, 72, 76, 81}, {60, 67, 64, 72}, {62, 69, 65, 74},
                                   {64, 71, 67, 76}, {65, 72, 69, 77}, {67, 74, 71, 79}};
    const int* tune = tunes[i % 11];
    const double note = 0.2, len = 4 * note + 0.1;
    const double shift = i >= 11 ? 5 : 0;  // the English set sits a fourth higher
    Track k(len);
    for (int j = 0; j < 4; ++j) {
        const double hz = midi_hz(tune[j] + shift);
        k.add(j * note, note, [hz](double t, double u) { return square(hz * t) * 0.25 * (1 - u) * tail(u, 0.2); });
        k.add(j * note, note, [hz](double t, double u) { return std::sin(kPi * hz / 2 * t) * 0.3 * tail(u, 0.2); });
    }
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> chipline_effects[] = {
    {"Objects/Mur/toc.wav", sfx_mur_toc},
    {"Objects/Mur/craque1.wav", sfx_mur_craque1},
    {"Objects/Mur/craque2.wav", sfx_mur_craque2},
    {"Objects/Mur/beton_pete.wav", sfx_mur_beton_pete},
    {"Objects/Mur/metal_pete.wav", sfx_mur_metal_pete},
    {"Objects/Cracheurs/crache.wav", sfx_crache},
    {"Objects/Cracheurs/mange.wav", sfx_mange},
    {"Mob/soude.wav", sfx_soude},
    {"Mob/tambour.wav", sfx_tambour},
    {"Mob/tambour_aigu.wav", sfx_tambour_aigu},
    {"Objects/Vide_Grenier/carton.wav", sfx_carton},
    {"Objects/Vide_Grenier/composant.wav", sfx_composant},
    {"Objects/Baril/baril.wav", sfx_baril},
};
