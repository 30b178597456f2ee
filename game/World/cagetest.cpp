/*
 * Fills the run state on entry, then reacts to the pause key and to whatever touches the test
 * area. The three area signals end in one shared reaction.
 */
#include "game/World/cagetest.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/World/common/titmice.h"
#include "game/common/node_util.h"

namespace mir::game {

void cagetest::mesanges() { titmice::send(this); }

// A body can raise both its body and its shape signal, so one arrival may print and play more than
// once.
void cagetest::collision() {
    print("cococolisisiion");
    util::play_sound(this, "Area2D/AudioStreamPlayer2D");
}

void cagetest::_on_Area2D_body_entered(Node*) { collision(); }
void cagetest::_on_Area2D_body_shape_entered(const Args&) { collision(); }
void cagetest::_on_Area2D_area_entered(Node*) { collision(); }

void cagetest::after_wipe() {
    Global* g = Global::of(this);
    // With no run state there is nothing to stock.
    if (!g) return;
    g->set_machine_style("smartphone");
    g->set_radiocassette(true);
    g->set_crayon(true);
    g->set_cahier(true);
    for (const char* item : {"arrosoir", "cassette", "parapluie"}) g->add_item(item);
    for (const char* seed : {"fleur", "tomate", "carotte", "ronce", "ronce"}) g->add_item_graine(seed);
    // Both counters are overwritten, not added to, so earlier values are lost.
    g->current_piece = kStock;
    g->vie = kStock;
}

// This replaces the base's `process`, whose own "pause" handling is for test worlds only.
void cagetest::process(double) {
    SceneTree* tree = get_tree();
    if (!tree || !Input::of(*tree).is_action_just_pressed("pause")) return;
    mesanges();
    if (Global* g = Global::of(this)) g->set_machine_style("ordinateur");
}

MIR_REGISTER_SCRIPT(cagetest, "World/cagetest") {
    c.method("mesanges", &cagetest::mesanges);
    c.method("_on_Area2D_body_entered", &cagetest::_on_Area2D_body_entered);
    // The handler wants the signal's whole argument list, so it is registered raw and returns an
    // empty value itself.
    c.method_raw("_on_Area2D_body_shape_entered", [](cagetest& self, const Args& a) {
        self._on_Area2D_body_shape_entered(a);
        return Value();
    });
    c.method("_on_Area2D_area_entered", &cagetest::_on_Area2D_area_entered);
}

}  // namespace mir::game
