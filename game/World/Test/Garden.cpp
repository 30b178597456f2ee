#include "game/World/Test/Garden.h"

#include "engine/core/log.h"
#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void GardenLevel::hand_out(Global& g) {
    g.text_box = "";
    g.current_coins = kStartCoins;
    g.add_item("arrosoir");
    g.selected_graine = "tomate";
    g.selected_item = "Main";
}

void GardenLevel::process(double dt) {
    CassetteLevel::process(dt);
    Global* g = Global::of(this);
    // Checked after the base class has processed the frame, so a tool change made there counts at
    // once. The mode test avoids setting it again on each frame.
    if (g && g->selected_item == "graine" && !g->is_jardinage_mode_active()) g->set_jardinage_mode(true);
}

const std::vector<std::string>& GardenLevel::stepped_tools() const {
    // Static, because callers get a reference that must outlive the call.
    static const std::vector<std::string> k = {"Main", "Bouche", "graine", "Arrosoir", "Parapluie"};
    return k;
}

void Figurant_Jardin::cueille() {
    ++cueillis;
    print("Figurant_Jardin: cueille");
}

void Figurant_Jardin::BOUM() {
    ++booms;
    print("Figurant_Jardin: BOUM");
}

MIR_REGISTER_SCRIPT(Figurant_Jardin, "World/Test/Figurant_Jardin") {
    c.property("cueillis", &Figurant_Jardin::cueillis);
    c.property("booms", &Figurant_Jardin::booms);
    c.method("cueille", &Figurant_Jardin::cueille);
    c.method("BOUM", &Figurant_Jardin::BOUM);
}

MIR_REGISTER_SCRIPT(GardenLevel, names::kGardenTestLevel) {}

}  // namespace mir::game
