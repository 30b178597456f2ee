/*
 * Writes a test's save through SaveManager, failing if that fails.
 */
#include "screens_fixture.h"

#include "game/Global/SaveManager.h"

namespace mir::test {

void ScreensTest::write_save(const Dictionary& d) { ASSERT_TRUE(game::SaveManager::write(d, "save.dat")); }

}  // namespace mir::test
