// The vehicles' and the edges of play's sounds: the bicycle's chain and tyres, its brake squeal
// and bell, the small car's engine and its skid, the credits train's rumble and horn and the
// limbo's two ambiences. The loops are a whole number of cycles long, so they loop without a
// click. Included by make_sounds.cpp inside its namespace.

std::vector<double> sfx_bike_ride() {  // a freewheel ticking over tyre hiss
    Track k(0.5);
    Noise n(71);
    double lp = 0;
    k.add(0, 0.5, [&](double t, double) {
        lp += 0.08 * (n.next() - lp);
        const double tick = std::exp(-std::fmod(t, 0.0625) / 0.004);
        return lp * 0.5 + tick * tri(2400 * t) * 0.25;
    });
    return k.v;
}
std::vector<double> sfx_bike_ride2() {  // the chain: a soft low whirr
    Track k(0.5);
    k.add(0, 0.5, [](double t, double) { return (tri(120 * t) * 0.3 + std::sin(2 * kPi * 240 * t) * 0.15); });
    return k.v;
}
std::vector<double> sfx_bike_brake() {  // a rubber squeal
    Track k(0.5);
    k.add(0, 0.5,
          [](double t, double) { return std::sin(2 * kPi * 1800 * t + 3 * std::sin(2 * kPi * 12 * t)) * 0.25; });
    return k.v;
}
std::vector<double> sfx_bike_bell() {  // two rings of a small bell
    Track k(0.8);
    for (int i = 0; i < 2; ++i)
        k.add(i * 0.25, 0.5, [](double t, double u) {
            return (std::sin(2 * kPi * 2600 * t) + 0.5 * std::sin(2 * kPi * 3900 * t)) * 0.35 * std::exp(-t / 0.12) *
                   tail(u, 0.5);
        });
    return k.v;
}
std::vector<double> sfx_car_engine() {  // a small four-cylinder idling: pulses at 40 Hz
    Track k(0.5);
    Noise n(73);
    k.add(0, 0.5, [&](double t, double) {
        const double pulse = std::pow(0.5 + 0.5 * std::sin(2 * kPi * 40 * t), 4);
        return (saw(80 * t) * 0.3 + n.next() * 0.1) * (0.3 + 0.7 * pulse);
    });
    return k.v;
}
std::vector<double> sfx_car_skid() {  // tyres screeching: a wavering squeal in noise
    Track k(0.5);
    Noise n(79);
    k.add(0, 0.5, [&](double t, double) {
        return std::sin(2 * kPi * 1100 * t + 4 * std::sin(2 * kPi * 6 * t)) * 0.25 + n.next() * 0.12;
    });
    return k.v;
}
std::vector<double> sfx_train_music() {  // the train's tune: a rolling bass and a bright melody, 20 s
    const double len = 20.0;
    Track k(len);
    const int melody[] = {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 76, 74};
    const int shift[] = {0, 5, -3};  // the tune again a fourth up, then a third down
    for (int i = 0; i < 40; ++i) {
        const int note = melody[i % 16] + shift[i / 16];
        const double f = midi_hz(note);
        k.add(i * 0.5, 0.45, [f](double t, double u) {
            return (tri(f * t) * 0.3 + std::sin(2 * kPi * 2 * f * t) * 0.08) * env_ad(t, 0.01, 0.3) * tail(u, 0.45);
        });
        const double b = midi_hz(note - 24);
        for (int j = 0; j < 2; ++j)
            k.add(i * 0.5 + j * 0.25, 0.2,
                  [b](double t, double u) { return saw(b * t) * 0.2 * std::exp(-t / 0.08) * tail(u, 0.2); });
    }
    return k.v;
}
std::vector<double> sfx_train_rumble() {  // wheels on rail joints: a double clack over a rumble
    Track k(1.0);
    Noise n(83);
    double lp = 0;
    k.add(0, 1.0, [&](double t, double) {
        lp += 0.03 * (n.next() - lp);
        const double ph = std::fmod(t, 0.5);
        const double clack = std::exp(-ph / 0.01) + std::exp(-std::fabs(ph - 0.12) / 0.01);
        return lp * 0.8 + clack * square(300 * t) * 0.15;
    });
    return k.v;
}
std::vector<double> sfx_limbo_ambience() {  // a slow breathing pad of two detuned fifths
    Track k(4.0);
    k.add(0, 4.0, [](double t, double) {
        const double swell = 0.6 + 0.4 * std::sin(2 * kPi * 0.25 * t);
        return (std::sin(2 * kPi * 110 * t) + std::sin(2 * kPi * 165 * t) * 0.6 + std::sin(2 * kPi * 110.5 * t) * 0.5) *
               0.15 * swell;
    });
    return k.v;
}
std::vector<double> sfx_limbo_wind() {  // a hollow wind
    Track k(4.0);
    Noise n(89);
    double lp = 0, lp2 = 0;
    k.add(0, 4.0, [&](double t, double) {
        lp += (0.02 + 0.015 * std::sin(2 * kPi * 0.5 * t)) * (n.next() - lp);
        lp2 += 0.3 * (lp - lp2);
        return lp2 * 1.2;
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> vehicle_effects[] = {
    {"vehicules/velo_roule.wav", sfx_bike_ride},      {"vehicules/velo_roule2.wav", sfx_bike_ride2},
    {"vehicules/velo_frein.wav", sfx_bike_brake},     {"vehicules/velo_sonnette.wav", sfx_bike_bell},
    {"vehicules/moteur.wav", sfx_car_engine},         {"vehicules/derape.wav", sfx_car_skid},
    {"vehicules/train_musique.wav", sfx_train_music}, {"vehicules/train_roule.wav", sfx_train_rumble},
    {"limbes/ambiance.wav", sfx_limbo_ambience},      {"limbes/ambiance2.wav", sfx_limbo_wind},
};
