// The recordings' rotation survives a kill at any step: the next start closes the gaps and moves
// the pending take in, so no take is lost and the numbers run without gaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "game/Objects/RadioCassette/cassette_shelf.h"

namespace mir {
namespace {

namespace shelf = game::cassette_shelf;

std::vector<uint8_t> take(const std::string& tag) { return {tag.begin(), tag.end()}; }

// The shelf's contents from slot 0 up, stopping at the first missing number ("" past a gap
// would show as a shorter list than the files present).
std::vector<std::string> shelf_contents() {
    std::vector<std::string> out;
    for (int slot = 0; slot < shelf::kSlots; ++slot) {
        std::string bytes;
        if (!OS::get().read_file(shelf::slot_name(slot), bytes)) break;
        out.push_back(bytes);
    }
    return out;
}

int files_on_shelf() {
    int n = 0;
    for (int slot = 0; slot < 8; ++slot) n += OS::get().file_exists(shelf::slot_name(slot));
    return n;
}

struct CassetteShelf : ::testing::Test {
    void SetUp() override { clear(); }
    void TearDown() override {
        shelf::set_step_hook({});
        clear();
    }
    void clear() {
        for (int slot = 0; slot < 8; ++slot) OS::get().delete_file(shelf::slot_name(slot));
        OS::get().delete_file(shelf::kPendingTake);
    }
    void keep(int n) {
        for (int i = n - 1; i >= 0; --i) ASSERT_EQ(shelf::store(take("old" + std::to_string(i))), "cassette0.wav");
    }
};

TEST_F(CassetteShelf, StoreRotatesAndKeepsFour) {
    keep(4);
    EXPECT_EQ(shelf_contents(), (std::vector<std::string>{"old0", "old1", "old2", "old3"}));
    EXPECT_EQ(shelf::store(take("new")), "cassette0.wav");
    EXPECT_EQ(shelf_contents(), (std::vector<std::string>{"new", "old0", "old1", "old2"}));
    EXPECT_FALSE(OS::get().file_exists(shelf::kPendingTake));
}

// Killed before each step in turn, with each number of kept recordings: after recover() the new
// take is "cassette0.wav", the kept ones follow in order, and nothing else is there.
TEST_F(CassetteShelf, AKillAtAnyStepIsMendedAtTheNextStart) {
    for (int kept = 0; kept <= shelf::kSlots; ++kept) {
        for (int kill_at = 1;; ++kill_at) {
            SCOPED_TRACE("kept " + std::to_string(kept) + ", killed before step " + std::to_string(kill_at));
            clear();
            keep(kept);
            bool killed = false;
            shelf::set_step_hook([&](int step) { return !(killed = killed || step == kill_at); });
            LogCapture log;
            shelf::store(take("new"));
            shelf::set_step_hook({});
            if (!killed) break;  // past the last step
            shelf::recover();
            std::vector<std::string> want{"new"};
            for (int i = 0; i < kept && int(want.size()) < shelf::kSlots; ++i)
                want.push_back("old" + std::to_string(i));
            EXPECT_EQ(shelf_contents(), want);
            EXPECT_EQ(files_on_shelf(), int(want.size()));
            EXPECT_FALSE(OS::get().file_exists(shelf::kPendingTake));
        }
    }
}

// A kill during the mending itself is mended by the next start, and a take stored before any
// start never overwrites a pending one.
TEST_F(CassetteShelf, InterruptedMendingAndAStoreOverAPendingTake) {
    keep(2);
    ASSERT_TRUE(OS::get().write_file(shelf::kPendingTake, "first"));
    ASSERT_TRUE(OS::get().rename_file("cassette1.wav", "cassette3.wav"));  // a gap at 1 and 2
    shelf::set_step_hook([](int step) { return step < 1; });
    LogCapture log;
    shelf::recover();
    shelf::set_step_hook({});
    EXPECT_EQ(shelf::store(take("second")), "cassette0.wav");
    EXPECT_EQ(shelf_contents(), (std::vector<std::string>{"second", "first", "old0", "old1"}));
    EXPECT_EQ(files_on_shelf(), 4);
}

}  // namespace
}  // namespace mir
