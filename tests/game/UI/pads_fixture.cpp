/*
 * Loads a small level that holds the two real pads and drives them with simulated input. SetUp
 * only registers the scene text; start sets the OS name and loads the scene, so it has to run
 * before the pad helpers, which look their nodes up in the current scene on each call. Touches are
 * sent to the tree's Input as events placed on the button itself, and the tap and hit helpers step
 * the game between press and release.
 */
#include "game/UI/pads_fixture.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/touch_screen_button.h"
#include "game/common/node_util.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(StandInK7, "Test/K7") { c.method("_load_and_play_cassette", &StandInK7::_load_and_play_cassette); }
MIR_REGISTER_SCRIPT(StandInMenuK7, "Test/MenuK7") {
    c.method("update_cassette_visibility", &StandInMenuK7::update_cassette_visibility);
}

void PadsTest::SetUp() {
    GameTest::SetUp();
    SceneLibrary::get().add_virtual("Test/Pads", R"({"root": {"type": "Node2D", "name": "Pads", "groups": ["usine"],
      "children": [{"type": "CanvasLayer", "name": "UI", "children": [
        {"instance": "UI/Manette/Manette_direction", "name": "Manette_direction"},
        {"instance": "UI/Manette/Manette_action", "name": "Manette_action"}]}]}})");
}

void PadsTest::TearDown() {
    GameTest::TearDown();
    // The OS object is shared by the whole test process, so a phone name must not leak into the
    // next test.
    OS::get().set_name("X11");
}

void PadsTest::start(const std::string& os) {
    OS::get().set_name(os);
    load_level("Test/Pads");
}

game::Manette_action* PadsTest::item_pad() {
    return tree->current_scene()->get_node_as<game::Manette_action>("UI/Manette_action");
}

Node* PadsTest::direction_pad() { return tree->current_scene()->get_node_or_null("UI/Manette_direction"); }

void PadsTest::touch(Node* pad, const std::string& button, bool down, int finger) {
    auto* b = pad->get_node_as<TouchScreenButton>(button);
    ASSERT_NE(b, nullptr) << button;
    Input::of(*tree).parse_input_event(InputEvent::touch(finger, b->get_global_position(), down));
}

void PadsTest::tap(Node* pad, const std::string& button, int finger) {
    touch(pad, button, true, finger);
    step();
    touch(pad, button, false, finger);
    step();
}

void PadsTest::hit(const std::string& action) {
    press(action);
    step();
    release(action);
    step();
}

std::string PadsTest::label(const std::string& path) { return game::util::caption(item_pad(), path); }

int PadsTest::picture(const std::string& frame) {
    auto* s = item_pad()->get_node_as<Sprite>(frame);
    // -1 marks a missing frame node, since 0 is a real cell.
    return s ? s->get_frame() : -1;
}

}  // namespace mir::test
