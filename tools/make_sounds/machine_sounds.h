// The sounds of the level machines (switches, gears, belts, doors, lifts, swings, lasers, the
// bomb's fuse): clicks, hums, motors and creaks. Included by make_sounds.cpp inside its namespace;
// same building blocks: Track, Noise, the oscillators and tail.

std::vector<double> sfx_machine_click() {  // a switch or pad: two metal ticks
    Track k(0.09);
    for (int i = 0; i < 2; ++i)
        k.add(i * 0.035, 0.05, [](double t, double u) { return (square(2600 * t) * 0.3 + tri(900 * t)) * std::exp(-t / 0.006); });
    return k.v;
}
std::vector<double> sfx_machine_clack() {  // a block snapping in or out
    Track k(0.25);
    Noise n(31);
    k.add(0, 0.25, [&](double t, double u) {
        return (std::sin(2 * kPi * (180 * t - 120 * t * t)) + 0.4 * n.next()) * std::exp(-t / 0.05) * tail(u, 0.25);
    });
    return k.v;
}
std::vector<double> sfx_gear_tick() {  // a tooth falling into place
    Track k(0.06);
    Noise n(37);
    k.add(0, 0.06, [&](double t, double u) { return (tri(1300 * t) * 0.7 + 0.5 * n.next()) * std::exp(-t / 0.01); });
    return k.v;
}
std::vector<double> sfx_gear_turn() {  // a ratchet: a run of ticks slowing down
    Track k(0.7);
    Noise n(41);
    double at = 0, gap = 0.04;
    while (at < 0.62) {
        k.add(at, 0.05, [&](double t, double u) { return (tri(1100 * t) * 0.6 + 0.4 * n.next()) * std::exp(-t / 0.008); });
        at += gap;
        gap *= 1.18;
    }
    return k.v;
}
std::vector<double> sfx_motor() {  // an electric motor: a buzzing fundamental with a slow wobble
    constexpr double len = 1.0;
    Track k(len);
    k.add(0, len, [](double t, double u) {
        double w = 1 + 0.01 * std::sin(2 * kPi * 4 * t);
        return (saw(100 * w * t) * 0.35 + square(50 * t) * 0.2 + std::sin(2 * kPi * 300 * t) * 0.1) * std::min(1.0, t / 0.01) * tail(u, len);
    });
    return k.v;
}
std::vector<double> belt_hum(double base, uint32_t seed) {  // a belt's rollers: low hum and rumble
    const double len = 1.5;
    Track k(len);
    Noise n(seed);
    double lp = 0;
    k.add(0, len, [&, base](double t, double u) {
        lp += 0.02 * (n.next() - lp);
        return (std::sin(2 * kPi * base * t) * 0.5 + tri(base * 2 * t) * 0.15 + lp * 3) * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_belt_hum1() { return belt_hum(70, 43); }
std::vector<double> sfx_belt_hum2() { return belt_hum(93, 47); }
std::vector<double> creak(double len, double f0, double f1, uint32_t seed) {  // a hinge: rubbed, wavering pitch
    Track k(len);
    Noise n(seed);
    double ph = 0;
    k.add(0, len, [&, len, f0, f1](double t, double u) {
        double f = f0 + (f1 - f0) * u + 25 * std::sin(2 * kPi * 7 * t);
        ph += f / kRate;
        double grain = 0.6 + 0.4 * std::sin(2 * kPi * 31 * t);
        return (saw(ph) * 0.4 + 0.15 * n.next()) * grain * std::sin(kPi * u) * tail(u, len);
    });
    return k.v;
}
std::vector<double> sfx_door_creak() { return creak(0.6, 380, 240, 53); }
std::vector<double> sfx_rope_creak() { return creak(0.45, 210, 260, 59); }
std::vector<double> sfx_door_shut() {  // a door closing: a creak cut by a thump
    std::vector<double> v = creak(0.25, 300, 420, 61);
    Track k(0.5);
    for (size_t i = 0; i < v.size(); ++i) k.v[i] = v[i];
    Noise n(67);
    k.add(0.22, 0.28, [&](double t, double u) { return (std::sin(2 * kPi * (90 * t)) + 0.5 * n.next()) * std::exp(-t / 0.05) * tail(u, 0.28); });
    return k.v;
}
std::vector<double> sfx_laser_loop() {  // a laser's buzz, seamless over 0.5 s
    Track k(0.5);
    k.add(0, 0.5, [](double t, double u) { return square(440 * t) * 0.15 + saw(880 * t + 0.3 * std::sin(2 * kPi * 8 * t)) * 0.2; });
    return k.v;
}
std::vector<double> sfx_laser_hit() {  // a zap falling in pitch
    Track k(0.35);
    k.add(0, 0.35, [](double t, double u) { return square(2400 * t - 3000 * t * t) * 0.5 * (1 - u) * tail(u, 0.35); });
    return k.v;
}
std::vector<double> sfx_fuse() {  // a fuse hissing
    Track k(0.8);
    Noise n(71);
    double hp = 0, prev = 0;
    k.add(0, 0.8, [&](double t, double u) {
        double x = n.next();
        hp = 0.9 * (hp + x - prev);
        prev = x;
        return hp * 0.4 * (0.7 + 0.3 * std::sin(2 * kPi * 13 * t)) * tail(u, 0.8);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> machine_effects[] = {
    {"machine_click.wav", sfx_machine_click}, {"machine_clack.wav", sfx_machine_clack},
    {"gear_tick.wav", sfx_gear_tick},         {"gear_turn.wav", sfx_gear_turn},
    {"motor.wav", sfx_motor},                 {"belt_hum1.wav", sfx_belt_hum1},
    {"belt_hum2.wav", sfx_belt_hum2},         {"door_creak.wav", sfx_door_creak},
    {"door_shut.wav", sfx_door_shut},         {"rope_creak.wav", sfx_rope_creak},
    {"laser_loop.wav", sfx_laser_loop},       {"laser_hit.wav", sfx_laser_hit},
    {"fuse.wav", sfx_fuse},
};
