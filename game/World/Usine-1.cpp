#include "game/World/Usine-1.h"

#include "engine/os/os.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"
#include "game/common/hud.h"

namespace mir::game {

const std::vector<std::string>& Usine_1::all_birds() {
    static const std::vector<std::string> b = {
        "OIseau_Tuto",     "OIseau_Tuto_Comment_Smartphone", "OIseau_Tuto_Comment_Ordi",
        "OIseau_Tuto_ENG", "OIseau_Tuto_Comment_Smart_ENG",  "OIseau_Tuto_Comment_Ordi_ENG"};
    return b;
}

std::vector<std::string> Usine_1::birds_shown(const std::string& language, bool phone) {
    if (language == "FR") return {"OIseau_Tuto", phone ? "OIseau_Tuto_Comment_Smartphone" : "OIseau_Tuto_Comment_Ordi"};
    return {"OIseau_Tuto_ENG", phone ? "OIseau_Tuto_Comment_Smart_ENG" : "OIseau_Tuto_Comment_Ordi_ENG"};
}

void Usine_1::calculate_switch_blocks() {
    Global* g = Global::of(this);
    level::repaint_switch_blocks(get_node_as<TileMap>("Map"), g ? g->block_switch : true, level::pairs_worlds_1_to_5());
}

void Usine_1::choose_tutorial_birds() {
    Global* g = Global::of(this);
    const std::string os = OS::get().get_name();
    const bool phone = os == "Android" || os == "iOS";
    const auto shown = birds_shown(g ? g->detect_language() : "FR", phone);
    for (const auto& name : all_birds()) {
        Node* bird = get_node_or_null("Objets/" + name);
        if (!bird) continue;
        bool on = name == shown[0] || name == shown[1];
        hud::set_node_visible(bird, on);
    }
}

void Usine_1::_on_Play_pressed() {
    if (Transition* t = level::transition_of(this)) t->close(1.0);
    if (auto* load = get_node_as<Timer>("Load")) load->start(1.0);
}

void Usine_1::_on_Load_timeout() {
    if (SceneTree* tree = get_tree()) tree->change_scene(kLoadScene);
}

void Usine_1::ready() {
    level::run_entry(this, kWorldName, nullptr, [this] {
        if (Global* g = Global::of(this)) g->connect("blocks_switched", Callable(this, "calculate_switch_blocks"));
        calculate_switch_blocks();
        choose_tutorial_birds();
    });
}

MIR_REGISTER_SCRIPT(Usine_1, "World/Usine-1") {
    c.method("calculate_switch_blocks", &Usine_1::calculate_switch_blocks);
    c.method("choose_tutorial_birds", &Usine_1::choose_tutorial_birds);
    c.method("_on_Play_pressed", &Usine_1::_on_Play_pressed);
    c.method("_on_Load_timeout", &Usine_1::_on_Load_timeout);
}

}  // namespace mir::game
