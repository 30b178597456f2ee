// The road machines' sounds: the driverless car's engine and skid, the sprayers' hiss and chip
// throw, the radar sentries' beep and laser, the tyre's bounce and the petrol man's splat.
// Included by make_sounds.cpp inside its namespace; same building blocks: Track, Noise, the
// oscillators and tail. The engine loop is a whole number of its pulses long.

std::vector<double> sfx_road_car_engine() {  // a rough two-stroke: pulses at 30 Hz over a buzz
    Track k(0.6);
    Noise n(201);
    k.add(0, 0.6, [&](double t, double) {
        const double pulse = std::pow(0.5 + 0.5 * std::sin(2 * kPi * 30 * t), 6);
        return (saw(60 * t) * 0.25 + tri(90 * t) * 0.15 + n.next() * 0.08) * (0.35 + 0.65 * pulse);
    });
    return k.v;
}
std::vector<double> sfx_road_car_skid() {  // a falling screech over gravel
    Track k(0.6);
    Noise n(203);
    k.add(0, 0.6, [&](double t, double u) {
        return (std::sin(2 * kPi * (1400 * t - 500 * t * t) + 3 * std::sin(2 * kPi * 9 * t)) * 0.3 + n.next() * 0.15) *
               tail(u, 0.6);
    });
    return k.v;
}
std::vector<double> sfx_spray_hiss() {  // an aerosol: band-passed noise that swells and stops
    Track k(0.5);
    Noise n(207);
    double lp = 0, hp = 0;
    k.add(0, 0.5, [&](double, double u) {
        const double x = n.next();
        lp += 0.5 * (x - lp);
        hp = x - lp;
        return hp * 0.5 * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_spray_throw() {  // the chip gun's pop
    Track k(0.2);
    k.add(0, 0.2, [](double t, double u) {
        return std::sin(2 * kPi * (900 * t - 1800 * t * t)) * 0.5 * std::exp(-t / 0.05) * tail(u, 0.2);
    });
    return k.v;
}
std::vector<double> sfx_vomit() {  // a gurgling retch
    Track k(0.7);
    Noise n(211);
    k.add(0, 0.7, [&](double t, double u) {
        return (tri(110 * t + 20 * std::sin(2 * kPi * 7 * t)) * 0.4 + n.next() * 0.2) * std::sin(kPi * u);
    });
    return k.v;
}
std::vector<double> sfx_radar_beep() {  // a short sonar ping
    Track k(0.09);
    k.add(0, 0.09, [](double t, double u) { return std::sin(2 * kPi * 1760 * t) * 0.45 * tail(u, 0.09); });
    return k.v;
}
std::vector<double> sfx_radar_laser() {  // a zap falling from high to low
    Track k(0.35);
    k.add(0, 0.35, [](double t, double u) {
        return (square(3000 * t - 3500 * t * t) * 0.2 + std::sin(2 * kPi * (2000 * t - 2400 * t * t)) * 0.3) * tail(u, 0.35);
    });
    return k.v;
}
std::vector<double> sfx_tyre_bounce() {  // a rubbery thud with a ring
    Track k(0.3);
    k.add(0, 0.3, [](double t, double u) {
        return (std::sin(2 * kPi * (90 * t + 40 * t * t)) * 0.7 + std::sin(2 * kPi * 330 * t) * 0.15) *
               std::exp(-t / 0.07) * tail(u, 0.3);
    });
    return k.v;
}
std::vector<double> sfx_petrol_splat() {  // an oily splat
    Track k(0.4);
    Noise n(213);
    double lp = 0;
    k.add(0, 0.4, [&](double t, double u) {
        lp += 0.15 * (n.next() - lp);
        return (lp * 1.2 + std::sin(2 * kPi * 70 * t) * 0.3) * std::exp(-t / 0.1) * tail(u, 0.4);
    });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> road_machine_effects[] = {
    {"Mob/voiture_moteur.wav", sfx_road_car_engine}, {"Mob/voiture_derape.wav", sfx_road_car_skid},
    {"Mob/pshit.wav", sfx_spray_hiss},               {"Mob/pshit_puce.wav", sfx_spray_throw},
    {"Mob/vomi.wav", sfx_vomit},                     {"Mob/radar_bip.wav", sfx_radar_beep},
    {"Mob/radar_laser.wav", sfx_radar_laser},        {"Mob/pneu_rebond.wav", sfx_tyre_bounce},
    {"Mob/petrole_splatch.wav", sfx_petrol_splat},
};
