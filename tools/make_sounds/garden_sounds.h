// The garden's sounds: a seed or a fruit picked (a soft pluck), the watering (a hissing
// sprinkle), a seed packet, a watering can and an umbrella taken, the pump's can set down (a tin
// clonk) and its running water (a gurgle, whose length the pump's strokes must outlast), and the
// capsule's swallow and its fizz. Included by make_sounds.cpp inside its namespace.

std::vector<double> sfx_cueille() {  // a stalk snapping, a little rising pop
    Track k(0.22);
    Noise n(71);
    k.add(0, 0.22, [&](double t, double u) {
        return (std::sin(2 * kPi * (500 * t + 1800 * t * t)) * 0.7 + 0.3 * n.next() * std::exp(-t / 0.01)) *
               std::exp(-t / 0.06) * tail(u, 0.22);
    });
    return k.v;
}
std::vector<double> sfx_arrose() {  // a sprinkle: filtered noise with droplets
    Track k(0.9);
    Noise n(73);
    double lp = 0;
    k.add(0, 0.9, [&](double t, double u) {
        lp += 0.25 * (n.next() - lp);
        const double drops = std::sin(2 * kPi * (1400 + 600 * std::sin(2 * kPi * 7 * t)) * t) * 0.15;
        return (lp * 0.8 + drops) * std::sin(kPi * u) * tail(u, 0.9);
    });
    return k.v;
}
std::vector<double> sfx_graine() {  // a packet shaken: three rattles
    Track k(0.3);
    Noise n(79);
    for (int i = 0; i < 3; ++i)
        k.add(i * 0.08, 0.07,
              [&](double t, double u) { return n.next() * 0.6 * std::exp(-t / 0.015) * tail(u, 0.07); });
    return k.v;
}
std::vector<double> sfx_arrosoir() {  // a can lifted: a hollow tin ring
    Track k(0.5);
    k.add(0, 0.5, [](double t, double u) {
        return (std::sin(2 * kPi * 520 * t) + 0.5 * std::sin(2 * kPi * 1370 * t)) * 0.45 * std::exp(-t / 0.12) *
               tail(u, 0.5);
    });
    return k.v;
}
std::vector<double> sfx_parapluie() {  // an umbrella shaken open: a whoosh and a snap
    Track k(0.45);
    Noise n(83);
    double lp = 0;
    k.add(0, 0.35, [&](double t, double u) {
        lp += 0.15 * (n.next() - lp);
        return lp * 1.5 * std::sin(kPi * u) * tail(u, 0.35);
    });
    k.add(0.33, 0.1, [](double t, double u) { return square(900 * t) * 0.3 * std::exp(-t / 0.01) * tail(u, 0.1); });
    return k.v;
}
std::vector<double> sfx_pompe_pose() {  // a tin can set on stone
    Track k(0.25);
    k.add(0, 0.25, [](double t, double u) {
        return (tri(330 * t) + 0.6 * std::sin(2 * kPi * 870 * t)) * 0.4 * std::exp(-t / 0.05) * tail(u, 0.25);
    });
    return k.v;
}
std::vector<double> sfx_pompe_eau() {  // water running into a can: low noise and bubbles, 1.6 s
    const double len = 1.6;
    Track k(len);
    Noise n(89);
    double lp = 0;
    k.add(0, len, [&](double t, double u) {
        lp += 0.08 * (n.next() - lp);
        const double bubble = std::sin(2 * kPi * (300 + 200 * std::fmod(t * 9, 1.0)) * t) * 0.12;
        return (lp * 2.0 + bubble) * std::min(1.0, t / 0.05) * tail(u, len);
    });
    return k.v;
}
std::vector<double> sfx_gelule1() {  // a gulp: a falling blob
    Track k(0.3);
    k.add(0, 0.3, [](double t, double u) {
        return std::sin(2 * kPi * (420 * t - 500 * t * t)) * 0.7 * std::exp(-t / 0.09) * tail(u, 0.3);
    });
    return k.v;
}
std::vector<double> sfx_gelule2() {  // the fizz of health coming back: a rising sparkle
    Track k(0.7);
    Noise n(97);
    k.add(0, 0.7, [&](double t, double u) {
        return (std::sin(2 * kPi * (660 + 900 * u) * t) * 0.35 + 0.1 * n.next()) * std::sin(kPi * u) * tail(u, 0.7);
    });
    return k.v;
}

std::vector<double> sfx_champi_pousse() {  // something growing: a wobbling rising glide
    Track k(0.8);
    k.add(0, 0.8, [](double t, double u) {
        const double f = 200 + 500 * u + 30 * std::sin(2 * kPi * 11 * t);
        return (tri(f * t) * 0.5 + std::sin(2 * kPi * 2 * f * t) * 0.2) * std::sin(kPi * u) * tail(u, 0.8);
    });
    return k.v;
}

std::vector<double> sfx_petrole() {  // a thick pool: slow low blubs, 2 s, looping
    const double len = 2.0;
    Track k(len);
    for (double at : {0.1, 0.7, 1.2, 1.6})
        k.add(at, 0.3, [](double t, double u) {
            return std::sin(2 * kPi * (90 + 120 * u) * t) * 0.5 * std::sin(kPi * u) * tail(u, 0.3);
        });
    return k.v;
}
std::vector<double> sfx_fumee() {  // a smoke stack: a dark rumbling hiss, 2 s, looping
    const double len = 2.0;
    Track k(len);
    Noise n(101);
    double lp = 0;
    k.add(0, len, [&](double t, double u) {
        lp += 0.04 * (n.next() - lp);
        return lp * 3.0 * (0.8 + 0.2 * std::sin(2 * kPi * 0.5 * t)) * std::min(1.0, t / 0.02) * tail(u, len);
    });
    return k.v;
}

std::vector<double> sfx_fantome() {  // a ghost's moan: a slow wavering sine, 2 s, looping
    Track k(2.0);
    k.add(0, 2.0, [](double t, double u) {
        return std::sin(2 * kPi * (330 + 40 * std::sin(2 * kPi * 0.5 * t)) * t) * 0.3 * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_monstres() {  // a crowd growling: low rough saws, 2 s, looping
    Track k(2.0);
    Noise n(103);
    k.add(0, 2.0, [&](double t, double u) {
        return (saw(55 * t) * 0.3 + saw(58.5 * t) * 0.3 + 0.15 * n.next()) * (0.7 + 0.3 * std::sin(2 * kPi * 3 * t)) *
               std::sin(kPi * u);
    });
    return k.v;
}

std::vector<double> sfx_goutte_eau() {  // a water drop: a short rising plip
    Track k(0.12);
    k.add(0, 0.12, [](double t, double u) {
        return std::sin(2 * kPi * (900 + 2400 * u) * t) * 0.5 * std::exp(-t / 0.03) * tail(u, 0.12);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> garden_effects[] = {
    {"World/decors/elements/goutte_eau.wav", sfx_goutte_eau},
    {"World/decors/limbes/fantome.wav", sfx_fantome},
    {"World/decors/limbes/monstres.wav", sfx_monstres},
    {"World/decors/elements/petrole.wav", sfx_petrole},
    {"World/decors/elements/fumee.wav", sfx_fumee},
    {"Objects/Champi/pousse.wav", sfx_champi_pousse},
    {"Objects/Plantes/cueille.wav", sfx_cueille},
    {"Objects/Plantes/arrose.wav", sfx_arrose},
    {"Objects/Graine/graine.wav", sfx_graine},
    {"Objects/Arrosoir/arrosoir.wav", sfx_arrosoir},
    {"Objects/Parapluie/parapluie.wav", sfx_parapluie},
    {"Objects/Pompe_A_Eau/pose.wav", sfx_pompe_pose},
    {"Objects/Pompe_A_Eau/eau.wav", sfx_pompe_eau},
    {"Objects/Produit/gelule1.wav", sfx_gelule1},
    {"Objects/Produit/gelule2.wav", sfx_gelule2},
};
