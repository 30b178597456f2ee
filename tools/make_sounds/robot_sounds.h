// The robots' sounds: the mask's soft flap and snap, the flying mask's swelling rubber stretch,
// the doctors' test beep and the blue men's punches on the chip line. Included by make_sounds.cpp
// inside its namespace.

std::vector<double> sfx_masque() {  // a cloth flap, then the elastic snap
    Track k(0.35);
    Noise n(83);
    k.add(0, 0.35, [&](double t, double u) {
        const double flap = n.next() * 0.35 * std::exp(-t / 0.05);
        const double snap = t > 0.12 ? std::sin(2 * kPi * (700 - 900 * (t - 0.12)) * (t - 0.12)) * 0.5 *
                                           std::exp(-(t - 0.12) / 0.04)
                                     : 0.0;
        return (flap + snap) * tail(u, 0.35);
    });
    return k.v;
}
std::vector<double> sfx_masque_player() {  // a rubber mask stretched over the screen: a rising groan
    Track k(1.2);
    k.add(0, 1.2, [](double t, double u) {
        const double f = 90 + 160 * u * u;
        return (square(f * t) * 0.2 + std::sin(2 * kPi * f * 2.01 * t) * 0.25) * std::sin(kPi * u) * tail(u, 1.2);
    });
    return k.v;
}
std::vector<double> sfx_medecin() {  // the test kit's two beeps, the second higher
    Track k(0.5);
    k.add(0, 0.5, [](double t, double u) {
        const double f = t < 0.22 ? 1320 : 1760;
        const double local = t < 0.22 ? t : t - 0.26;
        return (local >= 0 && local < 0.18 ? std::sin(2 * kPi * f * t) * 0.4 : 0.0) * tail(u, 0.5);
    });
    return k.v;
}

std::vector<double> worker_hit(double f, double len, int seed) {  // a punch on a chip: a tick and a ring
    Track k(len);
    Noise n(seed);
    k.add(0, len, [&](double t, double u) {
        return (n.next() * 0.4 * std::exp(-t / 0.008) + std::sin(2 * kPi * f * t) * 0.35 * std::exp(-t / 0.06)) *
               tail(u, len);
    });
    return k.v;
}
std::vector<double> sfx_travail1() { return worker_hit(1850, 0.25, 91); }
std::vector<double> sfx_travail2() { return worker_hit(2400, 0.2, 93); }
std::vector<double> sfx_travail3() { return worker_hit(1400, 0.3, 97); }

const std::pair<const char*, std::vector<double> (*)()> robot_effects[] = {
    {"Mob/masque.wav", sfx_masque},
    {"Mob/masque_player.wav", sfx_masque_player},
    {"Mob/medecin.wav", sfx_medecin},
    {"Mob/travail1.wav", sfx_travail1},
    {"Mob/travail2.wav", sfx_travail2},
    {"Mob/travail3.wav", sfx_travail3},
};
