// The bosses' sounds: the wifi turret's beat, its shot and its robotic breakdown phrase in each
// language, the factory-6 boss's hit and its pipes' five wriggles, the pig boss's electric ball,
// the giant pig robot's wake-up and the running brain's jump, stain and feet.
// Included by make_sounds.cpp inside its namespace; same building blocks: Track, Noise, the
// oscillators and tail.

std::vector<double> sfx_lapiwifi_kick() {  // a dry electronic kick and a tick: one beat (half a second)
    Track k(0.5);
    k.add(0, 0.3, [](double t, double u) {
        const double ph = 45 * t + 110 * (1 - std::exp(-t / 0.03)) * 0.03;
        return std::sin(2 * kPi * ph) * 0.8 * std::exp(-t / 0.09) * tail(u, 0.3);
    });
    Noise n(211);
    k.add(0.25, 0.05, [&](double t, double u) { return n.next() * 0.2 * std::exp(-t / 0.01) * tail(u, 0.05); });
    return k.v;
}
std::vector<double> sfx_lapiwifi_shot() {  // a warbling wifi chirp
    Track k(0.3);
    k.add(0, 0.3, [](double t, double u) {
        return square(900 * t + 300 * std::sin(2 * kPi * 25 * t) / (2 * kPi * 25) + 1500 * t * t) * 0.2 * (1 - u) *
               tail(u, 0.3);
    });
    return k.v;
}
// A robot voice: each syllable a buzz at `pitch` shaped by two vowel resonances, the phrase
// falling as the robot runs down.
std::vector<double> robot_phrase(const std::vector<std::pair<double, double>>& vowels, double seconds) {
    Track k(seconds);
    const double step = seconds / double(vowels.size());
    for (size_t i = 0; i < vowels.size(); ++i) {
        const auto [f1, f2] = vowels[i];
        const double pitch = 160 - 90 * double(i) / double(vowels.size());
        k.add(double(i) * step, step * 0.85, [=](double t, double u) {
            const double buzz = saw(pitch * t - 20 * t * t);
            const double res = std::sin(2 * kPi * f1 * t) * 0.6 + std::sin(2 * kPi * f2 * t) * 0.3;
            return buzz * (0.5 + 0.5 * res) * 0.35 * std::sin(kPi * u);
        });
    }
    return k.v;
}
std::vector<double> sfx_lapiwifi_panne_fr() {  // "sys-tè-me en pan-ne": six falling syllables
    return robot_phrase({{300, 2300}, {500, 1800}, {400, 1900}, {500, 800}, {700, 1200}, {400, 1900}}, 1.8);
}
std::vector<double> sfx_lapiwifi_panne_eng() {  // "sys-tem fail-ure": four falling syllables
    return robot_phrase({{300, 2300}, {500, 1800}, {450, 2000}, {350, 900}}, 1.4);
}
std::vector<double> sfx_lapiwifi_boss_hit() {  // a metal clang
    Track k(0.6);
    k.add(0, 0.6, [](double t, double u) {
        return (std::sin(2 * kPi * 310 * t) + std::sin(2 * kPi * 467 * t) * 0.6 + std::sin(2 * kPi * 1130 * t) * 0.3) *
               0.35 * std::exp(-t / 0.15) * tail(u, 0.6);
    });
    return k.v;
}
std::vector<double> sfx_tuyau(int i) {  // a rubbery squeak; each of the five bends its own way
    const double base = 180 + 70 * i, bend = (i % 2 ? 1 : -1) * (60 + 25 * i), len = 0.35 + 0.08 * i;
    Track k(len);
    Noise n(223 + uint32_t(i));
    k.add(0, len, [&, base, bend, len](double t, double u) {
        const double ph = base * t + bend * std::sin(2 * kPi * 3 * t) / (2 * kPi * 3);
        return (tri(ph) * 0.35 + n.next() * 0.04) * std::sin(kPi * u) * tail(u, len);
    });
    return k.v;
}
std::vector<double> sfx_porc_boule_elec() {  // an electric ball crackling up
    Track k(1.0);
    Noise n(227);
    k.add(0, 1.0, [&](double t, double u) {
        const double crack = n.next() > 0.6 ? n.next() : 0.0;
        return (crack * 0.5 + square(60 * t) * 0.1) * std::min(1.0, t / 0.2) * tail(u, 1.0);
    });
    return k.v;
}
std::vector<double> sfx_robopork_reveil() {  // a big machine powering up
    Track k(1.2);
    k.add(0, 1.2, [](double t, double u) {
        const double ph = 40 * t + 80 * t * t;
        return (saw(ph) * 0.3 + std::sin(2 * kPi * 2 * ph) * 0.2) * std::min(1.0, t / 0.1) * tail(u, 1.2);
    });
    return k.v;
}
std::vector<double> sfx_cerveau_saut() {  // a wet little boing
    Track k(0.25);
    k.add(0, 0.25, [](double t, double u) {
        return std::sin(2 * kPi * (300 * t + 900 * t * t)) * 0.5 * std::exp(-t / 0.1) * tail(u, 0.25);
    });
    return k.v;
}
std::vector<double> sfx_cerveau_tache() {  // a splat
    Track k(0.2);
    Noise n(229);
    k.add(0, 0.2, [&](double t, double u) {
        return (n.next() * 0.5 + std::sin(2 * kPi * 120 * t) * 0.3) * std::exp(-t / 0.04) * tail(u, 0.2);
    });
    return k.v;
}
std::vector<double> sfx_cerveau_course(int i) {  // squelchy feet: two patters that play together
    Track k(0.5);
    Noise n(233 + uint32_t(i));
    for (int s = 0; s < 4; ++s)
        k.add(0.125 * s + 0.06 * i, 0.05, [&](double t, double u) {
            return n.next() * 0.25 * std::exp(-t / 0.015) * tail(u, 0.05);
        });
    return k.v;
}

const std::pair<const char*, std::vector<double> (*)()> boss_effects[] = {
    {"Mob/lapiwifi_kick.wav", sfx_lapiwifi_kick},
    {"Mob/lapiwifi_tir.wav", sfx_lapiwifi_shot},
    {"Mob/lapiwifi_panne_fr.wav", sfx_lapiwifi_panne_fr},
    {"Mob/lapiwifi_panne_eng.wav", sfx_lapiwifi_panne_eng},
    {"Mob/lapiwifi_boss_impact.wav", sfx_lapiwifi_boss_hit},
    {"Mob/porc_boule_elec.wav", sfx_porc_boule_elec},
    {"Mob/robopork_reveil.wav", sfx_robopork_reveil},
    {"Mob/cerveau_saut.wav", sfx_cerveau_saut},
    {"Mob/cerveau_tache.wav", sfx_cerveau_tache},
};
// Numbered sets: the pipes' wriggles 1 to 5 and the brain's feet 1 and 2.
const std::tuple<const char*, int, std::vector<double> (*)(int)> boss_sets[] = {
    {"Mob/tuyau_gigote", 5, sfx_tuyau},
    {"Mob/cerveau_course", 2, sfx_cerveau_course},
};
