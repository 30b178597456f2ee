// The talking characters' sounds: Medorodor's sobs, the HR director emptying like a deflating
// filing cabinet, a big chip's red hit, and a registered letter's paper whirr. Included by
// make_sounds.cpp inside its namespace.

std::vector<double> sfx_medorodor_pleure() {  // three falling sobs, a wavering nasal whine
    Track k(1.6);
    k.add(0, 1.6, [](double t, double) {
        const double sob = std::fmod(t, 0.5), u = sob / 0.5;
        const double f = 620 - 260 * u + 25 * std::sin(2 * kPi * 7 * t);
        return (std::sin(2 * kPi * f * t) * 0.3 + square(f * t) * 0.08) * std::sin(kPi * u) * (t < 1.5 ? 1.0 : 0.0);
    });
    return k.v;
}
std::vector<double> sfx_rh_vide() {  // air rushing out of a drawer, sinking
    Track k(1.4);
    Noise n(211);
    k.add(0, 1.4, [&](double t, double u) {
        const double f = 300 * (1 - 0.8 * u);
        return (n.next() * 0.25 * (1 - u) + std::sin(2 * kPi * f * t) * 0.3 * (1 - u)) * tail(u, 1.4);
    });
    return k.v;
}
std::vector<double> sfx_puce_grosse_impact() {  // a heavy electric clang
    Track k(0.6);
    Noise n(223);
    k.add(0, 0.6, [&](double t, double u) {
        return (std::sin(2 * kPi * 140 * t) * 0.45 * std::exp(-t / 0.15) +
                square(880 * t) * 0.12 * std::exp(-t / 0.05) + n.next() * 0.2 * std::exp(-t / 0.02)) *
               tail(u, 0.6);
    });
    return k.v;
}
std::vector<double> sfx_lettre_vol() {  // paper flapping through the air
    Track k(0.8);
    Noise n(227);
    k.add(0, 0.8, [&](double t, double u) {
        const double flap = 0.5 + 0.5 * std::sin(2 * kPi * 18 * t);
        return n.next() * 0.22 * flap * tail(u, 0.8);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> talker_effects[] = {
    {"Mob/medorodor_pleure.wav", sfx_medorodor_pleure},
    {"Mob/rh_vide.wav", sfx_rh_vide},
    {"Mob/puce_grosse_impact.wav", sfx_puce_grosse_impact},
    {"Mob/lettre_vol.wav", sfx_lettre_vol},
};
