// The control drones' and walking computers' sounds: the drone's hum, its control beeping, the
// shock, the radio chatter, the spark; the walkers' crack, their bleeping second sound, the
// servo step, the turn, the background whirr and the CD's spinning hiss. Included by
// make_sounds.cpp inside its namespace.

std::vector<double> sfx_drone_vol() {  // a loop: two close rotor buzzes beating
    Track k(1.0);
    k.add(0, 1.0, [](double t, double) {
        return (saw(118 * t) * 0.18 + saw(121 * t) * 0.18 + std::sin(2 * kPi * 940 * t) * 0.04) *
               (0.8 + 0.2 * std::sin(2 * kPi * 8 * t));
    });
    return k.v;
}
std::vector<double> sfx_drone_controle() {  // a loop: a scanning two-tone beep
    Track k(0.8);
    for (int i = 0; i < 4; ++i)
        k.add(i * 0.2, 0.12, [i](double t, double u) {
            return square((i % 2 ? 1320 : 990) * t) * 0.22 * tail(u, 0.12);
        });
    return k.v;
}
std::vector<double> sfx_drone_choc() {  // the shock: a crackling falling zap
    Track k(0.6);
    Noise n(71);
    k.add(0, 0.6, [&](double t, double u) {
        const double ph = 1800 * t - 1200 * t * t;
        return (square(ph) * 0.35 + n.next() * 0.35 * (std::fmod(t * 37, 1.0) < 0.5 ? 1 : 0.2)) * (1 - u) *
               tail(u, 0.6);
    });
    return k.v;
}
std::vector<double> sfx_drone_radio() {  // a loop: garbled radio chatter over hiss
    Track k(1.6);
    Noise n(73);
    k.add(0, 1.6, [&](double t, double) {
        const double syll = std::max(0.0, std::sin(2 * kPi * 5.3 * t) * std::sin(2 * kPi * 1.7 * t));
        return n.next() * 0.06 + saw((300 + 80 * std::sin(2 * kPi * 3 * t)) * t) * 0.2 * syll;
    });
    return k.v;
}
std::vector<double> sfx_drone_eclair() {  // the spark: short bright crackles
    Track k(0.4);
    Noise n(79);
    k.add(0, 0.4, [&](double t, double u) { return n.next() * 0.5 * std::exp(-std::fmod(t, 0.08) / 0.015) * tail(u, 0.4); });
    return k.v;
}
std::vector<double> sfx_ordi_craque() {  // a crack: glass and plastic snapping, 1 s
    Track k(1.0);
    Noise n(83);
    k.add(0, 1.0, [&](double t, double u) {
        return (n.next() * 0.5 * std::exp(-t / 0.05) + std::sin(2 * kPi * 2600 * t) * 0.2 * std::exp(-t / 0.2) +
                square(160 * t) * 0.1 * std::exp(-t / 0.4)) *
               tail(u, 1.0);
    });
    return k.v;
}
std::vector<double> sfx_ordi_bip() {  // the second sound: a computer's bleeping, 1.2 s
    Track k(1.2);
    const double notes[] = {84, 79, 88, 76, 81, 86};
    for (int i = 0; i < 6; ++i)
        k.add(i * 0.2, 0.14, [f = midi_hz(notes[i])](double t, double u) { return square(f * t) * 0.2 * tail(u, 0.14); });
    return k.v;
}
std::vector<double> sfx_ordi_marche() {  // the walk: two servo whines a step
    Track k(0.6);
    for (int i = 0; i < 2; ++i)
        k.add(i * 0.3, 0.2, [](double t, double u) { return saw((400 + 900 * t) * t) * 0.15 * (1 - u) * tail(u, 0.2); });
    return k.v;
}
std::vector<double> sfx_ordi_tourne() {  // the turn: a rising servo and a click
    Track k(0.5);
    k.add(0, 0.4, [](double t, double u) { return saw((250 + 700 * t) * t) * 0.2 * tail(u, 0.4); });
    k.add(0.4, 0.1, [](double t, double u) { return square(2000 * t) * 0.3 * std::exp(-t / 0.02) * tail(u, 0.1); });
    return k.v;
}
std::vector<double> sfx_ordi_fond() {  // the background: a fan's whirr
    Track k(1.0);
    Noise n(89);
    k.add(0, 1.0, [&](double t, double) { return n.next() * 0.05 + std::sin(2 * kPi * 60 * t) * 0.1; });
    return k.v;
}
std::vector<double> sfx_cd_vol() {  // a loop: a spinning disc's whistle
    Track k(0.5);
    k.add(0, 0.5, [](double t, double) {
        return std::sin(2 * kPi * (1500 + 200 * std::sin(2 * kPi * 8 * t)) * t) * 0.12;
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> drone_effects[] = {
    {"Mob/drone_controle_vol.wav", sfx_drone_vol},       {"Mob/drone_controle.wav", sfx_drone_controle},
    {"Mob/drone_choc.wav", sfx_drone_choc},     {"Mob/drone_radio.wav", sfx_drone_radio},
    {"Mob/drone_eclair.wav", sfx_drone_eclair}, {"Mob/ordi_craque.wav", sfx_ordi_craque},
    {"Mob/ordi_bip.wav", sfx_ordi_bip},         {"Mob/ordi_marche.wav", sfx_ordi_marche},
    {"Mob/ordi_tourne.wav", sfx_ordi_tourne},   {"Mob/ordi_fond.wav", sfx_ordi_fond},
    {"Mob/cd_vol.wav", sfx_cd_vol},
};
