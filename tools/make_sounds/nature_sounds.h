// The spring water's and the signpost birds' sounds: a body splashing into a pool (a noise burst
// falling into bubbles), the blue pool's lapping (2 s, looping), and the tutorial bird's
// two-note chirp. Included by make_sounds.cpp inside its namespace.

std::vector<double> sfx_splash() {  // a splash: a bright noise burst, then a few bubbles
    Track k(0.6);
    Noise n(211);
    double lp = 0;
    k.add(0, 0.35, [&](double t, double u) {
        lp += 0.4 * (n.next() - lp);
        return lp * 1.2 * std::exp(-t / 0.09) * tail(u, 0.35);
    });
    for (int i = 0; i < 3; ++i)
        k.add(0.12 + i * 0.13, 0.08, [i](double t, double u) {
            return std::sin(2 * kPi * (500 + 150 * i + 1600 * u) * t) * 0.3 * std::exp(-t / 0.025) * tail(u, 0.08);
        });
    return k.v;
}
std::vector<double> sfx_ambiance_bleue() {  // water lapping: slow swells of soft noise, 2 s
    Track k(2.0);
    Noise n(223);
    double lp = 0;
    k.add(0, 2.0, [&](double t, double u) {
        lp += 0.05 * (n.next() - lp);
        return lp * 2.0 * (0.6 + 0.4 * std::sin(2 * kPi * 1.5 * t)) * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_oiseau_pancarte() {  // a titmouse's "ti-tuu": two quick whistled notes
    Track k(0.32);
    k.add(0, 0.1, [](double t, double u) {
        return std::sin(2 * kPi * (3800 + 600 * u) * t) * 0.35 * std::sin(kPi * u);
    });
    k.add(0.14, 0.16, [](double t, double u) {
        return std::sin(2 * kPi * (3100 - 500 * u) * t) * 0.35 * std::sin(kPi * u);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> nature_effects[] = {
    {"Objects/Eau/splash.wav", sfx_splash},
    {"Objects/Eau/ambiance_bleue.wav", sfx_ambiance_bleue},
    {"World/decors/animaux/oiseau_pancarte.wav", sfx_oiseau_pancarte},
};
