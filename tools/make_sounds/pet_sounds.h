// The robot pets' sounds: the Lapiwifi's chirp, its spark, the squash of a stomp, the boing of
// growing back, the faulty pet's glitch and Bloblo's wet splat. Included by make_sounds.cpp
// inside its namespace.

std::vector<double> sfx_pet_bip() {  // two quick rising chirps
    Track k(0.3);
    k.add(0, 0.3, [](double t, double u) {
        const double local = t < 0.13 ? t : t - 0.15;
        const double f = 1500 + 5000 * local;
        return (local >= 0 && local < 0.11 ? std::sin(2 * kPi * f * t) * 0.35 : 0.0) * tail(u, 0.3);
    });
    return k.v;
}
std::vector<double> sfx_pet_zap() {  // a crackling spark over a buzz
    Track k(0.4);
    Noise n(131);
    k.add(0, 0.4, [&](double t, double u) {
        const double crackle = n.next() * (std::sin(2 * kPi * 37 * t) > 0.3 ? 0.45 : 0.1);
        return (crackle + square(120 * t) * 0.15) * tail(u, 0.4);
    });
    return k.v;
}
std::vector<double> sfx_pet_ecrase() {  // a squashed tin: a thud and a falling squeak
    Track k(0.3);
    Noise n(137);
    k.add(0, 0.3, [&](double t, double u) {
        const double thud = std::sin(2 * kPi * 90 * t) * 0.5 * std::exp(-t / 0.05) + n.next() * 0.2 * std::exp(-t / 0.02);
        const double squeak = std::sin(2 * kPi * (1200 - 2500 * t) * t) * 0.2 * std::exp(-t / 0.1);
        return (thud + squeak) * tail(u, 0.3);
    });
    return k.v;
}
std::vector<double> sfx_pet_pousse() {  // springing back up: a rising boing
    Track k(0.5);
    k.add(0, 0.5, [](double t, double u) {
        const double f = 220 + 500 * u;
        return std::sin(2 * kPi * f * t + 3 * std::sin(2 * kPi * 9 * t)) * 0.35 * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_pet_bug() {  // a glitching modem: stepped random tones
    Track k(0.6);
    Noise n(139);
    double f = 800;
    int step = -1;
    k.add(0, 0.6, [&](double t, double u) {
        const int s = int(t / 0.04);
        if (s != step) {
            step = s;
            f = 400 + 1600 * std::abs(n.next());
        }
        return square(f * t) * 0.18 * tail(u, 0.6);
    });
    return k.v;
}
std::vector<double> sfx_bloblo() {  // a wet splat
    Track k(0.35);
    Noise n(149);
    double low = 0;
    k.add(0, 0.35, [&](double t, double u) {
        low += (n.next() - low) * 0.08;
        return (low * 2.5 + std::sin(2 * kPi * (160 - 200 * t) * t) * 0.3) * std::exp(-t / 0.1) * tail(u, 0.35);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> pet_effects[] = {
    {"Mob/Lapiwifi/bip.wav", sfx_pet_bip},
    {"Mob/Lapiwifi/zap.wav", sfx_pet_zap},
    {"Mob/Lapiwifi/ecrase.wav", sfx_pet_ecrase},
    {"Mob/Lapiwifi/pousse.wav", sfx_pet_pousse},
    {"Mob/Lapiwifi/bug.wav", sfx_pet_bug},
    {"Mob/Lapiwifi/bloblo.wav", sfx_bloblo},
};
