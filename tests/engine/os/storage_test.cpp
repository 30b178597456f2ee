// The user data folder: names confined to it, and the file operations on it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/os/os.h"

using namespace mir;
namespace fs = std::filesystem;

namespace {

// A fresh user folder and a sibling "outside" folder, removed afterwards.
class Storage : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "mirdolan-storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        base = tmpl;
        root = base / "user";
        outside = base / "outside";
        fs::create_directories(root);
        fs::create_directories(outside);
        OS::get().set_user_dir(root.string());
    }
    void TearDown() override {
        OS::get().set_user_dir("");
        fs::remove_all(base);
    }
    OS& os = OS::get();
    fs::path base, root, outside;
};

}  // namespace

TEST_F(Storage, NamesStayInsideTheFolder) {
    fs::create_directories(root / "sub");
    fs::create_symlink(outside, root / "out");                    // a link to a folder outside
    fs::create_symlink(root / "sub", root / "in");                // a link that stays inside
    fs::create_symlink("../outside/new.txt", root / "dangling");  // to a file that does not exist yet
    fs::create_symlink("out", root / "chain");                    // a link to the escaping link

    struct Case {
        const char* name;
        const char* expect;
    };  // expect: the path under root, or null
    const Case cases[] = {
        {"save.dat", "save.dat"},
        {"user://save.dat", "save.dat"},
        {"cassettes/cassette0.wav", "cassettes/cassette0.wav"},
        {"./a//b/", "a/b"},
        {"a/../b", "b"},
        {"in/file.txt", "in/file.txt"},
        {"../x", nullptr},
        {"/etc/passwd", nullptr},
        {"a/../../x", nullptr},
        {"..", nullptr},
        {"a\\..\\..\\x", nullptr},
        {"out", nullptr},
        {"out/file.txt", nullptr},
        {"dangling", nullptr},
        {"chain/file.txt", nullptr},
        {"", nullptr},
        {".", nullptr},
    };
    for (const auto& c : cases) {
        LogCapture log;
        std::string p = os.user_path(c.name);
        if (c.expect) {
            EXPECT_EQ(p, (root / c.expect).string()) << c.name;
            EXPECT_TRUE(log.lines().empty()) << c.name;
        } else {
            EXPECT_EQ(p, "") << c.name;
            ASSERT_EQ(log.lines().size(), 1u) << c.name;  // one clear message
            EXPECT_NE(log.lines()[0].find("refused"), std::string::npos);
        }
    }
}

TEST_F(Storage, RefusedNamesTouchNothing) {
    fs::create_symlink(outside, root / "out");
    fs::create_symlink("../outside/new.txt", root / "dangling");
    fs::path victim = outside / "keep.txt";
    { std::ofstream(victim) << "precious"; }
    LogCapture log;
    EXPECT_FALSE(os.write_file("../outside/keep.txt", "overwritten"));
    EXPECT_FALSE(os.write_file("out/new.txt", "x"));
    EXPECT_FALSE(os.write_file("dangling", "x"));
    EXPECT_FALSE(os.delete_file("out/keep.txt"));
    EXPECT_FALSE(os.remove_recursive("out/.."));
    EXPECT_FALSE(os.remove_recursive(""));  // never the folder itself
    EXPECT_FALSE(os.rename_file("../outside/keep.txt", "stolen.txt"));
    std::string text;
    EXPECT_FALSE(os.read_file("out/keep.txt", text));
    EXPECT_TRUE(os.list_dir("out").files.empty());
    EXPECT_EQ(fs::directory_iterator(outside)->path().filename(), "keep.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(root));
}

TEST_F(Storage, FileOperations) {
    EXPECT_TRUE(os.write_file("saves/slot1/save.dat", "abc"));  // parents are created
    EXPECT_TRUE(os.write_file("b.txt", "2"));
    EXPECT_TRUE(os.write_file("a.txt", "1"));
    EXPECT_TRUE(os.file_exists("saves/slot1/save.dat"));
    EXPECT_FALSE(os.file_exists("saves"));
    EXPECT_TRUE(os.dir_exists("saves"));
    EXPECT_TRUE(os.dir_exists(""));

    std::string text;
    ASSERT_TRUE(os.read_file("saves/slot1/save.dat", text));
    EXPECT_EQ(text, "abc");
    EXPECT_TRUE(os.write_file("saves/slot1/save.dat", "replaced"));
    ASSERT_TRUE(os.read_file("saves/slot1/save.dat", text));
    EXPECT_EQ(text, "replaced");

    DirListing top = os.list_dir("");
    EXPECT_EQ(top.files, (std::vector<std::string>{"a.txt", "b.txt"}));  // no temporary file left over
    EXPECT_EQ(top.dirs, (std::vector<std::string>{"saves"}));

    {
        LogCapture log;
        bool missing = false;
        EXPECT_FALSE(os.read_file("nothing.dat", text, &missing));
        EXPECT_TRUE(missing);
        EXPECT_TRUE(log.lines().empty());                        // a missing file is not an error worth a line
        EXPECT_FALSE(os.read_file("a.txt", text, &missing, 0));  // larger than allowed
        EXPECT_FALSE(missing);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(os.delete_file("saves"));  // a folder
    }

    EXPECT_TRUE(os.rename_file("a.txt", "old/a.txt"));
    EXPECT_FALSE(os.file_exists("a.txt"));
    EXPECT_TRUE(os.file_exists("old/a.txt"));
    EXPECT_TRUE(os.delete_file("b.txt"));
    EXPECT_FALSE(os.delete_file("b.txt"));
    EXPECT_TRUE(os.make_dir("pictures/2024"));
    EXPECT_TRUE(os.make_dir("pictures/2024"));
    EXPECT_TRUE(os.remove_recursive("saves"));
    EXPECT_FALSE(os.dir_exists("saves"));
    EXPECT_EQ(os.list_dir("").dirs, (std::vector<std::string>{"old", "pictures"}));
}

TEST_F(Storage, FolderChoice) {
    // The environment variable and the default folder are named by the program's identity.
    const AppIdentity before = os.identity();
    os.set_identity({.organisation = "Org", .folder = "folder-choice", .env_prefix = "FOLDER_CHOICE"});
    setenv("FOLDER_CHOICE_USER_DIR", (base / "from-env").c_str(), 1);
    os.set_user_dir("");
    EXPECT_EQ(os.get_user_data_dir(), (base / "from-env").string());
    EXPECT_TRUE(fs::is_directory(base / "from-env"));   // created on first use
    os.set_user_dir((base / "from-option/").string());  // the command line wins over the environment
    EXPECT_EQ(os.get_user_data_dir(), (base / "from-option").string());
    unsetenv("FOLDER_CHOICE_USER_DIR");
    os.set_identity(before);
}

// Temporary files of writes killed midway are removed when the folder is first used; everything
// else stays: a writer still running, damaged copies, the deck's pending take, unknown files.
TEST_F(Storage, StaleTemporariesAreRemovedAtStart) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);  // a writer that is gone
    const std::string dead = std::to_string(child), live = std::to_string(getpid());
    const char* gone[] = {"save.dat.tmp{dead}-0", "save_cachee.dat.tmp{dead}-7", "dessins/d1.png.tmp{dead}-2"};
    const char* kept[] = {"save.dat",       "save.dat.bad",         "cassette_nouvelle.tmp",
                          "notes.tmp",      "save.dat.tmp{live}-1", "x.tmp{dead}-",
                          "x.tmp-{dead}-1", "dessins/d1.png"};
    auto name = [&](std::string n) {
        for (auto [key, val] : {std::pair{"{dead}", dead}, std::pair{"{live}", live}})
            if (size_t at = n.find(key); at != std::string::npos) n.replace(at, std::string(key).size(), val);
        return n;
    };
    fs::create_directories(root / "dessins");
    for (const char* n : gone) std::ofstream(root / name(n)) << "x";
    for (const char* n : kept) std::ofstream(root / name(n)) << "x";
    os.set_user_dir(root.string());
    LogCapture log;
    os.get_user_data_dir();
    for (const char* n : gone) EXPECT_FALSE(fs::exists(root / name(n))) << name(n);
    for (const char* n : kept) EXPECT_TRUE(fs::exists(root / name(n))) << name(n);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("3"), std::string::npos) << log.lines()[0];
}
