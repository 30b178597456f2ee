// The chip line's test level runs headless: hatches feed the workers, the line makes chips and
// cartons, and the level keeps its robots until a wave comes.
#include <gtest/gtest.h>

#include "chip_fixture.h"
#include "game/common/names.h"

namespace mir {
namespace {

class ChipLineLevelTest : public test::ChipTest {};

TEST_F(ChipLineLevelTest, TheLineRunsHeadless) {
    ASSERT_NE(load_level(game::names::kChipLineTestLevel), nullptr);
    run(12);
    EXPECT_FALSE(made_from(game::names::kOpenCarton).empty());
    EXPECT_FALSE(made_from(game::names::kChip).empty());
    EXPECT_GE(group("ennemis").size(), 5u);
    EXPECT_GE(group("amis").size(), 2u);
}

}  // namespace
}  // namespace mir
