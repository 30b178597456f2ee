// The concrete walls: knock bands and their pictures, the pause rule, fire, arming, the
// on-screen variant, a wall freed while shows wait, and the look's frame.
#include <gtest/gtest.h>

#include "chip_fixture.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/sprite.h"
#include "game/Objects/Mur/Beton_Arme.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

using game::ConcreteWall;
using game::names::kConcreteWalls;

class WallTest : public test::ChipTest {
protected:
    ConcreteWall* wall(int variant = 0, const std::string& props = "") {
        level(at(kConcreteWalls[variant], "Mur", {100, -32}, props));
        auto* w = get<ConcreteWall>("Mur");
        if (w) w->rng().set_seed(7);
        return w;
    }
    // Knocks once and lets the show run to its end.
    void knock(ConcreteWall* w, bool soft = false) {
        w->call(soft ? "Toc_toc_toc_Tranquille" : "Toc_toc_toc");
        step_until([&] { return !get("Mur") || !w->choc; }, 400);
    }
    bool shown(const char* picture) { return game::util::is_shown(get("Mur"), picture); }
    bool blocks() {
        auto* s = get<CollisionShapeBase>("Mur/CollisionShape2D");
        return s && !s->is_disabled();
    }
};

TEST_F(WallTest, KnockSequences) {
    struct Row {
        int full;
        int soft;
        const char* shown;  // the picture the last show leaves (null: none beyond the grid)
        bool concrete, metal, stands;
    };
    // Cracks stay once shown: a row names the deepest picture its last show leaves.
    const Row rows[] = {
        {20, 0, nullptr, false, false, true},             // the face only flashes
        {21, 0, "BetonArmeCraque1", false, false, true},  // the first crack
        {20, 1, nullptr, false, false, true},             // 20.5 still flashes
        {48, 1, "BetonArmeCraque4", false, false, true},  // 48.5: the fourth crack
        {49, 0, "BetonArmeGrille", true, false, true},    // the concrete bursts, the grid stays
        {72, 0, nullptr, true, true, false},              // the grid bursts; gone with its sound
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.full) + " + " + std::to_string(r.soft) + " soft");
        ConcreteWall* w = wall();
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < r.full; ++i) knock(w);
        for (int i = 0; i < r.soft; ++i) knock(w, true);
        if (r.stands) {
            ASSERT_NE(get("Mur"), nullptr);
            EXPECT_DOUBLE_EQ(w->nombre_de_coup, r.full + 0.5 * r.soft);
            EXPECT_FALSE(shown("BetonArmeCiment2"));
            if (r.shown) {
                EXPECT_TRUE(shown(r.shown));
            } else {
                EXPECT_FALSE(shown("BetonArmeCraque1"));
            }
            EXPECT_EQ(w->beton_pete, r.concrete);
            EXPECT_EQ(shown("BetonArmeCiment1"), !r.concrete);
            EXPECT_TRUE(blocks());
            continue;
        }
        run(3);  // the metal burst's sound ends
        EXPECT_EQ(get("Mur"), nullptr);
    }
}

TEST_F(WallTest, TheSeventyThirdKnockFreesAfterAShortPause) {
    ConcreteWall* w = wall();
    w->nombre_de_coup = 72;
    w->beton_pete = w->metal_pete = true;
    w->call("Toc_toc_toc");
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 73);
    run(0.7);
    EXPECT_EQ(get("Mur"), nullptr);
}

TEST_F(WallTest, AKnockInTheFirstPauseIsDroppedOneInALaterPauseCounts) {
    ConcreteWall* w = wall();
    w->call("Toc_toc_toc");
    w->call("Toc_toc_toc");  // first pause of the flash: dropped
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 1);
    step_until([&] { return game::util::is_shown(w, "BetonArmeCiment3"); });  // the second pause
    EXPECT_FALSE(w->choc);
    w->call("Toc_toc_toc");
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 2);
    // Both shows waited on the one timer: the first ends, the second goes on to its last pause.
    step_until([&] { return !game::util::is_shown(w, "BetonArmeCiment3"); });
    EXPECT_FALSE(game::util::is_shown(w, "BetonArmeCiment2"));

    // In the band with no pause every knock counts.
    w->nombre_de_coup = 45;
    w->call("Toc_toc_toc");
    w->call("Toc_toc_toc");
    w->call("Toc_toc_toc");
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 48);
    EXPECT_TRUE(game::util::is_shown(w, "BetonArmeCraque4"));
}

TEST_F(WallTest, ColourWavesKnockOnlyForTheirBands) {
    ConcreteWall* w = wall();
    for (const char* e :
         {"desimplantation_violette", "desimplantation_bleue", "desimplantation_orange", "desimplantation"})
        EXPECT_FALSE(w->has_method(e)) << e;
    for (const char* e :
         {"desimplantation_rouge", "desimplantation_verte", "desimplantation_jaune", "desimplantation_blanche"}) {
        w->call(e);
        step_until([&] { return !w->choc; });
    }
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 4);
}

TEST_F(WallTest, Fire) {
    // Intact: both bursts, then freed.
    ConcreteWall* w = wall();
    w->call("feu");
    EXPECT_TRUE(w->feu_touche);
    EXPECT_FALSE(shown("BetonArmeCiment1"));
    run(1.3);
    EXPECT_EQ(get("Mur"), nullptr);

    // The concrete already burst by knocks: fire finds nothing to do, and the grid yields only
    // to knocks.
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        w = wall(variant);
        for (int i = 0; i < 49; ++i) knock(w);
        ASSERT_TRUE(w->beton_pete);
        w->call("feu");
        run(2);
        ASSERT_NE(get("Mur"), nullptr);
        EXPECT_FALSE(w->feu_touche);
        EXPECT_EQ(w->presque_pete, variant == 1);  // the second variant arms itself
        knock(w);
        EXPECT_DOUBLE_EQ(w->nombre_de_coup, 50);
    }
}

TEST_F(WallTest, AnArmedWallBlowsOnTheFirstBodyInItsBlastArea) {
    ConcreteWall* w = wall();
    w->call("Ca_va_peter");
    run(0.5);
    EXPECT_NE(get("Mur"), nullptr);  // nothing in the area yet
    chip_hero()->set_global_position({95, -11});
    step(2);
    EXPECT_TRUE(w->feu_touche);
    run(1.3);
    EXPECT_EQ(get("Mur"), nullptr);
}

TEST_F(WallTest, TheOnScreenVariantAnswersOnlyOnScreen) {
    ConcreteWall* w = wall(2);
    w->call("_on_VisibilityNotifier2D_screen_exited");
    knock(w);
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 0);
    w->call("feu");  // off screen: arms it
    EXPECT_FALSE(w->feu_touche);
    EXPECT_TRUE(w->presque_pete);
    w->call("_on_VisibilityNotifier2D_screen_entered");
    knock(w);
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 1);
    w->call("_on_VisibilityNotifier2D_screen_exited");
    knock(w);
    EXPECT_DOUBLE_EQ(w->nombre_de_coup, 1);  // kept
}

TEST_F(WallTest, AWallFreedWhileTwoShowsWaitDropsThem) {
    ConcreteWall* w = wall();
    w->call("Toc_toc_toc");
    step_until([&] { return game::util::is_shown(w, "BetonArmeCiment3"); });
    w->call("Toc_toc_toc");  // a second show waits on the same timer
    w->queue_free();
    step();
    ASSERT_EQ(get("Mur"), nullptr);
    run(1);  // the dropped waits never run
}

TEST_F(WallTest, TheLookFrame) {
    for (auto [given, frame] : {std::pair{7, 3}, {2, 2}, {-2, 0}}) {
        SCOPED_TRACE(given);
        wall(0, R"(, "image_frame": )" + std::to_string(given));
        for (const char* p : {"BetonArmeCiment1", "BetonArmeCraque4", "BetonArmeGrille3"})
            EXPECT_EQ(get<Sprite>(std::string("Mur/") + p)->get("frame").as_int(), frame) << p;
    }
}

}  // namespace
}  // namespace mir
