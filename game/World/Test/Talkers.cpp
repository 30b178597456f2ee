/*
 * Supplies the talkers' test with its own starting inventory and tool order, through two overrides
 * of the cassette level.
 */
#include "game/World/Test/Talkers.h"

#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void TalkersLevel::hand_out(Global& g) {
    if (g.get_item_count("cassette") == 0) g.add_item("cassette");
    // Each round adds one "graine" item together with one "fleur" seed, raising both by two.
    for (int i = 0; i < 2; ++i) {
        g.add_item("graine");
        g.add_item_graine("fleur");
    }
    g.selected_item = "Bouche";
    g.current_coins = Global::kMaxCoins;  // the office's letters knock hard
}

const std::vector<std::string>& TalkersLevel::stepped_tools() const {
    static const std::vector<std::string> k = {"Bouche", "Cassette", "Parapluie", "Main"};
    return k;
}

MIR_REGISTER_SCRIPT(TalkersLevel, names::kTalkersTestLevel) {}

}  // namespace mir::game
