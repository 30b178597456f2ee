// The sounds of the viruses, their door and tentacle, and the war drones with their bullet.
// Included by make_sounds.cpp inside its namespace; same building blocks: Track, Noise, the
// oscillators and tail.

std::vector<double> sfx_virus_bounce() {  // a rubbery boing; its length bounds the umbrella's pause
    Track k(0.35);
    k.add(0, 0.35, [](double t, double u) {
        double ph = 220 * t + 260 * std::sin(2 * kPi * 9 * t) / (2 * kPi * 9);
        return std::sin(2 * kPi * ph) * 0.6 * std::exp(-t / 0.12) * tail(u, 0.35);
    });
    return k.v;
}
std::vector<double> sfx_virus_hurt() {  // a squeak falling away
    Track k(0.25);
    k.add(0, 0.25, [](double t, double u) {
        return tri(1500 * t - 2200 * t * t) * 0.5 * (1 - u) * tail(u, 0.25);
    });
    return k.v;
}
std::vector<double> sfx_virus_gurgle() {  // a wet bubbling chuckle
    Track k(0.6);
    Noise n(53);
    for (int i = 0; i < 5; ++i)
        k.add(i * 0.11, 0.1, [&](double t, double u) {
            return (std::sin(2 * kPi * (300 + 80 * i) * t) * 0.4 + n.next() * 0.1) * std::sin(kPi * u);
        });
    return k.v;
}
std::vector<double> sfx_factory_door() {  // a heavy shutter grinding up
    Track k(0.9);
    Noise n(59);
    k.add(0, 0.9, [&](double t, double u) {
        return (square(60 * t + 30 * t * t) * 0.25 + n.next() * 0.25) * (0.6 + 0.4 * std::sin(2 * kPi * 11 * t)) *
               tail(u, 0.9);
    });
    return k.v;
}
std::vector<double> sfx_tentacle() {  // a slurp
    Track k(0.3);
    Noise n(61);
    k.add(0, 0.3, [&](double t, double u) {
        return (std::sin(2 * kPi * (500 * t - 600 * t * t)) * 0.4 + n.next() * 0.15) * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_drone_hum() {  // rotors: a whole number of cycles, so it loops cleanly
    Track k(1.0);
    k.add(0, 1.0, [](double t, double) {
        return (std::sin(2 * kPi * 120 * t) * 0.3 + square(240 * t) * 0.06) * (0.8 + 0.2 * std::sin(2 * kPi * 8 * t));
    });
    return k.v;
}
std::vector<double> sfx_drone_shot() {  // a short electric pew
    Track k(0.15);
    k.add(0, 0.15, [](double t, double u) { return square(1800 * t - 5000 * t * t) * 0.3 * (1 - u); });
    return k.v;
}
std::vector<double> sfx_drone_disco() {  // a little arpeggio to dance to (two seconds)
    Track k(2.0);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5, 783.99, 659.25, 587.33, 698.46};
    for (int i = 0; i < 16; ++i) {
        const double f = notes[i % 8];
        k.add(i * 0.125, 0.12, [f](double t, double u) { return square(f * t) * 0.2 * (1 - u); });
    }
    return k.v;
}
std::vector<double> sfx_bullet_flight() {  // a thin whine
    Track k(0.5);
    k.add(0, 0.5, [](double t, double) { return std::sin(2 * kPi * 1600 * t) * 0.08; });
    return k.v;
}
std::vector<double> sfx_bullet_burst() {  // a small crackling pop
    Track k(0.25);
    Noise n(67);
    k.add(0, 0.25, [&](double t, double u) { return n.next() * 0.5 * std::exp(-t / 0.05) * tail(u, 0.25); });
    return k.v;
}
std::vector<double> sfx_bullet_hit() {  // a punchy thud
    Track k(0.3);
    Noise n(71);
    k.add(0, 0.3, [&](double t, double u) {
        return (std::sin(2 * kPi * (140 * t - 100 * t * t)) * 0.7 + n.next() * 0.2) * std::exp(-t / 0.08) * tail(u, 0.3);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> enemy_effects[] = {
    {"Mob/virus_rebond.wav", sfx_virus_bounce},   {"Mob/virus_aie.wav", sfx_virus_hurt},
    {"Mob/virus_rire.wav", sfx_virus_gurgle},     {"Mob/porte_usine.wav", sfx_factory_door},
    {"Mob/tentacule.wav", sfx_tentacle},          {"Mob/drone_vol.wav", sfx_drone_hum},
    {"Mob/drone_tir.wav", sfx_drone_shot},        {"Mob/drone_disco.wav", sfx_drone_disco},
    {"Mob/tir_drone_vol.wav", sfx_bullet_flight}, {"Mob/tir_drone_eclat.wav", sfx_bullet_burst},
    {"Mob/tir_drone_impact.wav", sfx_bullet_hit},
};
