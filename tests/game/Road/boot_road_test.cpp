// The road a new player takes, played once with the keyboard and once with a gamepad: logo,
// title, play menu, new game, the intro skipped, the world map, the portal into world 1, a pause,
// a save at Mr Sauvage, back to the title through the pause menu, and the play menu's load button
// into world 1 at the saved spot. Every step is a key or button event a player could make; the
// test only reads state to know when the screen has changed and which key to press next.
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_service.h"
#include "game/Global/SaveManager.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Save/Mr_Sauvage.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerCarte.h"
#include "game/UI/MenuPause/MenuPause.h"
#include "game/UI/Transition/Transition.h"
#include "game/game.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

// What the player presses, and the keys or buttons of each device for it.
enum Btn { Jump, Accept, Action, Left, Right, Up, Down, Pause };

struct Device {
    const char* name;
    bool pad;
    int codes[8];
};

void PrintTo(const Device* d, std::ostream* os) { *os << d->name; }

const Device kKeyboard{
    "keyboard", false, {Key::Space, Key::Enter, Key::Enter, Key::Left, Key::Right, Key::Up, Key::Down, Key::Escape}};
const Device kGamepad{"gamepad",
                      true,
                      {JoyButton::A, JoyButton::A, JoyButton::Y, JoyButton::DPadLeft, JoyButton::DPadRight,
                       JoyButton::DPadUp, JoyButton::DPadDown, JoyButton::Start}};

class BootRoadTest : public GameTest, public ::testing::WithParamInterface<const Device*> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OS::get().set_name("X11");
    }

    void key(Btn b, bool down) {
        const Device& d = *GetParam();
        Input::of(*tree).parse_input_event(d.pad ? InputEvent::joy_button(d.codes[b], down, 0)
                                                 : InputEvent::key(d.codes[b], down));
    }
    void tap(Btn code) {
        key(code, true);
        step();
        key(code, false);
        step();
    }
    // Holds `code` until `pred` holds (at most `max` ticks), then lets go.
    template <class F>
    bool walk_until(Btn code, F pred, int max = 600) {
        key(code, true);
        bool ok = step_until(pred, max) >= 0;
        key(code, false);
        step();
        return ok;
    }
    std::string scene() const {
        Node* s = tree->current_scene();
        return s ? s->scene_file_path() : std::string();
    }
    bool on(const std::string& name) { return scene() == name; }
    template <class T = Node>
    T* at(const std::string& path) {
        Node* s = tree->current_scene();
        return s ? dynamic_cast<T*>(s->get_node_or_null(path)) : nullptr;
    }
    std::string focused() {
        UiService* ui = tree->find_service<UiService>();
        Control* c = ui ? ui->focus_owner() : nullptr;
        return c ? c->get_name() : std::string();
    }
    // Moves the focus down until `name` has it.
    bool focus_down_to(const std::string& name) {
        for (int i = 0; i < 8 && focused() != name; ++i) tap(Down);
        return focused() == name;
    }
    game::Player* player() { return dynamic_cast<game::Player*>(tree->get_first_node_in_group("player")); }
    bool wipe_open(const std::string& path) {
        auto* w = at<game::Transition>(path);
        return w && w->state == "open" && w->circle_size >= game::Transition::kOpenSize - 1e-9;
    }
};

TEST_P(BootRoadTest, FromTheLogoToASaveInWorldOneAndBackThroughTheLoadButton) {
    ASSERT_EQ(tree->change_scene(game::hooks().first_scene), Error::Ok);
    step();
    ASSERT_EQ(scene(), "UI/Intro_logo");

    // Logo: "jump" changes to the title at once; letting go of it there leaves for the play menu.
    key(Jump, true);
    step(2);
    ASSERT_EQ(scene(), "UI/Menu");
    key(Jump, false);
    ASSERT_GE(step_until([&] { return on("UI/Menu_Play"); }, 120), 0);
    EXPECT_EQ(focused(), "Play");
    EXPECT_FALSE(at<CanvasItem>("Save")->is_visible());  // no save yet

    // Play menu: accept on "new game" opens the intro; "jump" skips it to the world map.
    step(30);
    tap(Accept);
    ASSERT_GE(step_until([&] { return on("World/intro/Animation_intro"); }, 5), 0);
    step(20);
    tap(Jump);
    ASSERT_GE(step_until([&] { return on("World/Carte/CarteUsine"); }, 90), 0);
    EXPECT_EQ(global->vie, 3);
    EXPECT_EQ(global->current_coins, 3);

    // World map: walk right onto the world-1 portal, hold "action", the world opens.
    ASSERT_GE(step_until([&] { return wipe_open("UI/Transition"); }, 120), 0);
    auto* portal = at<game::BouleBlanche>("Lumieres/Portails/BouleBlancheUsine1");
    ASSERT_TRUE(portal);
    ASSERT_TRUE(walk_until(
        Right, [&] { return portal->touchee; }, 180));
    EXPECT_TRUE(read_save().has("playermap_position"));
    key(Action, true);
    step(10);
    key(Action, false);
    ASSERT_GE(step_until([&] { return on("World/Usine-1"); }, 120), 0);
    ASSERT_GE(step_until([&] { return wipe_open("UI/Transition"); }, 120), 0);
    ASSERT_TRUE(player());
    EXPECT_TRUE(player()->is_on_floor());

    // Pause and resume.
    auto* pause = at<game::MenuPause>("UI/MenuPause");
    ASSERT_TRUE(pause);
    tap(Pause);
    ASSERT_GE(step_until([&] { return pause->ouvert; }, 120), 0);
    EXPECT_TRUE(tree->is_paused());
    EXPECT_EQ(focused(), "Carte");
    const Vector2 paused_at = player()->get_global_position();
    step(30);
    EXPECT_EQ(player()->get_global_position(), paused_at);
    tap(Pause);
    ASSERT_GE(step_until([&] { return !tree->is_paused(); }, 120), 0);
    EXPECT_FALSE(pause->ouvert);

    // Walk to Mr Sauvage, talk ("up"), and save: accept through his lines, "Sauvegarder" is the
    // first choice.
    auto* mr = at<game::Mr_Sauvage>("Mr_Sauvage");
    ASSERT_TRUE(mr);
    ASSERT_TRUE(walk_until(
        Right, [&] { return mr->hero_in_zone; }, 600));
    step(20);  // he stops and settles
    ASSERT_TRUE(player()->is_on_floor());
    const Vector2 saved = player()->get_position();
    tap(Up);
    ASSERT_TRUE(tree->is_paused());
    DialogNode* d = dialog_under(mr);
    ASSERT_TRUE(d);
    NodeRef dialog_ref(d);
    bool chose = false;
    for (int i = 0; i < 40 && dialog_ref && !d->is_finished(); ++i) {
        if (d->runner().state() == DialogRunner::State::Choice) {
            ASSERT_TRUE(d->box());
            if (d->box()->is_revealed()) {
                EXPECT_EQ(d->box()->selected(), 0);
                chose = true;
            }
        }
        tap(Accept);
        step(4);
    }
    EXPECT_TRUE(chose);
    EXPECT_FALSE(dialog_ref && !d->is_finished());
    ASSERT_GE(step_until([&] { return !tree->is_paused(); }, 30), 0);
    Dictionary save = read_save();
    EXPECT_EQ(save.get("current_scene").as_string(), "World/Usine-1");
    ASSERT_TRUE(save.has("player_position"));
    EXPECT_EQ(save.get("player_position").as_vector2(), saved);
    EXPECT_TRUE(save.has("playermap_position"));  // the portal's keys are kept

    // Walk off, then pause and quit to the title ("FINI DE JOUER").
    key(Left, true);
    step(40);
    key(Left, false);
    step(10);
    EXPECT_GT(std::abs(player()->get_position().x - saved.x), 20.0);
    tap(Pause);
    ASSERT_GE(step_until([&] { return pause->ouvert; }, 120), 0);
    ASSERT_TRUE(focus_down_to("Quitter"));
    tap(Accept);
    ASSERT_GE(step_until([&] { return on("UI/Menu"); }, 120), 0);
    EXPECT_FALSE(tree->is_paused());

    // Title: "jump" to the play menu, where the load button now shows with the focus.
    step(30);
    tap(Jump);
    ASSERT_GE(step_until([&] { return on("UI/Menu_Play"); }, 120), 0);
    auto* load = at<BaseButton>("Save");
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->is_visible());
    EXPECT_EQ(focused(), "Save");

    // Load: world 1 opens with the hero where he saved.
    step(30);
    tap(Accept);
    ASSERT_GE(step_until([&] { return on("World/Usine-1") && player(); }, 60), 0);
    step(3);
    EXPECT_NEAR(player()->get_position().x, saved.x, 1.0);
    EXPECT_NEAR(player()->get_position().y, saved.y, 1.0);
    EXPECT_FALSE(tree->is_paused());
    ASSERT_GE(step_until([&] { return wipe_open("UI/Transition"); }, 120), 0);
}

// The checked-in replay of the same road (the file the README's headless runner takes) still
// leads into world 1 at the spot it saved.
TEST_F(GameTest, TheRoadReplayFileEndsInWorldOneAtTheSavedSpot) {
    OS::get().set_name("X11");
    ReplayScript script;
    ASSERT_TRUE(script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/boot_road.replay",
                            &Input::of(*tree).map()))
        << script.error_text();
    ASSERT_EQ(tree->change_scene(game::hooks().first_scene), Error::Ok);
    tree->service<ReplayPlayer>().start(std::move(script));
    int guard = 0;
    while (!tree->service<ReplayPlayer>().finished() && guard++ < 3000) step();
    step(150);
    Dictionary save = read_save();
    ASSERT_EQ(save.get("current_scene").as_string(), "World/Usine-1");
    ASSERT_EQ(tree->current_scene()->scene_file_path(), "World/Usine-1");
    auto* p = dynamic_cast<game::Player*>(tree->get_first_node_in_group("player"));
    ASSERT_TRUE(p);
    const Vector2 saved = save.get("player_position").as_vector2();
    EXPECT_NEAR(p->get_position().x, saved.x, 1.0);
    EXPECT_NEAR(p->get_position().y, saved.y, 1.0);
    auto* mr = dynamic_cast<game::Mr_Sauvage*>(tree->current_scene()->get_node_or_null("Mr_Sauvage"));
    ASSERT_TRUE(mr);
    EXPECT_TRUE(mr->hero_in_zone);
}

INSTANTIATE_TEST_SUITE_P(Devices, BootRoadTest, ::testing::Values(&kKeyboard, &kGamepad),
                         [](const ::testing::TestParamInfo<const Device*>& i) { return std::string(i.param->name); });

}  // namespace
}  // namespace mir::test
