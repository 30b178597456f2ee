// Minimum sizes kept between layout passes: every change to what they read shows at once, in the
// widget and in the containers above it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "ui_fixture.h"

using namespace mir;
using namespace mir::test;

namespace {

// A button never asked before, with the same settings: what the kept size must read.
template <class B>
Vector2 fresh_minimum(const B& b) {
    B f;
    f.text = b.text;
    f.font_size = b.font_size;
    return f.get_minimum_size();
}

TEST_F(UiFixture, ButtonMinimumSizeFollowsEachChangeItReads) {
    auto* box = tree.root()->make_child<VBoxContainer>("Box");
    box->separation = 0;
    auto* b = box->make_child<Button>("B");
    auto* check = box->make_child<CheckBox>("Check");
    b->text = "Jouer";
    check->text = "Son";
    UiTheme& th = ui_theme();
    const UiTheme saved = th;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"longer text", [&] { b->text = "Quitter la partie"; }},
        {"same length, other letters", [&] { b->text = "Wuitter la partie"; }},
        {"no text", [&] { b->text.clear(); }},
        {"own font size", [&] { b->font_size = 22; }},
        {"theme font size", [&] { b->font_size = 0, th.font_size = 9; }},
        {"theme padding", [&] { th.button_padding = {20, 1}; }},
        {"check box text", [&] { check->text = "Musique et son"; }},
    };
    for (const Step& s : steps) {
        tree.tick();  // the pass keeps the sizes it read
        s.change();
        EXPECT_EQ(b->get_combined_minimum_size(), fresh_minimum(*b)) << s.what;
        EXPECT_EQ(check->get_combined_minimum_size(), fresh_minimum(*check)) << s.what;
        Vector2 sum = b->get_combined_minimum_size();
        sum.y += check->get_combined_minimum_size().y;
        sum.x = std::max(sum.x, check->get_combined_minimum_size().x);
        EXPECT_EQ(box->get_combined_minimum_size(), sum) << s.what;
        ui().layout();
        EXPECT_EQ(check->get_position().y, b->get_size().y) << s.what;
    }
    th = saved;
}

// The box keeps its work lists between passes: children shown, hidden, added and freed in
// between are placed as a new box would place them.
TEST_F(UiFixture, BoxPlacesTheChildrenOfEachPass) {
    auto* box = tree.root()->make_child<HBoxContainer>("Box");
    box->separation = 1;
    auto add = [&](const char* name, double w) {
        auto* c = box->make_child<Control>(name);
        c->set_custom_minimum_size({w, 4});
        return c;
    };
    auto* a = add("A", 10);
    auto* b = add("B", 20);
    tree.tick();
    EXPECT_EQ(b->get_position().x, 11);
    b->hide();
    auto* c = add("C", 5);
    tree.tick();
    EXPECT_EQ(c->get_position().x, 11);
    a->queue_free();
    b->show();
    tree.tick();  // A goes at the end of this frame
    tree.tick();
    EXPECT_EQ(b->get_position().x, 0);
    EXPECT_EQ(c->get_position().x, 21);
    EXPECT_EQ(box->get_combined_minimum_size(), (Vector2{26, 4}));
}

}  // namespace
