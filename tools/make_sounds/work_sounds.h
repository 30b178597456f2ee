// The work minigame's and the work-force office's sounds (included by make_sounds.cpp): the
// pixel worker's steps and grunt, the carriers' steps and cartons, the truck's horn, the pill,
// the pill machine, the door, three factory hums for the work level, and the office's radio.

std::vector<double> pixel_blip(double len, double hz, double drop, double gain) {
    Track k(len);
    k.add(0, len, [len, hz, drop, gain](double t, double u) {
        return square(hz * t - drop * t * t) * std::exp(-t / (len / 3)) * tail(u, len) * gain;
    });
    return k.v;
}
std::vector<double> sfx_pixel_pas() { return pixel_blip(0.05, 180, 300, 0.25); }
std::vector<double> sfx_pixel_pas_ouvrier() { return pixel_blip(0.04, 140, 200, 0.18); }
std::vector<double> sfx_pixel_grogne() {  // a grumpy "hrmf": a low buzz bending down
    Track k(0.3);
    Noise n(401);
    k.add(0, 0.3, [&](double t, double u) {
        return (saw(110 * t - 60 * t * t) * 0.5 + 0.2 * n.next()) * std::sin(kPi * u) * 0.6;
    });
    return k.v;
}
std::vector<double> sfx_pixel_carton() { return pixel_blip(0.08, 520, -400, 0.3); }
std::vector<double> sfx_pixel_carton_puce() {  // two rising notes: a good catch
    Track k(0.2);
    k.add(0, 0.09, [](double t, double u) { return square(660 * t) * 0.3 * tail(u, 0.09); });
    k.add(0.1, 0.1, [](double t, double u) { return square(990 * t) * 0.3 * tail(u, 0.1); });
    return k.v;
}
std::vector<double> sfx_pixel_camion() {  // the truck's double horn
    Track k(0.5);
    for (double at : {0.0, 0.25})
        k.add(at, 0.2, [](double t, double u) {
            return (square(330 * t) + square(415 * t)) * 0.18 * std::sin(kPi * std::min(1.0, u * 4)) * tail(u, 0.2);
        });
    return k.v;
}
std::vector<double> sfx_pixel_cachet() {  // swallowing the pill: a fast rising sweep
    Track k(0.4);
    k.add(0, 0.4, [](double t, double u) { return tri(300 * t + 1500 * t * t) * 0.4 * (1 - u) * tail(u, 0.4); });
    return k.v;
}
std::vector<double> sfx_pixel_machine() {  // the machine's whirr and its drop
    Track k(0.6);
    Noise n(409);
    k.add(0, 0.45, [&](double t, double u) { return (square(90 * t) * 0.15 + n.next() * 0.1) * std::sin(kPi * u); });
    k.add(0.45, 0.15, [](double t, double u) { return square(880 * t) * 0.3 * (1 - u) * tail(u, 0.15); });
    return k.v;
}
std::vector<double> sfx_pixel_porte() { return pixel_blip(0.25, 240, -200, 0.25); }
std::vector<double> hum(double len, double hz, double wobble, uint32_t seed) {
    Track k(len);
    Noise n(seed);
    k.add(0, len, [&, hz, wobble](double t, double) {
        // whole cycles a second, so the loop has no click
        return (std::sin(2 * kPi * hz * t) * 0.15 + std::sin(2 * kPi * wobble * t) * 0.05 + n.next() * 0.03);
    });
    return k.v;
}
std::vector<double> sfx_usine_travail_1() { return hum(2.0, 60, 3, 411); }
std::vector<double> sfx_usine_travail_2() {  // a press thumping twice a second
    Track k(2.0);
    for (double at = 0; at < 2.0; at += 0.5)
        k.add(at, 0.2, [](double t, double u) { return std::sin(2 * kPi * 70 * t) * std::exp(-t / 0.05) * tail(u, 0.2) * 0.5; });
    return k.v;
}
std::vector<double> sfx_usine_travail_3() {  // a far beeping belt
    Track k(3.0);
    for (double at = 0.2; at < 3.0; at += 1.0)
        k.add(at, 0.1, [](double t, double u) { return square(1200 * t) * 0.08 * tail(u, 0.1); });
    return k.v;
}
std::vector<double> sfx_force_travail_radio() {  // the office radio: a tinny tune
    Track k(2.0);
    const double notes[] = {523, 659, 784, 659, 587, 698, 880, 698};
    for (int i = 0; i < 8; ++i)
        k.add(i * 0.25, 0.22, [hz = notes[i]](double t, double u) { return square(hz * t) * 0.08 * tail(u, 0.22); });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> work_effects[] = {
    {"World/Travail/pas.wav", sfx_pixel_pas},
    {"World/Travail/pas_ouvrier.wav", sfx_pixel_pas_ouvrier},
    {"World/Travail/grogne.wav", sfx_pixel_grogne},
    {"World/Travail/carton.wav", sfx_pixel_carton},
    {"World/Travail/carton_puce.wav", sfx_pixel_carton_puce},
    {"World/Travail/camion.wav", sfx_pixel_camion},
    {"World/Travail/cachet.wav", sfx_pixel_cachet},
    {"World/Travail/machine.wav", sfx_pixel_machine},
    {"World/Travail/porte.wav", sfx_pixel_porte},
    {"World/Travail/usine1.wav", sfx_usine_travail_1},
    {"World/Travail/usine2.wav", sfx_usine_travail_2},
    {"World/Travail/usine3.wav", sfx_usine_travail_3},
    {"World/decors/usine/radio_bureau.wav", sfx_force_travail_radio},
};
