#include "drawing_fixture.h"

#include "engine/scene/scene_file.h"

namespace mir::test {

Node* DrawingTest::level(const std::string& children, bool with_hero) {
    // Static, so a second level in the same test or process gets a fresh name and does not clash
    // with text already registered.
    static int n = 0;
    const std::string name = "Test/DrawingLevel" + std::to_string(++n);
    std::string text = R"({"root": {"type": "Node2D", "name": "Niveau", "groups": ["usine"], "children": [)" + children;
    // The comma depends on children, since a leading one would make the JSON invalid.
    if (with_hero) text += std::string(children.empty() ? "" : ",") + R"({"type": "Test/DrawHero", "name": "Player"})";
    text += "]}}";
    SceneLibrary::get().add_virtual(name, text);
    return load_level(name);
}

MIR_REGISTER_SCRIPT(DrawHero, "Test/DrawHero") {
    c.method("Volant", &DrawHero::Volant);
    c.method("deVolant", &DrawHero::deVolant);
    c.method("mirdolan_danse_boom", &DrawHero::mirdolan_danse_boom);
    c.method("electrocute", &DrawHero::electrocute);
    c.method("apply_shake", &DrawHero::apply_shake);
    c.method("apply_mini_shake", &DrawHero::apply_mini_shake);
    c.method("Mode_Radio_Cassettte_ON", &DrawHero::Mode_Radio_Cassettte_ON);
    c.method("Mode_Radio_Cassettte_OFF", &DrawHero::Mode_Radio_Cassettte_OFF);
    c.method("Pause_post_dialogue", &DrawHero::Pause_post_dialogue);
}

MIR_REGISTER_SCRIPT(DrawRobot, "Test/DrawRobot") {
    c.method("stop", &DrawRobot::stop);
    c.method("fin_controle_de_q", &DrawRobot::fin_controle_de_q);
}

MIR_REGISTER_SCRIPT(DrawWall, "Test/DrawWall") { c.method("Toc_toc_toc", &DrawWall::Toc_toc_toc); }

}  // namespace mir::test
