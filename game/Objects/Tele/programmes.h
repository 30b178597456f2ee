// The TV screens' programmes: for each of the seven screens, its positions in order with the slide
// shown at each. A slide is its builder's name, whether it is a wanted slide (shown only while a
// fugitive is at large) and its French and English texts, in which "{}" stands for the fugitive's
// name. The time and date slides have no text here: the screen builds them from the clock.
#pragma once

#include <span>
#include <string>

namespace mir::game::tv {

struct Slide {
    const char* builder;
    bool wanted;
    const char* fr;
    const char* en;
};

struct Programme {
    const char* screen;  // the script's name, "Objects/Tele/Ecran_Fugitif..."
    bool name_check;     // whether its slide start runs the name check
    bool new_year;       // French time and date slides are New Year greetings
    std::span<const Slide> slides;
};

// The seven programmes, `Ecran_Fugitif` first.
std::span<const Programme> programmes();
// The programme of a screen by its script's name (the first when unknown).
const Programme& programme(const std::string& screen);

inline constexpr const char* kTimeBuilder = "afficher_heure";
inline constexpr const char* kDateBuilder = "afficher_date";
// The French greetings of `Ecran_Fugitif_Pub` in place of the time and the date.
inline constexpr const char* kNewYearTime = "HAPPY NEW YEAR 2025";
inline constexpr const char* kNewYearDate = "BONNE ANNÉE 2025 !!!";

}  // namespace mir::game::tv
