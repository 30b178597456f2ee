#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core_test_util.h"
#include "engine/core/file_util.h"

namespace fs = std::filesystem;

namespace mir {
namespace {

std::string read_all(const std::string& path) {
    std::string out, err;
    EXPECT_TRUE(read_file(path, out, 1 << 20, &err)) << err;
    return out;
}

size_t entries_in(const fs::path& dir) { return size_t(std::distance(fs::directory_iterator(dir), {})); }

TEST(FileUtil, WriteReplacesAndLeavesNoTemporaryFile) {
    test::ScratchDir dir;
    std::string path = dir.path("notes.txt");
    ASSERT_TRUE(write_text_atomic(path, "first version, longer"));
    ASSERT_TRUE(write_text_atomic(path, "second"));
    EXPECT_EQ(read_all(path), "second");
    ASSERT_TRUE(write_text_atomic(path, ""));
    EXPECT_EQ(read_all(path), "");
    EXPECT_EQ(entries_in(dir.dir()), 1u);
}

TEST(FileUtil, ReplacedFileKeepsItsPermissions) {
    test::ScratchDir dir;
    std::string path = dir.path("save.dat");
    ASSERT_TRUE(write_text_atomic(path, "a"));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(write_text_atomic(path, "b"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Each failure must leave the previous content (or folder) exactly as it was, with no temporary
// file behind.
TEST(FileUtil, FailedWriteKeepsThePreviousFile) {
    test::ScratchDir dir;
    std::string path = dir.path("save.dat");
    const std::string old = "previous save";
    ASSERT_TRUE(write_text_atomic(path, old));
    std::string err;

    // Target is a folder.
    fs::create_directory(dir.path("folder"));
    EXPECT_FALSE(write_text_atomic(dir.path("folder"), "x", &err));
    EXPECT_NE(err.find("folder"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(dir.path("folder")));

    // Folder does not exist.
    EXPECT_FALSE(write_text_atomic(dir.path("no/such/dir/save.dat"), "x", &err));

    // The disk refuses the data part-way (file size limit: works even for root).
    {
        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string big(100000, 'x');
        bool ok = write_text_atomic(path, big, &err);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, old_handler);
        EXPECT_FALSE(ok);
        EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
    }
    EXPECT_EQ(read_all(path), old);

    // Folder not writable (root ignores folder permissions, so only checked for other users).
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(dir.dir().c_str(), 0500), 0);
        EXPECT_FALSE(write_text_atomic(path, "x", &err));
        ::chmod(dir.dir().c_str(), 0700);
        EXPECT_EQ(read_all(path), old);
    }
    EXPECT_EQ(entries_in(dir.dir()), 2u);  // save.dat and folder
}

// A flush that fails before the rename: the old file stays byte for byte, nothing is left behind
// and the write says it failed.
TEST(FileUtil, FailedFlushKeepsTheOldFileExactly) {
    test::ScratchDir dir;
    std::string path = dir.path("save.dat");
    const std::string old("old save\0with a zero byte", 25);
    ASSERT_TRUE(write_text_atomic(path, old));
    set_file_flush([](int) {
        errno = EIO;
        return -1;
    });
    std::string err;
    const bool ok = write_text_atomic(path, "new save", &err);
    set_file_flush(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(err.find("cannot flush"), std::string::npos) << err;
    EXPECT_EQ(read_all(path), old);
    EXPECT_EQ(entries_in(dir.dir()), 1u);
    ASSERT_TRUE(write_text_atomic(path, "new save"));  // the ordinary flush is back
    EXPECT_EQ(read_all(path), "new save");
}

// What is not a regular file is refused at once, never waited on: a named pipe with no writer
// would block an ordinary open forever.
TEST(FileUtil, ReadRefusesPipesDevicesAndFoldersWithoutBlocking) {
    test::ScratchDir dir;
    const std::string fifo = dir.path("save.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null"), dir.dir().string()}) {
        SCOPED_TRACE(path);
        std::string out, err;
        bool missing = true;
        EXPECT_FALSE(read_file(path, out, 1 << 20, &err, &missing));
        EXPECT_FALSE(missing);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    }
}

TEST(FileUtil, ReadRefusesWhatItShouldNotLoad) {
    test::ScratchDir dir;
    std::string path = dir.path("data.bin");
    ASSERT_TRUE(write_text_atomic(path, std::string(100, 'a')));
    std::string out, err;
    bool missing = true;

    EXPECT_TRUE(read_file(path, out, 100, &err, &missing));
    EXPECT_EQ(out.size(), 100u);
    EXPECT_FALSE(missing);

    EXPECT_FALSE(read_file(path, out, 99, &err, &missing));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(missing);
    EXPECT_NE(err.find("larger than 99 bytes"), std::string::npos) << err;

    EXPECT_FALSE(read_file(dir.path("absent"), out, 100, &err, &missing));
    EXPECT_TRUE(missing);
    EXPECT_NE(err.find("absent"), std::string::npos) << err;

    EXPECT_FALSE(read_file(dir.dir().string(), out, 100, &err, &missing));
    EXPECT_FALSE(missing);
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
}

}  // namespace
}  // namespace mir
