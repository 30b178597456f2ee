/*
 * Holds the levels' differences as constant data and finds a row by its controller name. The table
 * is built on the first call and shared afterwards, so references to its rows stay valid while the
 * program runs. A new controller that is looked up here needs its row first, since a failed lookup
 * ends the program.
 */
#include "game/World/common/worlds.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/common/names.h"

namespace mir::game::level {

const std::vector<WorldRow>& world_rows() {
    using M = Machine;
    const char* to_test = names::kWorld1Loader;
    // The `pairs` pointers refer to static tables in level.cpp, so they do not dangle. A language
    // step without a machine applies to any: for Usine-1, a phone set to a language other than
    // French shows `OIseau_Tuto_ENG` and `OIseau_Tuto_Comment_Smart_ENG`, and hides the other
    // four.
    static const std::vector<WorldRow> rows = {
        {"World/Usine-1",
         Entry::Factory,
         "Usine1",
         "Map",
         &pairs_worlds_1_to_5(),
         {{"OIseau_Tuto", true},
          {"OIseau_Tuto_Comment_Smartphone", true, M::Phone},
          {"OIseau_Tuto_Comment_Ordi", true, M::Computer},
          {"OIseau_Tuto_ENG", false},
          {"OIseau_Tuto_Comment_Smart_ENG", false, M::Phone},
          {"OIseau_Tuto_Comment_Ordi_ENG", false, M::Computer}},
         to_test},
        {"World/Usine-2", Entry::Factory, "Usine2", "Map", &pairs_worlds_1_to_5(), {}, to_test},
        {"World/Usine-3",
         Entry::Factory,
         "Usine3",
         "Map",
         &pairs_worlds_1_to_5(),
         {{"OIseau_Tuto", true}, {"OIseau_Tuto_K7", true}, {"OIseau_Tuto_ENG", false}, {"OIseau_Tuto_K7_ENG", false}},
         to_test},
        {"World/Usine-4",
         Entry::Factory,
         "Usine4",
         "Map",
         &pairs_worlds_1_to_5(),
         {{"OIseau_Tuto", true}, {"OIseau_Tuto_ENG", false}},
         to_test},
        {"World/Usine5", Entry::Factory, "Usine5", "Map", &pairs_worlds_1_to_5(), {}, to_test},
        {"World/Usine-6", Entry::Factory, "Usine6", "Map", &pairs_worlds_6_7(), {}, to_test},
        {"World/Usine-7",
         Entry::Factory,
         "Usine7",
         "Map",
         &pairs_worlds_6_7(),
         {{"OIseau_Tuto", true},
          {"OIseau_Tuto_Fuite", true},
          {"OIseau_Tuto_ENG", false},
          {"OIseau_Tuto_Fuite_ENG", false}},
         to_test},
        {"World/Usine_Fin", Entry::Nature, nullptr, nullptr, nullptr, {}, names::kLogoScreen},
        {"World/Usine_Prison", Entry::Prison, nullptr, nullptr, nullptr, {}, nullptr},
        {"World/World-origine", Entry::TestWorld, nullptr, "WorldMap", &pairs_world_origine(), {}, nullptr},
        {"World/World", Entry::TestWorld, nullptr, nullptr, nullptr, {}, nullptr},
        {"World/cagetest", Entry::Cage, nullptr, nullptr, nullptr, {}, nullptr},
    };
    return rows;
}

// The whole name must match exactly, including the hyphen: the fifth world is "World/Usine5",
// unlike "World/Usine-4".
const WorldRow& world_row(std::string_view controller) {
    for (const WorldRow& r : world_rows())
        if (controller == r.controller) return r;
    // A `string_view` need not end in a null character, which `%s` requires, hence the copy into a
    // string.
    std::fprintf(stderr, "no level row for the controller '%s'\n", std::string(controller).c_str());
    // The function returns a reference, so it has no value that could mean "not found".
    std::abort();
}

}  // namespace mir::game::level
