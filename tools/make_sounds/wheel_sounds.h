// The handwheels' sounds: six struck tones for the musical wheels, the pollution wheels' turning
// ratchet, their closing clunk and opening hiss, the large wheel's second sound (a low drone)
// and its cut (a valve slamming and the pressure dying); and the colour zones' blob, the robot
// pet's strike and its shot. Included by make_sounds.cpp inside its namespace.

std::vector<double> wheel_tone(double note, double len, double bright) {  // a struck metal pipe
    Track k(len);
    const double f = midi_hz(note);
    k.add(0, len, [=](double t, double u) {
        return (std::sin(2 * kPi * f * t) + bright * std::sin(2 * kPi * f * 2.76 * t) * std::exp(-t / 0.05) +
                0.3 * std::sin(2 * kPi * f * 5.4 * t) * std::exp(-t / 0.02)) *
               0.5 * std::exp(-t / (len / 3)) * tail(u, len);
    });
    return k.v;
}
std::vector<double> sfx_wheel_1() { return wheel_tone(72, 0.6, 0.5); }
std::vector<double> sfx_wheel_2() { return wheel_tone(67, 0.6, 0.7); }
std::vector<double> sfx_wheel_3() { return wheel_tone(64, 0.7, 0.4); }
std::vector<double> sfx_wheel_4() { return wheel_tone(60, 0.8, 0.9); }
std::vector<double> sfx_wheel_5() {  // the concrete knock: a thud under the tone
    Track k(0.6);
    Noise n(53);
    k.add(0, 0.6, [&](double t, double u) {
        return (std::sin(2 * kPi * (90 - 40 * t) * t) * 0.8 + n.next() * 0.3 * std::exp(-t / 0.02)) *
               std::exp(-t / 0.12) * tail(u, 0.6);
    });
    return k.v;
}
std::vector<double> sfx_wheel_6() {  // a loop: a soft pulsing drone of two close tones
    Track k(1.0);
    k.add(0, 1.0, [](double t, double) {
        return (std::sin(2 * kPi * 220 * t) + std::sin(2 * kPi * 222 * t)) * 0.25 *
               (0.6 + 0.4 * std::sin(2 * kPi * 2 * t));
    });
    return k.v;
}
std::vector<double> sfx_wheel_turn() {  // a heavy valve wheel: three grinding clicks
    Track k(0.3);
    Noise n(59);
    for (int i = 0; i < 3; ++i)
        k.add(i * 0.08, 0.1,
              [&](double t, double) { return (tri(700 * t) * 0.4 + 0.6 * n.next()) * std::exp(-t / 0.015); });
    return k.v;
}
std::vector<double> sfx_wheel_close() {  // the valve seats: a low clunk
    Track k(0.4);
    k.add(0, 0.4, [](double t, double u) {
        return (std::sin(2 * kPi * (140 - 60 * t) * t) + 0.4 * square(70 * t)) * 0.5 * std::exp(-t / 0.07) *
               tail(u, 0.4);
    });
    return k.v;
}
std::vector<double> sfx_wheel_open() {  // steam let through: a rising hiss
    Track k(0.5);
    Noise n(61);
    double lp = 0;
    k.add(0, 0.5, [&](double t, double u) {
        lp += (0.05 + 0.4 * u) * (n.next() - lp);
        return lp * 0.8 * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_wheel_drone() {  // the large wheel's machine, heard through the wall
    Track k(1.0);
    k.add(0, 1.0, [](double t, double) { return (std::sin(2 * kPi * 55 * t) * 0.5 + saw(110 * t) * 0.1) * 0.8; });
    return k.v;
}
std::vector<double> sfx_wheel_cut() {  // the slam and the pressure dying away
    Track k(1.2);
    Noise n(67);
    k.add(0, 1.2, [&](double t, double u) {
        const double slam = (std::sin(2 * kPi * 80 * t) + n.next() * 0.5) * std::exp(-t / 0.08);
        const double hiss = n.next() * 0.3 * std::exp(-t / 0.5) * std::min(1.0, t / 0.05);
        return (slam + hiss) * tail(u, 1.2);
    });
    return k.v;
}

std::vector<double> sfx_blob() {  // a wobbling gloop: a low tone bending up and down
    Track k(0.8);
    k.add(0, 0.8, [](double t, double u) {
        const double f = 120 + 60 * std::sin(2 * kPi * 3 * t);
        return std::sin(2 * kPi * f * t) * 0.5 * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_pet_strike() {  // a quick electric zap
    Track k(0.25);
    Noise n(71);
    k.add(0, 0.25, [&](double t, double u) {
        return (square(1800 * t - 2000 * t * t) * 0.3 + n.next() * 0.3) * std::exp(-t / 0.06) * tail(u, 0.25);
    });
    return k.v;
}
std::vector<double> sfx_pet_shot() {  // a bubbly pop with a falling whistle
    Track k(0.35);
    k.add(0, 0.35, [](double t, double u) {
        return std::sin(2 * kPi * (1400 * t - 1500 * t * t)) * 0.5 * std::exp(-t / 0.1) * tail(u, 0.35);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> wheel_effects[] = {
    {"zones/blob.wav", sfx_blob},           {"zones/impact.wav", sfx_pet_strike},  {"zones/tir.wav", sfx_pet_shot},
    {"volant/son1.wav", sfx_wheel_1},       {"volant/son2.wav", sfx_wheel_2},      {"volant/son3.wav", sfx_wheel_3},
    {"volant/son4.wav", sfx_wheel_4},       {"volant/son5.wav", sfx_wheel_5},      {"volant/son6.wav", sfx_wheel_6},
    {"volant/tourne.wav", sfx_wheel_turn},  {"volant/ferme.wav", sfx_wheel_close}, {"volant/ouvre.wav", sfx_wheel_open},
    {"volant/moteur.wav", sfx_wheel_drone}, {"volant/coupe.wav", sfx_wheel_cut},
};
