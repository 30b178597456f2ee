// The work level as shipped: the line runs with the hero on the hatch, every carrier keeps the
// "porteur" invariant every frame, and every object draws by its height.
#include <gtest/gtest.h>

#include "game/World/Travail/PixelCarrier.h"
#include "game/common/names.h"
#include "work_fixture.h"

namespace mir {
namespace {

namespace names = game::names;

class WorkLevelTest : public test::WorkTest {};

TEST_F(WorkLevelTest, TheLineRunsAndCarriersCarryOneThingAtMostInPorteurExactlyThen) {
    load_level(names::kWorkLevel1);
    auto* hero = get<Node2D>("Player");
    ASSERT_NE(hero, nullptr);
    hero->set_position({60, 5});
    int taken = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        step();
        for (Node* n : group("porteur")) EXPECT_NE(dynamic_cast<game::PixelCarrier*>(n), nullptr);
        for (Node2D* n : made_from("World/Travail/Ouvrier_Pixel")) {
            auto* c = static_cast<game::PixelCarrier*>(n);
            const int held = int(c->porte_carton) + int(c->porte_composant1) + int(c->porte_composant2);
            ASSERT_LE(held, 1) << c->get_name().c_str() << " at frame " << f;
            ASSERT_EQ(c->is_in_group("porteur"), c->holds_anything()) << c->get_name().c_str() << " at frame " << f;
            ASSERT_EQ(c->z_index, int(std::trunc(c->get_position().y)));
            taken += c->porte_carton ? 1 : 0;
        }
    }
    EXPECT_GT(taken, 0) << "the hatch's cartons are carried";
}

}  // namespace
}  // namespace mir
