// Cell files and the drawing book: names, listing, reader, writer, numbering, clone, delete and
// the picture export with its copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/os/os.h"
#include "engine/render/image.h"
#include "game/Objects/CahierDessin/drawing_book.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

namespace fs = std::filesystem;
using game::DrawingBook;
namespace cells = game::cells;

// Goes through the encoder, so a size case in the reader test is a well-formed file whose one
// possible fault is its number of entries.
std::string white_file(size_t n) { return cells::encode(std::vector<uint32_t>(n, cells::kWhite)); }

class CellFiles : public GameTest {
protected:
    fs::path user() { return OS::get().get_user_data_dir(); }
    DrawingBook book(const std::string& lang = "FR", const std::string& prefix = "") {
        DrawingBook b;
        b.setup(10, 10, lang, prefix);
        b.load_available_configurations();
        return b;
    }
};

// Plain byte order has two effects that the expected list pins down: "Zed" comes first because 'Z'
// (0x5A) is below 'd' (0x64), and dessin10 comes before dessin1 because '0' (0x30) is below '_'
// (0x5F). Sorting by number or ignoring case would break the current_index values used in the
// tests below.
TEST_F(CellFiles, ListingIsByteOrderOfRegularConfigFilesOnly) {
    for (const char* n : {"dessin2_config.json", "dessin10_config.json", "dessin1_config.json", "drawing1_config.json",
                          "Zed_config.json", "dessin1.png", "save.dat"})
        write_user_file(n, "[]");
    // The folder and the link both carry the _config.json ending, so the name alone cannot exclude
    // them. The link leads to a regular cell file that is itself listed, hence the listing has to
    // judge the link and not its target.
    fs::create_directory(user() / "dossier_config.json");
    fs::create_symlink(user() / "dessin1_config.json", user() / "lien_config.json");
    EXPECT_EQ(cells::list(), (std::vector<std::string>{"Zed_config.json", "dessin10_config.json", "dessin1_config.json",
                                                       "dessin2_config.json", "drawing1_config.json"}));
}

TEST_F(CellFiles, NewDrawingTakesTheSmallestFreeNumberOfItsLanguage) {
    DrawingBook fr = book("FR");
    ASSERT_TRUE(fr.save_new());
    ASSERT_TRUE(fr.save_new());
    ASSERT_TRUE(fr.save_new());
    EXPECT_EQ(fr.current_name(), "dessin3_config.json");
    // With dessin1, dessin2 and dessin3 listed, position 1 is dessin2. Removing it opens a gap at
    // 2, and the next save has to fill that gap instead of going on to 4.
    fr.current_index = 1;
    EXPECT_EQ(fr.remove_current(), cells::DeleteStatus::Deleted);
    fr.fill(cells::kWhite);
    ASSERT_TRUE(fr.save_new());
    EXPECT_EQ(fr.current_name(), "dessin2_config.json");
    // English numbering ignores the French names; the listing shows both.
    DrawingBook en = book("ENG");
    ASSERT_TRUE(en.save_new());
    EXPECT_EQ(en.current_name(), "drawing1_config.json");
    EXPECT_EQ(en.configurations.size(), 4u);
    // The three French files take positions 0 to 2, since "dessin" sorts before "drawing"; the new
    // file therefore lands at 3, and saving has to move the position there.
    EXPECT_EQ(en.current_index, 3);
}

TEST_F(CellFiles, TheWriterStoresOneLineOfLowercaseHex) {
    DrawingBook b;
    b.setup(2, 2, "FR", "");
    // The third value holds the letters a to f and a first byte other than ff, so the stored text
    // shows the case of the digits and that all eight are kept.
    b.cells = {cells::kBlack, cells::kWhite, 0x80ABCDEFu, cells::kWhite};
    ASSERT_TRUE(b.save_new());
    std::string text;
    ASSERT_TRUE(OS::get().read_file("dessin1_config.json", text));
    // The whole text is compared, so even a space after a comma or a newline at the end would
    // count as a change of format.
    EXPECT_EQ(text, R"(["ff000000","ffffffff","80abcdef","ffffffff"])");
}

TEST_F(CellFiles, ReaderRefusesWholeAnythingButTheExactCount) {
    struct Case {
        const char* what;
        std::string text;
        size_t count;
        cells::ReadStatus want;
    };
    // Spaces are legal between JSON tokens, so the text built from this is still a valid array
    // with the one entry asked for. It is 13 bytes over the limit (1 + kMaxFileBytes + 1 + 11),
    // which leaves size as the sole ground for refusal.
    const std::string big(cells::kMaxFileBytes + 1, ' ');
    const Case cases[] = {
        {"1750 into 10 x 10", white_file(1750), 100, cells::ReadStatus::WrongSize},
        {"100 into 50 x 35", white_file(100), 1750, cells::ReadStatus::WrongSize},
        {"not JSON", "[\"ff000000\",", 2, cells::ReadStatus::Invalid},
        {"an object", R"({"a": 1})", 1, cells::ReadStatus::Invalid},
        {"a number entry", R"(["ff000000", 5])", 2, cells::ReadStatus::Invalid},
        {"seven digits", R"(["ff000000", "fffffff"])", 2, cells::ReadStatus::Invalid},
        {"not hex", R"(["ff000000", "ffzzffff"])", 2, cells::ReadStatus::Invalid},
        {"over 1 MiB", "[" + big + "\"ff000000\"]", 1, cells::ReadStatus::Unreadable},
        {"capitals are hex", R"(["FF000000", "ffffffff"])", 2, cells::ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        write_user_file("f_config.json", c.text);
        // The marker entry shows whether a refused read touched the output: the caller's vector
        // must come back as it was, not emptied or half filled.
        std::vector<std::string> entries{"kept"};
        EXPECT_EQ(cells::read("f_config.json", c.count, entries), c.want) << c.what;
        if (c.want != cells::ReadStatus::Ok) {
            EXPECT_EQ(entries, std::vector<std::string>{"kept"}) << c.what;
        }
    }
    std::vector<std::string> e;
    // A file that does not exist has its own status, apart from Unreadable, which the oversized
    // file gets.
    EXPECT_EQ(cells::read("absent_config.json", 1, e), cells::ReadStatus::Missing);
}

TEST_F(CellFiles, PrefixesAreCheckedAndNamesStayInTheUserFolder) {
    LogCapture log;
    EXPECT_EQ(cells::name_prefix(""), "");
    EXPECT_EQ(cells::name_prefix("protected"), "protected_");
    // A bad prefix is dropped whole instead of being cleaned up, and each refusal logs one line.
    // The empty and the valid prefix above log nothing, so the count is exactly four.
    for (const char* bad : {"a/b", "a\\b", "..", "x\ty"}) EXPECT_EQ(cells::name_prefix(bad), "") << bad;
    EXPECT_EQ(log.count("Préfixe de fichier refusé"), 4u);
    // Built after the log count, because setting up this book may log a refusal too. With the
    // prefix dropped, the name falls back to plain dessin1_config.json in the user folder.
    DrawingBook b = book("FR", "../../etc");
    ASSERT_TRUE(b.save_new());
    EXPECT_TRUE(fs::exists(user() / "dessin1_config.json"));
}

TEST_F(CellFiles, DeletionKeepsProtectedNamesAndMovesThePosition) {
    DrawingBook b = book("FR");
    ASSERT_TRUE(b.save_new());
    ASSERT_TRUE(b.save_new());
    EXPECT_EQ(b.remove_current(), cells::DeleteStatus::Deleted);  // the last: the one before it
    EXPECT_EQ(b.current_name(), "dessin1_config.json");
    EXPECT_EQ(b.remove_current(), cells::DeleteStatus::Deleted);  // the only one: none current
    EXPECT_EQ(b.current_index, -1);
    // With no current drawing (index -1) removal reports Failed and has no name to work on.
    EXPECT_EQ(b.remove_current(), cells::DeleteStatus::Failed);

    DrawingBook p = book("FR", "protected");
    ASSERT_TRUE(p.save_new());
    // The protected_ prefix on the file name is what blocks the deletion, and the file must still
    // be on disk afterwards.
    EXPECT_EQ(p.remove_current(), cells::DeleteStatus::Protected);
    EXPECT_TRUE(user_file_exists("protected_dessin1_config.json"));
    // This book's files are all gone, so its numbering starts again at 1 and 2. In the listing 'd'
    // sorts before 'p': dessin2 stands at 1 and the protected file at 2, which moves down to 1
    // once dessin2 is deleted.
    ASSERT_TRUE(b.save_new());
    ASSERT_TRUE(b.save_new());  // dessin1, dessin2, protected_dessin1
    EXPECT_EQ(b.current_index, 1);
    EXPECT_EQ(b.remove_current(), cells::DeleteStatus::Deleted);
    EXPECT_EQ(b.current_name(), "protected_dessin1_config.json");  // the one that followed
}

TEST_F(CellFiles, CloneSkipsANumberWhoseCellFileExists) {
    DrawingBook b = book("FR");
    ASSERT_TRUE(b.save_new());  // dessin1_config.json, no picture
    Image screen(4, 3, 0xff0000ffu);
    // dessin1.png is free but dessin1_config.json is not. A search that looked at pictures alone
    // would pick number 1 and write over the saved drawing, so both names have to be free.
    ASSERT_TRUE(b.clone(screen));
    EXPECT_EQ(b.current_name(), "dessin2_config.json");
    EXPECT_TRUE(user_file_exists("dessin2.png"));
    EXPECT_FALSE(user_file_exists("dessin1.png"));
    ASSERT_TRUE(b.clone(screen));
    EXPECT_EQ(b.current_name(), "dessin3_config.json");
    // Deleting a clone takes its picture too.
    EXPECT_EQ(b.remove_current(), cells::DeleteStatus::Deleted);
    EXPECT_FALSE(user_file_exists("dessin3.png"));
}

TEST_F(CellFiles, ExportIsNamedByTheDrawingsOwnNumber) {
    DrawingBook b = book("FR");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(b.save_new());
    b.current_index = 0;
    b.remove_current();  // listing: dessin2, dessin3
    // Position 1 now holds dessin3. A picture named by position would end in 1 or 2, while the
    // number taken from the file name gives 3.
    b.current_index = 1;
    b.cells[0] = cells::kBlack;
    b.export_png("macOS");
    EXPECT_TRUE(user_file_exists("_mon_beau_dessin_3.png"));
    EXPECT_FALSE(user_file_exists("_mon_beau_dessin_1.png"));
    Image img;
    ASSERT_TRUE(img.load_file((user() / "_mon_beau_dessin_3.png").string()));
    // The picture is as wide as the grid, one pixel per cell: the blackened cell 0 is pixel (0, 0)
    // and its white neighbour is (1, 0).
    EXPECT_EQ(img.width, 10);
    EXPECT_EQ(img.raw(0, 0), 0xff000000u);
    EXPECT_EQ(img.raw(1, 0), 0xffffffffu);
    DrawingBook en = book("ENG");
    ASSERT_TRUE(en.save_new());
    en.export_png("iOS");
    EXPECT_TRUE(user_file_exists("_my_beautifull_drawing_1.png"));
}

TEST_F(CellFiles, ExportCopiesGoWhereEachSystemLetsThePlayerReachThem) {
    const fs::path outside = fs::temp_directory_path() / "mirdolan_export_copies";
    // Clears what an interrupted earlier run may have left, since a leftover file or link would
    // change the results below.
    fs::remove_all(outside);
    fs::create_directories(outside / "docs");
    fs::create_directories(outside / "ext/Pictures/Mirdolan");
    fs::create_directories(outside / "docs/mon_beau_dessin_2.png");  // a folder in the way
    std::string path;
    for (const char* desktop : {"X11", "Windows"}) {
        EXPECT_TRUE(cells::export_copy_path(desktop, 2, path));
        // The desktop paths are compared as text and not written to, so the test leaves the real
        // documents folder alone.
        EXPECT_EQ(path, OS::get().get_documents_dir() + "/mon_beau_dessin_2.png");
    }
    EXPECT_FALSE(cells::export_copy_path("macOS", 1, path));
    EXPECT_FALSE(cells::export_copy_path("iOS", 1, path));
    unsetenv("MIRDOLAN_EXTERNAL_DIR");
    // True with an empty path is a possible answer: the system has copies, but no place is known
    // for them. A caller cannot take true to mean a usable path; write_outside refuses the empty
    // one.
    EXPECT_TRUE(cells::export_copy_path("Android", 1, path));
    EXPECT_EQ(path, "");
    EXPECT_FALSE(cells::write_outside(path, {1, 2}));
    // The value ends in a slash on purpose for the comparison below, where the joined path must
    // hold a single slash.
    setenv("MIRDOLAN_EXTERNAL_DIR", (outside / "ext/").c_str(), 1);
    EXPECT_TRUE(cells::export_copy_path("Android", 7, path));
    EXPECT_EQ(path, (outside / "ext/Pictures/Mirdolan/mon_beau_dessin_7.png").string());
    EXPECT_TRUE(cells::write_outside(path, {1, 2}));
    EXPECT_TRUE(fs::is_regular_file(path));
    // No folder is made, nothing is written over a folder or through a link.
    EXPECT_FALSE(cells::write_outside((outside / "absent/x.png").string(), {1}));
    EXPECT_FALSE(cells::write_outside((outside / "docs/mon_beau_dessin_2.png").string(), {1}));
    fs::create_symlink(outside / "ext", outside / "docs/lien.png");
    EXPECT_FALSE(cells::write_outside((outside / "docs/lien.png").string(), {1}));
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    unsetenv("MIRDOLAN_EXTERNAL_DIR");
    fs::remove_all(outside);
}

}  // namespace
}  // namespace mir::test
